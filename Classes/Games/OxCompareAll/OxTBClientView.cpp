/*
 * Draws the table and reports the player's presses, the end of a deal and each second to the
 * engine through `m_actions`. `init` builds the nodes and listeners, and buttons meet in
 * `ButtonClickEvent`, which tells them apart by tag. `SendCard` keeps the hands in `m_seatHands`,
 * from which badges, tips and card values are worked out later, and `startGameInit` clears the
 * table for the next deal. `m_selected` mirrors which of the player's cards are raised, so cards
 * are raised and lowered through `ClickCard`.
 */
#include "Classes/Games/OxCompareAll/OxTBClientView.h"

#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace OXTB {
namespace {

constexpr int kFaces = 12;
constexpr int kBadgeZ = 31;
constexpr int kResultZ = 32;
constexpr int kJackpotZ = 33;
constexpr float kAutoStartSeconds = 1.5f;
// The one key for a put-off start: `showStart` schedules it, while `SendCard` and `setAutoPlay`
// cancel it.
constexpr std::string_view kAutoStart = "oxtb.autoStart";
constexpr float kVoiceRearmSeconds = 0.8f;
constexpr float kNoOxStay = 2;
constexpr MOxNode::Atlas kNoAtlas{};

// Indexed by view seat, so the fourth entry is the player's.
constexpr engine::Vec2 kBadgePlaces[kChairCount] = {{783, 640}, {1340, 580}, {1340, 267},
                                                    {759, 105}, {325, 267},  {325, 580}};
constexpr engine::Vec2 kResultPlaces[kChairCount] = {{1130, 920}, {1660, 590}, {1660, 220},
                                                     {470, 150},  {40, 220},   {40, 590}};

// Does nothing for a null node or one that is not a text, so callers may pass a layout lookup
// unchecked.
void setText(engine::Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(std::string(text));
}

std::string badgePicture(std::uint8_t type) {
    return fmt::format("OxTB_n{}.png", type);
}

} // namespace

// The view is returned even when `init` stopped early, with the nodes it did not reach left null.
engine::Ref<OxTBClientView> OxTBClientView::create() {
    auto view = engine::make<OxTBClientView>();
    view->init();
    return view;
}

OxTBClientView::OxTBClientView()
    : m_shell({.messageBarPosition = {1920 * 0.25f, 1080 * 0.85f},
               // Any touch on the closing notice's buttons closes the table.
               .closingNoticeOkOnly = false,
               .notices = TableShellOptions::Notices::ByBits,
               .leaveRoom = false,
               .entryScore = engine::settings().get("lEnterScore").asInt64(0),
               .entryScoreText = "金币不够，请到大厅充值",
               .atlases = {"oxtb_table.plist"}}) {}

OxTBClientView::~OxTBClientView() = default;

bool OxTBClientView::CreateGameViewWnd() {
    m_shell.enter(this);
    return CGameFrameView::CreateGameViewWnd();
}

// Looks a widget up by name and ties it to `ButtonClickEvent`. The tag must be set, as it is all
// that the handler uses to choose the action. Null when the layout lacks the widget.
engine::ui::Widget* OxTBClientView::find(std::string_view name, int tag) {
    auto* widget = m_root ? m_root->getChildByName<engine::ui::Widget>(name) : nullptr;
    if (!widget) return nullptr;
    widget->setTag(tag);
    widget->addClickEventListener([this](engine::ui::Widget* sender) { ButtonClickEvent(sender); });
    return widget;
}

void OxTBClientView::init() {
    CGAudioHelper::getInstance()->stopAll();
    m_size = engine::director().visibleSize();
    auto root = engine::ui::loadLayout("OxTBMainScene.csb");
    // Without the layout nothing below is set up, the countdown included, so the engine gets no
    // seconds.
    if (!root) return;
    m_root = root.get();
    addChild(root);

    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        // The layout counts from 1: view seat 3 is `Player4`. A seat whose panel is missing stays
        // empty, and `SetUserInfo` skips it.
        const int n = seat + 1;
        Seat& place = m_seats[seat];
        place.panel = root->getChildByName(fmt::format("Player{}", n));
        if (!place.panel) continue;
        place.portrait = place.panel->getChildByName<engine::Sprite>(fmt::format("PlayerPortrait{}", n));
        place.name = place.panel->getChildByName(fmt::format("PlayerName{}", n));
        place.gold = place.panel->getChildByName(fmt::format("PlayerGold{}", n));
        place.ready = place.panel->getChildByName(fmt::format("PlayerPrepare{}", n));
        place.panel->setVisible(false);
        if (place.ready) place.ready->setVisible(false);
    }
    m_timeBg = root->getChildByName("TimeBg");
    m_timeLabel = root->getChildByName("timeLabel");
    m_start = find("starButton", kTagStart);
    m_open = find("openCardButton", kTagOpen);
    m_tips = find("tipsButton", kTagTips);
    find("menuBack", kTagMenuBack);
    find("menuMusic", kTagMenuMusic);
    m_menuExit = find("menuExit", kTagMenuExit);
    find("CaiJinGain", kTagJackpotGain);
    find("CaiJinFiveOx", kTagJackpotFiveOx);
    m_autoPlay = dynamic_cast<engine::ui::Button*>(find("tuoguan", kTagAutoPlay));
    m_menu = root->getChildByName("menuBg");
    m_values = root->getChildByName("GoldOxShow");
    for (std::size_t i = 0; i < m_valueLabels.size(); ++i)
        m_valueLabels[i] = root->getChildByName(fmt::format("goldShowNum{}", i + 1));
    for (engine::Node* node : {static_cast<engine::Node*>(m_start), static_cast<engine::Node*>(m_open),
                               static_cast<engine::Node*>(m_tips), m_values})
        if (node) node->setVisible(false);

    auto hands = HeadCard::CreateHeadCard({
        .seats = {{803, 720}, {1360, 700}, {1360, 367}, {729, 205}, {345, 367}, {345, 700}},
        .ownSeat = kOwnSeat,
        .ownHand = {729, 205},
        .cardScale = 1.3f,
        .ownFaceScale = 1.3f,
        .ownFlatDy = -30,
        .ownPromptDy = -80,
        .ownPairDy = 5,
        .otherPromptDx = -27,
        .otherFlatRow = true,
        .dealSound = "OxTB_SEND_CARD.mp3",
    });
    // Returning here also leaves out the touch and key listeners and the countdown.
    if (!hands) return;
    m_hands = hands.get();
    // The way back to the engine after a deal: this callback leads to `onDealFinished`, which
    // decides whether the player may open.
    m_hands->SetCallBackAfterOC([this](bool inDeal) { setEnableAfterOC(inDeal); });
    addChild(hands, 20);

    m_autoSort = root->getChildByName<engine::ui::CheckBox>("auto_checkBox");
    if (m_autoSort) {
        // The box starts from the setting that the hands hold, and each change is written back to
        // them.
        m_autoSort->setSelected(m_hands->getIsAutoSortCard());
        m_autoSort->addEventListener([this](engine::ui::Widget*, engine::ui::CheckBoxEvent) {
            m_hands->setIsAutoSortCard(m_autoSort->isSelected());
        });
    }
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        if (auto result =
                ox::ResultDigits::create("OxTB_chip_num.png", "OxTB_lose_num.png", 1.5f, BitmapFontAlignment::Left)) {
            result->setPosition(kResultPlaces[seat]);
            m_results[seat] = result.get();
            addChild(result, kResultZ);
        }
    }
    m_jackpot.create(*this, kJackpotZ);
    // This button belongs to the panel's own layout, where `find` does not look, so it gets its
    // tag and listener by hand.
    if (auto* close = m_jackpot.closeButton()) {
        close->setTag(kTagJackpotClose);
        close->addClickEventListener([this](engine::ui::Widget* sender) { ButtonClickEvent(sender); });
    }
    if (auto noOx = engine::Sprite::create("OxTB_prompt_not_Ox.png")) {
        noOx->setOpacity(0);
        m_noOx = noOx.get();
        addChild(noOx, 120);
    }

    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        return m_openEnabled && m_hands && m_hands->ownCardAt(touch.location).has_value();
    };
    // Checked again on release, since the countdown may have opened the hand while the finger was
    // down. The card under the release point is the one clicked.
    touches->onTouchEnded = [this](const engine::Touch& touch) {
        if (!m_openEnabled || !m_hands) return;
        if (const auto index = m_hands->ownCardAt(touch.location)) ClickCard(*index);
    };
    engine::eventDispatcher().addListener(touches, this);
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        // The back key acts as a press on the exit button, with the same click sound and question.
        if (code == engine::KeyCode::Back) ButtonClickEvent(m_menuExit);
    };
    engine::eventDispatcher().addListener(keys, this);
    // The countdown runs for the table's lifetime; the engine decides what its seconds do.
    schedule("oxtb.countdown", engine::Timing::every(1.0f), [this](float) {
        if (m_actions) m_actions->onSecond();
    });
}

void OxTBClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    engine::log::info("OnNotifyMsg() {}", text);
    // Texts arrive as UTF-8 and are shown as they are: bit 1 on the message bar, bit 2 in a dialog.
    m_shell.showNotice(type, text);
}

// Two digits: 7 is shown as 07, and a negative count as 00. The text is set even while the label
// is hidden.
void OxTBClientView::SetClock(int seconds, bool shown) {
    setText(m_timeLabel, fmt::format("{:02}", std::max(seconds, 0)));
    if (m_timeBg) m_timeBg->setVisible(shown);
    if (m_timeLabel) m_timeLabel->setVisible(shown);
}

void OxTBClientView::SetUserInfo(std::uint16_t seat, IClientUserItem* user) {
    if (seat >= kChairCount || !m_seats[seat].panel) return;
    Seat& place = m_seats[seat];
    place.hasUser = user != nullptr;
    place.panel->setVisible(place.hasUser);
    // The seat keeps its old gender and texts. `hasUser` is what tells `showMOxNode` not to use
    // the gender.
    if (!user) {
        if (place.ready) place.ready->setVisible(false);
        return;
    }
    place.gender = user->GetGender();
    setText(place.name, user->GetNickName());
    setText(place.gold, fmt::format("{}", user->GetUserScore()));
    // The twelve pictures are numbered from 1: face 0 takes picture 1, face 11 picture 12, and
    // face 12 starts again at 1.
    if (place.portrait)
        place.portrait->setTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", user->GetFaceID() % kFaces + 1));
}

void OxTBClientView::setReady(std::uint16_t seat, bool ready) {
    if (seat < kChairCount && m_seats[seat].ready) m_seats[seat].ready->setVisible(ready);
}

void OxTBClientView::SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) {
    if (!m_hands) return;
    // A deal on a table that still shows the last one clears it first, so that the new one is drawn; a start that
    // auto-play had put off would only clear it again.
    unschedule(kAutoStart);
    if (m_tableUsed) startGameInit();
    m_tableUsed = true;
    // Stored after the clearing and before any card is shown, because `showMOxNode`, `prompt` and
    // `showValues` read the hands from here and not from the card nodes.
    m_seatHands = hands;
    m_hands->SetCardData(hands, playing);
    if (animate)
        m_hands->startDeal();
    else
        m_hands->DrawCard();
}

void OxTBClientView::layDown() {
    if (m_hands) m_hands->DrawCard();
}

void OxTBClientView::setEnableAfterOC(bool) {
    // The engine knows whether the player is in the deal and plays by himself.
    if (m_actions) m_actions->onDealFinished();
}

void OxTBClientView::setEnableOpen(bool enable) {
    // Also gates the touches on the player's cards, not just the two buttons.
    m_openEnabled = enable;
    if (m_open) m_open->setVisible(enable);
    if (m_tips) m_tips->setVisible(enable);
}

// Each card ends lowered whatever its state was: the flag is cleared, the first click raises the
// card and the second lowers it. With cards 2, 3 and 4 raised, the clicks on card 0 meet the limit
// of three and select nothing, but `turnOwnCard` has run by then. The values panel is left alone.
void OxTBClientView::openOwnHand() {
    for (std::size_t i = 0; i < ox::kHandSize; ++i) {
        m_selected[i] = false;
        ClickCard(i, false);
        ClickCard(i, false);
    }
}

// The three positions to raise for an ox, or nothing for a hand without one. `GetCardType` is
// given a copy to work on, so that the dealt order is still there for `promptPositions`, which
// takes both.
std::optional<std::array<std::uint8_t, 3>> OxTBClientView::prompt(std::uint16_t seat) const {
    if (seat >= kChairCount) return std::nullopt;
    const ox::Hand& hand = m_seatHands[seat];
    ox::Hand split = hand;
    if (OXTB::CGameLogic().GetCardType(hand, split.data()) == ox::OX_VALUE0) return std::nullopt;
    return ox::promptPositions(hand, split);
}

void OxTBClientView::showMOxNode(std::uint16_t seat) {
    if (seat >= kChairCount || !m_hands || !m_hands->hasCards(seat)) return;
    // The player's badge takes the place of the prompt's.
    if (seat == kOwnSeat && m_promptBadge) {
        m_promptBadge->DeleteMe();
        m_promptBadge = nullptr;
    }
    // A seat may be shown twice in a deal, when it opens and again at the end. The badge and the
    // voice come only once, while the cards are shown split each time.
    if (!m_badges[seat]) {
        const std::uint8_t type = OXTB::CGameLogic().GetCardType(m_seatHands[seat]);
        if (auto badge = MOxNode::create(badgePicture(type), {}, 0.9f, kNoAtlas)) {
            badge->setPosition(kBadgePlaces[seat]);
            m_badges[seat] = badge.get();
            addChild(badge, kBadgeZ);
        }
        // At the end of a game all seats are shown in one loop, before the timer can set
        // `m_voiceReady` again, so at most one of them speaks.
        if (type >= ox::OX_OXOX && type <= ox::OX_FIVE_SMALL && m_voiceReady) {
            // A seat whose user is gone speaks with the male voice.
            const bool female = m_seats[seat].hasUser && m_seats[seat].gender != 0;
            playSound(female ? "OxTB_OX_WOMAN.mp3" : "OxTB_OX_MAN.mp3");
            m_voiceReady = false;
            scheduleOnce("oxtb.voice", kVoiceRearmSeconds, [this] { m_voiceReady = true; });
        }
    }
    // A hand without an ox goes on with the positions 0, 0, 0.
    const auto positions = prompt(seat).value_or(std::array<std::uint8_t, 3>{});
    for (std::size_t k = 0; k < positions.size(); ++k)
        m_hands->CardDataNumber(k, positions[k]);
    m_hands->ShowCard(seat, positions);
}

void OxTBClientView::showStart(bool autoPress) {
    if (!m_start) return;
    if (!autoPress) {
        m_start->setVisible(true);
        return;
    }
    // The button is not shown in this case. The delayed press goes through `startPressed`, so the
    // entry score is checked as for a real one.
    scheduleOnce(kAutoStart, kAutoStartSeconds, [this] { startPressed(); });
}

void OxTBClientView::setAutoPlay(bool on) {
    if (m_autoPlay) m_autoPlay->loadTextureNormal(on ? "OxTB_tuoguanButton_cancel.png" : "OxTB_tuoguanButton.png");
    // Turned on, auto-play takes over a start button that waits; turned off, a press it had put off is the
    // player's again.
    if (on && m_start && m_start->isVisible()) {
        m_start->setVisible(false);
        showStart(true);
    } else if (!on && isScheduled(kAutoStart)) {
        unschedule(kAutoStart);
        showStart(false);
    }
}

void OxTBClientView::ShowClear(const SeatScores& changes) {
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        if (m_results[seat]) m_results[seat]->show(changes[seat], false);
    // Only a gain above 0 plays the winning sound; a change of 0 takes the other.
    playSound(changes[kOwnSeat] > 0 ? "OxTB_GAME_WIN.mp3" : "OxTB_GAME_LOST.mp3");
    hideValuePanel();
}

void OxTBClientView::hideValuePanel() {
    if (m_values) m_values->setVisible(false);
    for (engine::Node* label : m_valueLabels)
        if (label) label->setVisible(false);
}

// Called when the player starts, and by `SendCard` when the table still shows a deal. Badge
// pointers are set to null right after `DeleteMe`, because `showMOxNode` takes a pointer that is
// set for a badge already on the table.
void OxTBClientView::startGameInit() {
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        if (m_results[seat]) m_results[seat]->clear();
        if (m_badges[seat]) m_badges[seat]->DeleteMe();
        m_badges[seat] = nullptr;
    }
    if (m_hands) m_hands->__Init();
    m_selected = {};
    hideValuePanel();
    if (m_promptBadge) m_promptBadge->DeleteMe();
    m_promptBadge = nullptr;
    if (m_start) m_start->setVisible(false);
    // After a new deal the engine's next second shows the clock again, since its own flag is still
    // on. After a start press it stays hidden until the countdown is set anew.
    if (m_timeBg) m_timeBg->setVisible(false);
    if (m_timeLabel) m_timeLabel->setVisible(false);
    m_tableUsed = false;
}

void OxTBClientView::playSound(std::string_view name) {
    CGAudioHelper::getInstance()->playVoice(name);
}

void OxTBClientView::startPressed() {
    IClientUserItem* own =
        CGameFrameEngine::m_pGameFrameEngine ? CGameFrameEngine::m_pGameFrameEngine->GetMeUserItem() : nullptr;
    // A score that fails the check stops here, and the server is not told that the player is
    // ready. Without a user record the check is skipped.
    if (own && !m_shell.checkEntryScore(own->GetUserScore())) return;
    if (m_actions) m_actions->onStart();
}

void OxTBClientView::ButtonClickEvent(engine::ui::Widget* sender) {
    if (!sender) return;
    playSound("OxTB_Click.mp3");
    switch (sender->getTag()) {
    case kTagStart: startPressed(); break;
    case kTagOpen:
        if (m_actions) m_actions->onOpen();
        break;
    case kTagTips: onTips(); break;
    case kTagMenuBack:
        if (m_menu) {
            m_menuOpen = !m_menuOpen;
            // A quick second press turns the menu round from where it is. On a view 1080 high it
            // moves between 880, open, and 1090, closed.
            m_menu->stopAllActions();
            m_menu->runAction(engine::MoveTo::create(
                0.3f, {m_menu->getPosition().x, m_menuOpen ? m_size.height - 200 : m_size.height + 10}));
        }
        break;
    case kTagMenuMusic:
        CGMaskHelper::getInstance()->show(0.2f);
        CGSettingPage::getInstance()->show(false, 1);
        break;
    case kTagMenuExit:
        CDialogHelper::getInstance()->show(
            "是否退出游戏?", guard([this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                // Only a release on the OK button leaves the table; other buttons and touch phases
                // do nothing here.
                if (type != engine::ui::TouchEventType::Ended || !button || button->getTag() != CDialogHelper::kOkTag)
                    return;
                if (m_actions) m_actions->onLeave();
            }));
        break;
    case kTagJackpotGain: m_jackpot.show(0); break;
    case kTagJackpotFiveOx: m_jackpot.show(1); break;
    case kTagJackpotClose: m_jackpot.hide(); break;
    case kTagAutoPlay:
        if (m_actions) m_actions->onAutoPlay();
        break;
    default: break;
    }
}

void OxTBClientView::onTips() {
    // Raised cards are lowered first, since otherwise the limit of three in `ClickCard` would
    // refuse some of the suggested ones. They stay lowered when there is no ox to show.
    for (std::size_t i = 0; i < ox::kHandSize; ++i)
        if (m_selected[i]) ClickCard(i);
    const auto positions = prompt(kOwnSeat);
    if (!positions) return ShowNoOxPic();
    for (const std::uint8_t position : *positions)
        ClickCard(position);
    // Pressing tips again replaces the earlier badge instead of stacking a second one on it.
    if (m_promptBadge) m_promptBadge->DeleteMe();
    m_promptBadge = nullptr;
    const std::uint8_t type = OXTB::CGameLogic().GetCardType(m_seatHands[kOwnSeat]);
    if (auto badge = MOxNode::create(badgePicture(type), {}, 0.8f, kNoAtlas)) {
        const engine::Vec2 own = m_hands->GetCardPos()[kOwnSeat];
        badge->setPosition(own.x - 60, own.y - 40);
        m_promptBadge = badge.get();
        addChild(badge, kBadgeZ);
    }
}

void OxTBClientView::ShowNoOxPic() {
    if (m_noOx) ox::showNoOx(*m_noOx, m_size, kNoOxStay);
}

// Toggles one of the player's cards and allows three raised at most. The flag is flipped first and
// then counted: with 0, 1 and 2 raised, a click on 3 makes four, so its flag is put back and the
// card does not move. It has been turned by then.
void OxTBClientView::ClickCard(std::size_t index, bool values) {
    if (index >= ox::kHandSize || !m_hands) return;
    m_hands->turnOwnCard(index);
    m_selected[index] = !m_selected[index];
    if (std::count(m_selected.begin(), m_selected.end(), true) > 3) {
        m_selected[index] = !m_selected[index];
        return;
    }
    m_hands->CardClick(index, m_selected[index]);
    if (values) showValues();
}

void OxTBClientView::showValues() {
    // Everything is hidden first, so that labels of an earlier selection do not remain. With two
    // values the first two labels come back, and with none the panel stays hidden.
    hideValuePanel();
    const auto values = ox::selectedValues(m_seatHands[kOwnSeat], m_selected);
    for (std::size_t next = 0; next < values.size(); ++next) {
        if (m_values) m_values->setVisible(true);
        if (next < 3 && m_valueLabels[next]) {
            setText(m_valueLabels[next], fmt::format("{}", values[next]));
            m_valueLabels[next]->setVisible(true);
        }
    }
}

} // namespace OXTB
