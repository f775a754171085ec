#pragma once

#include "engine/scene/ArmatureAnimation.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A skeleton on screen: its bones' pictures, posed by the movement that plays. The node's position is the
/// skeleton's origin. Its pictures are drawn as quads of their own, in the bones' z order, so that a bone may turn
/// and scale under a turned and scaled parent.
class Armature : public Node {
public:
    /// The skeleton of that name, from a file loaded before. A missing one is reported once; the armature is then
    /// empty and plays nothing.
    static Ref<Armature> create(std::string_view name);
    /// Loads the file if need be and makes the skeleton that it holds, playing `movement` when one is named (as a
    /// layout's skeleton node asks).
    static Ref<Armature> createFromFile(std::string_view file, std::string_view movement = {});
    Armature();

    ArmatureAnimation* getAnimation() { return &m_animation; }
    const ArmatureAnimation* getAnimation() const { return &m_animation; }
    /// Null for an empty armature.
    const SkeletonData* getData() const { return m_data; }
    const std::string& getArmatureName() const { return m_name; }
    /// The skeleton's name.
    std::string describePicture() const override { return m_name; }

    /// A bone's place in the armature's own space as last posed; null for no such bone.
    std::optional<Transform> getBoneTransform(std::string_view bone) const;
    /// A bone's opacity as last posed, 0-255.
    std::optional<float> getBoneOpacity(std::string_view bone) const;
    /// The picture a bone shows now; empty for none.
    std::string getBoneImage(std::string_view bone) const;

    void onEnter() override;
    void update(float elapsed) override;
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    friend class ArmatureAnimation;
    struct BoneState {
        Transform toArmature;
        float opacity = 255;
        const std::string* image = nullptr;
    };

    void setData(Ref<const SkeletonData> data);
    /// Poses every bone at a frame of a clip; null poses the rest pose.
    void pose(const SkeletonClip* clip, float frame);
    /// The picture's frame, looked up once a name; null for a missing one, which is reported.
    SpriteFrame* display(const std::string& image);

    Ref<const SkeletonData> m_data;
    std::string m_name;
    std::vector<BoneState> m_bones;
    /// Bone indices by z, equal z in the file's order.
    std::vector<std::size_t> m_drawOrder;
    std::map<std::string, Ref<SpriteFrame>, std::less<>> m_displays;
    ArmatureAnimation m_animation{*this};
};

} // namespace engine
