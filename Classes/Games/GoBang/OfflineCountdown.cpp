/*
 * Moves a label from the main scene to the view and writes the remaining seconds into it; until
 * `bind` has found the label, the other methods just keep the count.
 */
#include "Classes/Games/GoBang/OfflineCountdown.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace GOBANG {

void OfflineCountdown::bind(engine::Node& main, engine::Node& view, int z) {
    auto* label = main.getChildByName<engine::ui::Text>("PlayerOutLineTime");
    if (!label) return;
    // Holds the label while it has no parent, between removeFromParent and addChild.
    engine::Ref<engine::Node> keep(label);
    const engine::Vec2 at = label->convertToWorldSpace({0, 0});
    label->removeFromParent();
    // `at` is the lower left corner, but a position places the anchor: for a 200 by 40 label
    // anchored at its middle, 100 and 20 are added.
    label->setPosition(at + engine::Vec2{label->getContentSize().width * label->getAnchorPoint().x,
                                         label->getContentSize().height * label->getAnchorPoint().y});
    view.addChild(label, z);
    label->setVisible(false);
    m_label = label;
}

void OfflineCountdown::start(int seconds) {
    m_seconds = seconds;
    if (m_label) m_label->setVisible(true);
    show();
}

void OfflineCountdown::tick() {
    if (m_seconds > 0) --m_seconds;
    show();
}

void OfflineCountdown::hide() {
    if (m_label) m_label->setVisible(false);
}

void OfflineCountdown::show() {
    if (m_label) m_label->setString(fmt::format("对家离线倒计时{}", m_seconds));
}

} // namespace GOBANG
