#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// A rectangle of a texture. Its content size is the picture's or frame's size, reset by each new picture or frame;
/// an empty rectangle draws nothing. A hidden sprite keeps its box, and one of zero size still draws its children.
class Sprite : public Node {
public:
    static Ref<Sprite> create() { return make<Sprite>(); }
    /// A picture of the pack, whole or a rectangle of it (design units, y down). A missing one is reported and the
    /// sprite is empty.
    static Ref<Sprite> create(std::string_view file);
    static Ref<Sprite> create(std::string_view file, const Rect& rect);
    static Ref<Sprite> createWithTexture(Texture* texture);
    static Ref<Sprite> createWithTexture(Texture* texture, const Rect& rect);
    static Ref<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    static Ref<Sprite> createWithSpriteFrameName(std::string_view name);
    Sprite();

    void setTexture(std::string_view file);
    /// The whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    /// In the texture's design units, y down.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view name);
    /// The frame, described by `name`: for a frame copied from the picture that name calls it by.
    void setSpriteFrame(SpriteFrame* frame, std::string_view name);
    /// Whether `frame` is the one shown.
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    /// The frame shown, made up from the texture and rectangle when the sprite was not given one.
    Ref<SpriteFrame> getSpriteFrame() const;

    void setFlippedX(bool flipped) { m_flipX = flipped; }
    void setFlippedY(bool flipped) { m_flipY = flipped; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    void setFlipX(bool flipped) { setFlippedX(flipped); }
    void setFlipY(bool flipped) { setFlippedY(flipped); }
    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }
    /// The picture's file or frame name, when it was given one by name: what a test or a tree dump calls it.
    const std::string& getFileName() const { return m_file; }

    /// The frame or file name, else the texture's path.
    std::string describePicture() const override;

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;
    /// The quad that `draw` would draw, in the sprite's own space.
    Quad localQuad() const;

private:
    void showTexture(Ref<Texture> texture, const Rect& rect, Vec2 offset, Size original);

    Ref<Texture> m_texture;
    Ref<SpriteFrame> m_frame;
    Rect m_rect;
    Vec2 m_offset;
    std::string m_file;
    bool m_flipX = false;
    bool m_flipY = false;
    Blend m_blend = Blend::Normal;
};

} // namespace engine
