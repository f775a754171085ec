#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// Borders of a nine-slice picture in design units: they keep their size while the middle stretches.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool operator==(const Insets&) const = default;
};

/// A picture drawn at any size: its corners keep their size, its edges stretch along and its middle both ways.
/// With nine-slice off, or with zero insets, it is one stretched quad. When the size is smaller than the two
/// borders together, the borders shrink in proportion and nothing is turned inside out.
class Scale9Sprite : public Node {
public:
    static Ref<Scale9Sprite> create() { return make<Scale9Sprite>(); }
    /// `rect` is the picture's rectangle in the texture, in its design units with y down; an empty one means all.
    static Ref<Scale9Sprite> create(Texture* texture, Rect rect = {}, Insets insets = {});
    static Ref<Scale9Sprite> create(SpriteFrame* frame, Insets insets = {});
    /// A frame of a loaded atlas, else a picture of the pack; a missing one is reported and draws nothing.
    static Ref<Scale9Sprite> create(std::string_view picture, Insets insets = {});

    /// A new picture resets the content size to the picture's size in design units.
    void setTexture(Texture* texture, Rect rect = {});
    /// A trimmed frame keeps its untrimmed size, and its picture its place within it.
    void setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const { return m_texture; }
    /// In the texture's design units, y down.
    const Rect& getTextureRect() const { return m_rect; }
    /// The picture's own size in design units, untrimmed.
    Size getOriginalSize() const;

    void setInsets(Insets insets) { m_insets = insets; }
    Insets getInsets() const { return m_insets; }
    void setScale9Enabled(bool enabled) { m_scale9 = enabled; }
    bool isScale9Enabled() const { return m_scale9; }
    void setBlend(Blend blend) { m_blend = blend; }

    /// The quads that `draw` gives the renderer, mapped by `nodeToWorld`.
    std::vector<Quad> buildQuads(const Transform& nodeToWorld) const;
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Rect trimmedBox(Size size) const;

    Ref<Texture> m_texture;
    Rect m_rect;
    Size m_original;
    Vec2 m_offset;
    Insets m_insets;
    bool m_scale9 = true;
    Blend m_blend = Blend::Normal;
};

} // namespace engine
