#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

enum class BitmapFontAlignment { Left = 0, Centre = 1, Right = 2 };

/// Text cut from one picture that holds the glyphs of a character set side by side at equal widths (digits for
/// scores and clocks). Glyph sprites are pooled: a longer text than ever before adds some, nothing removes them.
class MBitmapFont : public engine::Node {
public:
    static engine::Ref<MBitmapFont> create(std::string_view stripFile, std::string_view charset, float scale = 1);
    MBitmapFont() = default;

    /// A character outside the set keeps the glyph that its place showed before.
    void setString(std::string_view text);
    void setAlignment(BitmapFontAlignment alignment);
    BitmapFontAlignment getAlignment() const { return m_alignment; }
    /// Lays out and shows the glyphs of the current text.
    void updatePosition();

    const std::vector<engine::Ref<engine::Sprite>>& glyphs() const { return m_glyphs; }
    /// The characters that the shown glyphs picture: the text, except where a character outside the set left the
    /// place's earlier glyph.
    std::string describeText() const override { return m_pictured.substr(0, m_count); }
    float glyphWidth() const { return m_glyphWidth; }

private:
    bool init(std::string_view stripFile, std::string_view charset, float scale);

    std::vector<engine::Ref<engine::Sprite>> m_glyphs;
    /// The character each glyph of the pool pictures.
    std::string m_pictured;
    std::string m_charset;
    engine::Ref<engine::Texture> m_strip;
    BitmapFontAlignment m_alignment = BitmapFontAlignment::Left;
    std::size_t m_count = 0;
    float m_glyphWidth = 0;
    float m_glyphHeight = 0;
    float m_glyphScale = 1;
};
