/*
 * Turns skeleton data into posed bones and draws their pictures. The update hands time to the
 * animation, which calls back pose() with a clip and a frame; pose() stores a transform, opacity
 * and image for each bone, and draw() reads only those stored states. Bones are posed in the
 * data's order, parents first, but drawn in a separate order sorted by z. An armature without data
 * has no bones, and its queries return empty results.
 */
#include "engine/scene/Armature.h"

#include "engine/core/Files.h"
#include "engine/scene/Quads.h"
#include "engine/scene/SkeletonCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A bone's place in its parent: turned clockwise, then scaled, about its origin.
Transform boneTransform(const BonePose& pose) {
    const float radians = toRadians(pose.rotation);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // The first pair carries scaleX and the second scaleY. A rotation of 90 with scales 2 and 3
    // gives about 0, -2, 3, 0.
    return {cosine * pose.scaleX, -sine * pose.scaleX, sine * pose.scaleY, cosine * pose.scaleY, pose.x, pose.y};
}

} // namespace

Ref<Armature> Armature::create(std::string_view name) {
    auto armature = make<Armature>();
    armature->m_name = name;
    armature->setData(skeletons().get(name));
    return armature;
}

Ref<Armature> Armature::createFromFile(std::string_view file, std::string_view movement) {
    auto armature = make<Armature>();
    skeletons().addFile(file);
    const SkeletonData* data = skeletons().findByFile(file);
    // If the file yields no skeleton, its path serves as the name, so the armature can still be
    // identified.
    armature->m_name = data ? data->name() : std::string(file);
    armature->setData(data);
    // Must follow setData(), because play() looks the movement up in the armature's data.
    if (data && !movement.empty()) armature->m_animation.play(movement);
    return armature;
}

Armature::Armature() = default;

void Armature::setData(Ref<const SkeletonData> data) {
    m_data = std::move(data);
    m_bones.clear();
    m_drawOrder.clear();
    m_displays.clear();
    if (!m_data) return;
    const auto& bones = m_data->bones();
    m_bones.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        m_drawOrder.push_back(i);
    // Stability keeps the file's order among equal z: bones with z 2, 0, 2 are drawn as 1, 0, 2.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(),
                     [&](std::size_t a, std::size_t b) { return bones[a].z < bones[b].z; });
    // The rest pose fills the bone states, so queries and drawing work before any movement has
    // played.
    pose(nullptr, 0);
}

void Armature::pose(const SkeletonClip* clip, float frame) {
    if (!m_data) return;
    const auto& bones = m_data->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonBone& bone = bones[i];
        // A track of -1 means the clip does not move this bone, and it is then sampled without a
        // track.
        const int track = clip ? clip->trackOfBone[i] : -1;
        const SampledBone sampled =
            sampleBone(bone, track >= 0 ? &clip->tracks[static_cast<std::size_t>(track)] : nullptr, frame);
        BoneState& state = m_bones[i];
        const Transform local = boneTransform(sampled.pose);
        // Parents come first, so theirs is already posed.
        state.toArmature = bone.parent >= 0 ? m_bones[static_cast<std::size_t>(bone.parent)].toArmature * local : local;
        // Opacity is the bone's own sampled value; unlike the transform, it is not combined with
        // the parent's. The image below is kept as a pointer, so its string must outlive the pose.
        state.opacity = sampled.pose.opacity;
        state.image = sampled.image;
    }
}

std::optional<Transform> Armature::getBoneTransform(std::string_view bone) const {
    if (!m_data) return std::nullopt;
    const auto index = m_data->findBone(bone);
    if (!index) return std::nullopt;
    return m_bones[*index].toArmature;
}

std::optional<float> Armature::getBoneOpacity(std::string_view bone) const {
    if (!m_data) return std::nullopt;
    const auto index = m_data->findBone(bone);
    if (!index) return std::nullopt;
    return m_bones[*index].opacity;
}

std::string Armature::getBoneImage(std::string_view bone) const {
    if (!m_data) return {};
    const auto index = m_data->findBone(bone);
    if (!index || !m_bones[*index].image) return {};
    return *m_bones[*index].image;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float elapsed) {
    m_animation.advance(elapsed);
}

SpriteFrame* Armature::display(const std::string& image) {
    if (const auto at = m_displays.find(image); at != m_displays.end()) return at->second;
    Ref<SpriteFrame> frame;
    // Packed sprite frames take precedence over a standalone picture of the same name.
    if (spriteFrameCache().hasSpriteFrame(image)) {
        frame = spriteFrameCache().getSpriteFrameByName(image);
    } else if (const Ref<Texture> texture = textures().load(image)) {
        frame = SpriteFrame::create(texture, Rect({0, 0}, texture->size()));
    }
    // A failed lookup is stored as null too, so a missing picture is not searched for again at
    // every draw. The map also holds the reference that keeps the returned frame alive.
    m_displays.emplace(image, frame);
    return frame;
}

void Armature::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (!m_data) return;
    const Color tint = displayedVertexColor();
    for (const std::size_t index : m_drawOrder) {
        const BoneState& bone = m_bones[index];
        // Bones that would show nothing are skipped before display(), so their pictures are not
        // loaded until needed.
        if (!bone.image || bone.image->empty() || bone.opacity <= 0) continue;
        SpriteFrame* frame = display(*bone.image);
        if (!frame || !frame->getTexture() || frame->getRect().isEmpty()) continue;
        const Rect& rect = frame->getRect();
        // The texture may be a larger sheet, so its size is needed to turn the frame's pixel
        // rectangle into fractions: x 64 in a width of 256 becomes 0.25.
        const Size texture = frame->getTexture()->size();
        // The untrimmed picture is centred on the bone; the trimmed part sits where the offset puts it.
        const Rect area{-rect.width / 2 + frame->getOffset().x, -rect.height / 2 + frame->getOffset().y, rect.width,
                        rect.height};
        const Rect uv{rect.x / texture.width, rect.y / texture.height, rect.width / texture.width,
                      rect.height / texture.height};
        Color color = tint;
        // Bone opacity scales the node's alpha: 128 with a bone opacity of 128 gives 64.25,
        // rounded to 64.
        color.a = static_cast<std::uint8_t>(std::lround(tint.a * bone.opacity / 255));
        // Transforms apply from right to left: bone space to armature space, then to the world.
        renderer.drawQuad(frame->getTexture(), makeQuad(nodeToWorld * bone.toArmature, area, color, uv));
    }
}

} // namespace engine
