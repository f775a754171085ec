#pragma once

#include "engine/scene/Sprite.h"

#include <filesystem>

namespace engine {

/// A texture that nodes are drawn into, shown through a sprite of its own (a child, so that it places and fades like
/// any sprite). Drawing happens at once, between `begin` and `end`, inside or outside the frame's drawing once the
/// renderer has drawn a frame in the present GL context; without one nothing is drawn.
class RenderTexture : public Node {
public:
    /// `size` in design units; `pixelsPerUnit` above 1 keeps it sharp on a window larger than the design. Null for
    /// an empty size.
    static Ref<RenderTexture> create(Size size, float pixelsPerUnit = 1);
    RenderTexture();

    /// Starts drawing into the texture, cleared to `clear`. What is drawn until `end` lands in the texture, with
    /// the texture's lower-left corner as the origin.
    void begin(Color clear = {0, 0, 0, 0});
    /// Starts drawing over what the texture holds.
    void beginWithoutClear();
    void end();
    /// Draws a node and its subtree at its own position, as if the texture were its parent. It is drawn at once, so
    /// the node may go right after.
    void render(Node* node);
    /// Empties the texture to one colour.
    void clear(Color color);

    Texture* getTexture() const { return m_texture; }
    Sprite* getSprite() const { return m_sprite; }
    /// The texture's pixels, rows from the top; empty without a context.
    Image readPixels() const;
    /// Writes the texture as PNG; a relative path lies in the writable directory. False when it cannot.
    bool saveToFile(const std::filesystem::path& path) const;

private:
    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
    bool m_drawing = false;
};

} // namespace engine
