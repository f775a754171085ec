/*
 * Shows a shared model with poses of its own and plays animation clips on it. setModel makes one
 * mesh entry and one pose per model part, in the same order, so a part index serves all three
 * lists. Clip3D turns track names into such indices at its start and then, on each update, writes
 * sampled poses that partMatrices multiplies down the part tree.
 */
#include "engine/scene3d/Sprite3D.h"

namespace engine {

void Mesh3D::setTexture(std::string_view file) {
    m_file = file;
    m_texture = textures().load(file);
}

void Mesh3D::setTexture(Texture* texture) {
    m_file.clear();
    m_texture = texture;
}

Ref<Sprite3D> Sprite3D::create(std::string_view modelFile) {
    auto sprite = make<Sprite3D>();
    sprite->setModel(models().loadModel(modelFile), modelFile);
    return sprite;
}

void Sprite3D::setModel(Ref<Model> model, std::string_view file) {
    m_modelFile = file;
    m_model = std::move(model);
    // Emptied before the null test, so a null model leaves neither meshes nor poses of the
    // previous one.
    m_meshes.clear();
    m_poses.clear();
    if (!m_model) return;
    for (const Model::Part& part : m_model->parts()) {
        Mesh3D& mesh = m_meshes.emplace_back();
        mesh.m_name = part.name;
        m_poses.push_back(part.rest);
    }
}

Mesh3D* Sprite3D::getMeshByName(std::string_view name) {
    for (Mesh3D& mesh : m_meshes)
        if (mesh.m_name == name) return &mesh;
    return nullptr;
}

void Sprite3D::setPartPose(std::size_t part, const PartPose& pose) {
    if (part < m_poses.size()) m_poses[part] = pose;
}

const PartPose& Sprite3D::getPartPose(std::size_t part) const {
    static const PartPose kRest;
    return part < m_poses.size() ? m_poses[part] : kRest;
}

void Sprite3D::partMatrices(const glm::mat4& world, std::vector<glm::mat4>& out) const {
    out.clear();
    if (!m_model) return;
    const auto& parts = m_model->parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int parent = parts[i].parent;
        // A parent's matrix is already in out, since decoding admits only earlier parts as
        // parents. If part 1 hangs on part 0, out[1] is world * pose 0 * pose 1.
        out.push_back((parent >= 0 ? out[static_cast<std::size_t>(parent)] : world) * m_poses[i].matrix());
    }
}

std::string Sprite3D::describePicture() const {
    if (getTextureFile().empty()) return m_modelFile;
    return m_modelFile + " " + getTextureFile();
}

Ref<Clip3D> Clip3D::create(Ref<Animation3D> animation, float first, float last, float frameRate) {
    // The negated comparisons refuse a NaN too, which <= would let through.
    if (!animation || !(frameRate > 0) || !(last > first)) return nullptr;
    return make<Clip3D>(std::move(animation), first, last, frameRate);
}

Clip3D::Clip3D(Ref<Animation3D> animation, float first, float last, float frameRate)
    : ActionInterval((last - first) / frameRate), m_animation(std::move(animation)), m_first(first), m_last(last),
      m_rate(frameRate) {}

void Clip3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_parts.clear();
    const auto* sprite = dynamic_cast<Sprite3D*>(target);
    // A track without a matching part gets -1, which keeps m_parts in step with the tracks.
    for (const AnimationTrack& track : m_animation->file().tracks)
        m_parts.push_back(sprite && sprite->getModel() ? sprite->getModel()->findPart(track.part) : -1);
}

void Clip3D::update(float progress) {
    auto* sprite = dynamic_cast<Sprite3D*>(getTarget());
    if (!sprite) return;
    // A clip from frame 10 to 30 at progress 0.25 samples frame 15.
    const float frame = m_first + (m_last - m_first) * progress;
    const auto& tracks = m_animation->file().tracks;
    for (std::size_t i = 0; i < tracks.size() && i < m_parts.size(); ++i)
        if (m_parts[i] >= 0) sprite->setPartPose(static_cast<std::size_t>(m_parts[i]), samplePose(tracks[i], frame));
}

} // namespace engine
