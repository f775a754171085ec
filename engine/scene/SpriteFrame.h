#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Value;

/// A rectangle of a texture, perhaps trimmed from a larger picture. All in design units (the texture's pixels
/// divided by its density): `rect` lies in the texture with y down; `offset` is how far the trimmed centre lies from
/// the untrimmed centre, y up; `originalSize` is the untrimmed size, which a sprite takes as its content size.
class SpriteFrame : public Counted {
public:
    static Ref<SpriteFrame> create(Ref<Texture> texture, const Rect& rect) {
        return make<SpriteFrame>(std::move(texture), rect, Vec2{}, rect.size());
    }
    static Ref<SpriteFrame> create(Ref<Texture> texture, const Rect& rect, Vec2 offset, Size originalSize) {
        return make<SpriteFrame>(std::move(texture), rect, offset, originalSize);
    }
    SpriteFrame(Ref<Texture> texture, const Rect& rect, Vec2 offset, Size originalSize)
        : m_texture(std::move(texture)), m_rect(rect), m_offset(offset), m_originalSize(originalSize) {}

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    Vec2 getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Vec2 m_offset;
    Size m_originalSize;
};

/// Frames by name, from atlases. An atlas is a property list: `texture` (the picture, beside the list), `density`,
/// and `frames`, a dictionary of frames with `x`, `y`, `w`, `h` (the trimmed rectangle in the picture, pixels, y down),
/// `ox`, `oy` (the trimmed centre's offset, pixels, y up) and `sw`, `sh` (the untrimmed size, pixels). The picture's
/// own density turns pixels into design units. Emptying the cache leaves live sprites intact.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// Loads an atlas once; false, reported once, when it or its picture is missing or damaged.
    bool addSpriteFramesWithFile(std::string_view plist);
    /// The same, with the picture decoded on the loader. `done` runs on the main thread, in the order of the
    /// requests among all asynchronous loads, for atlases already loaded and missing ones too.
    void addSpriteFramesWithFileAsync(const Owner& owner, std::string_view plist, std::function<void(bool)> done);
    bool isSpriteFramesWithFileLoaded(std::string_view plist) const;
    void addSpriteFrame(Ref<SpriteFrame> frame, std::string_view name);
    /// Null, reported as missing, when there is no such frame.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    /// Asking is not a miss.
    bool hasSpriteFrame(std::string_view name) const;
    void removeSpriteFrameByName(std::string_view name);
    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFrames();
    std::size_t size() const { return m_frames.size(); }

private:
    static Value readAtlas(std::string_view plist);
    void addFrames(std::string_view plist, const Value& atlas, Texture* texture);

    std::map<std::string, Ref<SpriteFrame>, std::less<>> m_frames;
    /// Which frames each atlas brought.
    std::map<std::string, std::set<std::string>, std::less<>> m_atlases;
};

SpriteFrameCache& spriteFrameCache();

} // namespace engine
