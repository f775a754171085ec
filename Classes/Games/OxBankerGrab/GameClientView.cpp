/*
 * Builds the table from a scene file and turns game events into pictures on it. create constructs
 * the view and runs init, which finds or makes the nodes and keeps plain pointers to them; the
 * public setters then move, fill or hide those nodes as the game goes on. A round runs from
 * SendCard, which stores the hands, through showMOxNode, which opens them one seat at a time, to
 * ShowClear, and GameInit wipes the table for the next. Clicks and touches take the other way:
 * onButton, ClickCard and ClickUpScoreBt change local state or pass the choice on through
 * m_actions. The prompt, the selector and the badges read the stored hands, so they depend on
 * SendCard having run.
 */
#include "Classes/Games/OxBankerGrab/GameClientView.h"

#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace OXNEWFOUR {
namespace {

// Indexed by seat. The layout numbers its panels one ahead of the seats and wraps round: seat 0
// has number 1 and seat 3 has number 0. The chips below follow the same order, and both must
// change together.
constexpr const char* kSeatPanels[kChairCount] = {"Panel_infor_1", "Panel_infor_2", "Panel_infor_3", "Panel_infor_0"};
constexpr const char* kSeatChips[kChairCount] = {"Sprite_imgChip_1", "Sprite_imgChip_2", "Sprite_imgChip_3",
                                                 "Sprite_imgChip_0"};
// Depth among the children of the table panel: over the bet buttons at 60, under the results at
// 90, the gold at 95 and the clock at 100.
constexpr int kBadgeZ = 88;
constexpr ox::MOxNode::Atlas kBadges{"frnn_ox.plist", "frnn_ox.png"};
constexpr const char* kBadgePlate = "cm_ox_bg.png";
constexpr float kPromptBadgeGap = 24;
// Shares of the screen's height for the sliding menu. On a height of 1080 they give 885.6 and
// 1090.8; the hidden one must stay above 1, because onButton tells a hidden menu by its lying
// beyond the height.
constexpr float kMenuShown = 0.82f;
constexpr float kMenuHidden = 1.01f;

// A null node or one of another type fails the cast and is left alone, so callers may pass on
// whatever a child lookup gave them.
void setText(engine::Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(std::string(text));
}

// Gives null when the font can't be made. The label starts hidden; ClickCard shows it once it has
// a value.
engine::Ref<MBitmapFont> digits(std::string_view strip, std::string_view charset, float scale) {
    auto label = MBitmapFont::create(strip, charset, scale);
    if (label) {
        label->setAlignment(BitmapFontAlignment::Centre);
        label->setVisible(false);
    }
    return label;
}

} // namespace

// init runs after construction because it hands this to child nodes, callbacks and listeners,
// which need a finished object.
engine::Ref<CGameClientView> CGameClientView::create(const Variant& variant) {
    auto view = engine::make<CGameClientView>(variant);
    view->init();
    return view;
}

CGameClientView::CGameClientView(const Variant& variant)
    : m_variant(variant),
      m_shell({.messageBarPosition = {1920 * 0.25f, 1080 * 0.85f},
               .leaveRoom = false,
               // The room's entry score, stored as the room is entered; kind 20 checks none.
               .entryScore = variant.checkEntryScore ? engine::settings().get("lEnterScore").asInt64(0) : 0,
               .entryScoreText = "金币不够，请到大厅充值",
               .atlases = {"frnn_ox.plist", "frnn_fx.plist", "frnn_table.plist"}}) {}

CGameClientView::~CGameClientView() = default;

bool CGameClientView::CreateGameViewWnd() {
    m_shell.enter(this);
    return CGameFrameView::CreateGameViewWnd();
}

// The index isn't checked here: SetClock turns away positions beyond kCentreClock before it calls.
// Places are shares of the screen, so the last one, at 0.51 and 0.61, lies near the middle.
engine::Vec2 CGameClientView::clockPosition(std::uint16_t position) const {
    const float w = m_size.width;
    const float h = m_size.height;
    static constexpr engine::Vec2 kShare[] = {
        {0.65f, 0.98f}, {0.9f, 0.5f}, {0.25f, 0.32f}, {0.2f, 0.78f}, {0.51f, 0.61f}};
    engine::Vec2 at{kShare[position].x * w, kShare[position].y * h};
    // The top seat's place lies so near the edge that the face would be cut: the whole face stays on the table.
    if (m_clock) {
        const engine::Size face = m_clock->faceSize();
        // The inner max keeps the upper bound from falling under the lower one, which std::clamp
        // requires, even when the face is wider than the screen. In the line below, a height of
        // 1080 and a face 100 tall cut the top place from 1058.4 to 1030.
        at.x = std::clamp(at.x, face.width / 2, std::max(face.width / 2, w - face.width / 2));
        at.y = std::clamp(at.y, face.height / 2, std::max(face.height / 2, h - face.height / 2));
    }
    return at;
}

// Gives fixed design coordinates, not shares of the screen. The seat is used as an index
// unchecked; the callers in this class bound it first.
engine::Vec2 CGameClientView::bankerPosition(std::uint16_t seat) const {
    // Each seat's marker stands on the felt by its panel, and by no other seat's hand: the top one left of its panel,
    // below the band that the no-ox picture crosses; the right one over its panel, clear of the top hand's end.
    static constexpr engine::Vec2 kPlaces[kChairCount] = {{650, 870}, {1550, 830}, {150, 265}, {250, 800}};
    return kPlaces[seat];
}

void CGameClientView::init() {
    m_size = engine::director().visibleSize();
    const float w = m_size.width;
    const float h = m_size.height;
    CGAudioHelper::getInstance()->playMusic("frnn_cheerful.mp3", true);
    auto root = engine::ui::loadLayout(m_variant.sceneFile);
    // Without a layout the node pointers stay null, and the tests before each use of m_menu,
    // m_clock or m_hands make the calls on them do nothing.
    if (!root) return;
    addChild(root);
    m_back = root->getChildByName("Panel_Back");
    // A scene without the panel uses its root as the table, so the nodes added below still have a
    // parent.
    if (!m_back) m_back = root.get();

    // Finds a layout button, gives it the tag that onButton switches on and hooks up its click. A
    // button that the scene lacks yields null, and the setters skip it.
    const auto button = [this, &root](std::string_view name, int tag, bool hidden) -> engine::ui::Widget* {
        auto* widget = root->getChildByName<engine::ui::Widget>(name);
        if (!widget) return nullptr;
        widget->setTag(tag);
        if (hidden) widget->setVisible(false);
        // Captures only this: root is a local reference that is gone by the time a click arrives.
        widget->addClickEventListener([this](engine::ui::Widget* sender) { onButton(sender); });
        return widget;
    };
    m_menu = root->getChildByName("Panel_exit_sound");
    button("Button_btSys", kTagMenu, false);
    button("Button_exit", kTagExit, false);
    button("Button_sound", kTagSettings, false);
    m_start = button("Button_Stare", kTagStart, true);
    m_grab = button("Button_call", kTagGrab, true);
    m_decline = button("Button_uncall", kTagDecline, true);
    m_open = button("Button_6", kTagOpen, true);
    m_prompt = button("Button_5", kTagPrompt, true);
    // Only variants with a rule panel look for it and its two buttons; they also hide the jackpot
    // button of the scene. Otherwise m_rule stays null.
    if (m_variant.rulePanel) {
        if (auto* jackpot = root->getChildByName("Button_caijin")) jackpot->setVisible(false);
        m_rule = root->getChildByName("Panel_Rule");
        if (m_rule) m_rule->setVisible(false);
        button("Button_rule", kTagRuleOpen, false);
        button("Button_ruleClose", kTagRuleClose, false);
    }

    for (int i = 0; i < int(kChairCount); ++i) {
        // Two rows of two above the player's hand, the lower row clear of the rim.
        const engine::Vec2 places[] = {
            {w / 2 - 180, h * 0.27f}, {w / 2 + 180, h * 0.27f}, {w / 2 - 180, h * 0.15f}, {w / 2 + 180, h * 0.15f}};
        auto bet = UpScoreBt::create(i, this);
        // A button that can't be made leaves a null in m_bets, which ShowUpScoreBt steps over.
        if (!bet) continue;
        bet->setPosition(places[i]);
        bet->setVisible(false);
        m_bets[i] = bet.get();
        m_back->addChild(bet, 60);
    }

    auto handLayout = ox::HandLayout{
        // The top hand stands below the rim, clear of the no-ox banner that crosses there.
        .seats = {{w / 1.7f, h * 0.71f}, {w - w / 3.2f, h / 2}, {w / 3.5f, h / 8}, {w / 6.6f, h / 2}},
        .ownSeat = kOwnSeat,
        .ownFaceScale = 1.5f,
        // The player's split stands below the seat: the three cards of the ox in front, the pair behind them.
        .ownFlatDy = -90,
        .ownPromptDy = -100,
        .ownPairDy = 5,
        .dealSound = "frnn_SEND_CARD.mp3",
    };
    // The cards lie on the table panel, under the badges that it shows over them.
    auto hands = ox::HeadCard::CreateHeadCard(handLayout, m_back);
    // Ends the setup before the seat panels, the results, the clock, the selector and both
    // listeners are made.
    if (!hands) return;
    m_hands = hands.get();
    m_back->addChild(hands);
    // The player's first card stands four cards and four gaps left of the middle, the width that of a card at
    // scale 1.
    m_hands->placeOwnHand({w / 2 - 4 * m_hands->cardWidth() - 40, h / 8});
    // The hand layer reports the end of its dealing here, and its flag decides whether the open
    // and prompt buttons come up.
    m_hands->SetCardSendOverCallBack([this](bool inDeal) { setVisibleB(inDeal); });

    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        if (auto info = PlayerInfo::create(root->getChildByName(kSeatPanels[seat]), seat)) {
            m_players[seat] = info.get();
            info->panel()->setVisible(false);
            addChild(info);
        }
        m_chips[seat] = root->getChildByName(kSeatChips[seat]);
        if (m_chips[seat]) m_chips[seat]->setVisible(false);
        // The result stands where the bet chip stood, which ShowClear hides; a scene without that
        // chip falls back to the place of the seat's hand.
        const engine::Vec2 at = m_chips[seat] ? m_chips[seat]->getPosition() : handLayout.seats[seat];
        if (auto result =
                ox::ResultDigits::create("frnn_chip_num.png", "frnn_lose_num.png", 1.5f, BitmapFontAlignment::Centre)) {
            result->setPosition(at);
            m_results[seat] = result.get();
            m_back->addChild(result, 90);
        }
    }
    m_banker = root->getChildByName("Sprite_Bank");
    // The middle of the table means that no banker is set yet; GameInit puts the marker back
    // there.
    if (m_banker) m_banker->setPosition(w / 2, h / 2);
    m_waiting = root->getChildByName("Sprite_imgPlayer");
    m_waitingText = root->getChildByName("Text_PlayerMove");
    if (m_waiting) m_waiting->setVisible(false);

    if (auto clock = ClockCtrl::create("frnn_aux_clock.png", "frnn_aux_clock_num.png", "0123456789")) {
        clock->setPosition(clockPosition(kOwnSeat));
        m_clock = clock.get();
        // On the table panel, under the rule panel that opens over the whole table.
        m_back->addChild(clock, 100);
    }
    if (auto selector = engine::Sprite::create("frnn_aux_selector.png")) {
        selector->setPosition(w / 2, h / 2);
        selector->setScale(1.5f);
        selector->setVisible(false);
        m_selector = selector.get();
        // The variant picks whether the selector hangs on the view itself or on the table panel.
        // The digits go to the same holder one level higher, or the plate would cover them.
        engine::Node* holder = m_variant.selectorOnRoot ? static_cast<engine::Node*>(this) : m_back;
        holder->addChild(selector, 1);
        // Read after the scale is set, so the quarter is measured on the plate as drawn. With a
        // plate 400 wide the quarter is 100, and the four digits stand 150 and 50 left and 50 and
        // 150 right of the middle.
        const float quarter = selector->getBoundingBox().width / 4;
        for (std::size_t i = 0; i < m_selectorDigits.size(); ++i) {
            auto digit = digits("frnn_aux_selector_num.png", "0123456789", 2);
            if (!digit) continue;
            digit->setPosition(w / 2 + (float(i) - 1.5f) * quarter, h / 2 - 10);
            m_selectorDigits[i] = digit.get();
            holder->addChild(digit, 2);
        }
    }
    if (auto noOx = engine::Sprite::create("frnn_prompt_not_Ox.png")) {
        noOx->setScale(2);
        // Stays transparent until onPrompt has it shown for a hand without an ox.
        noOx->setOpacity(0);
        m_noOx = noOx.get();
        addChild(noOx, 120);
    }

    // The player's cards take touches while the open buttons are up.
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        // A touch counts only for a seated player, in the playing state, before the hand is
        // opened; opening clears m_openButtonsUp, which freezes the raised cards.
        if (m_bystander || m_status != GS_TK_PLAYING || !m_openButtonsUp || !m_hands) return false;
        return m_hands->ownCardAt(touch.location).has_value();
    };
    touches->onTouchEnded = [this](const engine::Touch& touch) {
        if (!m_hands) return;
        // The card under the finger at release is the one that toggles, whichever card the touch
        // began on; a release beside the cards changes nothing.
        if (const auto index = m_hands->ownCardAt(touch.location)) ClickCard(*index);
    };
    engine::eventDispatcher().addListener(touches, this);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) askToLeave();
    };
    engine::eventDispatcher().addListener(keys, this);
}

// Leaving needs the confirm button and the end of its touch; other buttons and earlier touch
// phases are ignored. While the table is already closing no question is asked.
void CGameClientView::askToLeave() {
    if (isClosing()) return;
    CDialogHelper::getInstance()->show(
        "确定退出房间？", guard([this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended || !button || button->getTag() != CDialogHelper::kOkTag)
                return;
            if (m_actions) m_actions->onLeave();
        }));
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    // The bits combine: 0x3 puts the text on the message bar and in a dialog, while 0x200 silences
    // it whatever else is set, so 0x201 shows nothing.
    if (type & 0x200) return;
    if (type & 0x1) SystemMessageroll::getInstance()->InsertSystemChat(text);
    if (type & 0x2) CDialogHelper::getInstance()->show(text, nullptr);
}

void CGameClientView::test() {
    SystemMessageroll::getInstance()->InsertSystemChat("欢迎来到Quenmarix!");
}

void CGameClientView::CloseGameViewWnd() {
    m_shell.close(this);
}

void CGameClientView::moveMenu(float share) {
    if (!m_menu) return;
    // A slide still under way is stopped first, or two moves would pull the menu at once. The x is
    // kept.
    m_menu->stopAllActions();
    m_menu->runAction(engine::MoveTo::create(0.3f, {m_menu->getPosition().x, m_size.height * share}));
}

void CGameClientView::onButton(engine::ui::Widget* sender) {
    switch (sender->getTag()) {
    case kTagRuleClose:
        if (m_rule) m_rule->setVisible(false);
        break;
    case kTagRuleOpen:
        if (m_rule) m_rule->setVisible(true);
        break;
    case kTagStart: {
        IClientUserItem* own =
            CGameFrameEngine::m_pGameFrameEngine ? CGameFrameEngine::m_pGameFrameEngine->GetMeUserItem() : nullptr;
        // A player under the entry score stops here, before being reported ready, and the table
        // keeps its start button and last results. With no own user item the test is skipped.
        if (m_variant.checkEntryScore && own && !m_shell.checkEntryScore(own->GetUserScore())) return;
        if (m_actions) m_actions->onReady();
        // Clears the last round and hides the start button, so that a second click can't report
        // ready again.
        GameInit();
        break;
    }
    case kTagGrab:
    case kTagDecline:
        // Both buttons share one call; the tag turns into true for grabbing and false for
        // declining.
        if (m_actions) m_actions->onCallBanker(sender->getTag() == kTagGrab);
        break;
    case kTagPrompt: onPrompt(); break;
    case kTagOpen:
        // Closes the hand to touches at once; the buttons themselves go when setVisibleB is called
        // with false.
        m_openButtonsUp = false;
        if (m_actions) m_actions->onOpen();
        break;
    case kTagMenu:
        CGMaskHelper::getInstance()->show(0.3f);
        // A menu above the screen's top edge is hidden and slides in, any other slides out: at
        // 1090.8 on a height of 1080 it goes to 885.6.
        moveMenu(m_menu && m_menu->getPosition().y > m_size.height ? kMenuShown : kMenuHidden);
        break;
    case kTagExit:
        moveMenu(kMenuHidden);
        askToLeave();
        break;
    case kTagSettings:
        moveMenu(kMenuHidden);
        CGSettingPage::getInstance()->show(false, 1);
        break;
    default: break;
    }
}

// There is one clock, moved to whoever is due. It's moved even when 0 seconds close it, and a
// position beyond kCentreClock is ignored.
void CGameClientView::SetClock(std::uint16_t position, std::uint32_t seconds) {
    if (!m_clock || position > kCentreClock) return;
    m_clock->setPosition(clockPosition(position));
    if (seconds < 1) return m_clock->CloseClock();
    m_clock->StartClock(static_cast<int>(seconds));
}

void CGameClientView::SetCALLBtVi(bool show) {
    if (m_grab) m_grab->setVisible(show);
    if (m_decline) m_decline->setVisible(show);
    // Taking the buttons away also takes down the waiting notice, so a caller that wants the
    // notice to stay must call SetRobBankerTag(true) afterwards.
    if (!show) SetRobBankerTag(false);
}

// The grab and bet notices share this one picture and text, so the later call wins, and hiding
// either hides both.
void CGameClientView::showWaiting(const char* text, bool show) {
    if (m_waiting) m_waiting->setVisible(show);
    setText(m_waitingText, text);
}

void CGameClientView::SetRobBankerTag(bool show) {
    showWaiting("等待玩家抢庄", show);
}

void CGameClientView::SetXiaZhu(bool show) {
    showWaiting("等待玩家下注", show);
}

void CGameClientView::SetBanker(std::uint16_t seat, bool animate) {
    if (!m_banker || seat >= kChairCount) return;
    // Without this a slide still running would carry the marker on to the earlier seat.
    m_banker->stopAllActions();
    if (animate)
        m_banker->runAction(engine::MoveTo::create(0.5f, bankerPosition(seat)));
    else
        m_banker->setPosition(bankerPosition(seat));
}

// The limit goes to each button before it's shown, and is passed on when hiding too.
void CGameClientView::ShowUpScoreBt(bool show, Score maximum) {
    for (UpScoreBt* bet : m_bets) {
        if (!bet) continue;
        bet->SetMaxScore(maximum);
        bet->setChipVisible(show);
    }
}

void CGameClientView::SetChip(std::uint16_t seat, Score amount) {
    if (seat >= kChairCount || !m_chips[seat]) return;
    m_chips[seat]->setVisible(true);
    setText(m_chips[seat]->getChildByName("AtlasLabel_1"), fmt::format("{}", amount));
}

void CGameClientView::SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) {
    if (!m_hands) return;
    // A deal on a table that still shows the last one: its cards, badges and results go first.
    if (m_tableUsed) {
        for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
            if (m_badges[seat]) m_badges[seat]->DeleteMe();
            // The null matters as much as the deletion: showMOxNode refuses a seat that still has
            // a badge.
            m_badges[seat] = nullptr;
            if (m_results[seat]) m_results[seat]->clear();
        }
        m_hands->__Init();
        m_selected = {};
    }
    m_tableUsed = true;
    m_seatHands = hands;
    SeatFlags holding{};
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        holding[seat] = playing[seat] && std::any_of(hands[seat].begin(), hands[seat].end(), [](auto c) { return c; });
    m_hands->setBystander(m_bystander);
    m_hands->SetCardData(hands, holding);
    if (animate) {
        m_hands->startDeal();
    } else {
        m_hands->DrawCard();
    }
    // Lets a seated player's cards take touches; the buttons themselves are shown by setVisibleB,
    // which sets the same flag.
    m_openButtonsUp = !m_bystander;
}

// Works on the hands stored by SendCard. None means a seat out of range or a hand without an ox;
// three zeros stand for a type above OX_OXOX, where no three cards need picking.
std::optional<std::array<std::uint8_t, 3>> CGameClientView::GetPrompt(std::uint16_t seat) const {
    if (seat >= kChairCount) return std::nullopt;
    const ox::Hand& hand = m_seatHands[seat];
    ox::Hand split = hand;
    const std::uint8_t type = m_variant.logic->evaluate(hand, split.data());
    if (type == ox::OX_VALUE0) return std::nullopt;
    if (!m_variant.wildPrompt) {
        if (type > ox::OX_OXOX) return std::array<std::uint8_t, 3>{};
        // Starts again from the dealt hand, since evaluate was given split to write into.
        // GetOxCard rearranges the copy, and promptPositions compares it with the dealt order.
        split = hand;
        if (!ox::OxRules::GetOxCard(split)) return std::nullopt;
    }
    return ox::promptPositions(hand, split);
}

// Opens a seat at most once per deal: a second call finds the badge and returns. It needs the
// playing state and cards on the seat, so SetGameStatusP and SendCard come first.
void CGameClientView::showMOxNode(std::uint16_t seat) {
    if (seat >= kChairCount || m_badges[seat] || m_status != GS_TK_PLAYING || !m_hands || !m_hands->hasCards(seat))
        return;
    // A hand shown while the cards still fly would have the rest of its backs dealt over it: the deal lies down first.
    m_hands->finishDeal();
    const std::uint8_t type = m_variant.logic->evaluate(m_seatHands[seat], nullptr);
    auto badge = ox::MOxNode::create(m_variant.badgeFrame(type), kBadgePlate, 1, kBadges);
    if (!badge) return;
    const engine::Vec2 at = m_hands->GetCardPos()[seat];
    // The player's own cards are drawn larger, so that badge stands further off: 225 to the right
    // against 108.
    badge->setPosition(seat == kOwnSeat ? at + engine::Vec2{225, -20} : at + engine::Vec2{108, -10});
    m_badges[seat] = badge.get();
    m_back->addChild(badge, kBadgeZ);
    // The type's number picks the voice, so type 7 plays frnn_OX_NUM_M_7.mp3.
    playSound(fmt::format("frnn_OX_NUM_M_{}.mp3", type));
    // A hand without an ox becomes three zeros here, so the hand layer gets three positions in
    // either case.
    const auto prompt = GetPrompt(seat).value_or(std::array<std::uint8_t, 3>{});
    for (std::size_t k = 0; k < prompt.size(); ++k)
        m_hands->CardDataNumber(k, prompt[k]);
    m_hands->ShowCard(seat, prompt);
}

void CGameClientView::showSelector(bool show) {
    if (m_selector) m_selector->setVisible(show);
    // The digits are hidden whichever way the plate goes; ClickCard then shows those it fills.
    for (MBitmapFont* digit : m_selectorDigits)
        if (digit) digit->setVisible(false);
    if (!show) m_selectorSum = 0;
}

void CGameClientView::ClickCard(std::size_t index) {
    if (index >= ox::kHandSize || !m_hands) return;
    m_selected[index] = !m_selected[index];
    // At most three cards stand raised. A fourth makes the count 4, so its flag is turned back and
    // the method leaves before the card moves or the sum changes.
    if (std::count(m_selected.begin(), m_selected.end(), true) > 3) {
        m_selected[index] = !m_selected[index];
        return;
    }
    m_hands->CardClick(index, m_selected[index]);
    // The selector is rebuilt from nothing on each click, because lowering one card shifts the
    // values after it. With values 3, 7 and 10 the first three digits fill and the sum is 20; with
    // none the plate stays hidden.
    showSelector(false);
    const auto values = ox::selectedValues(m_seatHands[kOwnSeat], m_selected);
    unsigned sum = 0;
    for (std::size_t next = 0; next < values.size(); ++next) {
        if (m_selector) m_selector->setVisible(true);
        if (next < m_selectorDigits.size() && m_selectorDigits[next]) {
            m_selectorDigits[next]->setString(fmt::format("{}", values[next]));
            m_selectorDigits[next]->setVisible(true);
        }
        sum += values[next];
    }
    m_selectorSum = static_cast<std::uint8_t>(sum);
    if (sum > 0 && m_selectorDigits[3]) m_selectorDigits[3]->setVisible(false);
}

void CGameClientView::onPrompt() {
    // ClickCard toggles, so raised cards are lowered first; otherwise a card already up that
    // belongs to the ox would go down, and the limit of three could refuse the rest.
    for (std::size_t i = 0; i < ox::kHandSize; ++i)
        if (m_selected[i]) ClickCard(i);
    const ox::Hand& hand = m_seatHands[kOwnSeat];
    const std::uint8_t type = m_variant.logic->evaluate(hand, nullptr);
    const auto prompt = GetPrompt(kOwnSeat);
    if (!prompt) {
        if (m_noOx) ox::showNoOx(*m_noOx, m_size, 3);
        return;
    }
    // For higher types without wildPrompt the positions are three zeros, not a real choice.
    // Clicking them would toggle the first card three times and leave it raised.
    if (m_variant.wildPrompt || type <= ox::OX_OXOX) {
        for (const std::uint8_t position : *prompt)
            ClickCard(position);
    }
    // Shows the plate even when no card was raised for a higher type.
    if (!m_variant.wildPrompt && m_selector) m_selector->setVisible(true);
    // Asking again replaces the badge instead of stacking a second one on it.
    if (m_promptBadge) m_promptBadge->DeleteMe();
    m_promptBadge = nullptr;
    // On the plate that every badge of the table has, so that it reads on the felt as the seats' badges do.
    if (auto badge = ox::MOxNode::create(m_variant.badgeFrame(type), kBadgePlate, 1, kBadges)) {
        // Beside the player's hand, between its last card and the buttons.
        const engine::Rect last = m_hands->face(kOwnSeat, ox::kHandSize - 1)->getBoundingBox();
        const float half = badge->backgroundSprite() ? badge->backgroundSprite()->getBoundingBox().width / 2 : 0;
        // A badge is placed by its middle, hence the half width: a last card ending at 1300 and a
        // plate 200 wide give 1300 + 24 + 100 = 1424.
        badge->setPosition(last.right() + kPromptBadgeGap + half, m_hands->layout().ownHand.y);
        m_promptBadge = badge.get();
        m_back->addChild(badge, 110);
    }
}

// Shows or hides the open and prompt buttons and lets the cards take touches to match. Either way
// the selector and the prompt badge of the earlier state go.
void CGameClientView::setVisibleB(bool show) {
    showSelector(false);
    if (m_open) m_open->setVisible(show);
    if (m_prompt) m_prompt->setVisible(show);
    m_openButtonsUp = show;
    if (m_promptBadge) m_promptBadge->DeleteMe();
    m_promptBadge = nullptr;
}

void CGameClientView::TrendsViewDispose() {
    if (m_start) m_start->setVisible(false);
    showSelector(false);
    if (m_promptBadge) m_promptBadge->DeleteMe();
    m_promptBadge = nullptr;
}

void CGameClientView::playResult(bool win) {
    playSound(win ? "frnn_GAME_END.mp3" : "frnn_GAME_LOST.mp3");
    auto effect = engine::Armature::createFromFile(win ? "win.ExportJson" : "lose.ExportJson");
    effect->setPosition(m_size.width / 2, m_size.height / 2);
    auto* animation = effect->getAnimation();
    animation->setSpeedScale(0.5f);
    // It goes once its movement has played through once.
    engine::Armature* shown = effect.get();
    animation->setMovementEventCallFunc(
        *shown, [shown, ended = false](engine::Armature*, engine::MovementEventType type, const std::string&) mutable {
            if (type == engine::MovementEventType::Start || ended) return;
            ended = true;
            shown->runAction(engine::Sequence::create(engine::DelayTime::create(0.001f), engine::RemoveSelf::create()));
        });
    animation->playWithIndex(0);
    m_back->addChild(effect, 200);
}

// Settles the round from the score changes. Seats without cards are passed over, and a bystander
// sees no results at all, yet the chips go and the start button comes back for everyone.
void CGameClientView::ShowClear(const SeatScores& changes) {
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        if (m_bystander || !m_hands || !m_hands->hasCards(seat)) continue;
        // A change of 0 shows as a loss of 0.
        if (m_results[seat]) m_results[seat]->show(changes[seat], true);
        if (changes[seat] > 0) {
            if (m_bets[seat]) {
                auto gold = engine::Armature::createFromFile("gold.ExportJson");
                gold->setScale(0.5f);
                gold->setPosition(m_bets[seat]->getPosition());
                gold->getAnimation()->playWithIndex(0);
                gold->runAction(engine::Sequence::create(engine::MoveTo::create(0.6f, bankerPosition(seat)),
                                                         engine::RemoveSelf::create()));
                m_back->addChild(gold, 95);
            }
        }
    }
    // A player who sat this deal out neither won nor lost it.
    if (!m_bystander && m_hands && m_hands->hasCards(kOwnSeat)) playResult(changes[kOwnSeat] > 0);
    for (engine::Node* chip : m_chips)
        if (chip) chip->setVisible(false);
    if (m_start) {
        // The start button takes the open button's place, 10 lower. Only the position is read, so
        // hiding the open button afterwards does no harm.
        if (m_open) m_start->setPosition(m_open->getPosition() - engine::Vec2{0, 10});
        m_start->setVisible(true);
    }
    setVisibleB(false);
}

void CGameClientView::ShowPrepare(bool show) {
    if (m_start) m_start->setVisible(show);
}

void CGameClientView::setPrepare(std::uint16_t seat, bool show) {
    if (seat < kChairCount && m_players[seat]) m_players[seat]->setPrepare(show);
}

void CGameClientView::SetUserInfo(std::uint16_t seat, IClientUserItem* user) {
    if (seat >= kChairCount || !m_players[seat]) return;
    PlayerInfo& info = *m_players[seat];
    if (!user) {
        // No user means that the seat was vacated, so its panel is cleared and nothing below runs.
        info.DeleteInfo();
        return;
    }
    info.panel()->setVisible(true);
    // ShowPlayerInfo shrinks a leaving seat's panel to 0, so a new user would stay unseen without
    // this.
    info.panel()->setScale(1);
    info.SetMoney(user->GetNickName(), user->GetUserScore(), user->GetUserStatus());
    // Details already open are updated in place instead of being set up anew.
    if (!info.detailsOpen())
        info.SetOpenAllInfo(user->GetUserInfo());
    else
        info.UpdateSetOpenAllInfo(user->GetUserInfo());
    info.UpData();
}

void CGameClientView::closeDetails(std::uint16_t seat) {
    if (seat < kChairCount && m_players[seat]) m_players[seat]->closeDetails();
}

void CGameClientView::ShowPlayerInfo(std::uint16_t seat, bool in) {
    if (seat >= kChairCount || !m_players[seat]) return;
    engine::Node* panel = m_players[seat]->panel();
    // A player who returns during the shrinking would otherwise have two scalings at work on one
    // panel.
    panel->stopAllActions();
    if (in) {
        panel->setVisible(true);
        panel->runAction(engine::ScaleTo::create(0.2f, 1));
    } else {
        panel->runAction(engine::ScaleTo::create(0.2f, 0));
    }
}

void CGameClientView::playSound(std::string_view name) {
    CGAudioHelper::getInstance()->playVoice(name);
}

void CGameClientView::ClickUpScoreBt(Score bet) {
    if (m_actions) m_actions->onBet(bet);
}

// Wipes cards, badges, results and raised flags, and sends the banker marker to the middle. It
// also ends bystanding, so SetTrends(true) has to come after it, and clears m_tableUsed, so the
// next SendCard has nothing to remove.
void CGameClientView::GameInit() {
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        if (m_results[seat]) m_results[seat]->clear();
        if (m_badges[seat]) m_badges[seat]->DeleteMe();
        m_badges[seat] = nullptr;
    }
    if (m_promptBadge) m_promptBadge->DeleteMe();
    m_promptBadge = nullptr;
    if (m_hands) m_hands->__Init();
    if (m_clock) m_clock->CloseClock();
    m_selected = {};
    if (m_banker) m_banker->setPosition(m_size.width / 2, m_size.height / 2);
    showSelector(false);
    m_bystander = false;
    m_tableUsed = false;
    if (m_start) m_start->setVisible(false);
}

} // namespace OXNEWFOUR
