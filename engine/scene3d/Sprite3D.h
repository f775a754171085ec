#pragma once

#include "engine/render/Texture.h"
#include "engine/scene3d/Model.h"
#include "engine/scene3d/Node3D.h"

namespace engine {

/// A node's own view of one part of its model: the texture it is drawn with.
class Mesh3D {
public:
    const std::string& getName() const { return m_name; }
    /// A picture of the pack; a missing one is reported and the mesh falls back to the node's texture.
    void setTexture(std::string_view file);
    void setTexture(Texture* texture);
    /// Its own texture, or null when it takes the node's.
    Texture* getTexture() const { return m_texture; }
    const std::string& getTextureFile() const { return m_file; }

private:
    friend class Sprite3D;
    std::string m_name;
    Ref<Texture> m_texture;
    std::string m_file;
};

/// A model of rigid parts with a texture. Models are shared and cached by file; the texture and each mesh's texture
/// are the node's own and may change at any time. A texture with any alpha below 255 is drawn blended.
class Sprite3D : public Node3D {
public:
    /// A missing or refused file is reported, and the node is an empty 3D node that draws nothing.
    static Ref<Sprite3D> create(std::string_view modelFile);
    static Ref<Sprite3D> create() { return make<Sprite3D>(); }

    void setTexture(std::string_view file) { m_own.setTexture(file); }
    void setTexture(Texture* texture) { m_own.setTexture(texture); }
    Texture* getTexture() const { return m_own.getTexture(); }
    const std::string& getTextureFile() const { return m_own.getTextureFile(); }

    Model* getModel() const { return m_model; }
    const std::string& getModelFile() const { return m_modelFile; }
    std::size_t getMeshCount() const { return m_meshes.size(); }
    /// Null when the model has no part of that name.
    Mesh3D* getMeshByName(std::string_view name);
    Mesh3D* getMeshByIndex(std::size_t index) { return index < m_meshes.size() ? &m_meshes[index] : nullptr; }

    /// A part's pose in its parent part; the rest pose until a clip moves it. Out of range: ignored, the rest.
    void setPartPose(std::size_t part, const PartPose& pose);
    const PartPose& getPartPose(std::size_t part) const;
    /// Each part's model space to world, parents first.
    void partMatrices(const glm::mat4& world, std::vector<glm::mat4>& out) const;

    /// The model file, and the texture after a space.
    std::string describePicture() const override;

private:
    void setModel(Ref<Model> model, std::string_view file);

    Ref<Model> m_model;
    std::string m_modelFile;
    /// The node's own texture, which meshes without one take.
    Mesh3D m_own;
    std::vector<Mesh3D> m_meshes;
    std::vector<PartPose> m_poses;
};

/// Plays frames `first` to `last` of an animation at a rate, on the Sprite3D it runs on: each track moves the part
/// of its name, and parts that no track names keep their pose. Loop it with `RepeatForever`; each node that runs a
/// copy keeps its own time.
class Clip3D : public ActionInterval {
public:
    /// Null for no animation, a rate of 0 or less, or a last frame not after the first.
    static Ref<Clip3D> create(Ref<Animation3D> animation, float first, float last, float frameRate);
    Clip3D(Ref<Animation3D> animation, float first, float last, float frameRate);

    Ref<Action> clone() const override { return create(m_animation, m_first, m_last, m_rate); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    float firstFrame() const { return m_first; }
    float lastFrame() const { return m_last; }

private:
    Ref<Animation3D> m_animation;
    float m_first, m_last, m_rate;
    /// The part of each track in the target's model, or -1.
    std::vector<int> m_parts;
};

} // namespace engine
