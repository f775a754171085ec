#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/SkeletonData.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Skeletal animations by the name inside their file, loaded once a file. Loading a file loads the atlases it
/// lists. Emptying the cache leaves live armatures intact.
class SkeletonCache : public Owner {
public:
    static SkeletonCache& getInstance();

    /// False, reported once by name, when the file or one of its atlases is missing or damaged; the skeleton is
    /// kept even when an atlas is missing, and its pictures are then reported as they are asked for.
    bool addFile(std::string_view file);
    /// The same, with the atlases' pictures decoded on the loader. The description itself is small and read at
    /// once. `done` runs on the main thread in the order of all asynchronous loads, for files already loaded and
    /// missing ones too; the skeleton can be made from its completion on.
    void addFileAsync(const Owner& owner, std::string_view file, std::function<void(bool)> done);
    bool isFileLoaded(std::string_view file) const { return m_files.contains(file); }
    /// Forgets a file's skeleton.
    void removeFile(std::string_view file);
    void clear();

    /// Null, without a report, when none of that name is loaded.
    const SkeletonData* find(std::string_view name) const;
    /// Null, reported once as missing, when none of that name is loaded.
    const SkeletonData* get(std::string_view name) const;
    /// The skeleton a loaded file brought; null without a report.
    const SkeletonData* findByFile(std::string_view file) const;
    std::size_t size() const { return m_skeletons.size(); }

private:
    /// Reads and checks a file; null, reported, when it is missing or damaged.
    static Ref<SkeletonData> read(std::string_view file);
    void insert(std::string_view file, Ref<SkeletonData> data);

    std::map<std::string, Ref<SkeletonData>, std::less<>> m_skeletons;
    /// Which skeleton each file brought.
    std::map<std::string, std::string, std::less<>> m_files;
};

SkeletonCache& skeletons();

} // namespace engine
