/*
 * Shows an overlay with a handle that the player drags away to leave trustee mode. showOn adds it
 * and slides the handle in; hideOn slides it out and removes it. Between onEnter and onExit a
 * touch listener follows drags, and releasing the handle removes the overlay and posts
 * SwitchEvent::Trustee. hideOn posts nothing, so the event marks the player's own action.
 */
#include "Classes/Games/Landlord/Trustee.h"

#include "Classes/Games/Landlord/ViewEvents.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"

namespace LANDLORD {

engine::Ref<CGTrustee> CGTrustee::create() {
    auto trustee = engine::make<CGTrustee>();
    trustee->init();
    return trustee;
}

void CGTrustee::showOn(engine::Node* parent, int tag) {
    if (!parent || parent->getChildByTag(tag)) return;
    auto overlay = create();
    parent->addChild(overlay, 20, tag);
    overlay->show();
}

void CGTrustee::hideOn(engine::Node* parent, int tag) {
    auto* overlay = parent ? parent->getChildByTag<CGTrustee>(tag) : nullptr;
    if (!overlay) return;
    // The overlay stays on the parent for the 0.3 second slide. Giving up the tag at once lets
    // showOn add a new one meanwhile, and keeps a second hideOn from finding this one.
    overlay->setTag(engine::Node::kNoTag);
    overlay->hide();
}

void CGTrustee::init() {
    auto handle = createSprite("ddz_rule_aux_trustee.png", kAway);
    // An empty sprite stands in for a missing image, because show, hide and the drag use m_handle
    // without a check.
    if (!handle) handle = engine::Sprite::create();
    m_handle = handle;
    addChild(handle);
}

void CGTrustee::onEnter() {
    engine::Layer::onEnter();
    auto listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& touch) {
        // Only a touch that begins on the handle starts a drag; others are refused.
        m_dragging = onHandle(touch.location);
        return m_dragging;
    };
    listener->onTouchMoved = [this](const engine::Touch& touch) {
        if (!m_dragging) return;
        const float x = m_handle->getPositionX() + touch.getDelta().x;
        // The handle moves left freely but never right of its shown place.
        m_handle->setPositionX(std::min(x, kShown.x));
    };
    listener->onTouchEnded = [this](const engine::Touch& touch) {
        if (!m_dragging) return;
        m_dragging = false;
        m_handle->stopAllActions();
        // Letting go on the handle completes the dismissal; if the finger has slipped off it, the
        // handle slides back and the overlay stays.
        if (onHandle(touch.location)) {
            m_handle->runAction(
                engine::Sequence::create(engine::MoveTo::create(0.3f, kAway), engine::CallFunc::create([this] {
                                             // Removal may drop the last reference held by the
                                             // parent, so this one keeps the overlay alive until
                                             // the callback ends. The event follows the removal,
                                             // so its receivers find the overlay gone.
                                             engine::Ref<CGTrustee> keep(this);
                                             removeFromParent();
                                             postSwitchEvent(SwitchEvent::Trustee);
                                         })));
        } else {
            m_handle->runAction(engine::MoveTo::create(0.3f, kShown));
        }
    };
    // A cancelled touch settles the same way, so the handle is not left halfway.
    listener->onTouchCancelled = listener->onTouchEnded;
    engine::eventDispatcher().addListener(listener, this);
}

void CGTrustee::onExit() {
    // The callbacks hold a bare this, so they must not outlast the layer's time on stage.
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

bool CGTrustee::onHandle(engine::Vec2 point) const {
    // The box is in this layer's coordinates, so the touch point is converted first.
    return m_handle && m_handle->getBoundingBox().contains(convertToNodeSpace(point));
}

void CGTrustee::show() {
    m_handle->stopAllActions();
    m_handle->setPosition(kAway);
    m_handle->runAction(engine::Ease::create(engine::EaseCurve::Out, engine::MoveTo::create(0.3f, kShown), 3));
}

void CGTrustee::hide() {
    // Stopping the slide-in first keeps two moves from pulling the handle in opposite directions.
    m_handle->stopAllActions();
    m_handle->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, kAway),
                                                 engine::CallFunc::create([this] { removeFromParent(); })));
}

} // namespace LANDLORD
