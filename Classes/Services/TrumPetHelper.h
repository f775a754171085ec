#pragma once

#include "Classes/Services/Marquee.h"
#include "engine/core/Owner.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The lobby's broadcast bar: fetches its texts from the web service, scrolls them one after another, and fetches
/// them again once all have been shown, for as long as the bar lives and the service answers. A reply replaces the
/// list; one text moves at a time.
class TrumPetHelper : public engine::Owner {
public:
    using Completion = std::function<void(const engine::HttpResponse&)>;
    /// How a request leaves; the engine's HTTP client unless a test puts another in.
    using Transport = std::function<void(engine::HttpRequest request, Completion done)>;

    static constexpr float kStep = 3;
    static constexpr float kInterval = 0.01f;

    static TrumPetHelper* getInstance();
    static void destroyInstance();

    TrumPetHelper();

    /// Adds the bar to `parent` the first time, places it and asks for the texts.
    void show(engine::Vec2 position, engine::Node* parent);
    /// Hiding also pauses the scrolling.
    void setVisible(bool visible);
    void removeTrumpet();
    void requestNetWorld();
    /// The reply's handler; public so that a reply can be fed to it directly.
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    void setTransport(Transport transport) { m_transport = std::move(transport); }
    engine::Node* root() const { return m_root; }
    engine::Node* strip() const { return m_strip; }
    const std::vector<std::string>& texts() const { return m_texts; }
    const services::Marquee& marquee() const { return m_marquee; }

    /// "&lt;" and "&gt;" in pairs, then "&quot;" two at a time, as the service escapes them.
    static std::string replaceEscapes(std::string text);

private:
    bool build();
    void startNext();

    engine::Ref<engine::Node> m_root;
    engine::Node* m_strip = nullptr;
    engine::Node* m_icon = nullptr;
    engine::Vec2 m_start;
    engine::Weak<engine::Node> m_parent;
    engine::Vec2 m_position;
    std::vector<std::string> m_texts;
    /// The index of the text to start when the moving one has gone.
    std::size_t m_next = 0;
    services::Marquee m_marquee;
    Transport m_transport;
};
