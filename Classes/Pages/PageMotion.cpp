#include "Classes/Pages/PageMotion.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

namespace pages {

void slideIn(engine::Node* node, engine::Vec2 offset, float seconds) {
    if (!node) return;
    node->setPosition(node->getPosition() - offset);
    node->setOpacity(0);
    node->runAction(engine::Spawn::create(engine::MoveBy::create(seconds, offset), engine::FadeIn::create(seconds)));
}

void fadeIn(engine::Node* node, float seconds) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(seconds));
}

} // namespace pages
