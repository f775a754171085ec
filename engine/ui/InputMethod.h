#pragma once

#include <functional>
#include <string_view>

namespace engine::ui {

/// Whoever takes typed text while attached.
class InputClient {
public:
    virtual ~InputClient();
    /// Committed text, UTF-8; the system has already composed it (a pinyin choice arrives as its characters).
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() = 0;
    /// Another client took the input, or it was stopped.
    virtual void detachedFromInputMethod() = 0;
};

/// The system's text input: one client at a time. The host feeds it what the player types and is asked to show or
/// hide the system's text entry (on the desktop, to start and stop text input events). Main thread only.
class InputMethod {
public:
    /// Detaches whoever is attached first.
    void attach(InputClient* client);
    /// Does nothing unless `client` is the one attached.
    void detach(InputClient* client);
    InputClient* client() const { return m_client; }
    bool isActive() const { return m_client != nullptr; }

    // --- the host's side ---
    /// Called with true when text entry should start and false when it should stop.
    void setSystemInput(std::function<void(bool)> startOrStop) { m_system = std::move(startOrStop); }
    void commitText(std::string_view utf8);
    void backspace();
    void enter();

private:
    friend class InputClient;
    /// A client that is being destroyed leaves without being called back.
    void forget(InputClient* client);

    InputClient* m_client = nullptr;
    std::function<void(bool)> m_system;
};

InputMethod& inputMethod();

/// Counting and cutting UTF-8 text by characters.
namespace utf8 {
/// Code points; a stray byte counts as one.
std::size_t length(std::string_view text);
/// The first `count` code points.
std::string_view prefix(std::string_view text, std::size_t count);
/// Without its last code point.
std::string_view dropLast(std::string_view text);
} // namespace utf8

} // namespace engine::ui
