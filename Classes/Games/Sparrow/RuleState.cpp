/*
 * Builds a standalone mahjong scene and runs its controls. The scene is made on first request and
 * holds one layer, which passes touches to its tile manager. initGame hangs the buttons, menus and
 * labels on a layer and keeps plain pointers to them, as the layer owns its children. Later calls
 * move tiles through that same layer and note in the card status whether the own player must
 * discard. Until a layer is set, the calls that need one return early.
 */
#include "Classes/Games/Sparrow/RuleState.h"

#include "Classes/Games/Sparrow/IGameClientView.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace XZDDSPARROW {
namespace {

constexpr int kBackgroundTag = 243;
constexpr const char* kFont = "DroidSansFallback";

engine::ui::Button* addButton(engine::Node* parent, const char* picture, engine::Vec2 at) {
    auto button = engine::ui::Button::create(picture);
    button->setName(picture);
    button->setPosition(at);
    parent->addChild(button);
    return button.get();
}

engine::ui::Text* addLabel(engine::Node* parent, std::string_view text, float size, engine::Color colour,
                           engine::Vec2 at) {
    auto label = engine::ui::Text::create(text, kFont, size);
    label->setTextColor(colour);
    label->setPosition(at);
    parent->addChild(label, 3);
    return label.get();
}

} // namespace

engine::Ref<MGameRender> MGameRender::create() {
    auto render = engine::make<MGameRender>();
    render->setContentSize({800, 480});
    return render;
}

// The callbacks capture this layer, so onExit has to take them out again; otherwise each re-entry
// would add another listener and one touch would be handled twice.
void MGameRender::onEnter() {
    engine::Layer::onEnter();
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) { return m_cards.cmTouchBegan(touch.location); };
    touches->onTouchEnded = [this](const engine::Touch& touch) { m_cards.cmTouchEnded(touch.location); };
    engine::eventDispatcher().addListener(touches, this);
}

void MGameRender::onExit() {
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

engine::Scene* MSceneManager::scene() {
    if (!m_scene) {
        m_scene = engine::Scene::create();
        auto render = MGameRender::create();
        m_render = render.get();
        m_scene->addChild(render, 2);
    }
    return m_scene.get();
}

MGameRender* MSceneManager::getGameRender() {
    // The scene and the layer pointer are set together, so a null pointer means that no scene
    // exists yet. The scene owns the layer; the pointer only borrows it.
    if (!m_render) scene();
    return m_render;
}

void MRuleAuxManager::initGame(MGameRender* render) {
    m_render = render;
    if (!render) return;
    if (auto background = engine::Sprite::create("background.png")) {
        background->setPosition({400, 240});
        background->setTag(kBackgroundTag);
        render->addChild(background, 1);
    }
    auto ready = engine::Node::create();
    m_readyMenu = ready.get();
    addButton(m_readyMenu, "btn_ready.png", {280, 240})->addClickEventListener([this](engine::ui::Widget*) {
        setReadyButtonEnable(false);
    });
    addButton(m_readyMenu, "btn_change_table.png", {520, 240})->addClickEventListener([this](engine::ui::Widget*) {
        changeTable();
    });
    render->addChild(ready, 5);
    // The exchange button of this scene does nothing.
    addButton(render, "huanpai_button.png", {130, 150});
    auto operate = engine::Node::create();
    m_operateMenu = operate.get();
    m_peng = addButton(m_operateMenu, "btn_peng.png", {91, 158});
    m_kong = addButton(m_operateMenu, "btn_gang.png", {252, 158});
    m_win = addButton(m_operateMenu, "btn_hu.png", {412, 158});
    auto* pass = addButton(m_operateMenu, "btn_pass.png", {574, 158});
    pass->addClickEventListener([this](engine::ui::Widget*) { setOperatePass(); });
    for (engine::ui::Button* button : {m_peng, m_kong, m_win})
        button->addClickEventListener([this](engine::ui::Widget*) {
            if (m_operateMenu) m_operateMenu->setVisible(false);
        });
    m_operateMenu->setVisible(false);
    render->addChild(operate, 5);
    // The label takes the task text as it stands now; a later setTask reaches the screen only when
    // taskAchievedAnim copies it.
    m_taskLabel = addLabel(render, m_task, 16, {42, 159, 78, 255}, {400, 300});
    addLabel(render, "本局输赢:", 15, {255, 255, 255, 255}, {660, 60});
    addLabel(render, "底分:", 15, {255, 255, 255, 255}, {660, 40});
    addLabel(render, "", 15, {255, 161, 0, 255}, {720, 60});
}

void MRuleAuxManager::setReadyButtonEnable(bool enabled) {
    if (m_readyMenu) m_readyMenu->setVisible(enabled);
}

void MRuleAuxManager::setOperateCtrl(int mask) {
    if (!m_operateMenu) return;
    m_operateMenu->setVisible(true);
    // Mask 0x28 enables kong (0x28 & 0x70 = 0x20) and peng but not win, and getOperateCtrl then
    // reports 1 | 2 = 3. The pass button is the same for any mask.
    m_kongBits = mask & 0x70;
    m_win->setEnabled((mask & 0x80) != 0);
    m_kong->setEnabled(m_kongBits != 0);
    m_peng->setEnabled((mask & 0x08) != 0);
}

int MRuleAuxManager::getOperateCtrl() const {
    if (!m_operateMenu) return 0;
    return (m_peng->isEnabled() ? kPengBit : 0) | (m_kong->isEnabled() ? kKongBit : 0) |
           (m_win->isEnabled() ? kWinBit : 0);
}

void MRuleAuxManager::setOperatePass() {
    if (m_operateMenu) m_operateMenu->setVisible(false);
    if (!m_render) return;
    MCardManager& cards = m_render->cards();
    // A hand that owes a discard holds 3n + 2 tiles, as each meld takes three away: 14, 11, 8.
    // With 13 tiles (13 % 3 = 1) the pass was on another's discard, so the own tiles are left as
    // they are.
    if (cards.ownTiles().size() % 3 != 2) return;
    cards.enableForDiscard();
    m_cardStatus = true;
}

void MRuleAuxManager::outCard(std::uint16_t seat, std::uint8_t tile) {
    if (!m_render) return;
    MCardManager& cards = m_render->cards();
    if (seat == kOwnSeat) {
        m_cardStatus = false;
        cards.outOwnCard(tile);
        return;
    }
    cards.addOutCard(seat, tile);
    cards.hideNewest(seat);
}

std::uint8_t MRuleAuxManager::cbOutCard() {
    if (!m_render) return 0;
    MCardManager& cards = m_render->cards();
    const std::uint8_t lacking = cards.getLackCard();
    const std::uint8_t tile = lacking != 0 ? lacking : cards.ownNewest();
    // When both lookups give 0, outCard is not called and the card status keeps its value, so the
    // 0 returned tells the caller that nothing was discarded.
    if (tile != 0) outCard(kOwnSeat, tile);
    return tile;
}

void MRuleAuxManager::getCard(std::uint16_t seat) {
    if (m_render && seat != kOwnSeat) m_render->cards().showNewest(seat, 0);
}

void MRuleAuxManager::taskAchievedAnim() {
    if (!m_render) return;
    m_render->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::CallFunc::create([this] {
                                                     // The text is read when the delay ends, not when the
                                                     // call is made: a setTask within the 2.5 s counts,
                                                     // and a cleanUI in between leaves an empty text that
                                                     // gives no match.
                                                     m_taskAchieved = m_task.find("已达成") != std::string::npos;
                                                     if (m_taskAchieved && m_taskLabel) {
                                                         m_taskLabel->setString(m_task);
                                                         m_taskLabel->setVisible(true);
                                                     }
                                                 })));
}

void MRuleAuxManager::changeTable() {
    m_chair = kNoChair;
    cleanUI();
}

void MRuleAuxManager::cleanUI() {
    setReadyButtonEnable(false);
    if (m_render) m_render->cards().resetCardManager();
    // The label is only hidden and keeps its old string; the text and the flag are cleared below,
    // so taskAchieved stays false until a later animation finds a match.
    if (m_taskLabel) m_taskLabel->setVisible(false);
    m_task.clear();
    m_taskAchieved = false;
}

} // namespace XZDDSPARROW
