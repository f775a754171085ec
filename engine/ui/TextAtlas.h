#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A character-map label: each character is a cell of a picture strip, cells counted from `startChar` left to
/// right and then row by row. Cell sizes are in the picture's design units. A character outside the strip leaves
/// its cell empty.
class TextAtlas : public Widget {
public:
    static Ref<TextAtlas> create() { return make<TextAtlas>(); }
    static Ref<TextAtlas> create(std::string_view text, std::string_view picture, float itemWidth, float itemHeight,
                                 std::string_view startChar);

    void setProperty(std::string_view text, std::string_view picture, float itemWidth, float itemHeight,
                     std::string_view startChar);
    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    std::string describeText() const override { return m_text; }
    Size getItemSize() const { return {m_itemWidth, m_itemHeight}; }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Ref<SpriteFrame> m_picture;
    std::string m_text;
    float m_itemWidth = 0;
    float m_itemHeight = 0;
    char m_startChar = '0';
    std::vector<Quad> m_quads;
};

} // namespace engine::ui
