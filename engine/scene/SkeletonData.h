#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// How a key leads to the next one.
enum class SkeletonEase { Linear, In, Out, InOut, Step };

/// A bone's place in its parent, or a key's change to it. Rotation is clockwise in degrees; opacity is 0-255.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float opacity = 255;
};

struct SkeletonBone {
    std::string name;
    /// The parent's index, always below the bone's own; -1 for a root.
    int parent = -1;
    /// A frame name or a picture of the pack; empty for none.
    std::string image;
    BonePose pose;
    /// Bones draw in the order of z, equal z in the order of the file.
    int z = 0;
};

/// A key's values are relative to the bone's pose: x and y add, rotation adds, scales multiply, opacity replaces.
struct SkeletonKey {
    float frame = 0;
    BonePose change;
    /// Whether the key carries an opacity; without one the bone's own holds.
    bool setsOpacity = false;
    /// Whether the key changes the bone's picture, to `image` (empty hides it), from its frame on.
    bool setsImage = false;
    std::string image;
    SkeletonEase ease = SkeletonEase::Linear;
};

struct SkeletonTrack {
    std::size_t bone = 0;
    /// By frame.
    std::vector<SkeletonKey> keys;
};

struct SkeletonEvent {
    float frame = 0;
    std::string name;
};

/// A movement: what the bones do over `frames` frames.
struct SkeletonClip {
    std::string name;
    int frames = 1;
    bool loop = true;
    std::vector<SkeletonTrack> tracks;
    /// For each bone, the index of its track, or -1 for a bone that keeps its pose.
    std::vector<int> trackOfBone;
    /// By frame, equal frames in the order of the file.
    std::vector<SkeletonEvent> events;
};

/// A skeletal animation as its `.ExportJson` file describes it. Immutable once read, and shared by the armatures
/// made from it, so that emptying the cache leaves them intact.
class SkeletonData : public Counted {
public:
    /// Null, with `why` set, for a document that is not a valid skeleton.
    static Ref<SkeletonData> fromValue(const Value& document, std::string_view fallbackName, std::string& why);

    const std::string& name() const { return m_name; }
    float fps() const { return m_fps; }
    const std::vector<std::string>& atlases() const { return m_atlases; }
    const std::vector<SkeletonBone>& bones() const { return m_bones; }
    const std::vector<SkeletonClip>& clips() const { return m_clips; }
    const SkeletonClip* findClip(std::string_view name) const;
    std::optional<std::size_t> findBone(std::string_view name) const;

private:
    std::string m_name;
    float m_fps = 30;
    std::vector<std::string> m_atlases;
    std::vector<SkeletonBone> m_bones;
    std::vector<SkeletonClip> m_clips;
};

/// A track's state at a frame: the pose as the keys change it, and the picture shown.
struct SampledBone {
    BonePose pose;
    const std::string* image = nullptr;
};

/// Samples one bone at a frame of a clip (null for the rest pose). Before the first key the first one holds, after
/// the last key the last one.
SampledBone sampleBone(const SkeletonBone& bone, const SkeletonTrack* track, float frame);

/// The shape of an ease over t in 0-1.
float easeCurve(SkeletonEase ease, float t);

} // namespace engine
