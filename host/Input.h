#pragma once

#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <map>

namespace host {

/// What the window's events mean to the program: the mouse and fingers are touches in window pixels, Escape is the
/// back key, typed text and the editing keys go to the input method, minimised or hidden is the background, and closing
/// the window quits. Focus that comes back after an address was opened is the application's resume from the
/// browser.
class Input {
public:
    Input(const engine::GlWindow& window, engine::Application& application);

    /// Handles one event. False when the window was closed.
    bool handle(const SDL_Event& event);
    bool isInBackground() const { return m_background; }
    /// An address went to the system browser: the window's next focus means the player is back from it.
    void noteAddressOpened() { m_addressOpened = true; }
    /// What the input method asks of the system: typed text arrives only between a start and a stop.
    static void startTextInput(bool start);

private:
    void touch(int id, engine::TouchPhase phase, float x, float y);
    void cancelTouches();
    /// The editing keys of the text field that has the input method.
    void editText(SDL_Keycode key);
    void enterBackground();
    void enterForeground();

    const engine::GlWindow& m_window;
    engine::Application& m_application;
    /// The mouse is touch 0 while a button is down; fingers get the ids after it.
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingers;
    std::map<int, engine::Vec2> m_lastPositions;
    int m_nextFinger = 1;
    bool m_background = false;
    bool m_addressOpened = false;
};

} // namespace host
