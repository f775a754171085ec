/*
 * Moves one bullet in a straight line and reflects it at a 15-unit margin inside the screen.
 * setAttribute replaces the whole state, and refresh then advances the position in m_attribute and
 * copies it to m_placement for drawing and hit boxes.
 */
#include "Classes/Games/FishFramework/Bullet.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include <cmath>

namespace fish {

void C3DBullet::setAttribute(std::int32_t kind, std::int64_t multiple, std::int32_t id, engine::Vec2 position,
                             float angle, float speed, bool locked, std::int32_t seat, std::int32_t chair, bool robot) {
    setAttribute({.kind = kind,
                  .multiple = multiple,
                  .bulletID = id,
                  .x = position.x,
                  .y = position.y,
                  .angle = angle,
                  .speed = speed,
                  .locked = locked,
                  .seat = seat,
                  .chair = chair,
                  .robot = robot});
}

void C3DBullet::setAttribute(const C3DBulletAttribute& attribute) {
    m_attribute = attribute;
    startAnimation(attribute.kind);
}

void C3DBullet::startAnimation(std::int32_t kind) {
    m_shownKind = kind;
    m_placement.scaleX = m_placement.scaleY = 1.7f;
}

void C3DBullet::refresh(float dt) {
    auto& a = m_attribute;
    // Parked bullets are marked dead and hidden, so a stray call leaves them where they are.
    if (a.dead || !m_visible) return;
    const C3DGameDataHelper& data = gameData();
    const float v = data.m_fMovementRate;
    const float k = data.m_screen.object();
    const float radians = a.angle * 6.2831855f / 360;
    a.x += std::sin(radians) * a.speed * dt * v * k;
    a.y += std::cos(radians) * a.speed * dt * v * k;
    // Copied before the edge tests, so this frame may show the bullet slightly past the margin.
    m_placement.position = {a.x, a.y};
    const engine::Size screen = data.m_screen.visible;
    if (a.x < 15) {
        a.x = 15;
        // Mirrors the sideways motion: 30 becomes 330. Standing exactly on the margin fails the
        // strict test, so the bullet does not turn again at once.
        a.angle = 360 - a.angle;
    } else if (a.x > screen.width - 15) {
        a.x = screen.width - 15;
        a.angle = 360 - a.angle;
    }
    if (a.y < 15) {
        a.y = 15;
        // Mirrors the vertical motion: 30 becomes 150. The result may be negative, as 330 gives
        // -150, which sine and cosine accept.
        a.angle = 180 - a.angle;
    } else if (a.y > screen.height - 15) {
        a.y = screen.height - 15;
        a.angle = 180 - a.angle;
    }
    m_placement.rotation = a.angle;
}

} // namespace fish
