#pragma once

#include "engine/core/Files.h"
#include "engine/scene3d/ModelFormat.h"

#include <map>

namespace engine {

/// A model's parts, shared by every node that shows the file.
class Model : public Counted {
public:
    struct Part {
        std::string name;
        int parent = -1;
        PartPose rest;
        Ref<MeshBuffer> mesh;
    };

    /// Null when a part's indices do not fit its vertices.
    static Ref<Model> create(ModelFile file);
    const std::vector<Part>& parts() const { return m_parts; }
    /// The index of the part of that name, or -1.
    int findPart(std::string_view name) const;
    std::size_t triangleCount() const;

private:
    std::vector<Part> m_parts;
};

/// Keys of rigid parts by frame, shared by every node that plays the file.
class Animation3D : public Counted {
public:
    static Ref<Animation3D> create(AnimationFile file);
    const AnimationFile& file() const { return m_file; }

private:
    AnimationFile m_file;
};

/// Models and animations by resolved path. A file that is missing or refused is reported once and gives null.
class ModelCache {
public:
    Ref<Model> loadModel(std::string_view name);
    Ref<Animation3D> loadAnimation(std::string_view name);
    std::size_t count() const { return m_models.size() + m_animations.size(); }
    void clear();

private:
    std::map<std::string, Ref<Model>, std::less<>> m_models;
    std::map<std::string, Ref<Animation3D>, std::less<>> m_animations;
    ResolvedPaths m_paths;
};

ModelCache& models();

} // namespace engine
