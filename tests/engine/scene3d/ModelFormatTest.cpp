/*
 * Encodes a small model and a small animation, decodes them again, and compares the result field
 * by field and by exact size. The same two files then serve as good input for the refusal tables,
 * where a case patches the encoded bytes at a fixed offset and names a piece of the message it
 * expects. Those offsets follow from the names and counts in twoParts() and swing(), so a change
 * to either builder moves them. The last test samples the animation's track.
 */
#include "engine/scene3d/ModelFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <span>

namespace {

using namespace engine;

/// A model of two parts: a unit square of two triangles, and a leg under it with one triangle.
ModelFile twoParts() {
    ModelFile model;
    ModelPart& body = model.parts.emplace_back();
    body.name = "body";
    body.rest.translation = {0, 10, 0};
    body.vertices = {
        {0, 0, 0, 0, 0, 1, 0, 1}, {1, 0, 0, 0, 0, 1, 1, 1}, {0, 1, 0, 0, 0, 1, 0, 0}, {1, 1, 0, 0, 0, 1, 1, 0}};
    body.indices = {0, 1, 2, 2, 1, 3};
    // Adding the second part may move the first in memory, so body must not be used after this
    // line.
    ModelPart& leg = model.parts.emplace_back();
    leg.name = "shizi_toufa";
    leg.parent = 0;
    leg.rest.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3{1, 0, 0});
    leg.rest.scale = {2, 2, 2};
    leg.vertices = {{0, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 1, 0}, {0, 0, -1, 0, 1, 0, 0, 1}};
    leg.indices = {0, 1, 2};
    return model;
}

// One track that swings out and back: keys at frames 0, 30 and 60, with the default pose at both
// ends. The 11 letters of the part's name put the key count at 20 + 1 + 11 = 32.
AnimationFile swing() {
    AnimationFile animation;
    animation.frames = 60;
    AnimationTrack& track = animation.tracks.emplace_back();
    track.part = "shizi_toufa";
    track.keys = {
        {0, {}}, {30, {{0, 5, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 1, 0}), {1, 1, 1}}}, {60, {}}};
    return animation;
}

// Overwrites bytes in place and never grows the string, so offset + sizeof(T) must stay within it.
// T sets how many bytes change, so a two-byte field needs it named: a bare literal would write a
// whole int. The offsets need no alignment, since memcpy does the copying.
template <class T> void put(std::string& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

/// Keeps the header's payload length true after a case changed the size.
void fixLength(std::string& bytes, std::size_t header, std::size_t field) {
    // The field counts the bytes after the header. If it were left stale, the decoder would stop
    // at the length check and never reach the check the case is about.
    put(bytes, field, static_cast<std::uint32_t>(bytes.size() - header));
}

TEST(ModelFormatTest, AModelComesBackCountByCount) {
    const ModelFile source = twoParts();
    std::string why;
    const auto model = decodeModel(encodeModel(source), &why);
    ASSERT_TRUE(model) << why;
    ASSERT_EQ(model->parts.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const ModelPart& a = source.parts[i];
        const ModelPart& b = model->parts[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.parent, a.parent);
        EXPECT_EQ(b.rest, a.rest);
        // The counts must match before memcmp, which reads as many bytes from b as a holds.
        // Comparing bytes allows the floats no tolerance.
        ASSERT_EQ(b.vertices.size(), a.vertices.size());
        EXPECT_EQ(std::memcmp(b.vertices.data(), a.vertices.data(), a.vertices.size() * sizeof(MeshVertex)), 0);
        EXPECT_EQ(b.indices, a.indices);
    }
    // 16 of header; each part: its name, parent, pose, two counts, vertices, indices.
    EXPECT_EQ(encodeModel(source).size(),
              16 + (1 + 4 + 2 + 40 + 8 + 4 * 32 + 6 * 2) + (1 + 11 + 2 + 40 + 8 + 3 * 32 + 3 * 2));
}

TEST(ModelFormatTest, AnAnimationComesBackCountByCount) {
    const AnimationFile source = swing();
    std::string why;
    const auto animation = decodeAnimation(encodeAnimation(source), &why);
    ASSERT_TRUE(animation) << why;
    EXPECT_EQ(animation->frames, 60u);
    ASSERT_EQ(animation->tracks.size(), 1u);
    EXPECT_EQ(animation->tracks[0].part, "shizi_toufa");
    ASSERT_EQ(animation->tracks[0].keys.size(), 3u);
    EXPECT_EQ(animation->tracks[0].keys[1].frame, 30);
    EXPECT_EQ(animation->tracks[0].keys[1].pose, source.tracks[0].keys[1].pose);
    EXPECT_EQ(encodeAnimation(source).size(), 20 + 1 + 11 + 4 + 3 * 44);
}

struct Refusal {
    const char* what;
    std::function<void(std::string&)> spoil;
    // A fragment that must occur in the message, which shows that the intended check fired and not
    // some other one.
    const char* reason;
};

/// Each case spoils a good file in one way; the decoder must refuse it and say why.
template <class Decode> void expectRefusals(const std::string& good, std::span<const Refusal> cases, Decode decode) {
    // The untouched file has to decode first, or a refusal would prove nothing about the patch.
    // This call also passes no place for a message, which the decoder must accept.
    ASSERT_TRUE(decode(good, nullptr));
    for (const Refusal& c : cases) {
        std::string bytes = good;
        c.spoil(bytes);
        std::string why;
        EXPECT_FALSE(decode(bytes, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

TEST(ModelFormatTest, ModelsThatBreakAnyCountAreRefused) {
    // Part 0 ("body", 4 vertices) starts at 16: its name at 17, parent at 21, pose at 23, counts at 63 and 67,
    // vertices at 71, indices at 199; part 1 starts at 211.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A patch should trip its own check and no earlier one. The count 3 * 65535 + 3 is still a
    // multiple of 3, so it fails on the limit and not on whole triangles. The index at 199 + 4 is
    // the third, and 4 is the first value past vertices 0 to 3. A part count of 3 leaves the
    // length true, so the decoder runs out of bytes instead.
    const Refusal cases[] = {
        {"another format", [](std::string& b) { b[0] = 'P'; }, "begin"},
        {"the name says nothing", [](std::string& b) { b.resize(3); }, "begin"},
        {"version 2", [](std::string& b) { b[4] = 2; }, "version"},
        {"a reserved byte set", [](std::string& b) { b[6] = 1; }, "reserved"},
        {"no part", [](std::string& b) { put<std::uint32_t>(b, 8, 0); }, "part count"},
        {"257 parts", [](std::string& b) { put<std::uint32_t>(b, 8, 257); }, "part count"},
        {"cut short", [](std::string& b) { b.pop_back(); }, "length"},
        {"one part more than it holds", [](std::string& b) { put<std::uint32_t>(b, 8, 3); }, "ends early"},
        {"a byte after the last part",
         [](std::string& b) {
             b.push_back(0);
             fixLength(b, 16, 12);
         },
         "follow"},
        {"an empty name", [](std::string& b) { b[16] = 0; }, "name"},
        {"a name of 64 bytes", [](std::string& b) { b[16] = 64; }, "1-63"},
        {"a parent that is not earlier", [](std::string& b) { put<std::int16_t>(b, 21, 0); }, "parent"},
        {"a parent below -1", [](std::string& b) { put<std::int16_t>(b, 21, -2); }, "parent"},
        {"a turn of length 2", [](std::string& b) { put<float>(b, 23 + 24, 2); }, "unit"},
        {"a position not a number", [nan](std::string& b) { put<float>(b, 71, nan); }, "finite"},
        {"65536 vertices", [](std::string& b) { put<std::uint32_t>(b, 63, 65536); }, "65535"},
        {"more vertices than bytes", [](std::string& b) { put<std::uint32_t>(b, 63, 400); }, "ends early"},
        {"indices not whole triangles", [](std::string& b) { put<std::uint32_t>(b, 67, 5); }, "triangles"},
        {"more indices than 3 x 65535", [](std::string& b) { put<std::uint32_t>(b, 67, 3 * 65535 + 3); }, "more than"},
        {"an index past the vertices", [](std::string& b) { put<std::uint16_t>(b, 199 + 4, 4); }, "past"},
        // The name is checked as soon as it is read, whatever the bytes after it.
        {"two parts of one name",
         [](std::string& b) {
             b[211] = 4;
             std::memcpy(b.data() + 212, "body", 4);
         },
         "two parts"},
    };
    expectRefusals(encodeModel(twoParts()), cases, decodeModel);
}

// A key is a frame of 4 bytes and a pose of 40, so the second frame is at 36 + 44 and the third at
// 36 + 88. Setting the second to 0 makes it equal to the first, so equal frames are refused like
// falling ones. 62 keys are one more than the whole frames 0 to 60, and must fail on that count
// although the bytes would run out too.
TEST(ModelFormatTest, AnimationsThatBreakAnyCountAreRefused) {
    // The track's name at 21, its key count at 32, its keys from 36, 44 bytes each.
    const Refusal cases[] = {
        {"a model", [](std::string& b) { std::memcpy(b.data(), "QXMD", 4); }, "begin"},
        {"no frames", [](std::string& b) { put<std::uint32_t>(b, 8, 0); }, "frames"},
        {"100001 frames", [](std::string& b) { put<std::uint32_t>(b, 8, 100001); }, "frames"},
        {"257 tracks", [](std::string& b) { put<std::uint32_t>(b, 12, 257); }, "track count"},
        {"cut short", [](std::string& b) { b.pop_back(); }, "length"},
        {"no key", [](std::string& b) { put<std::uint32_t>(b, 32, 0); }, "key count"},
        {"more keys than frames", [](std::string& b) { put<std::uint32_t>(b, 32, 62); }, "key count"},
        {"a key after the last frame", [](std::string& b) { put<float>(b, 36 + 88, 61); }, "outside"},
        {"frames that fall", [](std::string& b) { put<float>(b, 36 + 44, 0); }, "rise"},
        {"a frame not a number", [](std::string& b) { put<float>(b, 36 + 44, std::numeric_limits<float>::infinity()); },
         "finite"},
        {"a track's part of 64 bytes", [](std::string& b) { b[20] = 64; }, "1-63"},
        {"a byte after the last track",
         [](std::string& b) {
             b.push_back(0);
             fixLength(b, 20, 16);
         },
         "follow"},
    };
    expectRefusals(encodeAnimation(swing()), cases, decodeAnimation);
}

TEST(ModelFormatTest, PosesMixBetweenKeysAndHoldBeyondThem) {
    // This is a copy because the file that swing() returns is gone at the end of the statement.
    const AnimationTrack track = swing().tracks[0];
    EXPECT_EQ(samplePose(track, -5), PartPose{});
    EXPECT_EQ(samplePose(track, 75), PartPose{});
    // Frame 15 is halfway between the keys at 0 and 30: half of 5 is 2.5, and half of 90 degrees
    // is 45.
    const PartPose half = samplePose(track, 15);
    EXPECT_NEAR(half.translation.y, 2.5f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(half.rotation)), 45, 1e-3f);
    EXPECT_NEAR(samplePose(track, 30).translation.y, 5, 1e-5f);
}

} // namespace
