/*
 * Shows text as a row of sprites, each cut from one strip picture. setString grows the pool, picks
 * the pictures and then has updatePosition place and show the first m_count glyphs; setAlignment
 * places them again without touching the pictures. The strip and charset must be set by init
 * first, since the glyph size comes from them.
 */
#include "Classes/Kit/MBitmapFont.h"

engine::Ref<MBitmapFont> MBitmapFont::create(std::string_view stripFile, std::string_view charset, float scale) {
    auto font = engine::make<MBitmapFont>();
    font->init(stripFile, charset, scale);
    return font;
}

bool MBitmapFont::init(std::string_view stripFile, std::string_view charset, float scale) {
    m_charset = charset;
    m_glyphScale = scale;
    m_strip = engine::textures().load(stripFile);
    if (m_strip && !m_charset.empty()) {
        // A strip 200 wide with ten characters gives glyphs 20 wide; the empty charset is kept out
        // because it would divide by zero.
        m_glyphWidth = m_strip->size().width / float(m_charset.size());
        m_glyphHeight = m_strip->size().height;
    }
    return m_strip != nullptr;
}

void MBitmapFont::setString(std::string_view text) {
    m_count = text.size();
    while (m_glyphs.size() < m_count) {
        auto glyph = engine::Sprite::createWithTexture(m_strip, {0, 0, m_glyphWidth, m_glyphHeight});
        glyph->setScale(m_glyphScale);
        addChild(glyph);
        m_glyphs.push_back(glyph);
        // A new glyph pictures the strip's first character.
        m_pictured.push_back(m_charset.empty() ? ' ' : m_charset.front());
    }
    for (std::size_t i = 0; i < m_count; ++i) {
        // The index in the charset is also the glyph's place in the strip: with "0123456789" and
        // width 20, '3' is cut from x 60.
        const auto k = m_charset.find(text[i]);
        if (k != std::string::npos) {
            m_glyphs[i]->setTextureRect({float(k) * m_glyphWidth, 0, m_glyphWidth, m_glyphHeight});
            m_pictured[i] = text[i];
        }
    }
    // Pooled glyphs beyond the new length must vanish when the text gets shorter, so all are
    // hidden and updatePosition shows those in use.
    for (const auto& glyph : m_glyphs)
        glyph->setVisible(false);
    updatePosition();
    setContentSize({float(m_count) * m_glyphWidth, m_glyphHeight});
}

void MBitmapFont::setAlignment(BitmapFontAlignment alignment) {
    m_alignment = alignment;
    updatePosition();
}

void MBitmapFont::updatePosition() {
    const float w = m_glyphWidth, s = m_glyphScale, n = float(m_count);
    for (std::size_t i = 0; i < m_count; ++i) {
        engine::Sprite* glyph = m_glyphs[i];
        const float index = float(i);
        switch (m_alignment) {
        case BitmapFontAlignment::Left:
            glyph->setAnchorPoint({0, 0.5f});
            glyph->setPosition(index * w * s, 0);
            break;
        case BitmapFontAlignment::Centre:
            glyph->setAnchorPoint({0.5f, 0.5f});
            // Spreads the glyph centres evenly about x 0: three glyphs of width 20 at scale 1
            // stand at -20, 0 and 20. Right alignment puts their right edges at -40, -20 and 0.
            glyph->setPosition((index * w - (n * w - w) / 2) * s, 0);
            break;
        case BitmapFontAlignment::Right:
            glyph->setAnchorPoint({1, 0.5f});
            glyph->setPosition(-(n - 1 - index) * w * s, 0);
            break;
        }
        glyph->setVisible(true);
    }
}
