/*
 * Draws the table from a loaded layout and turns touches into calls on the engine. loadGameView
 * looks the nodes up by name and keeps plain pointers, null where the layout lacks one, so most
 * methods test them first. A touch on an area goes through touchTable to the engine's placeBet,
 * which calls back to draw the chip, the totals and the caps. Chips of the player's own wait in
 * m_ownChips until confirmed, then join the others in m_tableChips. Two timers poll the clock and
 * blink the chip selection, and a third draws waiting robot bets.
 */
#include "Classes/Games/Baccarat/GameClientView.h"

#include "Classes/Games/Baccarat/ViewParts.h"

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/BankerTable/TableTexts.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace BACCARATNEW {

using namespace view_parts;

namespace {

/// The chips on the table and on the buttons, in one texture.
const char* const kChipAtlas = "baccarat_chips.plist";
/// The highlight sprites of areas 0-7, by the layout's names.
constexpr std::array<const char*, kAreaCount> kAreaSprites{"Sprite_2", "Sprite_4", "Sprite_7", "Sprite_1",
                                                           "Sprite_6", "Sprite_5", "Sprite_3", "Sprite_8"};
/// The chip pictures' numbers, by chip.
constexpr std::array<int, kChipValues.size()> kChipPictures{1, 10, 50, 100, 500, 1000, 5000};
// The chip at index n carries tag 519 + n; selectChip subtracts this to find the value.
constexpr int kFirstChipTag = 519;
// This tag and the next are set on the two buttons in loadGameView, and bankerButton tells them
// apart by it.
constexpr int kTagApply = 55;
constexpr int kTagCancel = 66;
// The tags from here to kTagQueue are compared with what the widgets already carry: loadGameView
// sets none of them, so they must match the layout's.
constexpr int kTagMenu = 542;
constexpr int kTagSettings = 543;
constexpr int kTagExit = 544;
constexpr int kTagRules = 56;
constexpr int kTagCloseRules = 63;
constexpr int kTagQueue = 131;
constexpr engine::Color kQueueColour{154, 205, 50};
/// The menu, the queue and the rules over the card layer.
constexpr int kOverlayZ = 30;
/// How long the input mask holds after a banker button, and after a system button.
constexpr float kBankerMaskSeconds = 0.5f;
// As long as the 0.3 s panel move in systemButton, so the next touch finds the panel at rest.
constexpr float kSystemMaskSeconds = 0.3f;
/// The area totals' digits and their distance from the area's centre.
constexpr float kTotalScale = 0.6f;
constexpr float kTotalOffset = 70;
/// Chips lie within this of the area's centre, up and down: clear of the totals.
constexpr float kChipBand = 52;

// Index 2 gives jj30_chouma50.png. The index is not checked, so it must come from kChipValues.
std::string chipPicture(std::size_t chip) {
    return fmt::format("jj30_chouma{}.png", kChipPictures[chip]);
}

// Stands between the engine, which knows the interface alone, and the screen node: each call is
// passed straight to the method of the same name, with the shared calls left to the base.
class ViewHandle final : public BANKER::ViewHandle<IGameClientView, CGameClientView> {
public:
    using BANKER::ViewHandle<IGameClientView, CGameClientView>::ViewHandle;

    void refreshButtons() override { m_view->refreshButtons(); }
    void placeOwnJetton(std::uint8_t area, Score score) override { m_view->placeOwnJetton(area, score); }
    void confirmOwnChip(std::uint8_t area, Score score) override { m_view->confirmOwnChip(area, score); }
    void scheduleRobotBets() override { m_view->scheduleRobotBets(); }
    void cleanUserBet() override { m_view->cleanUserBet(); }
    void dealCards() override { m_view->dealCards(); }
    void showCardsOpen() override { m_view->showCardsOpen(); }
    void stopShow() override { m_view->stopShow(); }
    void showGameResult() override { m_view->showGameResult(); }
    void showNotice(std::string_view text) override { m_view->showNotice(text); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

// Works on a handle made by createGameClientView, as it reaches the screen through that same
// ViewHandle type.
CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

CGameClientView::CGameClientView() : TableScreen(shellOptions("确定退出房间？", {kChipAtlas})) {}

CGameClientView::~CGameClientView() = default;

// The card textures and the nodes are loaded before the two timers are set, whose callbacks use
// those nodes.
void CGameClientView::init() {
    initFrame();
    CPKCard::loadCardTextrue();
    loadGameView();
    schedule("baccarat.second", engine::Timing::every(1.0f), [this](float) { perSecond(); });
    schedule("baccarat.halo", engine::Timing::every(0.5f), [this](float) { drawHalos(); });
}

// The old sounds stop before the music starts; the other way round stopAll would silence the new
// music as well.
bool CGameClientView::CreateGameViewWnd() {
    m_shell.enter(this);
    CGAudioHelper::getInstance()->stopAll();
    CGAudioHelper::getInstance()->playMusic("jj30_BACK_GROUND.mp3", true);
    return CGameFrameView::CreateGameViewWnd();
}

// Without the layout it returns early and the node pointers stay unset. The order inside counts:
// children of the panels are looked up before the overlays are moved out of m_root.
void CGameClientView::loadGameView() {
    auto timeline = engine::Node::create();
    m_timeline = timeline.get();
    addChild(timeline);
    auto root = engine::ui::loadLayout("Baccart_MainScene.csb");
    if (!root) return;
    addChild(root);
    m_root = root->getChildByName("Panel_over");
    // A layout without the inner panel is searched from its own root instead.
    if (m_root == nullptr) m_root = root.get();
    const auto find = [this](std::string_view name) { return m_root->getChildByName(name); };

    m_betPanel = find("Panel_1");
    for (std::size_t area = 0; area < kAreaCount && m_betPanel; ++area) {
        engine::Node* sprite = m_betPanel->getChildByName(kAreaSprites[area]);
        // Kept even while hidden: its bounding box is the area touchTable tests and drawChip
        // places chips in, and its position anchors the two totals.
        m_highlights[area] = sprite;
        if (sprite == nullptr) continue;
        sprite->setVisible(false);
        // Everybody's total above the area's centre, the player's own below, in picture digits.
        const engine::Vec2 at = sprite->getPosition();
        const auto label = [&](const char* strip, float dy, const char* whose) {
            auto digits = MBitmapFont::create(strip, "0123456789.", kTotalScale);
            digits->setName(fmt::format("Font_{}_{}", whose, area));
            digits->setAlignment(BitmapFontAlignment::Centre);
            digits->setPosition({at.x, at.y + dy});
            digits->setVisible(false);
            // The panel holds the node once it is added, so the plain pointer stays good as long
            // as the label is its child.
            MBitmapFont* kept = digits.get();
            // Order 10 puts the digits above the chips, which drawChip adds at 5.
            m_betPanel->addChild(digits, 10);
            return kept;
        };
        m_allLabels[area] = label("jj30_chip_num.png", kTotalOffset, "all");
        m_ownLabels[area] = label("jj30_chip_Luse.png", -kTotalOffset, "own");
    }

    m_lower = find("Panel_2");
    if (m_lower) {
        // Two pictures for one selection mark; drawHalos shows them in turn.
        for (std::size_t index = 0; index < m_halos.size(); ++index) {
            auto halo = engine::Sprite::create(fmt::format("jj30_guangquan{}.png", index + 1));
            if (!halo) continue;
            halo->setVisible(false);
            m_halos[index] = halo.get();
            m_lower->addChild(halo, 5);
        }
        for (std::size_t chip = 0; chip < m_chips.size(); ++chip) {
            auto* button = m_lower->getChildByName<engine::ui::Button>(fmt::format("Jectton_Button_{}", chip + 1));
            m_chips[chip] = button;
            if (button == nullptr) continue;
            button->setTag(kFirstChipTag + static_cast<int>(chip));
            // The event type is not looked at, so the chip is chosen at the press already; later
            // events of the same touch choose the same value again.
            button->addTouchEventListener(
                [this](engine::ui::Widget* widget, engine::ui::TouchEventType) { selectChip(widget->getTag()); });
            // Off until refreshButtons brings the engine's state.
            enableButton(button, false);
        }
        m_history = m_lower->getChildByName("Sprite_10");
    }
    loadHistoryPanel();

    m_bankerPanel = find("Panel_3");
    m_clockPanel = find("clock_bg");
    if (m_clockPanel) {
        m_clockPhase = m_clockPanel->getChildByName<engine::ui::Text>("ptiCkerTime");
        m_clockSeconds = m_clockPanel->getChildByName<engine::ui::Text>("pClock");
        // Hidden until setGameStatus names the first phase.
        m_clockPanel->setVisible(false);
    }
    m_apply = m_root->getChildByName<engine::ui::Button>("Applbanker_Button");
    if (m_apply) {
        m_apply->setTag(kTagApply);
        // Lies exactly on the apply button; refreshButtons shows each by its own flag of the
        // engine's button state.
        auto cancel = engine::ui::Button::create("jj30_btn_cancelbanke.png");
        cancel->setTag(kTagCancel);
        cancel->setPosition(m_apply->getPosition());
        cancel->setVisible(false);
        m_cancel = cancel.get();
        m_root->addChild(cancel, m_apply->getLocalZOrder());
        for (auto* button : {m_apply, m_cancel})
            button->addTouchEventListener(
                onTouchEnd([this](engine::ui::Widget* widget) { bankerButton(widget->getTag()); }));
    }
    m_queuePanel = find("Panel_Applice");
    if (m_queuePanel) m_queueList = m_queuePanel->getChildByName<engine::ui::ListView>("ListView_bank");
    if (engine::Node* exit = find("Panel_exit_sound")) m_menu = exit->getChildByName("image_exit_sound");
    m_rules = find("Panel_rule");
    if (m_rules) m_rules->setVisible(false);
    // The names are tried under each of the four parents, since a button may sit in any of them.
    // One listener serves them all, and systemButton tells them apart by tag.
    std::vector<engine::ui::Button*> system;
    for (engine::Node* parent : {m_root, m_menu, m_rules, m_queuePanel})
        if (parent)
            for (const char* name :
                 {"Button_rule", "btnCloseRule", "Bank_button", "Button_17", "Button_18", "Button_19"})
                if (auto* button = parent->getChildByName<engine::ui::Button>(name)) system.push_back(button);
    for (auto* button : system)
        button->addTouchEventListener(
            onTouchEnd([this](engine::ui::Widget* widget) { systemButton(widget->getTag()); }));
    loadResultPanel();
    loadPointsPanel();

    // The menu, the queue and the rules lie over the cards, the result and the points panel.
    for (engine::Node* overlay : {find("Panel_exit_sound"), m_queuePanel, m_rules}) {
        if (overlay == nullptr) continue;
        // Holds a reference across the move: removeFromParent gives up the parent's, and without
        // this one the node could be destroyed before addChild takes it.
        const engine::Ref<engine::Node> kept(overlay);
        overlay->removeFromParent(false);
        addChild(kept, kOverlayZ);
    }

    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        return touchTable(convertToNodeSpace(touch.location));
    };
    // A highlight with an action running is left alone, so lifting the finger does not cut its
    // animation short; cleanUserBet stops and hides it.
    touches->onTouchEnded = [this](const engine::Touch&) {
        for (engine::Node* highlight : m_highlights)
            if (highlight && highlight->getNumberOfRunningActions() == 0) highlight->setVisible(false);
    };
    engine::eventDispatcher().addListener(touches, this);
    // The back key takes the exit button's path, including the question before leaving.
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) systemButton(kTagExit);
    };
    engine::eventDispatcher().addListener(keys, this);
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    m_shell.showNotice(type, text);
}

// The show ends and the lists of sprite pointers are emptied before the shell closes the view, so
// nothing here still refers to a removed chip.
void CGameClientView::CloseGameViewWnd() {
    stopShow();
    m_tableChips.clear();
    m_ownChips.clear();
    m_handCards = {};
    m_shell.close(this);
}

void CGameClientView::playSound(std::string_view name) {
    CGAudioHelper::getInstance()->playVoice(name);
}

void CGameClientView::showNotice(std::string_view text) {
    CDialogHelper::getInstance()->show(text, nullptr);
}

// Tag 521 picks kChipValues[2]. A tag outside the chips keeps the last value but still turns the
// selection on. Both halos move to the button that carries the value.
void CGameClientView::selectChip(int tag) {
    if (tag >= kFirstChipTag && tag < kFirstChipTag + static_cast<int>(kChipValues.size()))
        m_chipValue = kChipValues[static_cast<std::size_t>(tag - kFirstChipTag)];
    m_chipSelected = true;
    for (std::size_t chip = 0; chip < m_chips.size(); ++chip) {
        if (m_chips[chip] == nullptr || kChipValues[chip] != m_chipValue) continue;
        for (engine::Sprite* halo : m_halos)
            if (halo) halo->setPosition(m_chips[chip]->getPosition());
    }
    drawHalos();
}

// Drops the selection but keeps m_chipValue, so touchTable places nothing until a chip is chosen
// again.
void CGameClientView::clearSelection() {
    m_chipSelected = false;
    drawHalos();
}

// Each call moves the counter on, and its parity picks the one halo that shows; with no selection
// both are hidden. The half-second timer makes it blink, and the selection methods call it so the
// change is seen at once.
void CGameClientView::drawHalos() {
    ++m_haloCounter;
    if (m_halos[0]) m_halos[0]->setVisible(m_chipSelected && m_haloCounter % 2 == 0);
    if (m_halos[1]) m_halos[1]->setVisible(m_chipSelected && m_haloCounter % 2 == 1);
}

// Finds the first area whose box holds the point and tries one chip there. A missed table, a
// covered one or no chosen chip ends quietly with true; false is returned for an area touched by
// the banker or a looker-on.
bool CGameClientView::touchTable(engine::Vec2 at) {
    if (m_engine == nullptr || m_betPanel == nullptr) return true;
    // The rules panel lies over the table: the areas under it take no touch.
    if (m_rules && m_rules->isVisible()) return true;
    // The bounding boxes are in the bet panel's space, so the point goes from the view through
    // world space into it.
    const engine::Vec2 local = m_betPanel->convertToNodeSpace(convertToWorldSpace(at));
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        engine::Node* highlight = m_highlights[area];
        if (highlight == nullptr || !highlight->getBoundingBox().contains(local)) continue;
        if (!m_chipSelected) return true;
        // The banker and a looker-on bet on nothing.
        if (m_engine->flags().banker || !m_engine->playing()) return false;
        // The engine alone decides and books. Over the cap and too little gold get a notice, a
        // closed table gets none, and a sent chip lights the area until the touch ends.
        switch (m_engine->placeBet(area, m_chipValue)) {
        case BetResult::OverCap: showNotice("个人下注已超出上限,下注失败!"); break;
        case BetResult::TooPoor: showNotice("金币不足,请充值!"); break;
        case BetResult::Sent: highlight->setVisible(true); break;
        case BetResult::Closed: break;
        }
        return true;
    }
    return true;
}

// Draws a single chip at a random place in the area. Returns null for an amount that is not a chip
// value or an area without a sprite, and callers then keep no entry.
engine::Sprite* CGameClientView::drawChip(std::uint8_t area, Score value) {
    if (area >= kAreaCount || m_highlights[area] == nullptr) return nullptr;
    const auto found = std::ranges::find(kChipValues, value);
    if (found == kChipValues.end()) return nullptr;
    auto chip =
        engine::Sprite::createWithSpriteFrameName(chipPicture(static_cast<std::size_t>(found - kChipValues.begin())));
    if (!chip) return nullptr;
    chip->setScale(kChipScale);
    const engine::Rect box = m_highlights[area]->getBoundingBox();
    const engine::Size size = chip->getContentSize();
    const float width = size.width * kChipScale;
    const float height = size.height * kChipScale;
    // The whole chip inside the area, within the band between its totals; centred on an axis it fills.
    const auto along = [this](float origin, float room, float extent) {
        // With 200 of room and a chip 50 wide the spare is 150, so the centre falls 25 to 174 from
        // the origin and the chip stays inside. With 40 of room the spare is negative: the chip is
        // centred at 20, and the modulo is never taken by zero.
        const int spare = static_cast<int>(room - extent);
        if (spare <= 0) return origin + room / 2;
        return origin + extent / 2 + static_cast<float>(m_chipRandom() % static_cast<unsigned>(spare));
    };
    // Keeps 20 clear at the left and right edges, and vertically uses the 104 high band around the
    // centre.
    chip->setPosition(
        {along(box.x + 20, box.width - 40, width), along(box.y + box.height / 2 - kChipBand, 2 * kChipBand, height)});
    engine::Sprite* drawn = chip.get();
    m_betPanel->addChild(chip, 5);
    return drawn;
}

// Serves other players' and robots' bets and the totals of an entry snapshot. These chips go
// straight into m_tableChips, as no confirmation is awaited for them.
void CGameClientView::placeUserJetton(std::uint8_t area, Score score) {
    // Any amount is drawn as the chips it splits into.
    for (const std::size_t chip : BANKER::splitChips(score, kChipValues))
        if (engine::Sprite* sprite = drawChip(area, kChipValues[chip]))
            m_tableChips.push_back({area, kChipValues[chip], sprite});
    // One sound for the whole amount, however many chips it split into; for an own chip the engine
    // plays it in placeBet.
    playSound(score >= 5'000'000 ? "jj30_ADD_GOLD_EX.mp3" : "jj30_ADD_GOLD.mp3");
}

// Held apart from the table's chips so that a refusal can take this very sprite away again.
void CGameClientView::placeOwnJetton(std::uint8_t area, Score score) {
    if (engine::Sprite* sprite = drawChip(area, score)) m_ownChips.push_back({area, score, sprite});
}

// The sprite stays where it lies; its entry alone changes lists. The search starts at the oldest,
// as the engine's does in m_unconfirmed, so both sides settle equal chips in the same order.
void CGameClientView::confirmOwnChip(std::uint8_t area, Score score) {
    const auto chip = std::ranges::find_if(
        m_ownChips, [&](const TableChip& each) { return each.area == area && each.score == score; });
    if (chip == m_ownChips.end()) return;
    // Copied before the erase, which makes the iterator invalid.
    m_tableChips.push_back(*chip);
    m_ownChips.erase(chip);
}

// The sprite leaves the table before its entry is erased, since the entry holds the pointer to it.
// A chip that was never drawn has no entry, and nothing happens.
void CGameClientView::removeOwnChip(std::uint8_t area, Score score) {
    const auto chip = std::ranges::find_if(
        m_ownChips, [&](const TableChip& each) { return each.area == area && each.score == score; });
    if (chip == m_ownChips.end()) return;
    if (chip->sprite) chip->sprite->removeFromParent();
    m_ownChips.erase(chip);
}

// Counts sprites, confirmed and waiting alike, not their worth.
std::size_t CGameClientView::chipsOn(std::uint8_t area) const {
    const auto on = [area](const TableChip& chip) { return chip.area == area; };
    return static_cast<std::size_t>(std::ranges::count_if(m_tableChips, on) + std::ranges::count_if(m_ownChips, on));
}

// Runs once: the callback draws the queue and then removes its own timer. Another call inside the
// 0.07 s starts the wait afresh, so bets that come close together are drawn in one go.
void CGameClientView::scheduleRobotBets() {
    unschedule("baccarat.robots");
    schedule("baccarat.robots", engine::Timing::every(0.07f), [this](float) {
        if (m_engine) m_engine->drawRobotBets();
        unschedule("baccarat.robots");
    });
}

// Reads both figures from the engine, so m_bets must be up to date before the call. A total of
// zero hides its label.
void CGameClientView::showAreaTotals(std::uint8_t area) {
    if (area >= kAreaCount || m_engine == nullptr) return;
    const Score all = m_engine->bets().all(area);
    const Score own = m_engine->bets().own(area);
    if (m_allLabels[area]) {
        m_allLabels[area]->setString(fmt::format("{}", all));
        m_allLabels[area]->setVisible(all > 0);
    }
    if (m_ownLabels[area]) {
        m_ownLabels[area]->setString(fmt::format("{}", own));
        m_ownLabels[area]->setVisible(own > 0);
    }
}

// Takes confirmed and waiting chips off the table together. The sprites are removed before the
// lists are cleared, as the pointers are lost afterwards.
void CGameClientView::cleanUserBet() {
    for (auto* list : {&m_tableChips, &m_ownChips}) {
        for (const TableChip& chip : *list)
            if (chip.sprite) chip.sprite->removeFromParent();
        list->clear();
    }
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        for (auto* label : {m_allLabels[area], m_ownLabels[area]})
            if (label) {
                label->setString("0");
                label->setVisible(false);
            }
        if (m_highlights[area]) {
            // Stopped before hiding, or a running action could make the highlight visible again.
            m_highlights[area]->stopAllActions();
            m_highlights[area]->setVisible(false);
        }
    }
    // A draw still pending from the last round must not run on the cleaned table.
    unschedule("baccarat.robots");
}

// Called after the engine has set its flags, since the betting tip depends on whether the player
// banks. A status other than betting or end gets the idle label.
void CGameClientView::setGameStatus(std::uint8_t status) {
    if (m_clockPanel) m_clockPanel->setVisible(true);
    const char* phase = status == GS_PLACE_JETTON ? "下注时间:" : status == GS_GAME_END ? "开牌时间:" : "空闲时间:";
    if (m_clockPhase) m_clockPhase->setString(phase);
    // A chip chosen for betting does not stay chosen into another phase.
    if (status != GS_PLACE_JETTON) clearSelection();
    if (status == GS_PLACE_JETTON && m_engine && !m_engine->flags().banker) {
        auto tip = engine::Sprite::create("jj30_tip_bet.png");
        if (tip) {
            tip->setPosition({kDesign.width / 2, 560});
            tip->setOpacity(0);
            // Fades in for 1 s, stays 2, fades out for 1 and then removes itself, so no pointer to
            // it needs keeping.
            tip->runAction(engine::Sequence::create(engine::FadeIn::create(1), engine::DelayTime::create(2),
                                                    engine::FadeOut::create(1), engine::RemoveSelf::create()));
            m_cardLayer->addChild(tip, 30);
        }
    }
    if (status == GS_GAME_END) readyResultPanel();
    if (status == GS_FREE) movePointsPanel(true);
    refreshHistory();
}

// Redraws the banker panel, the three caps, the queue and the player's own box from the engine. It
// runs after each own chip too, because the caps shrink with the stakes.
void CGameClientView::refreshBanker() {
    if (m_engine == nullptr) return;
    const BANKER::BankerSeat& seat = m_engine->banker();
    // Null with no chair as well as with a chair whose user is not found; bankerPanelText is told
    // so and takes the system banker into account.
    const IClientUserItem* user = seat.chair != kNoChair ? m_engine->GetTableUserItem(seat.chair) : nullptr;
    const auto panel = BANKER::bankerPanelText(user != nullptr, user ? user->GetNickName() : "",
                                               user ? user->GetFaceID() : 0, m_engine->systemBanker());
    if (m_bankerPanel) {
        const auto set = [this](std::string_view name, const std::string& text) {
            if (auto* label = m_bankerPanel->getChildByName<engine::ui::Text>(name)) label->setString(text);
        };
        set("Text_5", panel.name);
        set("applyBankerScore", fmt::format("{}", m_engine->applyCondition()));
        set("bankerWin", fmt::format("{}", seat.winnings));
        set("bankerScore", fmt::format("{}", seat.score));
        // An empty face name leaves the picture as it is.
        if (!panel.face.empty())
            if (auto* face = dynamic_cast<engine::Sprite*>(m_bankerPanel->getChildByName("jj30_mm_17")))
                face->setTexture(panel.face);
    }
    // The caps are the banker's to cover: written while a player or the system banks.
    engine::Node* caps = m_lower ? m_lower->getChildByName("Sprite_9") : nullptr;
    if (caps && (seat.chair != kNoChair || m_engine->systemBanker())) {
        // The position in this list is the area number, so the three labels stand for areas 0 to
        // 2.
        const char* names[] = {"Text_7", "Text_7_0", "Text_7_1"};
        for (std::uint8_t area = 0; area < 3; ++area)
            if (auto* label = caps->getChildByName<engine::ui::Text>(names[area]))
                label->setString(fmt::format("{}", m_engine->GetMaxPlayerScore(area)));
    }
    if (m_queueList) {
        // Built anew each time, so the rows keep the queue's order and no chair appears from an
        // earlier state. Chairs without a user item are left out of the list but remain in the
        // engine's queue.
        m_queueList->removeAllItems();
        for (const ChairId chair : m_engine->queue().chairs()) {
            const IClientUserItem* queued = m_engine->GetTableUserItem(chair);
            if (queued == nullptr) continue;
            auto row = engine::ui::Layout::create();
            row->setContentSize({m_queueList->getContentSize().width, 40});
            row->setTag(chair);
            const float middle = m_queueList->getContentSize().width / 2;
            auto name = makeText(queued->GetNickName(), 25, kQueueColour);
            name->setPosition({middle - 70, 12});
            row->addChild(name);
            auto gold = makeText(fmt::format("{}", queued->GetUserScore()), 25, kQueueColour);
            gold->setPosition({middle + 80, 12});
            row->addChild(gold);
            m_queueList->pushBackCustomItem(row.get());
        }
    }
    drawUserInfo();
}

// Copies the engine's button state to the widgets and decides nothing itself, apart from dropping
// the selection.
void CGameClientView::refreshButtons() {
    if (m_engine == nullptr) return;
    const BANKER::TableButtonsState& state = m_engine->buttons();
    for (std::size_t chip = 0; chip < m_chips.size() && chip < state.chips.size(); ++chip)
        enableButton(m_chips[chip], state.chips[chip]);
    // The selection falls back when the selected chip no longer fits.
    for (std::size_t chip = 0; chip < state.chips.size(); ++chip)
        if (kChipValues[chip] == m_chipValue && !state.chips[chip]) clearSelection();
    if (m_apply) {
        m_apply->setVisible(state.applyShown);
        enableButton(m_apply, state.applyEnabled);
    }
    if (m_cancel) {
        m_cancel->setVisible(state.cancelShown);
        enableButton(m_cancel, state.cancelEnabled);
    }
    drawUserInfo();
}

// Passes the press on; the engine checks whether the request may be sent. The tag names the
// button, as both share one listener.
void CGameClientView::bankerButton(int tag) {
    if (m_engine == nullptr) return;
    // The mask takes the touches that follow at once, so that one press asks once.
    CGMaskHelper::getInstance()->show(kBankerMaskSeconds);
    if (tag == kTagApply) m_engine->requestApply();
    if (tag == kTagCancel) m_engine->requestCancel();
}

void CGameClientView::systemButton(int tag) {
    CGMaskHelper::getInstance()->show(kSystemMaskSeconds);
    const float height = kDesign.height;
    // Ends a move still running before starting the next, so that two never pull at the same node;
    // the x position is kept.
    const auto moveTo = [](engine::Node* node, float y) {
        if (node == nullptr) return;
        node->stopAllActions();
        node->runAction(engine::MoveTo::create(0.3f, {node->getPositionX(), y}));
    };
    switch (tag) {
    case kTagMenu:
        // The present height serves as the state. On a screen 1,000 high, a menu at 990 is above
        // 950 and slides down to 780; from 780 it goes back to 990.
        if (m_menu) moveTo(m_menu, m_menu->getPositionY() > 0.95f * height ? 0.78f * height : 0.99f * height);
        break;
    case kTagSettings:
        // The menu is put away before the settings page comes up, as it is for leaving.
        moveTo(m_menu, 0.99f * height);
        CGSettingPage::getInstance()->show(false, 1.0f);
        break;
    case kTagExit:
        moveTo(m_menu, 0.99f * height);
        m_shell.askToLeave();
        break;
    case kTagRules:
        // While the panel is visible touchTable ignores the areas, so showing it also stops
        // betting.
        if (m_rules) m_rules->setVisible(true);
        break;
    case kTagCloseRules:
        if (m_rules) m_rules->setVisible(false);
        break;
    case kTagQueue:
        // Works like the menu with its own heights: above 0.8 of the screen it comes down to 0.62,
        // otherwise it goes up to 0.86.
        if (m_queuePanel)
            moveTo(m_queuePanel, m_queuePanel->getPositionY() > 0.8f * height ? 0.62f * height : 0.86f * height);
        break;
    default: break;
    }
}

// The gold is the engine's running figure, not the user item's, so a stake shows as gone the
// moment it is placed. Without an own user item the name is blank and the face stays.
void CGameClientView::drawUserInfo() {
    if (m_engine == nullptr || m_lower == nullptr) return;
    engine::Node* box = m_lower->getChildByName("Sprite_11");
    if (box == nullptr) return;
    const IClientUserItem* own = m_engine->GetMeUserItem();
    if (auto* name = box->getChildByName<engine::ui::Text>("Text_2")) name->setString(own ? own->GetNickName() : "");
    if (auto* gold = box->getChildByName<engine::ui::Text>("Text_4"))
        gold->setString(fmt::format("{}", m_engine->ownGold()));
    if (auto* face = dynamic_cast<engine::Sprite*>(box->getChildByName("Sprite_12")); face && own)
        face->setTexture(BANKER::personalFigure(own->GetFaceID()));
}

// Reads the clock once a second and does what hangs on the time left. Before a chair is known
// there is no clock to ask for.
void CGameClientView::perSecond() {
    if (m_engine == nullptr || m_engine->GetMeChairID() == kNoChair) return;
    const std::uint32_t seconds = GetUserClock(m_engine->SwitchViewChairID(m_engine->GetMeChairID()));
    // Single digits get a leading zero, 9 becoming 09. Zero is not written, so the last number
    // stays on show.
    if (m_clockSeconds && seconds != 0)
        m_clockSeconds->setString(seconds < 10 ? fmt::format("0{}", seconds) : fmt::format("{}", seconds));
    // The selection goes in the last second of betting, so a late touch places nothing.
    if (m_engine->status() == GS_PLACE_JETTON && seconds <= 1) clearSelection();
    // Clears the result away with 6 seconds left, and again at 2, which covers a table entered
    // with 5 left. Sliding by the full screen height takes the result layer out of sight; the
    // cards go at the same moment.
    if (m_engine->status() == GS_GAME_END && (seconds == 6 || seconds == 2)) {
        m_resultLayer->runAction(engine::MoveTo::create(1, {0, kDesign.height}));
        clearCards();
        movePointsPanel(false);
    }
    drawUserInfo();
}

} // namespace BACCARATNEW
