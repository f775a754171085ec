/*
 * Draws the ox table and turns touches into requests to the engine, which holds the round's state
 * and reaches this screen through a handle. A touched chip sets the amount the areas bet with, and
 * a touched area comes back through onPlaceJettonResult() to the engine's placeBet(). Other
 * players' bets are queued and drawn by the frame tick. Cards run through m_show, which ends in
 * roundComplete(); until the result appears the boxes show held figures. Pieces whose pictures or
 * layouts fail to load leave null pointers, which is why they are tested before use.
 */
#include "Classes/Games/OxTable/GameClientView.h"

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/OxTable/ApplyBankerLayer.h"
#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/TableBoxes.h"
#include "Classes/Games/OxTable/TableLayout.h"
#include "Classes/Games/OxTable/TablePanels.h"
#include "Classes/Kit/MClock.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

constexpr float kMaskSeconds = 0.4f;
constexpr float kShopMaskSeconds = 1;
// Time to see the last hand and the flashing areas before the result covers them; a show without
// animation skips it.
constexpr float kResultDelay = 2;
// The clock values 5 down to 1 each sound a warning.
constexpr std::uint32_t kWarningFrom = 5;
/// A chip is taken while the betting clock shows at least this: a later one would reach the server too late.
constexpr std::uint32_t kLastBetSeconds = 2;
/// The clock's digits are drawn for the larger faces of other tables.
constexpr float kClockDigitScale = 0.6f;
constexpr float kPhaseGap = 30;

/// The chips on the table, in one texture.
const char* const kChipAtlas = "oxtable_chips.plist";
const char* const kOverCap = "超出下注上限！无法下注!";
const char* const kTooPoor = "抱歉！你当前的金币不够上庄条件！";

void clickSound() {
    CGAudioHelper::getInstance()->playVoice("Sound/button.mp3");
}

// What the engine owns and calls in place of the screen. It forwards the calls that are special to
// this table; the rest of the interface comes from the base.
class ViewHandle final : public BANKER::ViewHandle<IGameClientView, CGameClientView> {
public:
    using BANKER::ViewHandle<IGameClientView, CGameClientView>::ViewHandle;

    void refreshBankerButton() override { m_view->refreshBankerButton(); }
    void refreshPlayer() override { m_view->refreshPlayer(); }
    void refreshChips() override { m_view->refreshChips(); }
    void closeBetting() override { m_view->closeBetting(); }
    void selectFirstChip() override { m_view->selectFirstChip(); }
    void dealCards(const TableCards& cards, std::uint8_t first) override { m_view->dealCards(cards, first); }
    void showCardsOpen(const TableCards& cards) override { m_view->showCardsOpen(cards); }
    void setGameEndScore(Score player, Score banker) override { m_view->setGameEndScore(player, banker); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

CGameClientView::CGameClientView() : TableScreen(shellOptions("确定退出房间?", {kChipAtlas})) {}

CGameClientView::~CGameClientView() = default;

void CGameClientView::init() {
    // The frame tick is scheduled last, so drawGameView() finds the nodes already built.
    initFrame();
    loadGameView();
    schedule("ox.frame", engine::Timing::everyFrame(), [this](float) { drawGameView(); });
}

void CGameClientView::startMusic() {
    CGAudioHelper::getInstance()->playMusic("Sound/BACK_GROUND_BT.mp3", true);
}

// Builds the nodes once. The members keep plain pointers to nodes held by the tree through
// addChild(), and a member is set only if its node could be created.
void CGameClientView::loadGameView() {
    if (auto background = engine::Sprite::create("ox_table_bg.jpg")) {
        background->setPosition({kDesign.width / 2, kDesign.height / 2});
        addChild(background, -10);
    }
    for (std::size_t index = 0; index < kAreaCount; ++index) {
        // Pictures and names count from 1 while m_areas and the tags count from 0: index 0 shows
        // JETTON_AREA_1 and carries kTagFirstArea.
        auto area = CLayerJettonArea::create(fmt::format("JETTON_AREA_{}.png", index + 1),
                                             kTagFirstArea + static_cast<int>(index));
        if (!area) continue;
        area->setName(fmt::format("JETTON_AREA_{}", index + 1));
        const engine::Vec2 at = layout::areaAt(index + 1);
        area->setLayerPos(at.x, at.y);
        area->setPlaceJettonSink(this);
        area->seed(static_cast<std::uint32_t>(index + 1));
        m_areas[index] = area.get();
        addChild(area, 1);
    }
    for (std::size_t index = 0; index < kHands; ++index) {
        auto hand = DaZezireCardCCardControl::create(layout::kCardScale);
        if (!hand) continue;
        hand->initAnimateParam(layout::handStarts(index), layout::handRests(index));
        hand->setName(fmt::format("hand{}", index));
        m_hands[index] = hand.get();
        addChild(hand, 2);
    }
    // If the last hand is missing nothing is attached, and deal() and showOpen() then return at
    // once, so roundComplete() is not reached.
    if (m_hands.back())
        m_show.attach(
            m_hands, [this](std::string_view sound) { playSound(sound); },
            [this](bool animated) { roundComplete(animated); });
    if (auto marker = engine::Sprite::create("potentiometerTrack_new.png")) {
        marker->setVisible(false);
        m_marker = marker.get();
        addChild(marker, 3);
    }
    if (auto bottom = engine::ui::loadLayout("dazezire_bottomLayer.csb")) {
        m_bottom = bottom.get();
        addChild(bottom, 4);
        // Returns null for a name the layout lacks; the banker button and the chips store that
        // null and are tested where they are used. menuCallBack() tells the buttons apart by tag,
        // not by name.
        const auto connect = [this](std::string_view name) {
            auto* button = m_bottom->getChildByName<engine::ui::Button>(name);
            if (button)
                button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                    menuCallBack(sender, type);
                });
            return button;
        };
        for (const auto* name : {"btnBack", "btnHistory", "btnStore", "btnBeilv", "btnRule"})
            connect(name);
        m_bankerBtn = connect("btnApply");
        // btn1 is chip 0, so a chip's index here is also its index in g_lJettons.
        for (std::size_t index = 0; index < m_chips.size(); ++index)
            m_chips[index] = connect(fmt::format("btn{}", index + 1));
        if (auto* store = m_bottom->getChildByName("btnStore")) store->setVisible(false);
    }
    if (auto clock = MClock::create("dazezire_rule_aux_clock.png", "dazezire_rule_aux_clock_shake.png",
                                    "rule_aux_clock_num.png")) {
        clock->setPosition(layout::kClock);
        clock->setScale(layout::kClockScale);
        clock->digits()->setScale(kClockDigitScale);
        clock->setName("phaseClock");
        m_clock = clock.get();
        addChild(clock, 3);
    }
    auto phase = engine::ui::Text::create("未知时间", "body", 30);
    phase->setName("phaseLabel");
    phase->enableOutline({8, 24, 14}, 2);
    // Under the clock's face, until the first phase puts it in its place.
    const float faceHalf = m_clock && m_clock->face() ? m_clock->face()->getContentSize().height / 2 : 0;
    phase->setPosition({layout::kClock.x, layout::kClock.y - faceHalf * layout::kClockScale - kPhaseGap});
    m_phaseLabel = phase.get();
    addChild(phase, 3);
    if (auto result = GameResultLayer::create()) {
        m_result = result.get();
        addChild(result, 10);
    }
    if (auto rules = engine::ui::loadLayout("DaZezireRuleLayer.csb")) {
        m_rules = rules.get();
        m_beilvPanel = rules->getChildByName("Panel_Beilv");
        m_rulePanel = rules->getChildByName("Panel_Rule");
        for (const auto* name : {"Button_beilvClose", "Button_ruleClose"})
            if (auto* button = rules->getChildByName<engine::ui::Button>(name))
                button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                    menuCallBack(sender, type);
                });
        addChild(rules, 20);
    }
    // Chips stay off until a betting phase switches them on through updateJettonBtn().
    setChipsEnabled(false);
    // Works without an engine too: takeFigures() then returns the figures it last kept.
    drawBankerInfo();
    // The back key asks before the table is left.
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) m_shell.askToLeave();
    };
    engine::eventDispatcher().addListener(keys, this);
}

// One handler for all buttons of the bottom bar and the rule panels. It acts on the release of a
// touch, and a tag it does not know does nothing beyond the mask and the click.
void CGameClientView::menuCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr || m_engine == nullptr) return;
    CGMaskHelper::getInstance()->show(kMaskSeconds);
    clickSound();
    const int tag = sender->getTag();
    switch (tag) {
    case kTagBack: openBackMenu(); return;
    case kTagHistory: openHistory(); return;
    case kTagStore:
        CGMaskHelper::getInstance()->show(kShopMaskSeconds);
        CGShopPage::getInstance()->show(false);
        return;
    // The banker button carries the request it currently stands for as its tag, yet a touch merely
    // opens the queue. The request itself is sent from the popup, through
    // requestBankerMenuCallback().
    case kRequestApply:
    case kRequestCancel:
    case kRequestGrab: openBankerQueue(); return;
    case kTagBeilv:
        if (m_beilvPanel) m_beilvPanel->setVisible(true);
        return;
    case kTagRule:
        if (m_rulePanel) m_rulePanel->setVisible(true);
        return;
    case kTagBeilvClose:
        if (m_beilvPanel) m_beilvPanel->setVisible(false);
        return;
    case kTagRuleClose:
        if (m_rulePanel) m_rulePanel->setVisible(false);
        return;
    default:
        // Chip tags run on from kTagFirstChip, one per entry of m_chips, so a range test takes the
        // place of a case for each.
        if (tag >= kTagFirstChip && tag < kTagFirstChip + static_cast<int>(m_chips.size())) OnTouchJettonBtn(tag);
        return;
    }
}

// Closing notices and notices without a dialog do not reach the engine, which in turn ignores the
// rest while the player's gold still meets the apply condition.
void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    TableScreen::OnNotifyMsg(type, text);
    // A notice in a dialog may be the server's refusal of the banker seat.
    if ((type & m_shell.options().closingNoticeBit) == 0 && (type & kDialogNoticeBit) != 0 && m_engine)
        m_engine->onBankerNotice();
}

void CGameClientView::CloseGameViewWnd() {
    m_queuedBets.clear();
    m_shell.close(this);
}

// --- chips and bets ---

void CGameClientView::setChipsEnabled(bool enabled) {
    for (auto* chip : m_chips)
        if (chip) enableButton(*chip, enabled);
}

void CGameClientView::hideMarker() {
    if (!m_marker) return;
    m_marker->stopAllActions();
    m_marker->setVisible(false);
}

// Clocks are kept by view chair, so the own chair is converted first. Without an engine the result
// is 0, which also counts as too late for a bet.
std::uint32_t CGameClientView::ownClock() const {
    if (m_engine == nullptr) return 0;
    return GetUserClock(m_engine->SwitchViewChairID(m_engine->GetMeChairID()));
}

// Remembers the chip and moves the marker onto its button. With placing false the areas are not
// given the new amount.
void CGameClientView::selectChip(std::size_t index, bool placing) {
    m_selectedChip = g_lJettons[index];
    if (m_marker && m_chips[index]) {
        m_marker->setVisible(true);
        // Chip and marker have different parents, so the position goes through world coordinates.
        m_marker->setPosition(convertToNodeSpace(m_chips[index]->convertToWorldSpaceAR({0, 0})));
    }
    if (!placing) return;
    for (auto* area : m_areas)
        if (area) area->setPlaceJetton(m_selectedChip);
}

void CGameClientView::OnTouchJettonBtn(int tag) {
    if (m_engine == nullptr || m_engine->flags().banker || m_status != GS_PLACE_JETTON) return;
    const auto index = static_cast<std::size_t>(tag - kTagFirstChip);
    // A tag below the first chip would wrap to a huge index, which this test also turns away.
    if (index >= g_lJettons.size()) return;
    // In the last second the marker still follows the touch, but the areas are not given the chip
    // any more.
    selectChip(index, ownClock() >= kLastBetSeconds);
}

// The update afterwards corrects a first chip that does not fit the room: it is replaced by one
// that does, or the choice is dropped.
void CGameClientView::selectFirstChip() {
    OnTouchJettonBtn(kTagFirstChip);
    updateJettonBtn();
}

void CGameClientView::closeBetting() {
    setChipsEnabled(false);
    hideMarker();
}

// Decides which chips may be used and keeps the selected one among them. If the chips were 100,
// 1000 and 10000, with 10000 selected and room for 5000, the first two stay enabled and the choice
// falls to 1000; with room for 50 nothing is left selected. It has to run after any change of the
// bets, the banker or the phase.
void CGameClientView::updateJettonBtn() {
    if (m_engine == nullptr) return;
    if (m_engine->flags().banker || !m_engine->bettingOpen()) {
        setChipsEnabled(false);
        if (m_engine->flags().banker) hideMarker();
        return;
    }
    const Score room = m_engine->chipRoom();
    const Score maximum = m_engine->bets().ownMaximum();
    engine::log::debug("current : {}, max : {}", m_selectedChip, room);
    // The last chip that fits wins, so this relies on g_lJettons being in rising order.
    std::optional<std::size_t> largest;
    bool selectedFits = false;
    for (std::size_t index = 0; index < g_lJettons.size(); ++index) {
        const bool enabled = g_lJettons[index] <= room && g_lJettons[index] <= maximum;
        if (m_chips[index]) enableButton(*m_chips[index], enabled);
        if (enabled) largest = index;
        if (enabled && g_lJettons[index] == m_selectedChip) selectedFits = true;
    }
    // A selection of 0 means that none was made, and none is forced on the player.
    if (m_selectedChip != 0 && !selectedFits) {
        if (largest) {
            selectChip(*largest);
        } else {
            hideMarker();
            m_selectedChip = 0;
        }
    }
    // Runs even when the selection is unchanged or 0, so the areas and onPlaceJettonResult() work
    // with the same amount.
    for (auto* area : m_areas)
        if (area) area->setPlaceJetton(m_selectedChip);
}

// True while something lies over the table, so that a touch meant for it cannot place a bet
// underneath.
bool CGameClientView::covered() const {
    if (getChildByTag(kTagApplyPopup) || getChildByTag(kTagHistoryPopup) || getChildByTag(kTagBackMenu)) return true;
    if (m_result && m_result->shown()) return true;
    if ((m_beilvPanel && m_beilvPanel->isVisible()) || (m_rulePanel && m_rulePanel->isVisible())) return true;
    // Dialogs hang on the running scene and not on this screen, so they are looked up there.
    const engine::Scene* scene = engine::director().runningScene();
    return scene && scene->getChildByTag(services::kDialogTag);
}

// Called by an area when it is touched; the return value tells it whether the bet went out. Phase,
// seat and clock are tested here, the amount in the engine, and only an amount that does not fit
// gets a message.
bool CGameClientView::onPlaceJettonResult(CLayerJettonArea* area) {
    if (m_engine == nullptr || area == nullptr || covered()) return false;
    if (m_status != GS_PLACE_JETTON || m_engine->flags().banker || !m_engine->playing()) return false;
    if (ownClock() < kLastBetSeconds) return false;
    switch (m_engine->placeBet(area->area(), m_selectedChip)) {
    case BetResult::Sent:
        m_betSent = true;
        updateJettonBtn();
        return true;
    case BetResult::OverCap:
        m_betSent = false;
        ShowTextUntil::getInstance()->showText(kOverCap, 35);
        return false;
    case BetResult::Closed: return false;
    }
    return false;
}

// Null for a number outside the areas as well as for an area that could not be created.
CLayerJettonArea* CGameClientView::area(std::uint8_t number) const {
    return inRange(number, kFirstArea, kLastArea) ? m_areas[number - kFirstArea] : nullptr;
}

void CGameClientView::placeUserJetton(std::uint8_t area, Score score) {
    // Bets for an area that does not exist are dropped here, which lets placeJetton() use its
    // target without a test.
    if (this->area(area)) m_queuedBets.push(area, score);
}

// Reads both sums from the engine's bet book, so the engine has to book a bet before it calls
// this.
void CGameClientView::showAreaTotals(std::uint8_t number) {
    CLayerJettonArea* target = area(number);
    if (target == nullptr || m_engine == nullptr) return;
    target->setAllScore(m_engine->bets().all(number - kFirstArea));
    target->setMyScore(m_engine->bets().own(number - kFirstArea));
}

void CGameClientView::removeOwnChip(std::uint8_t number, Score score) {
    if (CLayerJettonArea* target = area(number)) target->removeOwnJetton(score);
}

// Draws up to the given number of queued bets, oldest call first in the loop's order; the limit
// keeps a rush of bets from landing in a single frame.
void CGameClientView::placeJetton(std::size_t most) {
    const auto bets = m_queuedBets.take(most);
    // Others' chips sound once a frame, however many land in it.
    if (!bets.empty()) playSound("Sound/PlaseBet_BT.mp3");
    for (const BANKER::BetQueue::Bet& bet : bets) {
        CLayerJettonArea* target = area(bet.area);
        // Yields indexes into g_lJettons, so one bet can put down several chips.
        for (const std::size_t chip : BANKER::splitChips(bet.score, g_lJettons))
            target->addJetton(g_lJettons[chip]);
    }
}

// Runs every frame. At 7 the clock is drawn and no warning follows; at 5 it is drawn, the sound
// plays and m_warned becomes 5, so the following frames return early until the clock shows 4. At 0
// the clock and its label disappear until a new phase or a new count shows them.
void CGameClientView::drawGameView() {
    if (m_engine == nullptr || isClosing()) return;
    const std::uint32_t seconds = ownClock();
    if (m_status == GS_PLACE_JETTON)
        placeJetton(kDrawnPerFrame);
    else
        m_queuedBets.clear();
    if (seconds == m_warned || m_clock == nullptr) return;
    if (seconds == 0) {
        m_clock->setVisible(false);
        m_phaseLabel->setVisible(false);
        return;
    }
    m_clock->setVisible(true);
    m_phaseLabel->setVisible(true);
    // Only the last seconds are remembered as warned, each with its sound once.
    if (seconds != m_drawn) m_clock->drawClock(static_cast<int>(seconds));
    m_drawn = seconds;
    if (seconds > kWarningFrom) return;
    m_warned = seconds;
    CGAudioHelper::getInstance()->playVoice("Sound/TIME_WARIMG_BT.mp3");
}

// --- phases ---

void CGameClientView::resetTable() {
    // Also cancels the delayed step from roundComplete(), so that an old result cannot appear over
    // the new round.
    stopAllActions();
    if (m_result) m_result->hide();
    m_show.reset();
    for (auto* area : m_areas) {
        if (!area) continue;
        area->clearJetton();
        area->setAllScore(0);
        area->setMyScore(0);
    }
    m_queuedBets.clear();
}

// Switches the screen to a phase the engine has already entered: updateJettonBtn() asks the
// engine, not m_status, whether betting is open. The end phase returns before resetTable(), so the
// chips and totals stay while the cards are shown. Other phases start from an empty table, so
// whatever belongs to the new phase must be drawn after this call.
void CGameClientView::setGameStatus(std::uint8_t status) {
    // Bets that came in since the last frame still lie under the result.
    if (status == GS_GAME_END && m_status == GS_PLACE_JETTON) placeJetton(m_queuedBets.size());
    m_status = status;
    if (m_clock) {
        m_clock->setPosition(layout::kClock);
        m_phaseLabel->setPosition(layout::kPhaseLabel);
        m_clock->setVisible(true);
        m_phaseLabel->setVisible(true);
    }
    const bool betting = status == GS_PLACE_JETTON;
    for (auto* area : m_areas)
        if (area) area->setTouchable(betting);
    // Any other phase shows the table's figures as they come.
    m_figuresHeld = status == GS_GAME_END;
    if (status == GS_GAME_END) {
        m_betSent = false;
        m_phaseLabel->setString("开牌时间");
        setChipsEnabled(false);
        hideMarker();
        return;
    }
    if (betting) {
        m_phaseLabel->setString("下注时间");
    } else {
        // A betting phase does not clear the choice itself; updateJettonBtn() then fits what is
        // still selected to the new room.
        m_selectedChip = 0;
        m_phaseLabel->setString("空闲时间");
        setChipsEnabled(false);
        hideMarker();
    }
    resetTable();
    if (betting) updateJettonBtn();
}

// --- cards ---

void CGameClientView::dealCards(const TableCards& cards, std::uint8_t firstHand) {
    m_show.deal(cards, firstHand);
}

void CGameClientView::showCardsOpen(const TableCards& cards) {
    m_show.showOpen(cards);
}

// Runs once the cards are open. It flashes the areas, lets the engine book the round, and then
// shows the result, after a pause if the cards were animated and at once if not.
void CGameClientView::roundComplete(bool animated) {
    const RoundFlags won = m_engine->deduceWinners();
    // For the flags 1, 0, 0, 1 this is 2.
    const int notWon = static_cast<int>(std::ranges::count(won, 0));
    for (std::size_t index = 0; index < kAreaCount; ++index)
        if (m_areas[index]) m_areas[index]->splashFlag(won[index] != 0, notWon);
    // The engine updates gold and history here while the figures are still held, so the boxes do
    // not give the result away before the result layer appears.
    m_engine->onShowComplete();
    const auto finish = [this] {
        // Released before the two draws, which would otherwise repeat the old figures.
        m_figuresHeld = false;
        drawPlayerInfo();
        drawBankerInfo();
        if (m_result) m_result->show();
        const Score score = m_engine->endOwnScore();
        playSound(score > 0 ? "Sound/END_WIN_BT.mp3" : score < 0 ? "Sound/END_LOST_BT.mp3" : "Sound/END_DRAW_BT.mp3");
    };
    if (!animated) return finish();
    runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay), engine::CallFunc::create(finish)));
}

void CGameClientView::setGameEndScore(Score player, Score banker) {
    // The own stake is read now, while the bet book still holds the round; the next phase clears
    // it.
    if (m_result && m_engine) m_result->setScores(m_engine->bets().ownSum(), player, banker);
}

void CGameClientView::refreshHistory() {
    // A closed popup needs no update, as openHistory() fills it with the current history.
    if (auto* popup = getChildByTag<HistoryLayer>(kTagHistoryPopup)) popup->updateWinFlags(m_engine->history().shown());
}

// --- the boxes and the banker seat ---

std::pair<std::string, Score> CGameClientView::userOf(ChairId chair) const {
    // An empty name and a score of 0 stand for a missing engine.
    return m_engine ? tableUser(*m_engine, chair) : std::pair<std::string, Score>{};
}

// Supplies both boxes. Normally it copies the live figures; while they are held it returns the
// earlier copy, so a banker who rises from 5000 to 5500 still shows 5000. If the seat changes
// meanwhile, the banker's three fields are renewed and the player's part stays held.
const BoxFigures& CGameClientView::takeFigures() {
    if (m_engine == nullptr) return m_figures;
    const BoxFigures live = boxFigures(*m_engine);
    if (!m_figuresHeld) {
        m_figures = live;
    } else if (live.bankerChair != m_figures.bankerChair) {
        // Another banker has nothing of this round to give away.
        m_figures.bankerChair = live.bankerChair;
        m_figures.bankerScore = live.bankerScore;
        m_figures.bankerWinnings = live.bankerWinnings;
    }
    return m_figures;
}

void CGameClientView::drawPlayerInfo() {
    if (m_bottom == nullptr || m_engine == nullptr) return;
    // The qualified name picks the free function; a plain call would find this member instead.
    if (auto* panel = m_bottom->getChildByName("playerPanel"))
        DAZEZIRE::drawPlayerInfo(*m_engine, *panel, takeFigures());
}

void CGameClientView::drawBankerInfo() {
    // Unlike the player's box, this one is drawn without an engine too, and the pointer passed on
    // may be null.
    if (m_bottom == nullptr) return;
    if (auto* box = m_bottom->getChildByName("dazezire_banker"))
        DAZEZIRE::drawBankerInfo(m_engine, *box, takeFigures());
}

// An open queue popup is updated along with the box and the button, so the three agree after a
// change of banker or queue.
void CGameClientView::refreshBanker() {
    drawBankerInfo();
    updateBankerButton();
    if (auto* popup = getChildByTag<ApplyBankerLayer>(kTagApplyPopup)) popup->updateAllListView();
}

void CGameClientView::updateBankerButton() {
    if (m_engine == nullptr) return;
    // The next state depends on the one shown now as well as on flags, banker and phase, so the
    // result is kept for the next call.
    m_bankerButton = nextBankerButton(m_bankerButton, m_engine->flags(), m_engine->banker().chair, m_status);
    if (m_bankerBtn) {
        m_bankerBtn->loadTextureNormal(m_bankerButton.picture);
        // The picture and the tag change together, so the request behind the button matches what
        // it shows.
        m_bankerBtn->setTag(m_bankerButton.request);
    }
    // Sent even when the layout has no banker button.
    engine::notifications().post("updatebtn");
}

// Handles the queue popup's buttons, whose tags are the request numbers 4 to 6. A false answer
// means too little gold for an application or a grab, and that is the one case with a dialog.
void CGameClientView::requestBankerMenuCallback(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr || m_engine == nullptr) return;
    CGMaskHelper::getInstance()->show(kMaskSeconds);
    clickSound();
    if (!m_engine->requestBanker(sender->getTag())) CDialogHelper::getInstance()->show(kTooPoor, {});
    updateBankerButton();
}

void CGameClientView::openBankerQueue() {
    // The tag keeps a second popup from opening, and refreshBanker() and covered() find the open
    // one by it.
    if (getChildByTag(kTagApplyPopup)) return;
    auto popup = ApplyBankerLayer::create(*this);
    if (!popup) return;
    popup->setTag(kTagApplyPopup);
    popup->setName("ApplyBankerLayer");
    popup->setCallBack([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        requestBankerMenuCallback(sender, type);
    });
    addChild(popup, 30);
    popup->updateBtnState();
}

void CGameClientView::openHistory() {
    if (getChildByTag(kTagHistoryPopup)) return;
    auto popup = HistoryLayer::create();
    if (!popup) return;
    popup->setTag(kTagHistoryPopup);
    popup->setName("HistoryLayer");
    // Filled on opening; from then on refreshHistory() keeps it up to date.
    popup->updateWinFlags(m_engine->history().shown());
    addChild(popup, 30);
}

void CGameClientView::openBackMenu() {
    if (getChildByTag(kTagBackMenu)) return;
    // Leaving from this menu calls leave() directly, whereas the back key goes through
    // askToLeave() first.
    auto menu = DaZezireBackMenuLayer::create(*this, [this] { m_shell.leave(); });
    if (!menu) return;
    menu->setTag(kTagBackMenu);
    menu->setName("BackMenuLayer");
    addChild(menu, 30);
}

} // namespace DAZEZIRE
