#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <string>
#include <string_view>
#include <vector>

/// A line whose characters hop one after another, 0.1 s apart. A new wave starts only when the last character's
/// hop of the wave before has ended, so setting the text often does not restart the wave each time.
class TextJump : public engine::ui::Widget {
public:
    static constexpr float kHopHeight = 10;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopGap = 0.1f;

    static engine::Ref<TextJump> create(std::string_view text, int fontSize, std::string_view fontName);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    /// Applies to the characters made from now on.
    void enableOutLine(engine::Color colour, int size);

    const std::vector<engine::Ref<engine::ui::Text>>& characters() const { return m_characters; }
    engine::Node* container() const { return m_container; }

private:
    void layOut();

    std::string m_text;
    int m_fontSize = 0;
    std::string m_fontName;
    engine::Ref<engine::Node> m_container;
    std::vector<engine::Ref<engine::ui::Text>> m_characters;
    std::size_t m_bytes = 0;
    std::size_t m_previousBytes = 0;
    std::size_t m_laidOut = 0;
    bool m_started = false;
    bool m_outline = false;
    engine::Color m_outlineColour = engine::kWhite;
    int m_outlineSize = 1;
};
