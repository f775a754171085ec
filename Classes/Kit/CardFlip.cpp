#include "Classes/Kit/CardFlip.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

void CardFlip::update(float progress) {
    if (!m_target) return;
    const float degrees = m_from + (m_to - m_from) * std::clamp(progress, 0.0f, 1.0f);
    // The node is scaled alike both ways outside a turn, so its height gives the width it has face on.
    const float full = std::abs(m_target->getScaleY());
    m_target->setScaleX(full * std::abs(std::cos(engine::toRadians(degrees))));
}
