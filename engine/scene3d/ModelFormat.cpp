/*
 * Decodes and encodes the binary model and animation files and samples poses between keys. A
 * decoder pulls values through Reader, whose first failure sticks: later reads may still run, and
 * the decoder tests failed() before it sizes a buffer and once more before it hands back a result.
 * Counts are checked against ModelLimits and the bytes left ahead of each resize. The encoders
 * mirror the field order through Writer, without checks, and fill in the payload length last.
 * samplePose relies on keys whose frames strictly rise.
 */
#include "engine/scene3d/ModelFormat.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <set>

namespace engine {

glm::mat4 PartPose::matrix() const {
    // The rightmost step acts first: scale, turn, then translate. With scale 2, no turn and
    // translation (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    return glm::scale(glm::translate(glm::mat4(1), translation) * glm::mat4_cast(rotation), scale);
}

namespace {

constexpr std::string_view kModelMagic = "QXMD", kAnimationMagic = "QXAN";
constexpr std::uint8_t kVersion = 1;
// Magic 4, version and zeros 4, part count 4, payload length 4 make 16 bytes; an animation has its
// frame count besides, so 20.
constexpr std::size_t kModelHeader = 16, kAnimationHeader = 20;

/// Reads little-endian values and fails, once, with the first reason.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool fail(std::string reason) {
        if (m_why.empty()) m_why = std::move(reason);
        return false;
    }
    const std::string& why() const { return m_why; }
    bool failed() const { return !m_why.empty(); }
    std::size_t left() const { return m_bytes.size() - m_at; }

    template <class T> T take() {
        T value{};
        // A short read gives zero and leaves m_at where it is, so m_at never passes the end and
        // left() cannot wrap.
        if (left() < sizeof(T)) {
            fail("it ends early");
            return value;
        }
        std::array<unsigned char, sizeof(T)> raw{};
        std::memcpy(raw.data(), m_bytes.data() + m_at, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(raw);
        std::memcpy(&value, raw.data(), sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    float number(std::string_view what) {
        const float value = take<float>();
        // A NaN would slip through range tests such as frame < 0 || frame > frames, since both
        // comparisons are false.
        if (!std::isfinite(value)) fail(std::string(what) + " is not a finite number");
        return value;
    }
    std::string text(std::string_view what) {
        const auto length = take<std::uint8_t>();
        if (length == 0 || length > ModelLimits::kNameBytes) fail(std::string(what) + " has a length outside 1-63");
        if (failed() || left() < length) {
            fail("it ends early");
            return {};
        }
        std::string value(m_bytes.substr(m_at, length));
        m_at += length;
        return value;
    }
    PartPose pose() {
        PartPose pose;
        pose.translation = {number("a translation"), number("a translation"), number("a translation")};
        // The file holds x, y, z, w, while the glm::quat constructor takes w first.
        const float x = number("a turn"), y = number("a turn"), z = number("a turn"), w = number("a turn");
        pose.rotation = glm::quat(w, x, y, z);
        // The turn is kept as read, not normalized: a length of 1.0005 passes, 1.002 is refused.
        if (!failed() && std::abs(glm::length(pose.rotation) - 1) > 1e-3f) fail("a turn is not a unit quaternion");
        pose.scale = {number("a scale"), number("a scale"), number("a scale")};
        return pose;
    }
    /// The magic, the version, three zero bytes.
    bool header(std::string_view magic) {
        // substr gives fewer than four bytes for a short input, so that fails here too, before
        // m_at is set to 4.
        if (m_bytes.substr(0, 4) != magic) return fail("it does not begin with " + std::string(magic));
        m_at = 4;
        if (take<std::uint8_t>() != kVersion) return fail("its version is not 1");
        // Bytes cut off here read as zero and pass this test; the failure stays recorded for the
        // decoder's failed() checks.
        if (take<std::uint8_t>() || take<std::uint8_t>() || take<std::uint8_t>())
            return fail("its reserved bytes are not zero");
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    std::string m_why;
};

class Writer {
public:
    template <class T> void put(T value) {
        std::array<char, sizeof(T)> raw{};
        std::memcpy(raw.data(), &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(raw);
        m_bytes.append(raw.data(), raw.size());
    }
    void text(const std::string& value) {
        put(static_cast<std::uint8_t>(value.size()));
        m_bytes += value;
    }
    void pose(const PartPose& pose) {
        for (const float v :
             {pose.translation.x, pose.translation.y, pose.translation.z, pose.rotation.x, pose.rotation.y,
              pose.rotation.z, pose.rotation.w, pose.scale.x, pose.scale.y, pose.scale.z})
            put(v);
    }
    void header(std::string_view magic) {
        m_bytes += magic;
        put(kVersion);
        put(std::uint8_t{0});
        put(std::uint16_t{0});
    }
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

template <class T> std::optional<T> refuse(const Reader& reader, std::string* why) {
    if (why) *why = reader.why();
    return std::nullopt;
}

} // namespace

std::optional<ModelFile> decodeModel(std::string_view bytes, std::string* why) {
    Reader in(bytes);
    if (!in.header(kModelMagic)) return refuse<ModelFile>(in, why);
    const auto count = in.take<std::uint32_t>();
    const auto payload = in.take<std::uint32_t>();
    if (count == 0 || count > ModelLimits::kParts) in.fail("its part count is outside 1-256");
    // An unfailed reader has taken all 16 header bytes, so the subtraction cannot wrap. A file of
    // 100 bytes must state 84.
    if (!in.failed() && payload != bytes.size() - kModelHeader) in.fail("its length is not the file's");
    ModelFile model;
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count && !in.failed(); ++i) {
        ModelPart& part = model.parts.emplace_back();
        part.name = in.text("a part's name");
        // findPart returns the first match, so a second part of the same name could not be reached
        // by name.
        if (!in.failed() && !names.insert(part.name).second) in.fail("two parts are named " + part.name);
        part.parent = in.take<std::int16_t>();
        // Part 0 can only have -1; part 3 may have -1 to 2. This rules out cycles and lets
        // Sprite3D::partMatrices work in one forward pass.
        if (part.parent < -1 || part.parent >= static_cast<int>(i)) in.fail("a part's parent is not an earlier part");
        part.rest = in.pose();
        const auto vertices = in.take<std::uint32_t>();
        const auto indices = in.take<std::uint32_t>();
        if (vertices > ModelLimits::kVertices) in.fail("a part has more than 65535 vertices");
        if (indices > ModelLimits::kIndices) in.fail("a part has more than 3 x 65535 indices");
        if (indices % 3) in.fail("a part's index count is not whole triangles");
        if (in.failed()) break;
        // Compared before the resize, so a short file with large counts is refused without
        // allocating for them.
        if (in.left() < std::size_t(vertices) * sizeof(MeshVertex) + std::size_t(indices) * 2) {
            in.fail("it ends early");
            break;
        }
        part.vertices.resize(vertices);
        for (MeshVertex& v : part.vertices)
            v = {in.number("a position"),
                 in.number("a position"),
                 in.number("a position"),
                 in.number("a normal"),
                 in.number("a normal"),
                 in.number("a normal"),
                 in.number("a texture coordinate"),
                 in.number("a texture coordinate")};
        part.indices.resize(indices);
        for (std::uint16_t& index : part.indices) {
            index = in.take<std::uint16_t>();
            // With 3 vertices the indices may be 0 to 2; a part without vertices can therefore
            // have no indices.
            if (index >= vertices) in.fail("an index is past its part's vertices");
        }
    }
    // The payload length was only compared with the file's size; this checks that the parts fill
    // it.
    if (!in.failed() && in.left()) in.fail("bytes follow its last part");
    if (in.failed()) return refuse<ModelFile>(in, why);
    return model;
}

std::optional<AnimationFile> decodeAnimation(std::string_view bytes, std::string* why) {
    Reader in(bytes);
    if (!in.header(kAnimationMagic)) return refuse<AnimationFile>(in, why);
    AnimationFile animation;
    animation.frames = in.take<std::uint32_t>();
    const auto count = in.take<std::uint32_t>();
    const auto payload = in.take<std::uint32_t>();
    if (animation.frames == 0 || animation.frames > ModelLimits::kFrames) in.fail("its frames are outside 1-100000");
    if (count > ModelLimits::kTracks) in.fail("its track count is outside 0-256");
    if (!in.failed() && payload != bytes.size() - kAnimationHeader) in.fail("its length is not the file's");
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count && !in.failed(); ++i) {
        AnimationTrack& track = animation.tracks.emplace_back();
        track.part = in.text("a track's part");
        // Clip3D writes one pose per track, so a second track for a part would overwrite the
        // first.
        if (!in.failed() && !names.insert(track.part).second) in.fail("two tracks move " + track.part);
        const auto keys = in.take<std::uint32_t>();
        // Frames 0 to 10 hold 11 whole positions, hence frames + 1; at least one key means that a
        // decoded track has a pose to give.
        if (keys == 0 || keys > animation.frames + 1) in.fail("a track's key count is outside 1 to the frames + 1");
        if (in.failed()) break;
        // 44 bytes are one float for the frame and ten for the pose: three of translation, four of
        // turn, three of scale.
        if (in.left() < std::size_t(keys) * 44) {
            in.fail("it ends early");
            break;
        }
        track.keys.resize(keys);
        for (std::size_t k = 0; k < keys && !in.failed(); ++k) {
            AnimationKey& key = track.keys[k];
            key.frame = in.number("a key's frame");
            if (key.frame < 0 || key.frame > static_cast<float>(animation.frames))
                in.fail("a key's frame is outside the animation");
            // Equal frames are refused as well, for samplePose divides by the gap between
            // neighbours and searches by order.
            if (k > 0 && key.frame <= track.keys[k - 1].frame) in.fail("a track's frames do not rise");
            key.pose = in.pose();
        }
    }
    if (!in.failed() && in.left()) in.fail("bytes follow its last track");
    if (in.failed()) return refuse<AnimationFile>(in, why);
    return animation;
}

std::string encodeModel(const ModelFile& model) {
    Writer out;
    out.header(kModelMagic);
    out.put(static_cast<std::uint32_t>(model.parts.size()));
    // Holds the place of the payload length, known only once the parts are written; it lies at
    // byte 12, after the magic, the version with its zeros, and the count.
    out.put(std::uint32_t{0});
    for (const ModelPart& part : model.parts) {
        out.text(part.name);
        out.put(static_cast<std::int16_t>(part.parent));
        out.pose(part.rest);
        out.put(static_cast<std::uint32_t>(part.vertices.size()));
        out.put(static_cast<std::uint32_t>(part.indices.size()));
        for (const MeshVertex& v : part.vertices)
            for (const float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v})
                out.put(f);
        for (const std::uint16_t index : part.indices)
            out.put(index);
    }
    const auto payload = static_cast<std::uint32_t>(out.bytes().size() - kModelHeader);
    std::memcpy(out.bytes().data() + 12, &payload, 4);
    return std::move(out.bytes());
}

std::string encodeAnimation(const AnimationFile& animation) {
    Writer out;
    out.header(kAnimationMagic);
    out.put(animation.frames);
    out.put(static_cast<std::uint32_t>(animation.tracks.size()));
    // Place of the payload length, at byte 16 here because the frame count comes before the track
    // count.
    out.put(std::uint32_t{0});
    for (const AnimationTrack& track : animation.tracks) {
        out.text(track.part);
        out.put(static_cast<std::uint32_t>(track.keys.size()));
        for (const AnimationKey& key : track.keys) {
            out.put(key.frame);
            out.pose(key.pose);
        }
    }
    const auto payload = static_cast<std::uint32_t>(out.bytes().size() - kAnimationHeader);
    std::memcpy(out.bytes().data() + 16, &payload, 4);
    return std::move(out.bytes());
}

PartPose samplePose(const AnimationTrack& track, float frame) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // For a real frame number, the returns above leave only frames strictly between the first and
    // last key, so the key found and the one before it both exist.
    const auto after = std::ranges::upper_bound(keys, frame, {}, &AnimationKey::frame);
    const AnimationKey& b = *after;
    const AnimationKey& a = *(after - 1);
    // For keys at 10 and 20, frame 12.5 gives k = 0.25.
    const float k = (frame - a.frame) / (b.frame - a.frame);
    PartPose pose;
    pose.translation = glm::mix(a.pose.translation, b.pose.translation, k);
    pose.scale = glm::mix(a.pose.scale, b.pose.scale, k);
    pose.rotation = glm::slerp(a.pose.rotation, b.pose.rotation, k);
    return pose;
}

} // namespace engine
