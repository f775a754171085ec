/*
 * Draws the betting table and turns touches into calls on the engine. `init` loads the layout,
 * caches its nodes by name and starts four timers: the light run, the countdown, the pool figure
 * and the flashing lamps. The engine drives the phases through `setGameStatus` and starts the run
 * with `setCardData`; `frame` then advances the track, and its stop events go back to the engine,
 * which returns the outcome to show. Touches go the other way: button tags choose between betting,
 * choosing a chip, clearing, repeating, the bank page and history paging. Nodes are cached as raw
 * pointers that stay null when the layout lacks them, so nearly every use tests them first.
 */
#include "Classes/Games/FowlsBeasts/AnimalBattleView.h"

#include "Classes/Games/BankerTable/TableView.h"
#include "Classes/Games/FowlsBeasts/GameClientEngine.h"
#include "Classes/Pages/BankPage.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

namespace RAZADIDUDOVOZA {
namespace {

// Shown when `placeBet` or `repeatBets` answers `NoGold`; the `Closed` answer brings up no dialog.
const char* const kNoGold = "您的金币不足";
const char* const kWaitAtlas = "waitforbegin.plist";
// Frames are numbered 1 to 19 in the sprite names; at 0.1 s each the whole animation lasts 1.9 s.
constexpr int kWaitFrames = 19;
constexpr float kWaitFrameSeconds = 0.1f;
constexpr float kPoolSeconds = 0.08f;
constexpr float kLampSwapSeconds = 0.3f;
constexpr float kSharkSeconds = 6;
// Each side button slides for 0.2 s and starts 0.1 s after the one before it, so neighbouring
// slides overlap and all three are done 0.4 s after the first one starts.
constexpr float kSideSlide = 0.2f;
constexpr float kSideGap = 0.1f;
constexpr float kBettingSideDelay = 0.3f;
constexpr float kHistoryScale = 0.58f;
// Announcements, the result picture and the shark layer share this level; the bank page lies above
// them, so a result that arrives while it is open does not cover it.
constexpr int kOverlayZ = 50;
constexpr int kBankZ = 60;
/// The warning sounds from this many seconds left.
constexpr int kWarningFrom = 5;

/// Areas 1-11: the stem of their labels' names.
constexpr std::array<const char*, kAreaCount> kLabelStems{
    "Animal4", "Bird1", "Bird2", "Bird3", "Bird4", "Animal1", "Animal2", "Animal3", "Shark", "BirdAll", "AnimalAll"};
/// Area buttons in tag order 0-10, and the area each bets on.
constexpr std::array<const char*, kAreaCount> kAreaButtons{
    "BirdButton1",   "BirdButton2",   "BirdButton3",     "BirdButton4",      "AnimalButton1", "AnimalButton2",
    "AnimalButton3", "AnimalButton4", "FlyAnimalButton", "WalkAnimalButton", "SharkButton"};
// Runs parallel to `kAreaButtons`: entry n is the area that the button with tag n bets on. The two
// arrays have to be reordered together, along with the tags in the layout, because a click is
// resolved by the tag alone.
constexpr std::array<std::uint8_t, kAreaCount> kAreaOfTag{kSwallow, kDove,   kPeacock, kEagle,  kLion, kPanda,
                                                          kMonkey,  kRabbit, kFowls,   kBeasts, kShark};
constexpr std::array<const char*, 6> kChipButtons{"Button100Cash",    "Button1000Cash",    "Button10000Cash",
                                                  "Button100000Cash", "ButtonMillionCash", "Button5MillionButton"};
/// Slid in in this order, and back out in the reverse.
constexpr std::array<const char*, 3> kSideNames{"XuyaButton", "ClearButton", "BankButton"};

/// Per outcome (by `ResultType`): the number of its announcement, its history picture and its sound.
struct OutcomeArt {
    // Goes into the file name `ANIMAL_LIGHT_<light>.png` of the announcement. It is a picture
    // number and not the `ResultType` value: the first row, outcome 0, uses picture 7.
    int light;
    const char* history;
    const char* sound;
};
// Indexed directly by outcome, with no search and no range check, so the rows must stay in the
// order of the `ResultType` values and there must be a row for each one.
constexpr std::array<OutcomeArt, kResultCount> kOutcomeArt{{
    {7, "ANIMAL_Result_01.png", "ANIMAL_Monkey.mp3"},
    {8, "ANIMAL_Result_02.png", "ANIMAL_Rabbit.mp3"},
    {12, "ANIMAL_Result_05.png", "ANIMAL_GoldShark.mp3"},
    {1, "ANIMAL_Result_06.png", "ANIMAL_YanZi.mp3"},
    {2, "ANIMAL_Result_09.png", "ANIMAL_GeZi.mp3"},
    {10, "ANIMAL_Result_28.png", "AllLost.mp3"},
    {11, "ANIMAL_Result_36.png", "AllKill.mp3"},
    {6, "ANIMAL_Result_37.png", "ANIMAL_Panda.mp3"},
    {3, "ANIMAL_Result_45.png", "ANIMAL_KongQue.mp3"},
    {5, "ANIMAL_Result_56.png", "ANIMAL_Lion.mp3"},
    {9, "ANIMAL_Result_59.png", "ANIMAL_Shark.mp3"},
    {4, "ANIMAL_Result_62.png", "ANIMAL_Eagle.mp3"},
}};

// Sets the enabled state and the bright look together, so that a button which takes no touches
// also looks switched off. Null is accepted because the cached buttons may be missing from the
// layout.
void enable(engine::ui::Widget* button, bool on) {
    if (button == nullptr) return;
    button->setEnabled(on);
    button->setBright(on);
}

// Stands between the engine and the scene node: the engine owns this handle as its
// `IGameClientView`, and each call here is passed unchanged to the view. A new request in the
// interface needs a forwarding line here as well as its implementation in the view.
class ViewHandle final : public BANKER::ScreenHandle<IGameClientView, AnimalBattleView> {
public:
    using ScreenHandle::ScreenHandle;

    void setGameStatus(std::uint8_t status, std::uint32_t seconds) override { m_view->setGameStatus(status, seconds); }
    void refreshLabels() override { m_view->refreshLabels(); }
    void UpdateAssets() override { m_view->UpdateAssets(); }
    void SetAllCashButtonEnable(bool on) override { m_view->SetAllCashButtonEnable(on); }
    void EnableBattleJettonButton(bool on, std::size_t n) override { m_view->EnableBattleJettonButton(on, n); }
    void setCardData(std::uint8_t target, std::uint8_t bonus, float seconds) override {
        m_view->setCardData(target, bonus, seconds);
    }
    void refreshHistory() override { m_view->refreshHistory(); }
};

/// Any button of the closing notice's dialog closes the table.
TableShellOptions closedByAnyButton(TableShellOptions options) {
    options.closingNoticeOkOnly = false;
    return options;
}

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

AnimalBattleView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

// The atlas named here holds the wait animation's frames, which `loadGameView` and
// `PlayWaitForBeginAnim` look up by frame name rather than by file.
AnimalBattleView::AnimalBattleView() : TableScreen(closedByAnyButton(shellOptions("是否退出游戏", {kWaitAtlas}))) {}

AnimalBattleView::~AnimalBattleView() = default;

void AnimalBattleView::init() {
    initFrame();
    CGAudioHelper::getInstance()->stopMusic();
    loadGameView();
    // Runs each frame and carries the light run forward; the countdown has a timer of its own, so
    // the seconds shown do not depend on how far the light has come.
    schedule("light.frame", engine::Timing::everyFrame(), [this](float seconds) { frame(seconds); });
    schedule("light.time", engine::Timing::every(1), [this](float) { ChangeTime(); });
    // The pool figure is decoration: a random number from 100 to 99,999, replaced about twelve
    // times a second and not read from the engine. The generator has a fixed seed, so each new
    // view starts with the same sequence.
    schedule("light.pool", engine::Timing::every(kPoolSeconds), [this](float) {
        if (!m_pool) return;
        std::uniform_int_distribution<int> figure(100, 99'999);
        m_pool->setString(fmt::format("{}", figure(m_random)));
    });
    // Neighbouring lamps take opposite colours and swap every 0.3 s. The first tick sets the flag
    // to true, which makes lamps 0, 2, 4, 6 and 8 red and the other four white; the next tick
    // turns that round.
    schedule("light.lamps", engine::Timing::every(kLampSwapSeconds), [this](float) {
        m_lampsRed = !m_lampsRed;
        for (std::size_t lamp = 0; lamp < m_caiDeng.size(); ++lamp) {
            if (!m_caiDeng[lamp]) continue;
            const bool red = (lamp % 2 == 0) == m_lampsRed;
            m_caiDeng[lamp]->setTexture(red ? "ANIMAL_flashLightRed.png" : "ANIMAL_flashLightWhite.png");
        }
    });
}

void AnimalBattleView::onEnter() {
    Layer::onEnter();
    m_shell.listenForBack(this);
}

void AnimalBattleView::loadGameView() {
    auto root = engine::ui::loadLayout("AnimalBattle.csb");
    // Without the layout the view stays empty: the cached pointers keep their null defaults, and
    // the timers and phase changes pass over them.
    if (!root) return;
    addChild(root);
    m_circle = root->getChildByName("AnimalCircle");
    m_panel = root->getChildByName("JettonPlaceScene");
    m_greyBg = root->getChildByName("GreyBg");
    if (m_greyBg) m_greyBg->setVisible(false);
    m_rules = root->getChildByName("Panel_Rule");
    // The layout's own position is the lowered one. It has to be saved before any slide, because
    // both the raised and the lowered target are worked out from it.
    if (m_panel) m_panelRest = m_panel->getPosition();
    const auto text = [&root](std::string_view name) { return root->getChildByName<engine::ui::Text>(name); };
    m_whatTheTime = root->getChildByName<engine::Sprite>("WhatTheTime");
    m_timeLabel = text("TimeLable");
    m_panelClock = text("jettonClockTime");
    m_pool = text("PoolAtlas");
    m_assets = text("PlayerAssets");
    m_totalScore = text("TotalScore");
    m_rangeScore = text("ThisRangeScore");
    // Fetches nothing itself: it hooks the click handler to a button that may be null and hands
    // the same pointer back, so a lookup, its hook-up and its storing fit in one expression. The
    // handler reads the tag from the sender, so the tags in the layout must agree with `ViewTag`.
    const auto click = [this](engine::ui::Button* button) {
        if (button)
            button->addClickEventListener([this](engine::ui::Widget* sender) { ButtonClickEvent(sender->getTag()); });
        return button;
    };
    // The slot comes from the area and not from the tag, since the two orders differ. `areaButton`
    // can then index by area number less one, just as the label arrays do.
    for (std::size_t tag = 0; tag < kAreaButtons.size(); ++tag)
        m_areas[kAreaOfTag[tag] - kFirstArea] = click(root->getChildByName<engine::ui::Button>(kAreaButtons[tag]));
    for (std::size_t index = 0; index < kChipButtons.size(); ++index)
        m_chips[index] = click(root->getChildByName<engine::ui::Button>(kChipButtons[index]));
    for (std::size_t index = 0; index < kSideNames.size(); ++index) {
        m_sideButtons[index] = click(root->getChildByName<engine::ui::Button>(kSideNames[index]));
        // The rest position is the one hidden off to the side; `JettonPlaceBgButtonAction`
        // measures both directions from it.
        if (m_sideButtons[index]) m_sideRests[index] = m_sideButtons[index]->getPosition();
    }
    m_pageBack = click(root->getChildByName<engine::ui::Button>("ToLeftButton"));
    m_pageOn = click(root->getChildByName<engine::ui::Button>("ToRighButton"));
    enable(m_pageBack, false);
    enable(m_pageOn, false);
    for (const char* name : {"ExitButton", "RuleButton", "ruleClose"})
        if (auto* button = root->getChildByName<engine::ui::Button>(name))
            button->addTouchEventListener(
                [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        // The layout's names read the other way round from their use: the label ending in
        // `AtlasAllNum` shows the player's own total, and the one ending in `AtlasNum` shows
        // everybody's. For area 1 these are `Animal4AtlasAllNum` and `Animal4AtlasNum`.
        m_ownLabels[area] = text(fmt::format("{}AtlasAllNum", kLabelStems[area]));
        m_allLabels[area] = text(fmt::format("{}AtlasNum", kLabelStems[area]));
    }
    for (std::size_t lamp = 0; lamp < m_caiDeng.size(); ++lamp)
        m_caiDeng[lamp] = root->getChildByName<engine::Sprite>(fmt::format("caiDeng_{}", lamp + 1));
    if (m_panel) {
        // The marker is a child of the panel, so it rides along when the panel slides. It takes
        // over a chip's position without conversion, which needs the chips to be placed in the
        // panel's coordinates too.
        auto marker = engine::Sprite::create("ANIMAL_chipMarker.png");
        if (marker) {
            marker->setVisible(false);
            m_chipMarker = marker.get();
            m_panel->addChild(marker, 1);
        }
    }
    m_track.attach(m_circle);
    // On the 1920 x 1080 design this is (960, 720), the same spot where `ResultShowAnimal` puts
    // its picture.
    const engine::Vec2 announce{kDesign.width / 2, 2 * kDesign.height / 3};
    if (auto begin = engine::Sprite::create("XIA_ZHU_BEGIN.png")) {
        begin->setPosition(announce);
        begin->setVisible(false);
        m_betBegin = begin.get();
        addChild(begin, kOverlayZ);
    }
    if (auto waiting = engine::Sprite::createWithSpriteFrameName("XIA_ZHU_DENG_DAI_1.png")) {
        waiting->setPosition(announce);
        waiting->setVisible(false);
        waiting->setName("waitForBegin");
        m_waiting = waiting.get();
        addChild(waiting, kOverlayZ);
    }
    // Nothing can be pressed until a betting phase enables it, whatever state the layout stored
    // for the buttons.
    SetAllCashButtonEnable(false);
}

void AnimalBattleView::CloseGameViewWnd() {
    // The track is put back before the shell closes, because `frame` returns early on a closing
    // view and would not advance it any more.
    m_track.reset();
    m_shell.close(this);
}

// --- labels, gold and buttons ---

engine::ui::Text* AnimalBattleView::ownLabel(std::uint8_t area) const {
    // An area outside 1-11 gives null instead of an index outside the array, so callers have one
    // test that covers both a bad area and a label the layout lacks.
    return inRange(area, kFirstArea, kLastArea) ? m_ownLabels[area - kFirstArea] : nullptr;
}

engine::ui::Text* AnimalBattleView::allLabel(std::uint8_t area) const {
    return inRange(area, kFirstArea, kLastArea) ? m_allLabels[area - kFirstArea] : nullptr;
}

engine::ui::Button* AnimalBattleView::areaButton(std::uint8_t area) const {
    return inRange(area, kFirstArea, kLastArea) ? m_areas[area - kFirstArea] : nullptr;
}

void AnimalBattleView::refreshLabels() {
    if (m_engine == nullptr) return;
    // Reads each total afresh from the engine, so it may be called after any change without
    // knowing which area moved. A total of 0 hides its label, which is how the table empties once
    // the engine has cleared its bets.
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        const std::pair<engine::ui::Text*, Score> labels[] = {{ownLabel(area), m_engine->ownOn(area)},
                                                              {allLabel(area), m_engine->allOn(area)}};
        for (const auto& [label, total] : labels) {
            if (label == nullptr) continue;
            label->setString(fmt::format("{}", total));
            label->setVisible(total != 0);
        }
    }
}

void AnimalBattleView::UpdateAssets() {
    if (m_assets == nullptr || m_engine == nullptr) return;
    const std::string gold = fmt::format("{}", m_engine->ownGold());
    // The text is replaced only when it differs, since the engine reports the gold on every score
    // or status update, even an unchanged one.
    if (m_assets->getString() != gold) m_assets->setString(gold);
}

void AnimalBattleView::SetAllCashButtonEnable(bool on) {
    // Covers the area buttons as well as the chips, despite the name. This is the only place that
    // switches the areas, so this call is what opens and closes the table to bets by touch.
    for (auto* chip : m_chips)
        enable(chip, on);
    for (auto* area : m_areas)
        enable(area, on);
}

void AnimalBattleView::EnableBattleJettonButton(bool on, std::size_t n) {
    // An index past the last chip, 6 or more, means all the chips. Unlike
    // `SetAllCashButtonEnable`, this leaves the area buttons as they are.
    if (n >= m_chips.size()) {
        for (auto* chip : m_chips)
            enable(chip, on);
        return;
    }
    enable(m_chips[n], on);
}

void AnimalBattleView::SetCashButtonHighlighted(std::size_t index) {
    // Exactly one chip is lit: each one is set or cleared by comparison with `index`, so no
    // earlier choice has to be remembered. `index` must be below 6, as it is used on the chip
    // array unchecked; the callers take it from `GoldArray` or from a checked tag.
    for (std::size_t chip = 0; chip < m_chips.size(); ++chip)
        if (m_chips[chip]) m_chips[chip]->setHighlighted(chip == index);
    if (m_chipMarker && m_chips[index]) {
        m_chipMarker->setPosition(m_chips[index]->getPosition());
        m_chipMarker->setVisible(true);
    }
}

// --- touches ---

void AnimalBattleView::ButtonClickEvent(int tag) {
    if (m_engine == nullptr) return;
    // Tags 0 to 10 are areas, with the bank's 11 as the upper bound, so the table lookup stays
    // within its eleven entries.
    if (tag >= kTagFirstArea && tag < kTagBank) {
        // This only sends the bet. The gold and the labels change when the server's echo reaches
        // the engine, so nothing is refreshed here.
        if (m_engine->placeBet(kAreaOfTag[static_cast<std::size_t>(tag)]) == BetResult::NoGold)
            CDialogHelper::getInstance()->show(kNoGold, {});
        // The selection may have fallen to a chip the gold covers.
        for (std::size_t chip = 0; chip < GoldArray.size(); ++chip)
            if (GoldArray[chip] == m_engine->selectedChip() && m_chips[chip] && !m_chips[chip]->isHighlighted())
                SetCashButtonHighlighted(chip);
    } else if (tag >= kTagFirstChip && tag < kTagFirstChip + static_cast<int>(GoldArray.size())) {
        // The first chip has tag 16, so tag 18 selects chip 2. The engine holds the selection; the
        // highlight only mirrors it.
        const auto chip = static_cast<std::size_t>(tag - kTagFirstChip);
        m_engine->selectChip(chip);
        SetCashButtonHighlighted(chip);
    } else if (tag == kTagClear) {
        m_engine->clearBets();
    } else if (tag == kTagRepeat) {
        if (m_engine->repeatBets() == BetResult::NoGold) {
            CDialogHelper::getInstance()->show(kNoGold, {});
            // Leaves before the coin sound at the end, as no bet was sent.
            return;
        }
    } else if (tag == kTagBank) {
        if (auto bank = CGBankPage::create()) addChild(bank, kBankZ);
    } else if (tag == kTagPageBack || tag == kTagPageOn) {
        // One flag gives the direction: true for the back arrow, false for the other. The engine
        // calls `refreshHistory` itself if the window moved.
        m_engine->pageHistory(tag == kTagPageBack);
    }
    playSound("ADD_GOLD.mp3");
}

void AnimalBattleView::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    // Only the end of a touch counts; without this test one press would run the action again for
    // each phase of the touch.
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr) return;
    switch (sender->getTag()) {
    case kTagExit: m_shell.askToLeave("确定退出房间?"); break;
    case kTagRule:
        if (m_rules) m_rules->setVisible(true);
        break;
    case kTagRuleClose:
        if (m_rules) m_rules->setVisible(false);
        break;
    default: break;
    }
}

// --- phases ---

void AnimalBattleView::JettonPlaceBgButtonAction(float delay, bool in) {
    // The start times are staggered by the loop index and not by the button, so whichever button
    // goes first starts right at `delay`. With a delay of 0.3 the buttons come in at 0.3, 0.4 and
    // 0.5 s.
    for (std::size_t index = 0; index < m_sideButtons.size(); ++index) {
        // In: repeat, clear, bank; out the other way round.
        const std::size_t button = in ? index : m_sideButtons.size() - 1 - index;
        engine::Node* node = m_sideButtons[button];
        if (node == nullptr) continue;
        // A phase can change while a slide is still running. Stopping it first keeps two moves
        // from pulling at the same button, and as the target is absolute the button arrives
        // correctly from wherever it was.
        node->stopAllActions();
        const engine::Vec2 rest = m_sideRests[button];
        // In means one button width to the left of the rest position: a button 200 wide resting at
        // x 2000 ends at 1800.
        const engine::Vec2 to = in ? engine::Vec2{rest.x - node->getContentSize().width, rest.y} : rest;
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay + kSideGap * static_cast<float>(index)),
                                     engine::MoveTo::create(kSideSlide, to)));
    }
}

void AnimalBattleView::setGameStatus(std::uint8_t status, std::uint32_t seconds) {
    // Each phase restarts the countdown from the server's figure, which corrects whatever drift
    // `ChangeTime` built up in the last one.
    m_timeRemain = static_cast<int>(seconds);
    if (m_timeLabel) m_timeLabel->setString(fmt::format("{}", m_timeRemain));
    if (m_panelClock) m_panelClock->setString(fmt::format("{}", m_timeRemain));
    const engine::Vec2 centre{kDesign.width / 2, kDesign.height / 2};
    // A free phase only changes the title, the track and the sound. The panel and side buttons are
    // left alone, having been sent back by the result phase.
    if (status == GS_FREE) {
        if (m_whatTheTime) m_whatTheTime->setTexture("ANIMAL_xiuxianTime.png");
        m_track.reset();
        playSound("GAME_FREE.mp3");
        return;
    }
    if (status == GS_PLACE_JETTON) {
        // The announcement pulses for 0.7 s in all and then hides itself. Stopping the old actions
        // and resetting the scale lets it start cleanly even if an earlier pulse was cut short.
        if (m_betBegin) {
            m_betBegin->stopAllActions();
            m_betBegin->setVisible(true);
            m_betBegin->setScale(1);
            m_betBegin->runAction(
                engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.4f), engine::ScaleTo::create(0.2f, 1),
                                         engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 1),
                                         engine::make<engine::SetVisibility>(engine::Visibility::Hide)));
        }
        SetAllCashButtonEnable(true);
        ShowThisRangeScore(0);
        if (m_rangeScore) m_rangeScore->setString("+0");
        if (m_panel) {
            m_panel->stopAllActions();
            // Measured from the saved rest position and not from where the panel is now, so a
            // second betting status raises it to the same height instead of a step further.
            const engine::Vec2 up{m_panelRest.x, m_panelRest.y + m_panel->getContentSize().height};
            m_panel->runAction(
                engine::Sequence::create(engine::MoveTo::create(kPanelSlide, up), engine::CallFunc::create([this] {
                                             // Runs once the panel has arrived, and asks the
                                             // engine at that moment, so a chip picked during the
                                             // one-second slide is the one marked. If the next
                                             // phase stops the slide, this step is dropped with
                                             // it.
                                             if (m_engine == nullptr) return;
                                             for (std::size_t chip = 0; chip < GoldArray.size(); ++chip)
                                                 if (GoldArray[chip] == m_engine->selectedChip())
                                                     SetCashButtonHighlighted(chip);
                                         })));
        }
        JettonPlaceBgButtonAction(kBettingSideDelay, true);
        if (m_greyBg) {
            m_greyBg->setPosition(centre);
            m_greyBg->setVisible(true);
        }
        return;
    }
    // Any status other than free and betting lands here and is drawn as the result phase.
    if (m_whatTheTime) m_whatTheTime->setTexture("ANIMAL_kaijingTime.png");
    SetAllCashButtonEnable(false);
    if (m_panel) {
        m_panel->stopAllActions();
        m_panel->runAction(engine::MoveTo::create(kPanelSlide, m_panelRest));
    }
    JettonPlaceBgButtonAction(0, false);
    // At rest the backdrop would reach up over the track from below.
    if (m_greyBg) {
        m_greyBg->setPosition(m_panelRest);
        m_greyBg->setVisible(false);
    }
}

void AnimalBattleView::ChangeTime() {
    // The count stops at 0 and waits there for the next phase. It falls before the test, so a
    // betting phase sounds the warning on reaching 5, 4, 3, 2, 1 and 0, six times. Someone who
    // joined during betting hears none, because the engine keeps them in free mode for that round.
    if (m_timeRemain > 0) {
        --m_timeRemain;
        if (m_engine && m_engine->timeMode() == kModeBetting && m_timeRemain <= kWarningFrom)
            playSound("TIME_WARIMG.mp3");
    }
    const std::string shown = fmt::format("{}", m_timeRemain);
    if (m_timeLabel) m_timeLabel->setString(shown);
    if (m_panelClock) m_panelClock->setString(shown);
}

void AnimalBattleView::ShowThisRangeScore(Score amount) {
    if (m_rangeScore == nullptr) return;
    // The minus sign is written by hand and the amount negated, so a loss does not get two signs:
    // 250 gives `+ 250` and -250 gives `-250`.
    m_rangeScore->setString(amount >= 0 ? fmt::format("+ {}", amount) : fmt::format("-{}", -amount));
}

// --- the run and its outcome ---

void AnimalBattleView::setCardData(std::uint8_t target, std::uint8_t bonus, float resultSeconds) {
    // Called after `setGameStatus` has already begun lowering the panel, so the run starts as the
    // track is being uncovered. `frame` picks up the events that follow.
    m_track.start(target, bonus, resultSeconds);
    PlayWaitForBeginAnim();
}

void AnimalBattleView::frame(float seconds) {
    // `onStopped` and `ShowShark` use the engine without a test of their own and rely on this one,
    // so they should be reached only from here.
    if (m_engine == nullptr || isClosing()) return;
    for (const LightRun::Event& event : m_track.update(seconds, m_engine->timeMode() == kModeResult)) {
        if (event.kind == LightRun::Event::Stop) onStopped(event.lamp, event.bonus);
        if (event.kind == LightRun::Event::SharkRun) ShowShark();
    }
}

void AnimalBattleView::onStopped(int lamp, bool bonus) {
    // The engine has to be told first: it adds the round's score to the total in this call, and
    // the labels below read that total. A bonus stop gets no picture and no result jingle, but
    // still refreshes the scores and plays its outcome's sound.
    const ResultType outcome = m_engine->onLightStopped(lamp, bonus);
    if (!bonus) {
        ResultShowAnimal(outcome);
        playSound("FQZS_ResultShowMusic.mp3");
    }
    ShowThisRangeScore(m_engine->roundScore());
    if (m_totalScore) m_totalScore->setString(fmt::format("{}", m_engine->totalScore()));
    PlayResultMusic(outcome);
}

void AnimalBattleView::ResultShowAnimal(ResultType outcome) {
    auto picture = engine::Sprite::create(fmt::format("ANIMAL_LIGHT_{}.png", kOutcomeArt[outcome].light));
    if (!picture) return;
    picture->setName("resultAnimal");
    picture->setPosition({kDesign.width / 2, 2 * kDesign.height / 3});
    // The picture grows, settles and stays, 5 s in all, and then removes itself; no member points
    // to it, so there is nothing to clear afterwards.
    picture->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 2), engine::ScaleTo::create(0.5f, 1.8f),
                                                engine::DelayTime::create(4), engine::RemoveSelf::create()));
    addChild(picture, kOverlayZ);
}

void AnimalBattleView::PlayResultMusic(ResultType outcome) {
    playSound(kOutcomeArt[outcome].sound);
}

void AnimalBattleView::ShowShark() {
    auto layer = engine::ui::loadLayout("SharkLayer.csb");
    if (!layer) return;
    layer->setName("SharkLayer");
    // The first figure is the extra from the server's result message, the second that extra plus a
    // fixed 24: an extra of 10 shows 10 and 34. The layer removes itself after six seconds.
    if (auto* add = layer->getChildByName<engine::ui::TextAtlas>("addNumAtlas"))
        add->setString(fmt::format("{}", m_engine->sharkExtra()));
    if (auto* result = layer->getChildByName<engine::ui::TextAtlas>("resultNumAtlas"))
        result->setString(fmt::format("{}", m_engine->sharkExtra() + 24));
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(kSharkSeconds), engine::RemoveSelf::create()));
    addChild(layer, kOverlayZ);
}

void AnimalBattleView::PlayWaitForBeginAnim() {
    if (m_waiting == nullptr) return;
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    // Frames that are not in the cache are left out, which shortens the animation rather than
    // stopping it.
    for (int frame = 1; frame <= kWaitFrames; ++frame)
        if (auto* found =
                engine::spriteFrameCache().getSpriteFrameByName(fmt::format("XIA_ZHU_DENG_DAI_{}.png", frame)))
            frames.emplace_back(found);
    m_waiting->stopAllActions();
    m_waiting->setVisible(true);
    m_waiting->runAction(engine::Sequence::create(
        engine::Animate::create(engine::Animation::create(std::move(frames), kWaitFrameSeconds).get()),
        engine::make<engine::SetVisibility>(engine::Visibility::Hide)));
}

void AnimalBattleView::refreshHistory() {
    if (m_engine == nullptr || m_circle == nullptr) return;
    const auto& history = m_engine->history();
    const BANKER::PagingWindow& strip = m_engine->strip();
    for (std::size_t slot = 0; slot < m_strip.size(); ++slot) {
        // Slots past the end of the window, as in a short history, are hidden but keep their
        // sprite for later use.
        const bool shown = slot < strip.shown();
        if (!shown) {
            if (m_strip[slot]) m_strip[slot]->setVisible(false);
            continue;
        }
        // The window counts from the oldest entry of the history: with `first()` at 4, slot 2
        // shows entry 6. This relies on the engine telling the window about each outcome it adds
        // to the history.
        const char* picture = kOutcomeArt[history[strip.first() + slot]].history;
        if (m_strip[slot] == nullptr) {
            // Sprites are made the first time their slot is needed and afterwards only change
            // texture. If one cannot be made the slot stays null and the next refresh tries again.
            // Slots lie 150 apart, so slot 2 is at x 735.
            auto sprite = engine::Sprite::create(picture);
            if (!sprite) continue;
            sprite->setName(fmt::format("history{}", slot));
            sprite->setScale(kHistoryScale);
            sprite->setPosition({435 + 150 * static_cast<float>(slot), 235});
            m_strip[slot] = sprite.get();
            m_circle->addChild(sprite, 5);
        } else {
            m_strip[slot]->setTexture(picture);
        }
        m_strip[slot]->setVisible(true);
    }
    // The arrows follow the window on each refresh, so they go dark at either end of the history.
    enable(m_pageBack, strip.canPageBack());
    enable(m_pageOn, strip.canPageOn());
}

} // namespace RAZADIDUDOVOZA
