/*
 * Builds Landlord's top bar and passes the table's calls on to it. CGControlPanel keeps a weak
 * reference to the table's layer and looks the bar up by tag, so a call made after the layer has
 * gone finds no bar. loadToGameRender has to run first, since it stores the layer that view()
 * searches. In the bar, presses and touches change which page is up, whether the more section is
 * open, and which of two boxes shows in their shared place; trustee, settings and exit leave the
 * bar as switch events.
 */
#include "Classes/Games/Landlord/ControlPanel.h"

#include "Classes/Games/Landlord/ViewEvents.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Wire/Utilities.h"

#include <algorithm>

namespace LANDLORD {

namespace {

constexpr engine::Vec2 kBoxPosition{-85, 3};
constexpr float kPageReturnSeconds = 8;
constexpr float kFlipBackSeconds = 4;
constexpr const char* kSignalLight = "ddz_common_set_signal_light.png";

} // namespace

engine::Ref<CGControlPanelView> CGControlPanelView::create() {
    auto view = engine::make<CGControlPanelView>();
    view->init();
    return view;
}

// The boxes must be made before readDevice runs at the end, because it writes to m_info without a
// null test.
void CGControlPanelView::init() {
    auto pageA = engine::Node::create();
    auto pageB = engine::Node::create();
    m_pageA = pageA;
    m_pageB = pageB;
    addChild(pageA);
    addChild(pageB);
    pageB->setVisible(false);

    auto backA = engine::Scale9Sprite::create("ddz_common_set_back9.png");
    backA->setAnchorPoint({0.5f, 0.5f});
    backA->setContentSize({320, 74});
    backA->setPosition(22, 0);
    m_backA = backA;
    pageA->addChild(backA);
    auto backB = engine::Scale9Sprite::create("ddz_common_set_back9.png");
    backB->setAnchorPoint({0.5f, 0.5f});
    backB->setContentSize({321, 74});
    backB->setPosition(22, 0);
    pageB->addChild(backB);
    auto infoB = engine::Scale9Sprite::create("ddz_common_set_infoback9.png");
    infoB->setAnchorPoint({0.5f, 0.5f});
    infoB->setContentSize({310, 64});
    infoB->setPosition(22, 4);
    pageB->addChild(infoB);

    auto info = CGInfoPanel::create();
    info->setPosition(kBoxPosition);
    m_info = info;
    pageA->addChild(info, 1);
    // Both boxes stand at kBoxPosition on page A, so one has to be hidden at rest; the bar starts
    // on the status box.
    auto cards = CGBackCards::create();
    cards->setPosition(kBoxPosition);
    cards->setVisible(false);
    m_backCards = cards;
    pageA->addChild(cards, 1);

    const auto make = [](const char* picture, int states, engine::Vec2 at, engine::MenuCallback press) {
        auto item = createMenuItemSpriteWithFile(picture, states, std::move(press));
        if (item) item->setPosition(at);
        return item;
    };
    // This menu hangs on the bar itself and not on a page, so the change button still works while
    // page B is up.
    auto barMenu = engine::Menu::create();
    barMenu->setPosition(0, 0);
    addChild(barMenu, 5);
    if (auto change = make("ddz_common_set_change.png", 2, {-160, 4}, [this](engine::MenuItem*) {
            if (m_moreOpen)
                closeMore();
            else
                flipPage();
        }))
        barMenu->addChild(change);

    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    pageA->addChild(menu, 5);
    if (auto chat = make("ddz_common_set_chat.png", 3, {0, 4}, [this](engine::MenuItem*) {
            if (m_moreOpen) closeMore();
        })) {
        m_chat = chat;
        menu->addChild(chat);
    }
    auto trustee = make("ddz_common_set_trustee.png", 3, {71, 4}, [this](engine::MenuItem*) {
        if (m_moreOpen)
            closeMore();
        else
            postSwitchEvent(SwitchEvent::Trustee);
    });
    auto more = make("ddz_common_set_more.png", 3, {141, 4}, [this](engine::MenuItem*) { toggleMore(); });
    // Settings stands at x 133, almost where the closed bar has the more button (141), so it may
    // show only while toggleMore has moved that button away to 256.
    auto settings = make("ddz_common_set_voice.png", 2, {133, 4},
                         [](engine::MenuItem*) { postSwitchEvent(SwitchEvent::Settings); });
    auto leave =
        make("ddz_common_set_exit.png", 2, {188, 4}, [](engine::MenuItem*) { postSwitchEvent(SwitchEvent::Exit); });
    for (auto* item : {trustee.get(), more.get(), settings.get(), leave.get()})
        if (item) menu->addChild(item);
    m_trustee = trustee;
    m_more = more;
    m_settings = settings;
    m_exit = leave;

    // The dividers of the opened bar: a strip drawn 57 times wide, and a gap line.
    auto divider = engine::Sprite::create("ddz_common_set_exdBG.png", {0, 0, 2, 68});
    divider->setPosition(163, 1);
    divider->setScaleX(57);
    auto gap = engine::Sprite::create("ddz_common_set_gap.png", {0, 0, 2, 53});
    gap->setPosition(163, 4);
    m_divider = divider;
    m_gap = gap;
    pageA->addChild(divider);
    pageA->addChild(gap);
    // The signal light stands in the bar's own menu, hidden; its press shows nothing.
    auto light = engine::MenuItemSprite::create(engine::Sprite::create(kSignalLight, {2, 2, 30, 30}), nullptr, nullptr,
                                                [](engine::MenuItem*) {});
    light->setPosition(203, 4);
    m_light = light;
    barMenu->addChild(light);
    for (engine::Node* hidden : {static_cast<engine::Node*>(m_settings), static_cast<engine::Node*>(m_exit),
                                 static_cast<engine::Node*>(m_divider), static_cast<engine::Node*>(m_gap),
                                 static_cast<engine::Node*>(m_light)})
        if (hidden) hidden->setVisible(false);
    readDevice();
}

void CGControlPanelView::onEnter() {
    engine::Node::onEnter();
    readDevice();
}

void CGControlPanelView::readDevice() {
    // The clamp keeps the level within the 0 to 4 that the box takes: a reading of -1 becomes 0,
    // and 7 becomes 4.
    const int level = std::clamp(getPhoneSignal(), 0, 4);
    m_info->updateSignal(level);
    m_info->updateBattery(getPhonePower());
    m_info->updateSignalType(getSystemEvent(3) == 1 ? 0 : 1);
    if (!m_light) return;
    m_light->setTag(level);
    // Picks the x of a 30 by 30 cut from the light's picture: level 0 takes 34, levels 1 and 2
    // take 2, levels 3 and 4 take 66.
    const float face = level == 0 ? 34 : level <= 2 ? 2 : 66;
    if (auto* picture = dynamic_cast<engine::Sprite*>(m_light->getNormalImage()))
        picture->setTextureRect({face, 2, 30, 30});
}

void CGControlPanelView::toggleMore() {
    if (m_moreOpen) {
        closeMore();
        return;
    }
    m_moreOpen = true;
    // The backing is 320 wide and anchored at its centre, so closed it spans x -138 to 182. Scaled
    // by 1.37 it is about 438 wide, and centred on 80 it spans about -139 to 299: the left edge
    // hardly moves, and the right one passes the more button at 256.
    m_backA->setScaleX(1.37f);
    m_backA->setPosition(80, 0);
    for (engine::Node* shown : {static_cast<engine::Node*>(m_settings), static_cast<engine::Node*>(m_exit),
                                static_cast<engine::Node*>(m_divider), static_cast<engine::Node*>(m_gap)})
        if (shown) shown->setVisible(true);
    if (m_more) m_more->setPosition(256, 4);
    if (m_light) m_light->setPosition(318, 4);
}

void CGControlPanelView::closeMore() {
    m_moreOpen = false;
    m_backA->setScaleX(1);
    m_backA->setPosition(22, 0);
    for (engine::Node* hidden : {static_cast<engine::Node*>(m_settings), static_cast<engine::Node*>(m_exit),
                                 static_cast<engine::Node*>(m_divider), static_cast<engine::Node*>(m_gap)})
        if (hidden) hidden->setVisible(false);
    if (m_more) m_more->setPosition(141, 4);
    if (m_light) m_light->setPosition(203, 4);
}

void CGControlPanelView::flipPage() {
    // The test sees the page that shows before the flip, so the timer is set on leaving page A and
    // not on the way back. Its callback sets both pages outright instead of toggling them, so page
    // A stays up if the player has already returned to it.
    if (m_pageA->isVisible())
        scheduleOnce("pageReturn", kPageReturnSeconds, [this] {
            m_pageA->setVisible(true);
            m_pageB->setVisible(false);
        });
    m_pageA->setVisible(!m_pageA->isVisible());
    m_pageB->setVisible(!m_pageB->isVisible());
}

// Answers true when the touch lands on page A's backing. The bounding box follows the scale and
// place set by toggleMore, so the opened bar is covered too. With page B up the answer is false.
bool CGControlPanelView::touchBegan(engine::Vec2 world) {
    const engine::Vec2 local = convertToNodeSpace(world);
    const bool onBar = m_pageA->isVisible() && m_backA->getBoundingBox().contains(local);
    if (onBar) {
        const engine::Size box{96, 64};
        const engine::Rect area{kBoxPosition.x - box.width / 2, kBoxPosition.y - box.height / 2, box.width, box.height};
        if (area.contains(local)) evertAction();
        return true;
    }
    if (m_moreOpen) closeMore();
    return false;
}

void CGControlPanelView::showBox(bool cards, bool animate) {
    engine::Node* from = cards ? static_cast<engine::Node*>(m_info) : m_backCards;
    engine::Node* to = cards ? static_cast<engine::Node*>(m_backCards) : m_info;
    // Both boxes stop first, or a flip still running could reach its callback and show a box that
    // this call hides.
    from->stopAllActions();
    to->stopAllActions();
    if (!animate) {
        from->setVisible(false);
        // A stopped flip can leave a y scale anywhere between 1 and -1, so the direct switch puts
        // both boxes back to 1.
        from->setScale(1);
        to->setVisible(true);
        to->setScale(1);
        return;
    }
    // The leaving box turns from y scale 1 through 0 to -1 in 0.18 s and hides; the arriving one
    // then starts at -1 and opens to 1 in 0.16 s, 0.34 s in all.
    from->runAction(engine::Sequence::create(engine::ScaleTo::create(0.18f, 1, -1), engine::Hide::create(),
                                             engine::CallFunc::create([to] {
                                                 to->setScale(1, -1);
                                                 to->setVisible(true);
                                                 to->runAction(engine::ScaleTo::create(0.16f, 1, 1));
                                             })));
}

void CGControlPanelView::evertAction() {
    if (!m_backCards->getIsExistCards()) return;
    const bool toCards = m_info->isVisible();
    showBox(toCards, true);
    if (!toCards)
        scheduleOnce("evertToBackCards", kFlipBackSeconds, [this] {
            // Tested again when the timer fires, because the cards may have been cleared or
            // flipped back during the 4 seconds.
            if (m_backCards->getIsExistCards() && !m_backCards->isVisible()) showBox(true, true);
        });
}

// The cards are passed on only when the box reports none, so different cards need a cleanBackCards
// first. The switch is immediate, with no flip.
void CGControlPanelView::showBackCardsQuick(std::span<const CardByte> cards, bool show) {
    if (!m_backCards->getIsExistCards()) m_backCards->setCards(cards);
    showBox(show, false);
}

void CGControlPanelView::showBackCards(std::span<const CardByte> cards) {
    if (!m_backCards->getIsExistCards()) m_backCards->setCards(cards);
    if (!m_backCards->isVisible()) evertAction();
}

void CGControlPanelView::setTrusteeEnable(bool on) {
    if (m_trustee) m_trustee->setEnabled(on);
}

void CGControlPanelView::setChatEnable(bool on) {
    if (m_chat) m_chat->setEnabled(on);
}

// The timer goes first, so no flip back is left waiting. The status box then takes the place, and
// the cards are cleared out of sight.
void CGControlPanelView::cleanBackCards() {
    unschedule("evertToBackCards");
    if (m_backCards->isVisible()) showBox(false, false);
    m_backCards->cleanCards();
}

CGControlPanel* CGControlPanel::instance() {
    static CGControlPanel panel;
    return &panel;
}

CGControlPanelView* CGControlPanel::view() const {
    engine::Node* layer = m_layer.get();
    return layer ? layer->getChildByTag<CGControlPanelView>(CGControlPanelView::kTag) : nullptr;
}

// The layer is stored before view() is asked, since view() searches it. A second load into the
// same layer finds the bar there and adds no other.
void CGControlPanel::loadToGameRender(engine::Node* layer) {
    m_layer = layer;
    if (layer && !view()) layer->addChild(CGControlPanelView::create(), 0, CGControlPanelView::kTag);
}

void CGControlPanel::unloadFromGameRender() {
    if (auto* bar = view()) bar->removeFromParent();
}

void CGControlPanel::setPosition(engine::Vec2 point) {
    if (auto* bar = view()) bar->setPosition(point);
}

// Without a bar the answer is true, the same as for a touch on the bar.
bool CGControlPanel::cpTouchBegin(engine::Vec2 point) {
    auto* bar = view();
    return bar ? bar->touchBegan(point) : true;
}

void CGControlPanel::showBackCardsQuick(std::span<const CardByte> cards, bool show) {
    if (auto* bar = view()) bar->showBackCardsQuick(cards, show);
}

void CGControlPanel::cleanBackCards() {
    if (auto* bar = view()) bar->cleanBackCards();
}

void CGControlPanel::showBackCards(std::span<const CardByte> cards) {
    if (auto* bar = view()) bar->showBackCards(cards);
}

void CGControlPanel::setTrusteeEnable(bool on) {
    if (auto* bar = view()) bar->setTrusteeEnable(on);
}

void CGControlPanel::setChatEnable(bool on) {
    if (auto* bar = view()) bar->setChatEnable(on);
}

void CGControlPanel::updatePhonePower(int percent) {
    if (auto* bar = view()) bar->infoPanel()->updateBattery(percent);
}

void CGControlPanel::updatePhoneSignal(int level) {
    if (auto* bar = view()) bar->infoPanel()->updateSignal(level);
}

void CGControlPanel::addNews(std::string_view text) {
    if (auto* bar = view()) bar->addNews(text);
}

void CGControlPanel::setMultiple(std::string_view text) {
    if (auto* bar = view()) bar->backCards()->setMultiple(text);
}

} // namespace LANDLORD
