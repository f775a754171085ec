/*
 * Builds shared models and animations out of decoded files and keeps them in two maps, one per
 * kind. Both loaders go through loadThrough, which resolves the name, looks in the map, and on a
 * miss reads, decodes, builds and stores. Only a finished value is stored, so a refused file is
 * read and decoded afresh at the next request.
 */
#include "engine/scene3d/Model.h"

#include "engine/core/Singleton.h"

namespace engine {

Ref<Model> Model::create(ModelFile file) {
    Ref<Model> model = make<Model>();
    for (ModelPart& source : file.parts) {
        Part part{source.name, source.parent, source.rest,
                  MeshBuffer::create(std::move(source.vertices), std::move(source.indices))};
        // Parents are indices into this list, so leaving out one part would shift the rest; a
        // single bad mesh refuses the whole model.
        if (!part.mesh) return nullptr;
        model->m_parts.push_back(std::move(part));
    }
    return model;
}

int Model::findPart(std::string_view name) const {
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].name == name) return static_cast<int>(i);
    return -1;
}

std::size_t Model::triangleCount() const {
    std::size_t count = 0;
    for (const Part& part : m_parts)
        count += part.mesh->triangleCount();
    return count;
}

Ref<Animation3D> Animation3D::create(AnimationFile file) {
    Ref<Animation3D> animation = make<Animation3D>();
    animation->m_file = std::move(file);
    return animation;
}

namespace {

/// Reads and decodes through a cache keyed by resolved path; a miss or a refusal is reported by name.
template <class T, class Decode, class Make>
Ref<T> loadThrough(std::map<std::string, Ref<T>, std::less<>>& cache, ResolvedPaths& paths, std::string_view name,
                   Decode decode, Make build) {
    const std::filesystem::path* path = paths.resolve(name);
    if (!path) {
        files().reportMissing(name);
        return nullptr;
    }
    // Keyed by the tidied path, so names that resolve to a/./b and a/b share one entry.
    const std::string key = path->lexically_normal().string();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const auto bytes = readFile(*path);
    if (!bytes) {
        files().reportMissing(name, "unreadable");
        return nullptr;
    }
    std::string why;
    auto decoded = decode(*bytes, &why);
    Ref<T> value = decoded ? build(std::move(*decoded)) : nullptr;
    if (!value) {
        // An empty reason means that decoding went well and the build gave null, as Model::create
        // does for a mesh it cannot make.
        files().reportMissing(name, why.empty() ? "damaged" : why);
        return nullptr;
    }
    cache.emplace(key, value);
    return value;
}

} // namespace

Ref<Model> ModelCache::loadModel(std::string_view name) {
    return loadThrough(m_models, m_paths, name, decodeModel, [](ModelFile f) { return Model::create(std::move(f)); });
}

Ref<Animation3D> ModelCache::loadAnimation(std::string_view name) {
    return loadThrough(m_animations, m_paths, name, decodeAnimation,
                       [](AnimationFile f) { return Animation3D::create(std::move(f)); });
}

// Drops the cache's own references; whoever still holds a Ref keeps the object, and the next load
// builds another.
void ModelCache::clear() {
    m_models.clear();
    m_animations.clear();
}

ModelCache& models() {
    return singleton<ModelCache>();
}

} // namespace engine
