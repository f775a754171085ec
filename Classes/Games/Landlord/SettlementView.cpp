/*
 * Shows the result of a game in a modal window: a row for each player, the base score and
 * multiple, the own total, and buttons to close, change desk or continue. present creates the
 * window, hides it for a few seconds and then lets it grow into view. init builds the content from
 * m_info. A press on one of the three buttons ends in leave, which removes the window and posts
 * the matching event. While the window is in the scene and visible, its touch listener keeps
 * touches from reaching what lies beneath.
 */
#include "Classes/Games/Landlord/SettlementView.h"

#include "Classes/Games/Landlord/EffectAnim.h"
#include "Classes/Games/Landlord/ViewEvents.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"

#include <fmt/format.h>

namespace LANDLORD {

namespace {

constexpr engine::Color kInk{6, 52, 70, 255};
constexpr engine::Color kHeader{250, 230, 170, 255};
constexpr engine::Color kWinScore{255, 214, 90, 255};
constexpr engine::Color kLoseScore{170, 215, 255, 255};

} // namespace

std::string settlementFigure(bool lord, bool win, std::uint8_t gender) {
    // The name is put together from three parts: a male lord who won gives
    // "ddz_rule_aux_man_lord_win.png". A gender other than 1 uses the "women" pictures, so those
    // must exist for both roles and both results.
    return fmt::format("ddz_rule_aux_{}_{}_{}.png", gender == 1 ? "man" : "women", lord ? "lord" : "farmer",
                       win ? "win" : "fail");
}

std::string settlementScore(double score) {
    // The sign is written for gains as well: 12.5 becomes "+12.50", -3 becomes "-3.00" and 0
    // becomes "+0.00".
    return fmt::format("{:+.2f}", score);
}

void CGSettlementView::present(engine::Node* parent, const SettlementInfo& info, int tag) {
    if (!parent) return;
    auto window = create(info);
    window->setWindowPosition({400, 215});
    window->setScale(0.05f);
    // Hidden for the first 3.5 seconds. The touch listener checks visibility, so the table can
    // still be used during that time.
    window->setVisible(false);
    window->runAction(engine::Sequence::create(engine::DelayTime::create(3.5f), engine::Show::create(),
                                               engine::ScaleTo::create(0.1f, 1.0f)));
    parent->addChild(window, 200, tag);
}

engine::Ref<CGSettlementView> CGSettlementView::create(const SettlementInfo& info) {
    auto view = engine::make<CGSettlementView>(info);
    view->init();
    return view;
}

void CGSettlementView::init() {
    setCascadeOpacityEnabled(true);
    auto mask = createMaskLayer();
    // Children are placed relative to the window's centre, so the mask is shifted back to cover
    // the screen; setWindowPosition corrects this for the actual position.
    mask->setPosition(-400, -240);
    m_mask = mask;
    addChild(mask, -1);
    auto back = engine::Scale9Sprite::create("ddz_settle_back9.png");
    back->setAnchorPoint({0.5f, 0.5f});
    back->setContentSize({670, 410});
    addChild(back);
    auto left = engine::Scale9Sprite::create("ddz_settle_left_back9.png");
    left->setAnchorPoint({0.5f, 0.5f});
    left->setContentSize({170, 220});
    left->setPosition(-228, 8);
    addChild(left);
    auto right = engine::Scale9Sprite::create("ddz_settle_right_back9.png");
    right->setAnchorPoint({0.5f, 0.5f});
    right->setContentSize({450, 220});
    right->setPosition(88, 8);
    right->setName("scoreTable");
    addChild(right);

    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 5);
    // Takes the handler as a member pointer, so that the buttons share one piece of code. It
    // returns null when no item could be made, which is why the callers that add a caption test
    // the result.
    const auto button = [&](const char* picture, const char* name, engine::Vec2 at, auto press) {
        auto item = createMenuItemSpriteWithNormalFile(
            picture, [this, press](engine::MenuItem*) { (this->*press)(); }, at);
        if (!item) return item;
        item->setName(name);
        menu->addChild(item);
        return item;
    };
    button("ddz_settle_close.png", "close", {316, 186}, &CGSettlementView::menuClose);
    if (auto change =
            button("ddz_common_btn_blue.png", "changeDesk", {-270, -168}, &CGSettlementView::menuChangeDesk)) {
        const engine::Size size = change->getContentSize();
        change->addChild(createLabelTTF("换 桌", {size.width / 2, size.height / 2}, 18, kInk));
    }
    // The word in the middle of the 132 x 44 button, whatever margin its picture has.
    if (auto next = button("ddz_settle_continue.png", "continue", {250, -164}, &CGSettlementView::menuContinue)) {
        const engine::Size size = next->getContentSize();
        next->addChild(createLabelTTF("下一局", {size.width / 2, size.height / 2}, 15, kInk));
    }

    addChild(createSprite(m_info.win ? "ddz_settle_win.png" : "ddz_settle_fail.png", {0, 175}));
    addChild(createLabelTTF("昵  称", {-50, 100}, 19, kHeader));
    addChild(createLabelTTF("积  分", {200, 100}, 19, kHeader));
    addChild(createSprite("ddz_settle_line.png", {88, 88}));
    addChild(createLabelTTF("底 分", {-268, -50}, 19, {80, 30}, engine::HAlign::Centre, kHeader));
    addChild(createLabelTTF(std::to_string(m_info.baseScore), {-188, -50}, 19, {80, 30}, engine::HAlign::Centre,
                            engine::kWhite));
    addChild(createLabelTTF("倍 数", {-268, -80}, 19, {80, 30}, engine::HAlign::Centre, kHeader));
    addChild(createLabelTTF(std::to_string(m_info.multiple), {-188, -80}, 19, {80, 30}, engine::HAlign::Centre,
                            engine::kWhite));
    if (m_info.spring) {
        auto spring = CGEffectAnim::createAnimEffectplayer();
        addChild(spring, 20);
        spring->playChunTianEffectAnim();
    }
    // Three rows stand at 75, 29 and -17, in the order of m_info.rows.
    float y = 75;
    for (const SettlementRow& row : m_info.rows) {
        addRow(row, y);
        y -= 46;
    }
    addChild(createLabelTTF("我的总积分：", {-50, -80}, 19, kHeader));
    auto total = createLabelTTF(fmt::format("{:.2f}", double(m_info.ownNewScore)), {155, -78}, 26, {300, 36},
                                engine::HAlign::Centre, kWinScore);
    total->setName("total");
    m_total = total;
    addChild(total);
}

void CGSettlementView::addRow(const SettlementRow& row, float y) {
    if (row.lord) {
        if (auto sign = createSprite(row.gender == 1 ? "ddz_settle_lord_man.png" : "ddz_settle_lord_madam.png",
                                     {-120, y - 10})) {
            sign->setName("lordSign");
            addChild(sign);
        }
    }
    // The player's own row is set larger and in a warmer colour to stand out among the others.
    const float size = row.own ? 26 : 22;
    const engine::Color colour = row.own ? engine::Color{255, 240, 200, 255} : engine::kWhite;
    addChild(createLabelTTF(row.label, {-5, y}, size, {200, 30}, engine::HAlign::Centre, colour));
    auto score = createLabelTTF(settlementScore(row.score), {200, y}, size, {200, 30}, engine::HAlign::Centre,
                                row.score < 0 ? kLoseScore : kWinScore);
    score->setName("score");
    addChild(score);
    if (row.own) {
        // Only the own row adds the large figure on the left panel. m_info.win chooses its result,
        // not the sign of the row's score.
        auto figure = createSprite(settlementFigure(row.lord, m_info.win, row.gender), {-228, 48});
        if (figure) {
            figure->setName("figure");
            addChild(figure, 3);
        }
    }
}

void CGSettlementView::cbTick() {
    // Counts 20, 19 and so on down to 0, then starts again at 20. It goes on counting when
    // trusteeWasOn is set, but no text is shown then.
    m_countdown = m_countdown <= 0 ? 20 : m_countdown - 1;
    if (m_info.trusteeWasOn) return;
    // The label is made at the first tick that needs it and reused afterwards.
    if (!m_countdownLabel) {
        auto label = createLabelTTF("", {250, -130}, 15, engine::kWhite);
        m_countdownLabel = label;
        addChild(label, 5);
    }
    m_countdownLabel->setString(fmt::format("({}秒后)下一局", m_countdown));
}

void CGSettlementView::setMyLD(int total) {
    // Takes the new total, not an amount to add, and writes it without decimals.
    if (m_total) m_total->setString(std::to_string(total));
}

void CGSettlementView::setWindowPosition(engine::Vec2 point) {
    setPosition(point);
    // The mask is a child and moves along with the window, so it needs the opposite offset to stay
    // at the parent's origin: for a window at (400, 215) it lies at (-400, -215).
    if (m_mask) m_mask->setPosition(-point.x, -point.y);
}

void CGSettlementView::onEnter() {
    engine::Layer::onEnter();
    auto listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Claims a touch only while the window and its parents are visible; a claimed touch is
    // swallowed and goes no further.
    listener->onTouchBegan = [this](const engine::Touch&) { return isVisibleInTree(); };
    engine::eventDispatcher().addListener(listener, this);
}

void CGSettlementView::onExit() {
    // The listener's callback holds a plain pointer to this window, so it must be removed when the
    // window leaves the scene.
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void CGSettlementView::leave(int code) {
    // The window goes before the view acts on the press, so that a reset table starts without it.
    engine::Ref<CGSettlementView> keep(this);
    removeFromParent();
    postSwitchEvent(SwitchEvent(code));
}

void CGSettlementView::menuClose() {
    leave(int(SwitchEvent::SettlementClose));
}
void CGSettlementView::menuChangeDesk() {
    leave(int(SwitchEvent::ChangeDesk));
}
void CGSettlementView::menuContinue() {
    leave(int(SwitchEvent::Continue));
}

} // namespace LANDLORD
