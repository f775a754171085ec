#include "Classes/Games/FishFramework/GameDataHelper.h"

#include "libQuenmarix/Wire/Utilities.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace fish {

namespace {
std::unique_ptr<C3DGameDataHelper>& instance() {
    static std::unique_ptr<C3DGameDataHelper> record;
    return record;
}
} // namespace

C3DGameDataHelper* C3DGameDataHelper::getInstance() {
    auto& record = instance();
    if (!record) {
        record.reset(new C3DGameDataHelper());
        record->resetGameData();
    }
    return record.get();
}

void C3DGameDataHelper::destroyInstance() {
    instance().reset();
}

void C3DGameDataHelper::resetGameData() {
    const ScreenFactors screen = m_screen;
    *this = C3DGameDataHelper();
    // The visible size belongs to the window, not to the game.
    m_screen = screen;
}

float C3DGameDataHelper::getC3DAngle(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 d = to - from;
    const float length = d.length();
    if (!(length > 0)) return 0;
    // The angle between straight up and the direction, negated to the left.
    const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
    float angle = std::acos(cosine) * 180.0f / 3.1415927f;
    if (from.x > to.x) angle = -angle;
    return angle;
}

std::uint32_t C3DGameDataHelper::getC3DRandom() {
    return static_cast<std::uint32_t>(getRandom()) & 0x7FFFFFFF;
}

} // namespace fish
