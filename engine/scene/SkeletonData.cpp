/*
 * Turns a parsed document into bones and clips, and samples a bone's pose and picture at a frame.
 * `fromValue` reads the bones before the animations, because tracks refer to bones by name, and
 * the first fault it refuses sets `why` and drops the partly built data. It leaves each track's
 * keys sorted by frame, which `sampleBone` relies on for its binary search. Sampling keeps no
 * state, so frames may be asked for in any order.
 */
#include "engine/scene/SkeletonData.h"

#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kFormat = "quenmarix-skeleton";
constexpr int kVersion = 1;
/// Bounds that keep a damaged or hostile file from costing more than a real one would.
constexpr std::size_t kMaxBones = 1024;
// A longer clip is cut to this length, whereas too many bones refuse the whole file.
constexpr int kMaxFrames = 100000;

float number(const Value& value, std::string_view key, float fallback) {
    const Value& field = value[key];
    if (!field.isNumber()) return fallback;
    // Infinite and NaN values count as absent, so the clamping and sorting of frames further on
    // get only finite numbers.
    const float read = field.asFloat(fallback);
    return std::isfinite(read) ? read : fallback;
}

// An absent ease means linear, while an unknown name gives no value, which `fromValue` turns into
// a refused file.
std::optional<SkeletonEase> easeNamed(const Value& value) {
    if (value.isNull()) return SkeletonEase::Linear;
    const std::string name = value.asString();
    if (name == "linear") return SkeletonEase::Linear;
    if (name == "in") return SkeletonEase::In;
    if (name == "out") return SkeletonEase::Out;
    if (name == "inout") return SkeletonEase::InOut;
    if (name == "step") return SkeletonEase::Step;
    return std::nullopt;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rotation is blended as a plain number, not along the shorter way: halfway from 350 to 10 is 180,
// and 0 to 720 makes two full turns.
BonePose lerp(const BonePose& a, const BonePose& b, float t) {
    return {lerp(a.x, b.x, t),           lerp(a.y, b.y, t),           lerp(a.rotation, b.rotation, t),
            lerp(a.scaleX, b.scaleX, t), lerp(a.scaleY, b.scaleY, t), lerp(a.opacity, b.opacity, t)};
}

/// A key's change with the bone's own opacity where the key has none.
BonePose changeOf(const SkeletonKey& key, const SkeletonBone& bone) {
    BonePose change = key.change;
    // Opacity replaces the bone's own instead of adding to it, so the default of 255 would make a
    // bone of opacity 128 fully opaque at a key that only moves it.
    if (!key.setsOpacity) change.opacity = bone.pose.opacity;
    return change;
}

} // namespace

float easeCurve(SkeletonEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case SkeletonEase::Linear: return t;
    case SkeletonEase::In: return t * t;
    case SkeletonEase::Out: return 1 - (1 - t) * (1 - t);
    // Two parabolas that meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
    case SkeletonEase::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // The value of the earlier key holds over the whole span. The jump comes at the next key's
    // frame, where `sampleBone` already starts from that key.
    case SkeletonEase::Step: return 0;
    }
    return t;
}

Ref<SkeletonData> SkeletonData::fromValue(const Value& document, std::string_view fallbackName, std::string& why) {
    if (!document.isMap() || document["format"].asString() != kFormat) {
        why = "not a skeletal animation";
        return nullptr;
    }
    if (document["version"].asInt() != kVersion) {
        why = fmt::format("version {} is not known", document["version"].asString());
        return nullptr;
    }
    auto data = make<SkeletonData>();
    data->m_name = document["name"].isString() ? document["name"].asString() : std::string(fallbackName);
    data->m_fps = number(document, "fps", 30);
    if (data->m_fps <= 0 || data->m_fps > 1000) {
        why = "fps out of range";
        return nullptr;
    }
    for (const Value& atlas : document["atlases"].asList())
        if (atlas.isString()) data->m_atlases.push_back(atlas.asString());

    // Absent means none; anything but a list is a damaged file, not an empty skeleton.
    for (const char* list : {"bones", "animations"}) {
        if (!document[list].isNull() && !document[list].isList()) {
            why = fmt::format("{} is not a list", list);
            return nullptr;
        }
    }
    const auto& bones = document["bones"].asList();
    // Checked before the loop because `findBone` is a linear search made for each bone; at 1024
    // bones the test for repeated names alone takes up to about 524,000 comparisons.
    if (bones.size() > kMaxBones) {
        why = "too many bones";
        return nullptr;
    }
    for (const Value& entry : bones) {
        SkeletonBone bone;
        bone.name = entry["name"].asString();
        // Parents and tracks refer to bones by name, so a name must be present and unique.
        if (bone.name.empty() || data->findBone(bone.name)) {
            why = fmt::format("bone \"{}\" is unnamed or named twice", bone.name);
            return nullptr;
        }
        if (!entry["parent"].isNull()) {
            // The bone itself is not in the list yet, so only earlier ones can be found. This
            // keeps a parent's index below its child's and rules out cycles and a bone that is its
            // own parent.
            const auto parent = data->findBone(entry["parent"].asString());
            if (!parent) {
                why = fmt::format("bone {}: its parent must come before it", bone.name);
                return nullptr;
            }
            bone.parent = static_cast<int>(*parent);
        }
        bone.image = entry["image"].asString();
        bone.pose = {number(entry, "x", 0),      number(entry, "y", 0),      number(entry, "rotation", 0),
                     number(entry, "scaleX", 1), number(entry, "scaleY", 1), number(entry, "opacity", 255)};
        bone.z = entry["z"].asInt();
        data->m_bones.push_back(std::move(bone));
    }

    for (const Value& entry : document["animations"].asList()) {
        SkeletonClip clip;
        clip.name = entry["name"].asString();
        clip.frames = std::clamp(entry["frames"].asInt(1), 1, kMaxFrames);
        clip.loop = entry["loop"].asBool(true);
        // One entry for each bone, -1 until a track claims it; this needs the bone list to be
        // complete.
        clip.trackOfBone.assign(data->m_bones.size(), -1);
        for (const auto& [boneName, keys] : entry["tracks"].asMap()) {
            const auto bone = data->findBone(boneName);
            if (!bone) {
                why = fmt::format("animation {}: no bone {}", clip.name, boneName);
                return nullptr;
            }
            SkeletonTrack track{*bone, {}};
            for (const Value& k : keys.asList()) {
                SkeletonKey key;
                // The end frame itself is allowed: in a clip of 10 frames a key at 12 moves to 10,
                // and one at -3 to 0.
                key.frame = std::clamp(number(k, "frame", 0), 0.0f, static_cast<float>(clip.frames));
                key.change = {number(k, "x", 0),      number(k, "y", 0),      number(k, "rotation", 0),
                              number(k, "scaleX", 1), number(k, "scaleY", 1), number(k, "opacity", 255)};
                key.setsOpacity = k["opacity"].isNumber();
                // Presence is what counts, since an empty image is a meaningful value that hides
                // the picture.
                key.setsImage = k.has("image");
                key.image = k["image"].asString();
                const auto ease = easeNamed(k["ease"]);
                if (!ease) {
                    why = fmt::format("animation {}: ease \"{}\" is not known", clip.name, k["ease"].asString());
                    return nullptr;
                }
                key.ease = *ease;
                track.keys.push_back(std::move(key));
            }
            // Stable, so keys on one frame keep the file's order. That makes a sudden change
            // possible: the span before leads to the first of them, and from that frame on the
            // last one holds.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const SkeletonKey& a, const SkeletonKey& b) { return a.frame < b.frame; });
            // The index the track is about to get, so it must be taken before the push.
            clip.trackOfBone[*bone] = static_cast<int>(clip.tracks.size());
            clip.tracks.push_back(std::move(track));
        }
        for (const Value& e : entry["events"].asList())
            clip.events.push_back(
                {std::clamp(number(e, "frame", 0), 0.0f, static_cast<float>(clip.frames)), e["name"].asString()});
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.frame < b.frame; });
        data->m_clips.push_back(std::move(clip));
    }
    return data;
}

const SkeletonClip* SkeletonData::findClip(std::string_view name) const {
    const auto at = std::find_if(m_clips.begin(), m_clips.end(), [&](const SkeletonClip& c) { return c.name == name; });
    return at == m_clips.end() ? nullptr : &*at;
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].name == name) return i;
    return std::nullopt;
}

SampledBone sampleBone(const SkeletonBone& bone, const SkeletonTrack* track, float frame) {
    // `image` points into the bone or, further down, into a key, so the result must not outlive
    // the skeleton data.
    SampledBone sampled{bone.pose, &bone.image};
    if (!track || track->keys.empty()) return sampled;
    const auto& keys = track->keys;
    // The last key at or before the frame, if any.
    const auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                        [](float f, const SkeletonKey& key) { return f < key.frame; });
    // Pictures do not blend: the latest key up to the frame that sets one wins, and keys without
    // one are passed over. Before any such key the bone's own picture stays, unlike the pose,
    // which already takes the first key's change.
    for (auto key = after; key != keys.begin();) {
        --key;
        if (key->setsImage) {
            sampled.image = &key->image;
            break;
        }
    }
    BonePose change;
    if (after == keys.begin()) {
        change = changeOf(keys.front(), bone);
    } else if (after == keys.end()) {
        change = changeOf(keys.back(), bone);
    } else {
        const SkeletonKey& from = *(after - 1);
        const SkeletonKey& to = *after;
        // The divisor cannot be zero, as the search leaves `from.frame <= frame < to.frame`.
        // Between keys at 10 and 20, frame 15 gives t 0.5; with the ease `In` that becomes 0.25,
        // so x going from 0 to 40 stands at 10.
        const float t = (frame - from.frame) / (to.frame - from.frame);
        change = lerp(changeOf(from, bone), changeOf(to, bone), easeCurve(from.ease, t));
    }
    // With a bone at x 100 and scale 2, a change of x 10 and scale 1.5 gives x 110 and scale 3.
    // Opacity is taken from the change alone and clamped here, because the file's numbers are not
    // limited when read.
    sampled.pose = {
        bone.pose.x + change.x,           bone.pose.y + change.y,           bone.pose.rotation + change.rotation,
        bone.pose.scaleX * change.scaleX, bone.pose.scaleY * change.scaleY, std::clamp(change.opacity, 0.0f, 255.0f)};
    return sampled;
}

} // namespace engine
