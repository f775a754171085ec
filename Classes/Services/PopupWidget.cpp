#include "Classes/Services/PopupWidget.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

void popupWidget(engine::Node* node) {
    if (!node) return;
    node->setVisible(true);
    node->setScale(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::ScaleTo::create(0.2f, 1.2f),
                                             engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f)));
}
