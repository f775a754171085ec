/*
 * Routes typed text to the one attached client and tells the host when text entry starts or stops.
 * The UTF-8 helpers below step through text one sequence at a time, all by way of
 * `sequenceLength`.
 */
#include "engine/ui/InputMethod.h"

#include "engine/core/Singleton.h"

namespace engine::ui {

InputClient::~InputClient() {
    // The derived part is already gone here, so `forget` must not call the client's virtual
    // methods.
    if (InputMethod* method = existingSingleton<InputMethod>()) method->forget(this);
}

InputMethod& inputMethod() {
    return singleton<InputMethod>();
}

void InputMethod::attach(InputClient* client) {
    if (client == m_client) return;
    InputClient* previous = m_client;
    // Changed before the old client is told, so it already sees the new one. A direct handover
    // does not restart the system's text entry.
    m_client = client;
    if (previous) previous->detachedFromInputMethod();
    if (m_system && !previous && client) m_system(true);
}

void InputMethod::detach(InputClient* client) {
    if (!client || client != m_client) return;
    // Cleared first, so a client that calls `detach` again from its callback returns at once.
    m_client = nullptr;
    if (m_system) m_system(false);
    client->detachedFromInputMethod();
}

void InputMethod::forget(InputClient* client) {
    if (client != m_client) return;
    m_client = nullptr;
    if (m_system) m_system(false);
}

void InputMethod::commitText(std::string_view utf8) {
    if (m_client && !utf8.empty()) m_client->insertText(utf8);
}

void InputMethod::backspace() {
    if (m_client) m_client->deleteBackward();
}

void InputMethod::enter() {
    if (m_client) m_client->returnPressed();
}

namespace utf8 {
namespace {

/// The length of the sequence that starts at `text[i]`, never past the end; a broken one is one byte.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes. If the text ends
    // early or a following byte is not 10xxxxxx, the lead counts alone.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

} // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i))
        ++count;
    return count;
}

// For the bytes 6E C3 A9 21 and a count of 2, `i` goes 0, 1, 3, so the result is the first three
// bytes. It is a view into `text`, not a copy.
std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (; i < text.size() && count > 0; --count)
        i += sequenceLength(text, i);
    return text.substr(0, i);
}

std::string_view dropLast(std::string_view text) {
    // Ends as the start of the final sequence; empty text stays empty.
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i))
        last = i;
    return text.substr(0, last);
}

} // namespace utf8
} // namespace engine::ui
