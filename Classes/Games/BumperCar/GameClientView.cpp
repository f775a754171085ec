/*
 * Draws the table and turns touches into calls on the engine. The engine's calls arrive through
 * ViewHandle and end in the layer's methods, which read stakes, gold, banker and history back from
 * the engine when they redraw. Beside them run three timers: one each second for the clock, one
 * for the betting flashes, and one each frame that moves the wheel and lets others' waiting bets
 * fall. The nodes are looked up once in loadGameView, and one that the layout lacks stays null. A
 * result starts the wheel at once and shows its panel after a delay.
 */
#include "Classes/Games/BumperCar/GameClientView.h"

#include "Classes/Games/BankerTable/ChipPlace.h"
#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/BankerTable/TableView.h"
#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Overlay.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace PENGPENGCAR {
namespace {

const char* const kNoGold = "请充值";
/// The cars, the areas and the chips on them, in one texture.
const char* const kTableAtlas = "bumpercar_table.plist";
const char* const kOverCap = "超出最大下注额";
constexpr std::uint32_t kLastBetSeconds = 2;
// Within an area the chips stay beneath the labels at 10, so the totals remain readable.
constexpr int kChipZ = 5;
constexpr int kLabelZ = 10;
constexpr int kResultZ = 40;
constexpr int kHighlightTag = 1;
/// At 16:9 and the table's 1920 x 1080 design, both screen factors are 1.
constexpr float kScreen = 1;
// With a design width of 1920 this is 0.6 x 1920 / 1440 = 0.8.
constexpr float kLabelScale = 0.6f * CGameClientView::kDesign.width / 1440;

/// An area's picture holds its multiple in the top left corner and its name in the bottom right one. The total of
/// all bets shares the top row, right of the multiple and ending at the right edge; the own total the bottom row,
/// from the left edge up to the name. Others' chips keep to the band between the rows. In the area's own units.
constexpr float kLabelRow = 44;
constexpr float kLabelInset = 12;
/// Where the multiple's corner ends and the name's begins.
constexpr float kMultipleEnd = 76;
constexpr float kNameWidth = 84;

/// The band of an area of `size` that others' chips keep to.
engine::Rect chipBand(engine::Size size) {
    // An area 200 high leaves a band from 44 to 156. One lower than 88 gets a height of 0 instead
    // of a negative one.
    return {0, kLabelRow, size.width, std::max(0.0f, size.height - 2 * kLabelRow)};
}

/// Shows a total on its label, shrunk to keep within `room` when its digits are wider.
void showTotal(MBitmapFont& label, Score total, float room) {
    const std::string text = fmt::format("{}", total);
    label.setString(text);
    // Each digit counts as one glyph width. Ten digits of 25 units at scale 0.8 take 200, so in a
    // room of 150 the label is scaled to 0.75.
    const float width = static_cast<float>(text.size()) * label.glyphWidth() * kLabelScale;
    // A room of 0 or less leaves the scale at 1, since dividing it by the width would make the
    // label vanish or flip.
    label.setScale(width > room && room > 0 ? room / width : 1.0f);
    // A total of 0 is written but not shown, so an area without bets stays bare.
    label.setVisible(total > 0);
}

// From the smallest chip up, in the order of g_lJettons; the button names below run the other way.
constexpr std::array<const char*, 6> kChipPictures{"Btn_BCar_Jetton100_1.png",  "Btn_BCar_Jetton1k_1.png",
                                                   "Btn_BCar_Jetton1w_1.png",   "Btn_BCar_Jetton10w_1.png",
                                                   "Btn_BCar_Jetton100w_1.png", "Btn_BCar_Jetton500w_1.png"};
/// Tags 272-277: 5,000,000 down to 100.
constexpr std::array<const char*, 6> kChipButtons{"Btn_BCar_J500w", "Btn_BCar_J100w", "Btn_BCar_J10w",
                                                  "Btn_BCar_J1w",   "Btn_BCar_J1k",   "Btn_BCar_J100"};

constexpr engine::Color kNickColour{255, 255, 255};
constexpr engine::Color kGoldColour{255, 216, 0};
constexpr engine::Color kPlainColour{12, 209, 35};
constexpr engine::Color kLossColour{158, 23, 9};
constexpr engine::Color kQueueColour{253, 113, 109};

void enable(engine::ui::Widget* button, bool on) {
    // A button the layout lacks comes in as null and is passed over, so callers need no test of
    // their own.
    if (button == nullptr) return;
    button->setEnabled(on);
    button->setBright(on);
}

/// A dialog lies over the table: no bet goes through it.
bool dialogShown() {
    const engine::Scene* scene = engine::director().runningScene();
    // The dialog is found by its tag among the scene's direct children; with no running scene the
    // answer is no.
    return scene && scene->getChildByTag(services::kDialogTag);
}

// The object the engine holds in place of the layer. It passes each call on unchanged, so a new
// pure virtual method of the interface also needs its line here before the handle can be created.
class ViewHandle final : public BANKER::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;

    void setGameStatus(std::uint8_t status) override { m_view->setGameStatus(status); }
    void refreshBanker() override { m_view->refreshBanker(); }
    void updateUserPlaerInfor() override { m_view->updateUserPlaerInfor(); }
    void refreshButtons() override { m_view->refreshButtons(); }
    void showMeJetton(std::uint8_t area, Score amount) override { m_view->showMeJetton(area, amount); }
    void AndroidPlaceBuffer(const CMD_S_PlaceJetton& bet) override { m_view->AndroidPlaceBuffer(bet); }
    void drainBets() override { m_view->drainBets(); }
    void CleanUserBet() override { m_view->CleanUserBet(); }
    void setUserBet() override { m_view->setUserBet(); }
    void setCardData(std::uint8_t slot) override { m_view->setCardData(slot); }
    void setGameEndScore(Score a, Score b, Score c, Score d) override { m_view->setGameEndScore(a, b, c, d); }
    void refreshHistory() override { m_view->refreshHistory(); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

CGameClientView::CGameClientView() : TableScreen(shellOptions("确定退出房间?", {kTableAtlas})) {}

CGameClientView::~CGameClientView() = default;

void CGameClientView::init() {
    // The atlas has to be loaded before loadGameView creates sprites from its pictures.
    initFrame();
    loadGameView();
    schedule("car.second", engine::Timing::every(1), [this](float) { everySecond(); });
    // The timer keeps running through all phases; the test confines the flashes to betting, so
    // they do not disturb the result run.
    schedule("car.flash", engine::Timing::every(CarWheel::kFlashSeconds), [this](float) {
        if (m_status == GS_PLACE_JETTON) m_wheel.flashRandom();
    });
    schedule("car.frame", engine::Timing::everyFrame(), [this](float seconds) {
        // Before the engine is bound, and once the table is closing, a frame leaves the wheel and
        // the queue alone.
        if (m_engine == nullptr || isClosing()) return;
        // The phase goes along with the seconds, so that a run is cancelled when the result ends
        // before it does.
        m_wheel.update(seconds, m_status == GS_GAME_END);
        DrawAndroidJectton();
    });
}

void CGameClientView::onEnter() {
    Layer::onEnter();
    auto touches = engine::TouchListener::create();
    // The touch goes on to other listeners, so the layer does not keep it from the buttons.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        const std::uint8_t area = areaAt(touch.location);
        // Returns true even when no bet is tried, so that the touch is still followed to its end.
        if (area == 0 || !m_chipSelected || m_engine == nullptr || dialogShown()) return true;
        // NoGold and OverCap are explained in a dialog, while Closed passes in silence. No chip is
        // drawn here: that waits for the server's echo, which comes in through showMeJetton.
        switch (m_engine->placeBet(area, m_selected, ownClock())) {
        case BetResult::NoGold: CDialogHelper::getInstance()->show(kNoGold, {}); break;
        case BetResult::OverCap: CDialogHelper::getInstance()->show(kOverCap, {}); break;
        case BetResult::Sent:
            // The largest chip has an extra sound on sending; the ordinary one follows with the
            // echo.
            if (m_selected == g_lJettons[5]) playSound("ADD_GOLD_EX_PPC.mp3");
            // The area's node is there, because areaAt reports only areas that have one.
            if (auto* glow = m_areas[area - kFirstArea]->getChildByName("BCar_JArea_TouchBg")) glow->setVisible(true);
            break;
        case BetResult::Closed: break;
        }
        return true;
    };
    // Puts out the glow of all areas, since the finger may be lifted somewhere other than where it
    // came down.
    touches->onTouchEnded = [this](const engine::Touch&) {
        for (auto* area : m_areas)
            if (auto* glow = area ? area->getChildByName("BCar_JArea_TouchBg") : nullptr) glow->setVisible(false);
    };
    // The table takes no key: it is left by its exit button alone.
    engine::eventDispatcher().addListener(touches, this);
}

void CGameClientView::loadGameView() {
    auto root = engine::ui::loadLayout("DideviRadIrarazScene.csb");
    // Without the layout, the members filled below stay null.
    if (!root) return;
    addChild(root);
    m_wheelNode = root->getChildByName("LayerCircleCar");
    m_areaNode = root->getChildByName("BCar_JArea_Node");
    const auto text = [&root](std::string_view name) { return root->getChildByName<engine::ui::Text>(name); };
    // Registers the button and hands it back, so that it can be looked up, connected and stored in
    // one expression. Null passes through unconnected.
    const auto touch = [this](engine::ui::Button* button) {
        if (button)
            button->addTouchEventListener(
                [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
        return button;
    };
    // The node names count from 0, one below the area numbers used in bets.
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        m_areas[area] = root->getChildByName(fmt::format("BCarLayer_JArea{}", area));
        if (!m_areas[area]) continue;
        const engine::Size size = m_areas[area]->getContentSize();
        // The slot points at the member that receives the label, which lets one loop build both
        // labels of an area.
        struct Look {
            MBitmapFont** slot;
            const char* strip;
            BitmapFontAlignment alignment;
            engine::Vec2 at;
        };
        // The own total starts at x 12, y 26 and grows to the right; the total of all bets ends 12
        // short of the right edge, 28 below the top, and grows to the left.
        const Look labels[] = {
            {&m_ownLabels[area], "chip_Luse.png", BitmapFontAlignment::Left, {kLabelInset, kLabelRow / 2 + 4}},
            {&m_allLabels[area],
             "ppc_chip_num.png",
             BitmapFontAlignment::Right,
             {size.width - kLabelInset, size.height - kLabelRow / 2 - 6}}};
        for (const auto& [slot, strip, alignment, at] : labels) {
            auto label = MBitmapFont::create(strip, "0123456789.", kLabelScale);
            if (!label) continue;
            label->setAlignment(alignment);
            label->setPosition(at);
            label->setVisible(false);
            *slot = label.get();
            m_areas[area]->addChild(label, kLabelZ);
        }
    }
    // The names run from the largest chip down and m_chips from the smallest up, so name 0, the
    // 500w button, goes to m_chips[5].
    for (std::size_t index = 0; index < kChipButtons.size(); ++index)
        m_chips[kChipButtons.size() - 1 - index] = touch(root->getChildByName<engine::ui::Button>(kChipButtons[index]));
    touch(root->getChildByName<engine::ui::Button>("Btn_BCar_Exit"));
    m_apply = touch(root->getChildByName<engine::ui::Button>("Btn_BCar_ApplyBanker"));
    // The cancel button is not in the layout. It is made at nearly the same spot as apply, and
    // refreshButtons shows one or the other.
    if (m_apply) {
        auto cancel = engine::ui::Button::create("btn_cancelbanker.png", "", "btn_cancelbanker_off.png");
        cancel->setTag(kTagCancel);
        cancel->setName("Btn_BCar_CancelBanker");
        cancel->setPosition({m_apply->getPosition().x - 15, m_apply->getPosition().y});
        cancel->setVisible(false);
        // The local reference keeps the new button alive until the parent takes it on the next
        // line.
        m_cancel = touch(cancel.get());
        m_apply->getParent()->addChild(cancel);
    }
    // This node serves here only as the anchor for the settings button, which is placed 10 to the
    // left of it and 25 below.
    if (auto* spare = root->getChildByName("Btn_BCar_JContinue")) {
        auto settings = engine::ui::Button::create("ppc_set.png");
        settings->setTag(kTagSettings);
        settings->setName("Btn_BCar_Set");
        settings->setScale(0.7f);
        settings->setPosition({spare->getPosition().x - 10 * kScreen, spare->getPosition().y - 25 * kScreen});
        touch(settings.get());
        spare->getParent()->addChild(settings);
    }
    if (auto* bottom = root->getChildByName("BCar_Bottom_Bg")) {
        if (auto marker = engine::Sprite::create("BCar_chip_marker.png")) {
            // Stays hidden until selectChip moves it onto a chip.
            marker->setVisible(false);
            m_chipMarker = marker.get();
            bottom->addChild(marker, 1);
        }
    }
    m_gold = text("Label_Text");
    m_nickname = text("Label_BCar_Nickname");
    m_bankerName = text("Banker_Nickname");
    m_bankerGold = text("Banker_Gold");
    m_bankerWin = text("Banker_Score");
    m_queueList = root->getChildByName<engine::ui::ListView>("List_Banker");
    if (auto* timer = root->getChildByName("BCar_Timer_Bg")) {
        const engine::Size size = timer->getContentSize();
        if (auto phase = engine::Sprite::create("game_scene_free.png")) {
            phase->setPosition({size.width / 2 + 40, size.height * 0.5f});
            m_phase = phase.get();
            timer->addChild(phase);
        }
        // The strip's cells are 66 by 102 and begin with '0', so the label can be given digits,
        // which is what everySecond writes.
        if (auto clock = engine::LabelAtlas::create("00", "time_ppc.png", 66, 102, '0')) {
            clock->setScale(0.9f);
            clock->setAnchorPoint({0.5f, 0.5f});
            clock->setPosition({size.width / 6, size.height * 0.5f});
            m_clock = clock.get();
            timer->addChild(clock);
        }
    }
    m_record = root->getChildByName("BCar_Record_Bg");
    if (m_record) {
        const float middle = m_record->getContentSize().height / 2;
        // The cells run to the right from x 110 in steps of 75, so row 2 stands at 260.
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            auto sprite = engine::Sprite::create("Game_pengpengtag.png", engine::Rect{0, 0, 80, 66});
            if (!sprite) continue;
            sprite->setName(fmt::format("historyRow{}", row));
            sprite->setPosition({(110 + 75 * static_cast<float>(row)) * kScreen, middle});
            sprite->setVisible(false);
            m_rows[row] = sprite.get();
            m_record->addChild(sprite);
        }
        auto left = engine::ui::Button::create("kTagHistoryLeft_1.png");
        auto right = engine::ui::Button::create("kTagHistoryRight_1.png");
        left->setTag(kTagHistoryLeft);
        right->setTag(kTagHistoryRight);
        left->setName("historyLeft");
        right->setName("historyRight");
        left->setPosition({35 * kScreen, middle});
        right->setPosition({810 * kScreen, middle});
        m_left = touch(left.get());
        m_right = touch(right.get());
        m_record->addChild(left);
        m_record->addChild(right);
        // Both arrows start disabled; DrawBankerXianPoint enables them once there are rounds to
        // page to.
        enable(m_left, false);
        enable(m_right, false);
    }
    m_wheel.attach(m_wheelNode);
    // The result panel: the picture's size, centred, over the table.
    if (auto picture = engine::Sprite::create("ScoreInfo_ppc.png")) {
        const engine::Size size = picture->getContentSize();
        // A fully transparent layer of the picture's size, so that the labels can be placed as
        // fractions of it and the whole panel shown or hidden as one.
        auto panel = engine::LayerColor::create({0, 0, 0, 0}, size.width, size.height);
        panel->setName("ScoreInfo");
        panel->setPosition({(kDesign.width - size.width) / 2, (kDesign.height - size.height) / 2});
        picture->setPosition({size.width / 2, size.height / 2});
        panel->addChild(picture);
        // Two rows of two: the player's figures above and the banker's below, in the order in
        // which setGameEndScore writes them.
        const std::array<engine::Vec2, 4> places{{{0.5f * size.width, 0.4f * size.height + 60},
                                                  {0.7f * size.width, 0.4f * size.height + 60},
                                                  {0.5f * size.width, 0.4f * size.height - 50},
                                                  {0.7f * size.width, 0.4f * size.height - 50}}};
        for (std::size_t index = 0; index < places.size(); ++index) {
            auto label = engine::ui::Text::create("0", "Arial", 35);
            label->setTag(static_cast<int>(index + 1));
            label->setPosition(places[index]);
            m_resultLabels[index] = label.get();
            panel->addChild(label);
        }
        // Hidden until DrawGameOver, although setGameEndScore fills in the figures as soon as the
        // result arrives.
        panel->setVisible(false);
        m_result = panel.get();
        addChild(panel, kResultZ);
    }
    refreshBanker();
}

void CGameClientView::CloseGameViewWnd() {
    // The queue and the run are emptied before the shell closes, so that nothing is left for a
    // later frame to draw.
    m_waiting.clear();
    m_wheel.stop();
    m_shell.close(this);
}

std::uint32_t CGameClientView::ownClock() const {
    // Without an engine the clock reads 0.
    if (m_engine == nullptr) return 0;
    // Clocks are kept by view chair, so the player's own chair is converted first.
    return GetUserClock(m_engine->SwitchViewChairID(m_engine->GetMeChairID()));
}

bool CGameClientView::resultShown() const {
    return m_result && m_result->isVisible();
}

// --- buttons ---

void CGameClientView::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    // Acts on the release alone; the other touch events of the same press are ignored.
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr || m_engine == nullptr) return;
    const int tag = sender->getTag();
    // The tags run against the chip order: tag 272 gives index 277 - 272 = 5, the largest chip,
    // and tag 277 gives index 0, the smallest.
    if (tag >= kTagChip500w && tag <= kTagChip100) {
        selectChip(g_lJettons[static_cast<std::size_t>(kTagChip100 - tag)]);
        return;
    }
    switch (tag) {
    case kTagExit: m_shell.askToLeave(); break;
    case kTagApply:
        CGMaskHelper::getInstance()->show(0.2f);
        m_engine->applyBanker();
        break;
    case kTagCancel: m_engine->cancelBanker(); break;
    case kTagSettings: CGSettingPage::getInstance()->show(false, 1); break;
    // Both arrows share one call; the left one passes true to page back.
    case kTagHistoryLeft:
    case kTagHistoryRight: m_engine->pageHistory(tag == kTagHistoryLeft); break;
    default: break;
    }
}

void CGameClientView::selectChip(Score chip) {
    m_selected = chip;
    // A chip of 0 means no choice, and touches on the areas then place nothing.
    m_chipSelected = chip != 0;
    // A value that is not among the chips gives the index one past the last, and the range test
    // below then hides the marker.
    const auto index = static_cast<std::size_t>(std::ranges::find(g_lJettons, chip) - g_lJettons.begin());
    if (m_chipMarker == nullptr) return;
    m_chipMarker->setVisible(m_chipSelected && index < m_chips.size() && m_chips[index]);
    // Being visible implies that the chip's button exists, so its position can be read.
    if (m_chipMarker->isVisible()) m_chipMarker->setPosition(m_chips[index]->getPosition());
}

void CGameClientView::updateJetton() {
    if (m_engine == nullptr) return;
    const Score gold = m_engine->ownGold();
    // Nothing changes while the gold still covers the chosen chip.
    if (m_selected <= gold) return;
    // Searches from the largest chip down for the first that the gold covers: with 5000 gold and
    // 10000 chosen, it stops at 1000.
    const auto covered =
        std::ranges::find_if(g_lJettons.rbegin(), g_lJettons.rend(), [gold](Score chip) { return chip <= gold; });
    // Not even the smallest chip is covered, so the choice is dropped.
    if (covered == g_lJettons.rend()) {
        selectChip(0);
        enable(m_chips[0], false);
        return;
    }
    selectChip(*covered);
    // Turns the reverse position back into a forward index: 1000 is four steps from the large end
    // of six chips, and 6 - 4 - 1 = 1.
    const auto index = static_cast<std::size_t>(g_lJettons.rend() - covered - 1);
    if (index < m_chips.size()) enable(m_chips[index], true);
}

void CGameClientView::refreshButtons() {
    if (m_engine == nullptr) return;
    // One answer is taken for all buttons, so that they agree with one another.
    const ButtonState state = m_engine->buttons();
    for (std::size_t chip = 0; chip < m_chips.size(); ++chip)
        enable(m_chips[chip], state.chips[chip]);
    if (m_apply) {
        m_apply->setVisible(state.applyShown);
        enable(m_apply, state.applyEnabled);
    }
    if (m_cancel) {
        // One button serves both uses: only its pictures change, and a press calls cancelBanker
        // either way.
        const char* picture = state.stepDown ? "btn_downBanker.png" : "btn_cancelbanker.png";
        m_cancel->loadTextureNormal(picture);
        m_cancel->loadTexturePressed(state.stepDown ? "btn_downBanker1.png" : picture);
        m_cancel->loadTextureDisabled(state.stepDown ? "btn_downBanker_off.png" : "btn_cancelbanker_off.png");
        m_cancel->setVisible(state.cancelShown);
        enable(m_cancel, state.cancelEnabled);
    }
    // Comes last, because it may switch a chip button itself and the loop above would overwrite
    // that.
    updateJetton();
}

// --- panels ---

void CGameClientView::updateUserPlaerInfor() {
    if (m_engine == nullptr) return;
    if (m_nickname)
        if (const IClientUserItem* own = m_engine->GetMeUserItem()) m_nickname->setString(own->GetNickName());
    if (m_gold) m_gold->setString(fmt::format("{}", m_engine->ownGold()));
    if (m_engine->banker().chair != kNoChair) refreshBanker();
}

void CGameClientView::refreshBanker() {
    if (m_engine == nullptr) return;
    const BANKER::BankerSeat& banker = m_engine->banker();
    // Stays null also when a chair banks but its user is not found. The name then falls back to
    // the system's, while the score is still that of the chair.
    const IClientUserItem* user = banker.chair != kNoChair ? m_engine->GetTableUserItem(banker.chair) : nullptr;
    if (m_bankerName) {
        m_bankerName->setString(user ? std::string(user->GetNickName()) : std::string("系统坐庄"));
        m_bankerName->setTextColor(kNickColour);
    }
    if (m_bankerGold) {
        // Without a banking chair the box shows 0, even if banker.score still holds the figure
        // last sent.
        m_bankerGold->setString(banker.chair != kNoChair ? fmt::format("{}", banker.score) : "0");
        m_bankerGold->setTextColor(banker.chair != kNoChair ? kGoldColour : kPlainColour);
    }
    if (m_bankerWin) {
        m_bankerWin->setString(fmt::format("{}", banker.winnings));
        m_bankerWin->setTextColor(banker.winnings < 0 ? kLossColour : kPlainColour);
    }
    if (m_queueList == nullptr) return;
    // The list is rebuilt from nothing each time, so its rows follow the queue's order and leave
    // no one behind.
    m_queueList->removeAllItems();
    for (const ChairId chair : m_engine->queue().chairs()) {
        const IClientUserItem* applicant = m_engine->GetTableUserItem(chair);
        // An applicant without a user item has no name to show and gets no row; the queue itself
        // is not changed.
        if (applicant == nullptr) continue;
        auto row = engine::ui::Layout::create();
        row->setContentSize({m_queueList->getContentSize().width, 50});
        auto name = engine::ui::Text::create(applicant->GetNickName(), "body", 32 * kScreen);
        name->setTextColor(kQueueColour);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition({30 * kScreen, 25});
        row->addChild(name);
        m_queueList->pushBackCustomItem(row.get());
    }
}

// --- bets ---

std::uint8_t CGameClientView::areaAt(engine::Vec2 world) const {
    // Each area tests the point in its own space, so the position and scale of its node are
    // already accounted for. Points on the edge count as inside, and where areas overlap the lower
    // number wins. As areas start at 1, the 0 below means that none was hit.
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        engine::Node* node = m_areas[area];
        if (node == nullptr) continue;
        const engine::Vec2 local = node->convertToNodeSpace(world);
        const engine::Size size = node->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height)
            return static_cast<std::uint8_t>(area + kFirstArea);
    }
    return 0;
}

void CGameClientView::DrawJecttonView(std::uint8_t area, Score amount) {
    // An area out of range, or one whose node the layout lacks, draws nothing.
    engine::Node* target = inRange(area, kFirstArea, kLastArea) ? m_areas[area - kFirstArea] : nullptr;
    if (target == nullptr) return;
    auto chip = createSprite(kChipPictures[chipFor(amount)]);
    if (!chip) return;
    chip->setScale(kChipScale);
    // Clear of the labels' rows, so that no chip hides an area's multiple, name or totals.
    const engine::Rect band = chipBand(target->getContentSize());
    // The content size leaves the node's own scale out, so it is multiplied in to get the size the
    // chip has on the table.
    const engine::Size size = chip->getContentSize() * kChipScale;
    std::uniform_real_distribution<float> unit(0, 1);
    const float across = unit(m_random);
    const float up = unit(m_random);
    chip->setPosition({BANKER::placeAlong(band.x, band.width, size.width, across),
                       BANKER::placeAlong(band.y, band.height, size.height, up)});
    // The list keeps a plain pointer; the area's node holds the sprite until CleanUserBet removes
    // it.
    m_chipSprites.push_back({amount, chip.get()});
    target->addChild(chip, kChipZ);
}

std::vector<const engine::Node*> CGameClientView::chipsOn(std::uint8_t area) const {
    std::vector<const engine::Node*> chips;
    if (!inRange(area, kFirstArea, kLastArea)) return chips;
    // A chip does not record its area; it is recognised by the node it was added to.
    for (const Chip& chip : m_chipSprites)
        if (chip.sprite->getParent() == m_areas[area - kFirstArea]) chips.push_back(chip.sprite);
    return chips;
}

void CGameClientView::rewriteLabels() {
    if (m_engine == nullptr) return;
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        const std::size_t index = area - kFirstArea;
        // An area 300 wide leaves 300 - 12 - 84 = 204 for the own total and 300 - 12 - 76 = 212
        // for the total of all bets.
        const float width = m_areas[index] ? m_areas[index]->getContentSize().width : 0;
        if (m_ownLabels[index]) showTotal(*m_ownLabels[index], m_engine->ownOn(area), width - kLabelInset - kNameWidth);
        if (m_allLabels[index])
            showTotal(*m_allLabels[index], m_engine->allOn(area), width - kLabelInset - kMultipleEnd);
    }
}

void CGameClientView::showMeJetton(std::uint8_t area, Score amount) {
    // The echoed amount, whatever the chip selected now.
    DrawJecttonView(area, amount);
    // The engine has already added the bet when it calls this, so the labels read the new totals.
    rewriteLabels();
}

void CGameClientView::AndroidPlaceBuffer(const CMD_S_PlaceJetton& bet) {
    // Keeps the lower 31 bits, a number that is also non-negative as a signed one.
    const auto random = static_cast<std::uint32_t>(m_random() & 0x7FFFFFFF);
    m_waiting.push(bet.cbJettonArea, bet.lJettonScore, queueDelay(random, bet.wChairID, m_step));
    // Cycles through 1, 2 and 3: after 3 comes 3 % 3 + 1 = 1. Three bets in a row thus enter the
    // delay with different steps.
    m_step = static_cast<std::uint16_t>(m_step % 3 + 1);
}

void CGameClientView::DrawAndroidJectton() {
    if (m_waiting.empty()) return;
    // A bet queued after drainBets has run is not drawn over the result; the engine's totals
    // include it all the same.
    if (m_status == GS_GAME_END) {
        m_waiting.clear();
        return;
    }
    // Releases at most one bet per call, so that bets due at the same moment fall frame by frame,
    // each with its sound.
    if (const auto bet = m_waiting.takeDue(kDrawStep)) {
        DrawJecttonView(bet->area, bet->score);
        rewriteLabels();
        playSound("ADD_GOLD_PPC.mp3");
    }
}

void CGameClientView::drainBets() {
    // Asked before takeAll empties the queue.
    const bool any = !m_waiting.empty();
    // The remaining delays are skipped and no sound is played, so that all chips lie on the table
    // when the result begins.
    for (const auto& bet : m_waiting.takeAll())
        DrawJecttonView(bet.area, bet.score);
    if (any) rewriteLabels();
}

void CGameClientView::CleanUserBet() {
    // The sprites are taken off their areas while the list still points at them.
    for (const Chip& chip : m_chipSprites)
        chip.sprite->removeFromParent(true);
    m_chipSprites.clear();
    // A bet left waiting would otherwise drop onto the next round's table.
    m_waiting.clear();
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (m_ownLabels[area]) m_ownLabels[area]->setVisible(false);
        if (m_allLabels[area]) m_allLabels[area]->setVisible(false);
    }
}

void CGameClientView::setUserBet() {
    // Starts from an empty table, so that a further snapshot replaces the chips and does not
    // double them.
    CleanUserBet();
    if (m_engine == nullptr) return;
    // The snapshot carries sums and not single bets, so each area's total is split into chips that
    // stand for it.
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
        for (const std::size_t chip : snapshotChips(m_engine->allOn(area)))
            DrawJecttonView(area, g_lJettons[chip]);
    rewriteLabels();
}

// --- phases and the round ---

void CGameClientView::setGameStatus(std::uint8_t status) {
    // The flash and frame timers go by this value, so it decides whether the wheel flashes, runs
    // or rests.
    m_status = status;
    if (m_phase)
        m_phase->setTexture(status == GS_PLACE_JETTON ? "game_scene_Intime.png"
                            : status == GS_GAME_END   ? "game_scene_end.png"
                                                      : "game_scene_free.png");
    // The other phases leave the highlight to the flashes and to the result run, which show it
    // themselves.
    if (status == GS_FREE) m_wheel.hide();
    // The last round's blinking area rests.
    for (auto* area : m_areas)
        if (auto* glow = area ? area->getChildByName("BCar_JArea_TouchBg") : nullptr) {
            // The blink is stopped first, as it would otherwise make the glow visible again.
            glow->stopAllActions();
            glow->setVisible(false);
        }
    // Entering the result does not show the panel either: that is left to DrawGameOver.
    if (status != GS_GAME_END && m_result) m_result->setVisible(false);
    // A banker or a looker-on bets nothing, so no chip is chosen for them.
    if (status == GS_PLACE_JETTON && m_engine && m_engine->playerBets()) selectChip(g_lJettons[0]);
    // Outside betting a touch on an area ends before placeBet is asked.
    if (status != GS_PLACE_JETTON) m_chipSelected = false;
    DrawBankerXianPoint();
}

void CGameClientView::everySecond() {
    const std::uint32_t seconds = ownClock();
    // Called once a second, so the sound plays as the clock passes 10 and not throughout that
    // second.
    if (seconds == 10 && m_status == GS_GAME_END) playSound("DISPATCH_CARD_PPC_2.mp3");
    if (seconds >= 1 && seconds <= 5) playSound("TIME_WARIMG_PPC.mp3");
    // Pads to two digits: 7 becomes "07".
    if (m_clock) m_clock->setString(seconds < 10 ? fmt::format("0{}", seconds) : fmt::format("{}", seconds));
}

void CGameClientView::setCardData(std::uint8_t slot) {
    // The wheel's run and the wait for the end of the round begin together.
    m_wheel.run(slot);
    scheduleOnce("car.over", CGameClientEngine::kRoundOverSeconds, [this] { DrawGameOver(); });
}

void CGameClientView::DrawGameOver() {
    // The phase may have moved on during the wait; the old round then shows no panel and enters no
    // history.
    if (m_engine == nullptr || m_status != GS_GAME_END) return;
    // Adds the round to the history, which redraws the strip through refreshHistory.
    m_engine->onRoundOver();
    const std::uint8_t area = winningArea(m_engine->slot());
    if (auto* glow = m_areas[area - kFirstArea]->getChildByName("BCar_JArea_TouchBg")) {
        glow->stopAllActions();
        glow->setVisible(true);
        // The area's glow ends hidden, unlike the wheel's highlight, which stays on the winning
        // slot. A change of phase cuts the blink short in setGameStatus.
        glow->runAction(engine::Sequence::create(engine::Blink::create(2, 4),
                                                 engine::make<engine::SetVisibility>(engine::Visibility::Hide)));
    }
    m_wheel.blinkEnd();
    refreshBanker();
    if (m_result) m_result->setVisible(true);
    // A score of exactly 0 plays the winning sound.
    playSound(m_engine->endOwnScore() < 0 ? "END_LOST_PPC.mp3" : "END_WIN1_PPC.mp3");
}

void CGameClientView::setGameEndScore(Score own, Score ownSecond, Score banker, Score bankerSecond) {
    const std::array<Score, 4> figures{own, ownSecond, banker, bankerSecond};
    for (std::size_t index = 0; index < figures.size(); ++index)
        if (m_resultLabels[index]) m_resultLabels[index]->setString(fmt::format("{}", figures[index]));
    // The engine has added the round to the banker's score and winnings before this call, so the
    // box shows the new sums.
    refreshBanker();
}

void CGameClientView::refreshHistory() {
    DrawBankerXianPoint();
}

void CGameClientView::DrawBankerXianPoint() {
    if (m_engine == nullptr || m_record == nullptr) return;
    m_record->setVisible(true);
    const BANKER::PagingWindow& strip = m_engine->strip();
    const auto rounds = m_engine->history().all();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        engine::Sprite* sprite = m_rows[row];
        if (sprite == nullptr) continue;
        // Hides the cells beyond the window, and keeps the index into the rounds below within what
        // the strip covers.
        if (row >= strip.shown()) {
            sprite->setVisible(false);
            continue;
        }
        // The window's first round stands in the leftmost cell: with first at 5, row 2 shows round
        // 7.
        const WinFlags& flags = rounds[strip.first() + row];
        // Where several areas are flagged, only the first one is drawn.
        const auto won = std::ranges::find(flags, 1);
        // A record with no area flagged draws an empty cell.
        sprite->setVisible(won != flags.end());
        if (won == flags.end()) continue;
        const auto area = static_cast<int>(won - flags.begin()) + 1;
        // Four pictures, each 80 wide, serve all eight areas: area 6 takes (6 - 1) % 4 = 1 and
        // starts at x 80, the same as area 2. The scale below tells the two apart.
        sprite->setTextureRect(engine::Rect{80 * static_cast<float>((area - 1) % 4), 0, 80, 66});
        sprite->setScale(area <= 4 ? 1.15f : 0.8f);
    }
    // Paging comes back here through refreshHistory, so the arrows follow the window after each
    // move.
    enable(m_left, strip.canPageBack());
    enable(m_right, strip.canPageOn());
}

} // namespace PENGPENGCAR
