/*
 * Translates SDL events into director touches, back-key presses, input-method calls and
 * application state changes. Mouse and fingers meet in touch, which remembers where each open
 * touch last was, so that losing focus or going to the background can cancel them all. The mouse
 * flag and finger map decide which later events still belong to an open touch; handle returns
 * false only for a quit.
 */
#include "host/Input.h"

#include "engine/core/Notifications.h"
#include "engine/ui/InputMethod.h"

namespace host {
namespace {

constexpr int kMouseTouch = 0;

} // namespace

Input::Input(const engine::GlWindow& window, engine::Application& application)
    : m_window(window), m_application(application) {}

void Input::touch(int id, engine::TouchPhase phase, float x, float y) {
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled)
        m_lastPositions.erase(id);
    else
        m_lastPositions[id] = {x, y};
    engine::director().touch(id, phase, {x, y});
}

void Input::cancelTouches() {
    // A copy, because touch erases each entry from the map while this loop runs.
    const auto open = m_lastPositions;
    for (const auto& [id, position] : open)
        touch(id, engine::TouchPhase::Cancelled, position.x, position.y);
    // With these cleared, the moves and releases that follow find no open touch and are ignored.
    m_mouseDown = false;
    m_fingers.clear();
}

void Input::enterBackground() {
    // Minimised and hidden may both arrive for one change; the application hears of it once.
    if (m_background) return;
    m_background = true;
    cancelTouches();
    m_application.applicationDidEnterBackground();
}

void Input::enterForeground() {
    // Restored, shown and maximised can also come with no background before them, as when a window
    // is maximised from its normal size.
    if (!m_background) return;
    m_background = false;
    m_application.applicationWillEnterForeground();
}

void Input::editText(SDL_Keycode key) {
    // Held keys repeat, as a keyboard's do in a text field.
    auto& input = engine::ui::inputMethod();
    if (key == SDLK_BACKSPACE) input.backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.enter();
}

void Input::startTextInput(bool start) {
    start ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
        // Touch screens also send mouse events; their fingers are handled as fingers.
        const bool fromTouch =
            (event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID;
        if (fromTouch) break;
        float x = float(event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x);
        float y = float(event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y);
        // SDL reports the mouse in window units, which differ from pixels on high-density
        // displays.
        m_window.toPixels(x, y);
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
            m_mouseDown = true;
            touch(kMouseTouch, engine::TouchPhase::Began, x, y);
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            touch(kMouseTouch, engine::TouchPhase::Ended, x, y);
        } else if (event.type == SDL_MOUSEMOTION && m_mouseDown) {
            touch(kMouseTouch, engine::TouchPhase::Moved, x, y);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int width = 0, height = 0;
        m_window.pixelSize(width, height);
        // Finger positions are normalised: 0.5 across 1280 pixels is 640.
        const float x = event.tfinger.x * float(width), y = event.tfinger.y * float(height);
        const auto found = m_fingers.find(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            if (found != m_fingers.end()) break;
            // Ids count up from 1, apart from the mouse's 0, and a lifted finger's id is not
            // handed out again.
            const int id = m_nextFinger++;
            m_fingers[event.tfinger.fingerId] = id;
            touch(id, engine::TouchPhase::Began, x, y);
        } else if (found != m_fingers.end()) {
            // Copied out first, since erasing invalidates the iterator.
            const int id = found->second;
            if (event.type == SDL_FINGERUP) m_fingers.erase(found);
            touch(id, event.type == SDL_FINGERUP ? engine::TouchPhase::Ended : engine::TouchPhase::Moved, x, y);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped here but not for editText, so a held Escape is one press while a
        // held Backspace keeps deleting.
        if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) && !event.key.repeat)
            engine::director().key(engine::KeyCode::Back, event.type == SDL_KEYUP);
        if (event.type == SDL_KEYDOWN) editText(event.key.keysym.sym);
        break;
    case SDL_TEXTINPUT: engine::ui::inputMethod().commitText(event.text.text); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
        // The release may go to another window, which would leave a touch open here.
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouches(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The pay pages check their order when the player returns from paying in the browser; any other focus
            // is no return.
            if (m_addressOpened) {
                // Cleared before posting, so an observer that opens another address keeps its own
                // mark.
                m_addressOpened = false;
                engine::notifications().post("onApplicationResume");
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = 0, height = 0;
            // Asked of the window in pixels, as the event itself carries window units.
            m_window.pixelSize(width, height);
            engine::director().setWindowSize(width, height);
            break;
        }
        default: break;
        }
        break;
    default: break;
    }
    return true;
}

} // namespace host
