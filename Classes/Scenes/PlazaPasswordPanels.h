#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <functional>

class CPlazaScene;

/// The room and table password panel ("RoomPWD.csb") and the table lock layer ("TableSetLockLayer.csb").
class PlazaPasswordPanels {
public:
    /// Longest password, in bytes, that the room and the table keep.
    static constexpr std::size_t kMaxPassword = 31;
    static constexpr std::size_t kMaxLock = 32;

    explicit PlazaPasswordPanels(CPlazaScene& scene) : m_scene(scene) {}

    void load(engine::Node* parent);
    /// `okTag` is 2015 for a room password and 2017 for a table password.
    void showPassword(int okTag);
    void hidePassword();
    void setPendingSitDown(std::function<void()> sitDown) { m_pendingSitDown = std::move(sitDown); }
    void roomPassword();
    void tablePassword();
    void showLock();
    void setLock();
    void hideLock();

    engine::Node* passwordPanel() const { return m_passwordPanel; }
    engine::Node* lockLayer() const { return m_lockLayer; }
    engine::ui::TextField* passwordField() const { return m_passwordField; }
    engine::ui::TextField* lockField() const { return m_lockField; }

private:
    CPlazaScene& m_scene;
    engine::Node* m_passwordPanel = nullptr;
    engine::ui::Widget* m_ok = nullptr;
    engine::ui::TextField* m_passwordField = nullptr;
    engine::Node* m_lockLayer = nullptr;
    engine::ui::Text* m_lockTip = nullptr;
    engine::ui::TextField* m_lockField = nullptr;
    std::function<void()> m_pendingSitDown;
};
