#pragma once

// One bullet, or a seat's laser (kind 8): what it is and where it flies, with no screen. A bullet never leaves the
// screen: it bounces off the edges until it touches a fish or the view parks it.

#include "Classes/Games/FishFramework/HitGeometry.h"

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace fish {

struct C3DBulletAttribute {
    std::int32_t kind = 0;
    std::int64_t multiple = 0;
    std::int32_t bulletID = 0;
    float x = -1000, y = -1000;
    /// Degrees, 0 up, clockwise.
    float angle = 0;
    float speed = 0;
    bool locked = false;
    bool dead = false;
    std::int32_t seat = -1;
    std::int32_t chair = -1;
    bool robot = false;
    /// The chair whose client reports a robot bullet's hits; -1 for none. A bullet fired anew has none until its
    /// game sets it.
    std::int32_t handler = -1;
};

class C3DBullet : public engine::Counted {
public:
    static engine::Ref<C3DBullet> create() { return engine::make<C3DBullet>(); }

    void setAttribute(std::int32_t kind, std::int64_t multiple, std::int32_t id, engine::Vec2 position, float angle,
                      float speed, bool locked, std::int32_t seat, std::int32_t chair, bool robot);
    void setAttribute(const C3DBulletAttribute& attribute);
    void startAnimation(std::int32_t kind);
    /// Flight by one frame, with the bounces applied to the stored position for the next frame.
    void refresh(float dt);

    /// The axis-aligned box of the (turned, stretched) sprite.
    engine::Rect getBoundingBox() const { return m_placement.boxToParent({{0, 0}, m_placement.content}); }
    engine::Vec2 getPosition() const { return m_placement.position; }

    C3DBulletAttribute m_attribute;
    /// The kind whose picture is shown.
    std::int32_t m_shownKind = 0;
    Placement m_placement{.scaleX = 1.7f, .scaleY = 1.7f, .content = {20, 40}};
    bool m_visible = false;
};

} // namespace fish
