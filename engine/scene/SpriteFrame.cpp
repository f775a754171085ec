/*
 * Keeps named frames cut from atlas pictures, and remembers which names each atlas brought. Both
 * loading routes read the list with readAtlas, find its picture with texturePath and hand both to
 * addFrames; one loads the picture at once, the other through the loader. An atlas is entered in
 * m_atlases only once its picture is there, so a failed load can be tried again. Unloading an
 * atlas uses its remembered names to find the frames to drop.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Value.h"

#include <filesystem>

namespace engine {
namespace {

/// The atlas's picture: beside the list, else by its own name.
std::string texturePath(std::string_view plist, const std::string& texture) {
    const std::filesystem::path folder = std::filesystem::path(plist).parent_path();
    // A list named without a folder has no place beside it to look in.
    if (folder.empty()) return texture;
    const std::string beside = (folder / texture).generic_string();
    return files().exists(beside) ? beside : texture;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    return singleton<SpriteFrameCache>();
}

SpriteFrameCache& spriteFrameCache() {
    return SpriteFrameCache::getInstance();
}

/// The atlas's content, or null when it is missing or is no atlas.
Value SpriteFrameCache::readAtlas(std::string_view plist) {
    Value atlas = loadValue(plist);
    if (atlas.isNull()) return atlas;
    if (atlas["texture"].asString().empty() || !atlas["frames"].isMap()) {
        files().reportMissing(plist, "not an atlas");
        return {};
    }
    return atlas;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    if (m_atlases.contains(plist)) return true;
    const Value atlas = readAtlas(plist);
    if (atlas.isNull()) return false;
    const Ref<Texture> texture = textures().load(texturePath(plist, atlas["texture"].asString()));
    if (!texture) return false;
    addFrames(plist, atlas, texture);
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFileAsync(const Owner& owner, std::string_view plist,
                                                    std::function<void(bool)> done) {
    // The list is read here, on the calling thread; only the picture waits for the loader. A null
    // value stands both for an atlas already loaded and for one that cannot be read, and `loaded`
    // below tells them apart for `done`. The shared pointer keeps the list alive until the picture
    // arrives.
    auto atlas = std::make_shared<Value>(m_atlases.contains(plist) ? Value() : readAtlas(plist));
    if (atlas->isNull()) {
        // Through the loader all the same, so that the order of completions is the order of requests.
        jobs().load(
            owner, [] {}, [loaded = m_atlases.contains(plist), done = std::move(done)] { done(loaded); });
        return;
    }
    const std::string texture = texturePath(plist, (*atlas)["texture"].asString());
    textures().loadAsync(owner, texture, [plist = std::string(plist), atlas, done = std::move(done)](Texture* loaded) {
        // The cache is named afresh: the one that asked may be gone.
        SpriteFrameCache& cache = spriteFrameCache();
        // Two requests for one atlas may both be waiting, as it is not entered until its picture
        // arrives; the second then adds nothing but still reports success.
        if (loaded && !cache.m_atlases.contains(plist)) cache.addFrames(plist, *atlas, loaded);
        done(loaded != nullptr);
    });
}

void SpriteFrameCache::addFrames(std::string_view plist, const Value& atlas, Texture* texture) {
    const float density = texture->pixelsPerUnit();
    const Size textureSize{texture->pixelWidth(), texture->pixelHeight()};
    // Entered before any frame is checked, so an atlas whose frames are all refused still counts
    // as loaded.
    auto& names = m_atlases[std::string(plist)];
    for (const auto& [name, frame] : atlas["frames"].asMap()) {
        const Rect pixels{frame["x"].asInt(), frame["y"].asInt(), frame["w"].asInt(), frame["h"].asInt()};
        // A frame that does not lie within its picture would sample beyond it.
        if (pixels.x < 0 || pixels.y < 0 || pixels.width < 0 || pixels.height < 0 ||
            pixels.right() > textureSize.width || pixels.top() > textureSize.height) {
            log::warning("{}: frame {} lies outside its picture", plist, name);
            continue;
        }
        // Without `sw` or `sh` the frame counts as untrimmed in that direction.
        const Size original{frame["sw"].asInt(static_cast<int>(pixels.width)),
                            frame["sh"].asInt(static_cast<int>(pixels.height))};
        // At density 2, pixels (10, 20, 64, 32) become (5, 10, 32, 16) units. A name already in
        // the cache now gives the new frame; sprites holding the old one keep it.
        m_frames[name] = SpriteFrame::create(
            texture, {pixels.x / density, pixels.y / density, pixels.width / density, pixels.height / density},
            Vec2{frame["ox"].asInt(), frame["oy"].asInt()} / density, original * (1 / density));
        names.insert(name);
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view plist) const {
    return m_atlases.contains(plist);
}

void SpriteFrameCache::addSpriteFrame(Ref<SpriteFrame> frame, std::string_view name) {
    if (frame) m_frames[std::string(name)] = std::move(frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto at = m_frames.find(name);
    // The cache keeps its ownership: a caller that needs the frame beyond its removal has to hold
    // a Ref.
    if (at != m_frames.end()) return at->second;
    files().reportMissing(name, "no such frame");
    return nullptr;
}

bool SpriteFrameCache::hasSpriteFrame(std::string_view name) const {
    return m_frames.contains(name);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (const auto at = m_frames.find(name); at != m_frames.end()) m_frames.erase(at);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    const auto at = m_atlases.find(plist);
    if (at == m_atlases.end()) return;
    for (const auto& name : at->second)
        removeSpriteFrameByName(name);
    m_atlases.erase(at);
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    // Must go too, or addSpriteFramesWithFile would take the atlases for loaded and bring no
    // frames back.
    m_atlases.clear();
}

} // namespace engine
