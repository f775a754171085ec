/*
 * Shows three banners a little above the middle of the screen. Each sprite is made on first use,
 * remembered in its member and reused. If there is no parent or picture yet, the member stays null
 * and the next call tries again.
 */
#include "Classes/Games/GoldenFlower/TableBanners.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"

namespace SANSHUN {

namespace {

constexpr float kAboveMiddle = 100;

} // namespace

engine::Sprite* TableBanners::make(std::string_view picture) {
    if (!m_parent) return nullptr;
    const engine::Size visible = engine::director().visibleSize();
    auto sprite = createSprite(picture, engine::Vec2{visible.width / 2, visible.height / 2 + kAboveMiddle});
    if (!sprite) return nullptr;
    m_parent->addChild(sprite, m_z);
    return sprite.get();
}

// Hiding a banner that was never shown creates nothing.
void TableBanners::showWaitCompare(bool show) {
    if (!m_waitCompare && show) m_waitCompare = make("res/bombGoldFlower_wait_compareCard.png");
    if (m_waitCompare) m_waitCompare->setVisible(show);
}

// `banner` is a reference to the member, so the new sprite is remembered there. It starts at scale
// 0 and the sequence ends at 0, leaving it invisible between pops.
void TableBanners::pop(engine::Sprite*& banner, std::string_view picture) {
    if (!banner) {
        banner = make(picture);
        if (!banner) return;
        banner->setScale(0);
    }
    // Drops a sequence still running, so that two do not scale the sprite at once; the banner
    // starts its 3.7 seconds afresh.
    banner->stopAllActions();
    banner->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.05f),
                                               engine::ScaleTo::create(0.2f, 0.95f), engine::ScaleTo::create(0.2f, 1),
                                               engine::DelayTime::create(3), engine::ScaleTo::create(0.2f, 0)));
}

void TableBanners::showSystemOpen() {
    pop(m_systemOpen, "res/bombGoldFlower_systemOpen.png");
}

void TableBanners::showPlayerOpen() {
    pop(m_playerOpen, "bombGoldFlower_playerOpen.png");
}

} // namespace SANSHUN
