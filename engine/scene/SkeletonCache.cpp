/*
 * Loads skeleton files and keeps them in two maps, from file to skeleton name and from name to
 * data. Both ways of loading read the description at once, then load the atlases it lists, and
 * insert the skeleton last, so that it can be found only after its atlases have been tried. Lookup
 * by file goes through the name.
 */
#include "engine/scene/SkeletonCache.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Singleton.h"
#include "engine/core/Value.h"
#include "engine/scene/SpriteFrame.h"

#include <filesystem>

namespace engine {
namespace {

/// An atlas is looked for beside the file first, then by its own name.
std::string atlasPath(std::string_view file, const std::string& atlas) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (folder.empty()) return atlas;
    // For "ui/hero.json" listing "hero.plist", "ui/hero.plist" is tried first and "hero.plist" is
    // the fallback.
    const std::string beside = (folder / atlas).generic_string();
    return files().exists(beside) ? beside : atlas;
}

} // namespace

SkeletonCache& SkeletonCache::getInstance() {
    return singleton<SkeletonCache>();
}

SkeletonCache& skeletons() {
    return SkeletonCache::getInstance();
}

Ref<SkeletonData> SkeletonCache::read(std::string_view file) {
    const auto content = files().read(file);
    if (!content) return nullptr;
    const auto document = parseJson(*content);
    if (!document) {
        files().reportMissing(file, "damaged");
        return nullptr;
    }
    std::string why;
    // The file's stem serves as the name when the document has none: "ui/hero.json" gives "hero".
    auto data = SkeletonData::fromValue(*document, std::filesystem::path(file).stem().string(), why);
    if (!data) files().reportMissing(file, "damaged: " + why);
    return data;
}

void SkeletonCache::insert(std::string_view file, Ref<SkeletonData> data) {
    // Copied before `data` is moved from. Skeletons are keyed by this inner name, so a second file
    // with the same name replaces the first one's skeleton, and both files then lead to the new
    // one.
    const std::string name = data->name();
    m_files[std::string(file)] = name;
    m_skeletons[name] = std::move(data);
}

bool SkeletonCache::addFile(std::string_view file) {
    if (m_files.contains(file)) return true;
    Ref<SkeletonData> data = read(file);
    if (!data) return false;
    // In the loop the load stands left of `&&`, so the remaining atlases are still loaded after
    // one has failed.
    bool complete = true;
    for (const std::string& atlas : data->atlases())
        complete = spriteFrameCache().addSpriteFramesWithFile(atlasPath(file, atlas)) && complete;
    insert(file, std::move(data));
    return complete;
}

void SkeletonCache::addFileAsync(const Owner& owner, std::string_view file, std::function<void(bool)> done) {
    // The file name is copied because the view may be gone when the job completes, and the owner
    // is held only by its lifetime, which does not keep it alive.
    const auto finish = [this, file = std::string(file), alive = owner.lifetime(),
                         done = std::move(done)](Ref<SkeletonData> data, std::shared_ptr<bool> complete) {
        // The skeleton joins the cache after its atlases, whoever asked for it; only `done` waits for its owner.
        jobs().load(*this, {}, [this, file, alive, done, data, complete] {
            // Checked again at completion, since another request for the same file may have
            // inserted it meanwhile; the skeleton already there then stays. Inserting before
            // `done` lets the callback use it.
            if (data && !m_files.contains(file)) insert(file, data);
            if (!alive.expired() && done) done(data && *complete);
        });
    };
    if (const auto loaded = m_files.find(file); loaded != m_files.end())
        if (const auto at = m_skeletons.find(loaded->second); at != m_skeletons.end())
            return finish(at->second, std::make_shared<bool>(true));
    Ref<SkeletonData> data = read(file);
    // Shared by the atlas callbacks and the final job. It starts false for an unreadable file, and
    // one failed atlas turns it false for good. The atlases are requested with the cache as owner,
    // so they do not depend on the caller's lifetime.
    auto complete = std::make_shared<bool>(data != nullptr);
    if (data)
        for (const std::string& atlas : data->atlases())
            spriteFrameCache().addSpriteFramesWithFileAsync(
                *this, atlasPath(file, atlas), [complete](bool loaded) { *complete = *complete && loaded; });
    // Queued after the atlases. Completions run in the order of the requests, so the flag has its
    // final value when this one reads it.
    finish(std::move(data), std::move(complete));
}

void SkeletonCache::removeFile(std::string_view file) {
    const auto at = m_files.find(file);
    if (at == m_files.end()) return;
    m_skeletons.erase(at->second);
    m_files.erase(at);
}

void SkeletonCache::clear() {
    m_skeletons.clear();
    m_files.clear();
}

const SkeletonData* SkeletonCache::find(std::string_view name) const {
    const auto at = m_skeletons.find(name);
    return at == m_skeletons.end() ? nullptr : at->second.get();
}

const SkeletonData* SkeletonCache::get(std::string_view name) const {
    const SkeletonData* data = find(name);
    if (!data) files().reportMissing(name, "no such skeletal animation");
    return data;
}

const SkeletonData* SkeletonCache::findByFile(std::string_view file) const {
    const auto at = m_files.find(file);
    return at == m_files.end() ? nullptr : find(at->second);
}

} // namespace engine
