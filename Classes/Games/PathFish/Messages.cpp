/*
 * Converts between payload bytes and the layout-free FishRecord and GameScene. For fish lists the
 * Layout picks a record type, whose fields() fixes the byte order, and shared templates do the
 * copying; for the entry snapshot it picks a row of byte offsets. Fish lists tolerate a cut-off
 * tail, while a snapshot must have its exact size. No state is kept between calls.
 */
#include "Classes/Games/PathFish/Messages.h"

#include "Classes/Games/FishFramework/Text.h"
#include "Classes/Games/FishFramework/WireOffsets.h"

namespace pathfish {

namespace {

using fish::readAt;
using fish::writeAt;

// Fields a layout lacks keep the FishRecord defaults: a short record has no x, y or thirdKind, so
// the position stays 0, 0 and thirdKind stays -1. The requires tests settle this at compile time.
template <class R> FishRecord common(const R& r) {
    FishRecord out;
    out.placement = r.placement;
    out.formationTime = r.time;
    out.pack.fishID = r.fishID;
    out.pack.kind = r.kind;
    out.pack.secondKind = r.secondKind;
    out.pack.path = r.path;
    out.pack.code = r.code;
    if constexpr (requires { r.x; }) {
        out.x = r.x;
        out.y = r.y;
    }
    if constexpr (requires { r.thirdKind; }) out.pack.thirdKind = r.thirdKind;
    return out;
}

// Values must fit the layout's field widths, because the casts drop the high bits: a kind of 300
// would go into the wide record's 8-bit field as 44.
template <class R> void fill(R& r, const FishRecord& in) {
    using Placement = decltype(r.placement);
    r.placement = static_cast<Placement>(in.placement);
    r.time = static_cast<decltype(r.time)>(in.formationTime);
    r.fishID = in.pack.fishID;
    r.kind = static_cast<decltype(r.kind)>(in.pack.kind);
    r.secondKind = static_cast<decltype(r.secondKind)>(in.pack.secondKind);
    r.path = static_cast<decltype(r.path)>(in.pack.path);
    r.code = static_cast<decltype(r.code)>(in.pack.code);
    if constexpr (requires { r.x; }) {
        r.x = in.x;
        r.y = in.y;
    }
    if constexpr (requires { r.thirdKind; }) r.thirdKind = static_cast<std::uint8_t>(in.pack.thirdKind);
}

template <class R> std::vector<FishRecord> decodeAll(std::span<const std::uint8_t> data) {
    std::vector<FishRecord> records;
    // The bound stops before a partial record: 100 bytes of 45-byte records give two, and the last
    // 10 bytes are left. A record that fails to decode is dropped, but the stride stays the same,
    // so the next one is still aligned.
    for (std::size_t at = 0; at + R::kSize <= data.size(); at += R::kSize)
        if (const auto r = decodeRecord<R>(data.subspan(at, R::kSize))) records.push_back(common(*r));
    return records;
}

template <class R> std::vector<std::uint8_t> encodeAll(std::span<const FishRecord> in) {
    WireMessage message;
    for (const FishRecord& record : in) {
        R r{};
        fill(r, record);
        message.append(r);
    }
    return {message.bytes().begin(), message.bytes().end()};
}

// Byte offsets into the snapshot, with one cannon and one score entry per chair. Cannon entries
// take 4 bytes when narrowCannon is set, otherwise 8: 138 + 6 * 4 = 162 and 153 + 6 * 8 = 201,
// which is where the scores begin.
struct SceneOffsets {
    std::size_t size, bulletSpeed, maxMultiple, minMultiple, cannon, score;
    bool narrowCannon;
};

SceneOffsets sceneOffsets(Layout layout) {
    switch (layout) {
    case Layout::Wide: return {2662, 0, 93, 97, 153, 201, false};
    case Layout::Bomb: return {1469, 0, 93, 97, 153, 201, false};
    case Layout::Short: break;
    }
    return {210, 1, 70, 74, 138, 162, true};
}

} // namespace

std::size_t fishRecordSize(Layout layout) {
    switch (layout) {
    case Layout::Wide: return FishRecordWide::kSize;
    case Layout::Bomb: return FishRecordBomb::kSize;
    case Layout::Short: break;
    }
    return FishRecordShort::kSize;
}

std::vector<FishRecord> decodeFishRecords(Layout layout, std::span<const std::uint8_t> data) {
    switch (layout) {
    case Layout::Wide: return decodeAll<FishRecordWide>(data);
    case Layout::Bomb: return decodeAll<FishRecordBomb>(data);
    case Layout::Short: break;
    }
    return decodeAll<FishRecordShort>(data);
}

std::vector<std::uint8_t> encodeFishRecords(Layout layout, std::span<const FishRecord> records) {
    switch (layout) {
    case Layout::Wide: return encodeAll<FishRecordWide>(records);
    case Layout::Bomb: return encodeAll<FishRecordBomb>(records);
    case Layout::Short: break;
    }
    return encodeAll<FishRecordShort>(records);
}

std::size_t gameSceneSize(Layout layout) {
    return sceneOffsets(layout).size;
}

std::optional<GameScene> decodeGameScene(Layout layout, std::span<const std::uint8_t> data) {
    const SceneOffsets at = sceneOffsets(layout);
    // This one check covers the reads below; in the short layout the last score ends at 162 + 48 =
    // 210, exactly the size.
    if (data.size() != at.size) return std::nullopt;
    GameScene scene;
    scene.bulletSpeed = readAt<std::uint16_t>(data, at.bulletSpeed);
    scene.maxMultiple = readAt<std::int32_t>(data, at.maxMultiple);
    scene.minMultiple = readAt<std::int32_t>(data, at.minMultiple);
    for (std::size_t chair = 0; chair < kChairCount; ++chair) {
        scene.cannonMultiple[chair] = at.narrowCannon ? readAt<std::int32_t>(data, at.cannon + 4 * chair)
                                                      : readAt<std::int64_t>(data, at.cannon + 8 * chair);
        scene.fishScore[chair] = readAt<std::int64_t>(data, at.score + 8 * chair);
    }
    return scene;
}

std::vector<std::uint8_t> encodeGameScene(Layout layout, const GameScene& scene) {
    const SceneOffsets at = sceneOffsets(layout);
    // The vector starts zeroed, so bytes outside the written fields go out as 0.
    std::vector<std::uint8_t> data(at.size);
    writeAt(std::span(data), at.bulletSpeed, scene.bulletSpeed);
    writeAt(std::span(data), at.maxMultiple, scene.maxMultiple);
    writeAt(std::span(data), at.minMultiple, scene.minMultiple);
    for (std::size_t chair = 0; chair < kChairCount; ++chair) {
        if (at.narrowCannon)
            writeAt(std::span(data), at.cannon + 4 * chair, static_cast<std::int32_t>(scene.cannonMultiple[chair]));
        else
            writeAt(std::span(data), at.cannon + 8 * chair, scene.cannonMultiple[chair]);
        writeAt(std::span(data), at.score + 8 * chair, scene.fishScore[chair]);
    }
    return data;
}

std::optional<std::pair<std::uint16_t, std::string>> decodeSystemText(std::span<const std::uint8_t> data) {
    if (data.size() < CMD_S_SystemTextHead::kSize) return std::nullopt;
    WireReader reader(data);
    CMD_S_SystemTextHead head;
    head.fields(reader);
    std::string text = reader.trailingText(kSystemTextUnits);
    // The first limit counts UTF-16 units and this one UTF-8 bytes, so long text is cut again: of
    // 1,024 characters taking three bytes each, 341 remain.
    return std::pair{head.type, fish::cutUtf8(text, kSystemTextUnits)};
}

} // namespace pathfish
