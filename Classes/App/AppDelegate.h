#pragma once

#include "Classes/App/BackgroundCheck.h"
#include "Classes/App/LobbyPorts.h"
#include "engine/scene/Director.h"

/// The application object: configures the engine, starts the scene flow, pauses and resumes with the host, closes a
/// game left in the background for 45 s, and ends the lobby's services in their order.
class AppDelegate : public engine::Application {
public:
    /// `wait` is how the background check waits; a sleeping thread unless a test steps it.
    explicit AppDelegate(BackgroundCheck::Wait wait = BackgroundCheck::sleepingThread());
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    bool isForeground() const { return m_background.isForeground(); }
    LobbyPorts& ports() { return m_ports; }

    /// Closes the current game as its own close does: it is stood up, hears nothing further and returns to the
    /// lobby's root scene.
    static void checkExitGame();

private:
    LobbyPorts m_ports;
    BackgroundCheck m_background;
};
