#pragma once

// One fish: what it is, where it swims and how it is drawn, with no screen. The view gives each fish a sprite that
// shows this record; hit tests, catches and locks read it directly.
//
// A path fish (the path-table games) swims legs of a swim path, turning a fiftieth of the way to each leg's heading a
// frame. A trace fish (the trace games) walks a sampled point list, pausing where the list says.

#include "Classes/Games/FishFramework/HitGeometry.h"
#include "Classes/Games/FishFramework/MathAide.h"

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fish {

inline constexpr engine::Vec2 kParkedPosition{-1000, -1000};
/// The name every fish and fish decoration carries, by which hit tests and colouring find the members of a group.
inline constexpr const char* kFishNodeName = "c3d_fish_name";
inline constexpr const char* kLockButtonName = "c2d_fish_lockButtonName";
/// The multiplier label's tag.
inline constexpr int kMultiplierTag = 1001;

struct C3DFishAttribute {
    /// The server kind in the trace games, the framework kind in the path-table games, -1 for decorations.
    std::int32_t gameKind = 0;
    /// 0-97: picks the pictures.
    std::int32_t kind = 0;
    std::int32_t fishID = 0;
    /// Frames; a path fish starts again at 0 on every leg.
    double age = 0;
    float x = kParkedPosition.x, y = kParkedPosition.y;
    /// Degrees, 0 up, clockwise.
    float heading = 0;
    std::array<float, 5> legHeadings{};
    /// 0-44, or -1 for a fish without a path.
    std::int32_t pathIndex = 0;
    std::int32_t leg = 0;
    /// Per frame.
    float speed = 0;
    bool entered = false;
    bool hittable = false;
    std::int32_t companionKind = 0;
    bool dead = false;
};

/// Framework kinds that spin instead of playing their frames.
constexpr bool isSpinningKind(std::int32_t kind) {
    return (kind >= 23 && kind <= 25) || (kind >= 30 && kind <= 32);
}

/// Where the companions of a group platter stand, from its middle: three in a row on kinds 64 and 93, four in a
/// diamond on 65 and 94; none for any other kind.
inline std::vector<engine::Vec2> groupOffsets(std::int32_t kind) {
    if (kind == 64 || kind == 93) return {{0, 0}, {-100, 0}, {100, 0}};
    if (kind == 65 || kind == 94) return {{0, -50}, {0, 50}, {-85, 0}, {85, 0}};
    return {};
}

class C3DFish : public engine::Counted {
public:
    static engine::Ref<C3DFish> create() { return engine::make<C3DFish>(); }

    /// Back to a fresh fish, then the given values; the animation starts again unless `keepAnimation` is set and it
    /// already runs.
    void setAttribute(std::int32_t gameKind, std::int32_t kind, std::int32_t fishID, engine::Vec2 position,
                      float heading, float speed, bool keepAnimation);
    void startAnimation(std::int32_t kind, bool keep, float delay);

    /// Path movement by one frame of `dt` seconds.
    void refresh(float dt);
    /// Point-list movement.
    void traceRefresh(float dt);

    /// The hit box: the middle of the content (25 % to 80 % each way) in the parent's space.
    engine::Rect getBoundingBox() const;
    /// The hit box of a decoration, through this fish's placement.
    engine::Rect memberBox(const C3DFish& member) const;

    void setPosition(engine::Vec2 p) { m_placement.position = p; }
    engine::Vec2 getPosition() const { return m_placement.position; }

    C3DFishAttribute m_attribute;
    PointList m_trace;
    double m_tracePosition = 0;
    std::uint32_t m_stopIndex = 0, m_stopCount = 0, m_stopCounter = 0;
    std::int32_t m_speedBoost = 0;

    // What the sprite shows.
    Placement m_placement;
    bool m_visible = true;
    engine::Color m_color = engine::kWhite;
    std::uint8_t m_opacity = 255;
    std::int64_t m_zOrder = 0;
    /// The animation that runs: kind and frame delay; `m_animating` is the repeating action.
    std::int32_t m_animationKind = -1;
    float m_frameDelay = 0.1f;
    bool m_animating = false;
    /// A decoration that turns by 10 degrees every 0.1 s (the rings of groups and kings).
    bool m_spinsForever = false;
    /// Decorations, group members and satellites, placed in this fish's content.
    std::vector<engine::Ref<C3DFish>> m_members;
    bool m_hasLockButton = false;
    bool m_lockButtonVisible = false;
    /// The multiplier written on the fish, when it carries a label.
    std::optional<std::string> m_multiplier;
    engine::Vec2 m_multiplierPosition;

    /// Seconds left of the catch (delay with fade) and of a colour flash.
    float m_catchTimeLeft = 0;
    float m_flashTimeLeft = 0;

private:
    /// Every bullet of a frame asks for the same box: it is worked out once for each placement.
    struct CachedBox {
        Placement placement;
        engine::Rect box;
        bool valid = false;
    };
    static engine::Rect hitBoxOf(const Placement& placement);
    mutable CachedBox m_box;
};

} // namespace fish
