#pragma once

#include "Classes/Services/Marquee.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

/// The in-game system-message bar (tag 1128 on the running scene): texts from the room connection and the running
/// game scroll through it one after another. Texts that come while no bar is shown wait for the next `show`.
///
/// It is also where the room connection's chat receiver ends: only `InsertSystemChat` shows anything. Until the
/// room client's receiver interface is plugged in by the application, these operations carry its names and
/// meanings, and the application forwards to them.
class SystemMessageroll {
public:
    static constexpr float kStep = 7;
    static constexpr float kInterval = 0.03f;

    static SystemMessageroll* getInstance();
    static void destroyInstance();

    SystemMessageroll();

    /// Builds the bar on the running scene in place of an earlier one, and starts the first waiting text.
    void show(engine::Vec2 position);
    void requestNetWorld(std::string_view text);
    void SetSystemMessageVisible(bool visible);
    /// Forgets the widgets without removing them, and the waiting texts; game views call it when they close.
    void ClearPointer();

    bool InsertSystemChat(std::string_view text);
    bool InsertUserChat(std::string_view, std::string_view, std::uint32_t) { return true; }
    bool InsertUserChat(std::string_view, std::string_view, std::string_view, std::uint32_t) { return true; }
    bool InsertWhisperChat(std::string_view, std::string_view, std::uint32_t, bool) { return true; }
    bool InsertUserTrumpet(std::string_view, std::string_view, std::uint32_t) { return true; }
    bool InsertUserTyphon(std::string_view, std::string_view, std::uint32_t) { return true; }
    bool InsertExpression(std::string_view, std::uint32_t) { return true; }

    engine::Node* root() const { return m_root.get(); }
    const std::deque<std::string>& queue() const { return m_queue; }
    const services::Marquee& marquee() const { return m_marquee; }

private:
    bool barOnScene() const;
    void startText(const std::string& text);
    void onTextGone();

    engine::Weak<engine::Node> m_root;
    engine::Weak<engine::Node> m_strip;
    engine::Weak<engine::Node> m_icon;
    engine::Weak<engine::Node> m_message;
    engine::Vec2 m_position;
    std::deque<std::string> m_queue;
    std::size_t m_scrolled = 0;
    services::Marquee m_marquee;
};
