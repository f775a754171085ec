#pragma once

// The model and animation files of the 3D layer, as `docs/models.md` describes them. Decoders choose by content:
// the first four bytes, never the file's name.

#include "engine/render/Mesh.h"
#include "engine/scene3d/Node3D.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A rigid part's place in its parent part: translate, turn, scale.
struct PartPose {
    Vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    glm::mat4 matrix() const;
    bool operator==(const PartPose&) const = default;
};

/// One rigid part of a model: a named mesh that moves with its parent part.
struct ModelPart {
    std::string name;
    /// -1 for a part of the model itself, else an earlier part.
    int parent = -1;
    PartPose rest;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

struct ModelFile {
    std::vector<ModelPart> parts;
};

struct AnimationKey {
    float frame = 0;
    PartPose pose;
};

/// A part's keys, by frame, ascending; between two keys the pose is interpolated.
struct AnimationTrack {
    std::string part;
    std::vector<AnimationKey> keys;
};

struct AnimationFile {
    /// The last frame; keys lie in 0 to this.
    std::uint32_t frames = 0;
    std::vector<AnimationTrack> tracks;
};

/// The limits that the decoders check, count by count.
struct ModelLimits {
    static constexpr std::uint32_t kParts = 256;
    static constexpr std::uint32_t kVertices = 65535;
    static constexpr std::uint32_t kIndices = 3 * 65535;
    static constexpr std::uint32_t kNameBytes = 63;
    static constexpr std::uint32_t kFrames = 100000;
    static constexpr std::uint32_t kTracks = 256;
};

/// Null, with the reason in `why`, for anything but a whole, well-formed model file.
std::optional<ModelFile> decodeModel(std::string_view bytes, std::string* why = nullptr);
std::optional<AnimationFile> decodeAnimation(std::string_view bytes, std::string* why = nullptr);
/// The bytes of a file; what the decoders would refuse is written all the same, so that tests can make bad files.
std::string encodeModel(const ModelFile& model);
std::string encodeAnimation(const AnimationFile& animation);

/// The pose of a track at a frame: the first key's before it, the last's after it, in between the two keys about it
/// mixed (the turn along the shorter arc).
PartPose samplePose(const AnimationTrack& track, float frame);

} // namespace engine
