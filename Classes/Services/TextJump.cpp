/*
 * Lays a text out as one label per character and makes the labels hop in a wave. `setString`
 * stores the text, drops surplus labels when the text has become shorter in bytes, and schedules
 * `layOut`, which reuses the remaining labels, adds those needed and starts the hops. Labels are
 * matched to characters by index, so `m_characters` must stay in reading order.
 */
#include "Classes/Services/TextJump.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

namespace {

constexpr std::string_view kCharacterFont = "PlazaResources/imgCommon/fonts/fzcyt.ttf";
constexpr float kLayoutDelay = 0.001f;

/// The byte length of the UTF-8 character whose lead byte this is; 0 for a byte that leads nothing.
std::size_t characterBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards end here.
    return 0;
}

/// The characters of a text, malformed bytes skipped.
std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t bytes = characterBytes(static_cast<unsigned char>(text[i]));
        // A character cut off by the end of the text is skipped byte by byte, which also keeps
        // `substr` from returning a short piece.
        if (bytes == 0 || i + bytes > text.size()) {
            ++i;
            continue;
        }
        // The pieces are views into the caller's text, so they are valid only while that text
        // lives unchanged; `layOut` passes `m_text` for this reason.
        found.push_back(text.substr(i, bytes));
        i += bytes;
    }
    return found;
}

engine::Size measure(std::string_view text, std::string_view font, int size) {
    return engine::ui::Text::create(text, font, static_cast<float>(size))->getContentSize();
}

} // namespace

engine::Ref<TextJump> TextJump::create(std::string_view text, int fontSize, std::string_view fontName) {
    auto jump = engine::make<TextJump>();
    jump->m_text = text;
    jump->m_fontSize = fontSize;
    jump->m_fontName = fontName;
    jump->m_container = engine::Node::create();
    jump->m_container->setAnchorPoint({0.5f, 0.5f});
    jump->addChild(jump->m_container);
    jump->setAnchorPoint({0.5f, 0.5f});
    jump->m_container->setContentSize(measure(text, fontName, fontSize));
    // Comes last because `setString` needs the container and the font. The labels are made later
    // by the scheduled `layOut`, so an outline enabled right after `create` still reaches them.
    jump->setString(text);
    return jump;
}

void TextJump::enableOutLine(engine::Color colour, int size) {
    m_outline = true;
    m_outlineColour = colour;
    m_outlineSize = size;
}

void TextJump::setString(std::string_view text) {
    // The first text is compared with its own length, so it never counts as a shortening.
    if (!m_started) {
        m_previousBytes = text.size();
        m_started = true;
    }
    m_text = text;
    if (text.size() < m_previousBytes) {
        // Going from "abcde" to "abc" after a layout, `m_laidOut` is 5 and the count is 3, so two
        // labels are taken off the end.
        const std::size_t count = splitCharacters(text).size();
        for (std::size_t extra = m_laidOut > count ? m_laidOut - count : 0; extra > 0 && !m_characters.empty();
             --extra) {
            m_characters.back()->setVisible(false);
            m_characters.back()->removeFromParent();
            m_characters.pop_back();
        }
        m_laidOut = std::min(m_laidOut, m_characters.size());
    }
    m_bytes = text.size();
    m_previousBytes = m_bytes;
    m_container->setContentSize(measure(text, m_fontName, m_fontSize));
    scheduleOnce("layOut", kLayoutDelay, [this] { layOut(); });
}

void TextJump::layOut() {
    const std::vector<std::string_view> parts = splitCharacters(m_text);
    const float baseline = m_container->getContentSize().height / 2;
    float x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i == m_characters.size()) {
            auto character = engine::ui::Text::create("", kCharacterFont, static_cast<float>(m_fontSize));
            character->setAnchorPoint({0, 0.5f});
            if (m_outline) character->enableOutline(m_outlineColour, static_cast<float>(m_outlineSize));
            m_container->addChild(character);
            m_characters.push_back(character);
        }
        engine::ui::Text* character = m_characters[i];
        character->setVisible(true);
        character->setString(parts[i]);
        character->setPosition(x, baseline);
        x += character->getContentSize().width;
        // The last label is the last to hop, so while it has an action the wave is still running.
        // When all are idle, it gets its action only in the final pass of the loop, so every label
        // before it is started too. A label just added is itself the last one and idle, so it
        // always starts.
        if (m_characters.back()->getNumberOfRunningActions() == 0) {
            // The first character waits 0.1 s and the third 0.3 s, so the third lands at 0.5 s.
            const float delay = static_cast<float>(i + 1) * kHopGap;
            character->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay), engine::JumpBy::create(kHopSeconds, {0, 0}, kHopHeight, 1),
                engine::CallFuncN::create([baseline](engine::Node* node) { node->setPositionY(baseline); })));
        }
    }
    m_laidOut = parts.size();
}
