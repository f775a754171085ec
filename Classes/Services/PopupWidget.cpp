/*
 * Hides a node by scaling it to nothing, then queues a delay and the scale steps as one sequence.
 */
#include "Classes/Services/PopupWidget.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

namespace services {

void popIn(engine::Node* node, float delay, std::initializer_list<PopStep> steps) {
    if (!node) return;
    // Set at once rather than as a first step, so the node is not seen at full size during the
    // delay.
    node->setScale(0);
    engine::Actions actions{engine::DelayTime::create(delay)};
    for (const PopStep& step : steps)
        actions.push_back(engine::ScaleTo::create(step.seconds, step.scale));
    node->runAction(engine::Sequence::create(actions));
}

} // namespace services

void popupWidget(engine::Node* node) {
    if (!node) return;
    node->setVisible(true);
    services::popIn(node, 0.1f, {{1.2f, 0.2f}, {0.9f, 0.1f}, {1.0f, 0.1f}});
}
