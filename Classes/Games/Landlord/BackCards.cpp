/*
 * Builds two small boxes for the table: one shows the three back cards with a wild card and a
 * multiple, the other the battery and signal. Both have the same 96 by 64 background, which widens
 * to the left when a wild card needs room. In the card box the background and the cards are
 * separate nodes, so one can stretch while the other slides. Wild card calls run in the order
 * showLZCardStart, showLZCardFinish, cleanLZCard.
 */
#include "Classes/Games/Landlord/BackCards.h"

#include "Classes/Kit/PKCard.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/scene/NodeActions.h"

#include <cctype>

namespace LANDLORD {

namespace {

constexpr float kCardScale = 0.32f;
constexpr float kCardWidth = 97;
constexpr float kWidenSeconds = 0.2f;
constexpr int kWildCardTag = 244;

} // namespace

engine::Ref<CGBackCards> CGBackCards::create() {
    auto box = engine::make<CGBackCards>();
    box->init();
    return box;
}

void CGBackCards::init() {
    // Lets a fade of the box reach its children.
    setCascadeOpacityEnabled(true);
    auto back = engine::Scale9Sprite::create("ddz_common_set_infoback9.png");
    back->setAnchorPoint({0.5f, 0.5f});
    back->setContentSize({96, 64});
    m_back = back;
    addChild(back);
    auto cards = engine::Node::create();
    m_cards = cards;
    addChild(cards, 1);
    // The atlas starts at '/', the character just before '0', so the digits follow it in the
    // picture and '/' draws the sign in front of the number.
    auto multiple = engine::LabelAtlas::create("/123", "ddz_common_number.png", 17, 19, '/');
    multiple->setAnchorPoint({1, 0});
    multiple->setPosition(46, -31);
    multiple->setVisible(false);
    m_multiple = multiple;
    addChild(multiple, 10);
}

// Cards past the third are ignored. Each card replaces the one with its tag, so a repeated call
// does not stack them. Cards stand 97 * 0.32 = 31.04 apart, at x -46.56, -15.52 and 15.52.
void CGBackCards::setCards(std::span<const CardByte> cards) {
    for (std::size_t i = 0; i < cards.size() && i < 3; ++i) {
        const int tag = kFirstCardTag + int(i);
        m_cards->removeChildByTag(tag);
        auto card = CPKCard::createCard(cards[i], 0, kCardScale);
        // Three small cards side by side, centred in the box.
        card->setPosition((float(i) - 1.5f) * kCardWidth * kCardScale, -21);
        m_cards->addChild(card, 0, tag);
    }
    m_hasCards = true;
}

void CGBackCards::cleanCards() {
    for (int tag = kFirstCardTag; tag < kFirstCardTag + 3; ++tag)
        m_cards->removeChildByTag(tag);
    m_hasCards = false;
}

// At 1.4 the back is 134.4 wide; centred on -22 it spans -89.2 to 45.2, so nearly all the growth
// is on the left. The cards' move is relative, so cleanLZCard must come before another start, or
// they slide 38 further.
void CGBackCards::showLZCardStart(CardByte card) {
    m_wild = card;
    m_back->runAction(engine::ScaleTo::create(kWidenSeconds, 1.4f, 1));
    m_back->runAction(engine::MoveTo::create(kWidenSeconds, {-22, 0}));
    m_cards->runAction(engine::MoveBy::create(kWidenSeconds, {-38, 0}));
}

void CGBackCards::showLZCardFinish(CardByte card) {
    m_wild = card;
    m_cards->removeChildByTag(kWildCardTag);
    auto wild = CPKCard::createCard(card, 0, kCardScale);
    // The slot right of the third card: 46.56 + 4 = 50.56, which the container's shift of -38
    // brings to 12.56 in the box.
    wild->setPosition(1.5f * kCardWidth * kCardScale + 4, -21);
    m_cards->addChild(wild, 99, kWildCardTag);
}

void CGBackCards::cleanLZCard() {
    m_wild = 0;
    m_cards->removeChildByTag(kWildCardTag);
    // Stopped before the reset, or a widening still under way would go on changing the scale and
    // position.
    m_back->stopAllActions();
    m_back->setScale(1);
    m_back->setPosition(0, 0);
    m_cards->stopAllActions();
    m_cards->setPosition(0, 0);
}

// Only digits are kept, so "x12" shows as "/12"; an empty text hides the label.
void CGBackCards::setMultiple(std::string_view text) {
    if (text.empty()) {
        m_multiple->setVisible(false);
        return;
    }
    std::string shown = "/";
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) shown.push_back(c);
    m_multiple->setString(shown);
    m_multiple->setVisible(true);
}

engine::Ref<CGInfoPanel> CGInfoPanel::create() {
    auto panel = engine::make<CGInfoPanel>();
    panel->init();
    return panel;
}

void CGInfoPanel::init() {
    auto back = engine::Scale9Sprite::create("ddz_common_set_infoback9.png");
    back->setAnchorPoint({0.5f, 0.5f});
    back->setContentSize({96, 64});
    m_back = back;
    addChild(back);
    setContentSize({96, 64});
    addChild(createSprite("ddz_common_set_battery.png", {-20, 12}));
    auto battery = createLabelTTF("00", {-20, 12}, 13, engine::kWhite, kNoTag, {0.5f, 0.5f}, "DroidSansFallback");
    m_battery = battery;
    addChild(battery, 1);
    auto wifi = engine::Sprite::create("ddz_common_set_signal.png", {54, 0, 18, 15});
    wifi->setPosition(15, -12);
    m_wifi = wifi;
    addChild(wifi);
    auto mobile = engine::Sprite::create("ddz_common_set_signal_1.png", {0, 0, 24, 17});
    mobile->setPosition(17, -12);
    m_mobile = mobile;
    addChild(mobile);
    // Needs both icons made, as it shows one and hides the other.
    updateSignalType(1);
}

// The same end state as the card box's widening, set at once without animation.
void CGInfoPanel::showLZInfoPanel() {
    m_back->setScale(1.4f, 1);
    m_back->setPosition(-22, 0);
}

void CGInfoPanel::cleanLZInfoPanel() {
    m_back->setScale(1);
    m_back->setPosition(0, 0);
}

void CGInfoPanel::updateBattery(int percent) {
    m_battery->setString(std::to_string(percent));
}

// Picks a frame from a strip, 18 wide for one icon and 24 for the other. Levels 0 and 1 share the
// first frame; level 3 starts at x 36 and 48.
void CGInfoPanel::updateSignal(int level) {
    const int step = level > 0 ? level - 1 : 0;
    m_wifi->setTextureRect({float(step) * 18, 0, 18, 15});
    m_mobile->setTextureRect({float(step) * 24, 0, 24, 17});
}

void CGInfoPanel::updateSignalType(int type) {
    m_wifi->setVisible(type == 0);
    m_mobile->setVisible(type != 0);
}

} // namespace LANDLORD
