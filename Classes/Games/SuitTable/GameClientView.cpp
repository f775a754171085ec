/*
 * Draws the suit table from the round its engine holds and sends the player's touches back to that
 * engine as requests. The scene's nodes are bound by name once, then two timers do the work: every
 * 0.01 s the round is copied into the texts, and every second the clock is read and the betting
 * buttons are switched. The engine pushes phase changes and drawn cards; a card only marks the
 * grid, and the next fast tick rebuilds it. The card and the round's picture share one place, each
 * behind its own stencil, whose vertical scale decides how much of it shows.
 */
#include "Classes/Games/SuitTable/GameClientView.h"

#include "Classes/Games/SuitTable/FiveStarsPKCard.h"
#include "Classes/Games/SuitTable/GameClientEngine.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include <fmt/format.h>

#include <random>

namespace FIVESTARS {
namespace {

constexpr const char* kSceneFile = "VQScene_fivestars.csb";
constexpr const char* kStencil = "wxhh_kong.png";
constexpr const char* kCardTags = "wxhh_game_cardTag.png";
constexpr const char* kAddGold = "wxhh_ADD_GOLD.mp3";
constexpr float kBetMaskSeconds = 0.2f;
// Longer than the menu's 0.2 s slide, so the mask outlasts the movement.
constexpr float kMenuMaskSeconds = 0.3f;
constexpr float kMenuSeconds = 0.2f;
constexpr float kRevealInterval = 0.003f;
constexpr float kClockNow = 0.02f;
constexpr int kMusicTracks = 3;
constexpr int kRoundPictures = 20;
/// The drawn card is shown at this multiple of the card sprite's size.
constexpr float kCardScale = 2.2f;
constexpr float kNameWidth = 220;
constexpr const char* kLeaveQuestion = "确定退出房间？";

// The grid: six to a row from the top left, the value tag right of its suit picture.
constexpr float kGridLeft = 520;
constexpr float kGridTop = 955;
constexpr float kGridColumn = 240;
constexpr float kGridRow = 69;
constexpr float kTagOffset = 100;
// Also the width of one value's cell in the tag picture, so it both cuts the tag and steps from
// value to value.
constexpr float kTagWidth = 70;
constexpr float kTagHeight = 58;

// Used only to connect the buttons. Which area a touch means comes from the button's tag, not from
// its position here.
constexpr std::array<const char*, kAreaCount> kAreaButtons{"Btn_HeiTao_2", "Btn_HongTao_3", "Btn_MeiHua_4",
                                                           "Btn_FangKuai_5", "Btn_Wang_6"};
// Indexed by `Area`, as are the suit pictures below, so both must keep the order spade, heart,
// club, diamond, joker.
constexpr std::array<const char*, kAreaCount> kAreaHistoryTexts{"Txt_Bet_HeiTao", "Txt_Bet_HongTao", "Txt_Bet_MeiHua",
                                                                "Txt_Bet_FangPian", "Txt_Bet_Wang"};
constexpr std::array<const char*, kAreaCount> kSuitPictures{"wxhh_black.png", "wxhh_hongtao.png", "wxhh_meihua.png",
                                                            "wxhh_FK.png", "wxhh_wang.png"};

// Forwards the engine's two table requests to the view; the rest of the screen interface is left
// to `ScreenHandle`.
class ViewHandle final : public BANKER::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;

    void SetGameStatus(std::uint8_t status) override { m_view->SetGameStatus(status); }
    void Sever_Send_CardNumber(std::uint8_t card, bool animate) override {
        m_view->Sever_Send_CardNumber(card, animate);
    }
};

std::string scoreText(Score score) {
    return fmt::format("{}", score);
}

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

CGameClientView::CGameClientView() : TableScreen(shellOptions(kLeaveQuestion, {"wxhh_card.plist"})) {}

CGameClientView::~CGameClientView() = default;

// Binds everything that exists and leaves the other pointers null, which is why later code tests a
// node before using it. The buttons must be connected before they are disabled near the end, since
// disabling walks the list that connecting fills.
void CGameClientView::init() {
    setContentSize(kDesign);
    auto scene = engine::ui::loadLayout(kSceneFile);
    if (scene) {
        m_scene = scene.get();
        addChild(scene);
        m_name = m_scene->getChildByName<engine::ui::Text>("Txt_UserName");
        m_gold = m_scene->getChildByName<engine::ui::Text>("Txt_Gold");
        m_sumGrade = m_scene->getChildByName<engine::ui::Text>("Txt_SumGrade");
        m_thisGrade = m_scene->getChildByName<engine::ui::Text>("Txt_ThisGrade");
        m_thisTurn = m_scene->getChildByName<engine::ui::Text>("Txt_ThisTurn");
        m_chipValue = m_scene->getChildByName<engine::ui::Text>("Atl_Bet_Number");
        m_clockTens = m_scene->getChildByName<engine::ui::TextAtlas>("Atl_Bet_Time1");
        m_clockUnits = m_scene->getChildByName<engine::ui::TextAtlas>("Atl_Bet_Time2");
        m_phase = m_scene->getChildByName<engine::Sprite>("Sp_BetTime");
        m_excel = m_scene->getChildByName("Panel_Excel");
        m_topList = m_scene->getChildByName("Panel_TopList");
        // Taken before the menu can move, because both the open and the closed position are
        // computed from it.
        if (m_topList) m_topListRest = m_topList->getPosition();
        for (std::size_t area = 0; area < kAreaCount; ++area) {
            m_areaHistory[area] = m_scene->getChildByName<engine::ui::Text>(kAreaHistoryTexts[area]);
            // The own total's name repeats the digit: area 2 reads `Txt_Bet_Data3` for the whole
            // table and `Txt_Bet_Data33` for the player.
            m_allTotals[area] = m_scene->getChildByName<engine::ui::Text>(fmt::format("Txt_Bet_Data{}", area + 1));
            m_ownTotals[area] =
                m_scene->getChildByName<engine::ui::Text>(fmt::format("Txt_Bet_Data{}{}", area + 1, area + 1));
        }
        connect("Btn_Turn_1", false);
        for (const char* name : kAreaButtons)
            connect(name, false);
        connect("Btn_Get_7", false);
        connect("Btn_Ctn_8", false);
        for (const char* name : {"Btn_Down", "Btn_Music", "Btn_Return"})
            connect(name, true);
    }
    // The drawn card and the round's picture, each revealed from its middle by a stencil that grows.
    const engine::Node* place = m_scene ? m_scene->getChildByName("Sp_leftShow1") : nullptr;
    // The marker lies inside the scene, while the card and picture hang from this view, so its
    // position is converted through world space. Without a marker the default position is used.
    const engine::Vec2 at = place ? place->getParent()->convertToWorldSpace(place->getPosition()) : engine::Vec2{};
    // Puts a node behind a stencil of vertical scale 0, so nothing shows until a reveal grows it.
    // If the stencil picture fails to load, `stencilOut` stays null and the reveal for it returns
    // at once.
    const auto clipped = [&](engine::Node* shown, engine::Sprite*& stencilOut) {
        auto stencil = engine::Sprite::create(kStencil);
        if (!stencil) return;
        stencil->setPosition(at);
        stencil->setScaleY(0);
        stencilOut = stencil.get();
        auto clip = engine::ClippingNode::create(stencil);
        clip->setAlphaThreshold(0);
        clip->setInverted(false);
        clip->addChild(shown);
        addChild(clip, 2);
    };
    if (auto card = FiveStarsPKCard::createCard(0x01, 0, 1)) {
        card->setScale(kCardScale);
        card->setPosition(at);
        // Stays hidden until the first animated card; the face given at creation is only a
        // placeholder.
        card->setVisible(false);
        m_card = card.get();
        clipped(card, m_cardStencil);
    }
    if (auto picture = engine::Sprite::create("wxhh_game_2.png")) {
        picture->setPosition(at);
        m_roundPicture = picture.get();
        clipped(picture, m_roundStencil);
    }
    // Betting stays off until a one-second tick finds the betting phase with enough time left.
    Send_ButtonEndle(false);
    schedule("suit.second", engine::Timing::every(1.0f), [this](float) { updateSecond(); });
    schedule("suit.data", engine::Timing::every(0.01f), [this](float) { UpdateAllData(); });
}

// Needs `m_scene`, so it is called only after the layout has loaded. A name the scene lacks is
// skipped.
void CGameClientView::connect(std::string_view name, bool topList) {
    auto* button = m_scene->getChildByName<engine::ui::Button>(name);
    if (button == nullptr) return;
    button->addTouchEventListener([this, topList](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (topList)
            TopList_touchEvent(sender, type);
        else
            touchEvent(sender, type);
    });
    // Only the betting buttons are switched with the phase; the menu, settings and leave buttons
    // stay usable throughout.
    if (!topList) m_buttons.push_back(button);
}

void CGameClientView::startMusic() {
    // Seeded once per process and shared by all later screens, so reopening the table continues
    // the sequence.
    static std::minstd_rand generator{std::random_device{}()};
    m_music = static_cast<int>(generator() % kMusicTracks);
    auto* audio = CGAudioHelper::getInstance();
    audio->stopMusic();
    audio->playMusic(fmt::format("wxhh_BACK_GROUND{}.mp3", m_music), false);
}

void CGameClientView::onEnter() {
    Layer::onEnter();
    m_shell.listenForBack(this);
}

void CGameClientView::CloseGameViewWnd() {
    if (m_excel) m_excel->removeAllChildren();
    m_shell.close(this);
}

// --- phases ---

void CGameClientView::nextMusic() {
    auto* audio = CGAudioHelper::getInstance();
    audio->stopMusic();
    // The counter keeps growing and the remainder picks the track: 3 plays track 0 and 4 plays
    // track 1.
    audio->playMusic(fmt::format("wxhh_BACK_GROUND{}.mp3", m_music % kMusicTracks), false);
    ++m_music;
}

void CGameClientView::SetGameStatus(std::uint8_t status) {
    // The new phase's clock shows on the next frame rather than at the next whole second.
    scheduleOnce("suit.clockNow", kClockNow, [this] { updateSecond(); });
    switch (status) {
    case GS_PLACE_JETTON:
        playSound("wxhh_GAME_START.mp3");
        // Hides the last round's card. The round's picture is left alone here and goes when the
        // next card arrives.
        if (m_cardStencil) m_cardStencil->setScaleY(0);
        if (m_phase) m_phase->setTexture("wxhh_intime.png");
        break;
    case GS_GAME_END:
        if (m_phase) m_phase->setTexture("wxhh_game_scene_end.png");
        break;
    case GS_FREE:
        nextMusic();
        if (m_phase) m_phase->setTexture("wxhh_game_scene_free.png");
        if (m_cardStencil) m_cardStencil->setScaleY(0);
        if (m_roundStencil) m_roundStencil->setScaleY(0);
        // Round 23 shows `wxhh_game_3.png`. The texture is set before the reveal starts, because
        // the reveal measures the picture to know when to stop.
        if (m_roundPicture && m_engine)
            m_roundPicture->setTexture(fmt::format("wxhh_game_{}.png", m_engine->round().round % kRoundPictures));
        revealRoundPicture();
        break;
    default: break;
    }
}

// The stencil's current scale decides whether to go on, while the counter decides the next scale.
// With a stencil 10 high and a picture 100 high, the scales run 2, 3 and so on; at 10 the heights
// are equal and it grows once more, and at 11 the next call returns false.
bool CGameClientView::growStencil(engine::Node* stencil, const engine::Node* picture, float& counter) {
    const float stencilHeight = stencil->getContentSize().height * stencil->getScaleY();
    const float pictureHeight = picture->getContentSize().height * picture->getScaleY();
    if (stencilHeight > pictureHeight) return false;
    counter += 1;
    stencil->setScaleY(counter + 1);
    return true;
}

// Expects the stencil back at scale 0, as the phase changes leave it. Resetting the counter alone
// is not enough: a stencil that already covers the card would end the reveal on its first step.
void CGameClientView::revealCard() {
    if (!m_cardStencil || !m_card) return;
    m_cardCounter = 0;
    schedule("suit.revealCard", engine::Timing::every(kRevealInterval), [this](float) {
        if (!growStencil(m_cardStencil, m_card, m_cardCounter)) unschedule("suit.revealCard");
    });
}

void CGameClientView::revealRoundPicture() {
    if (!m_roundStencil || !m_roundPicture) return;
    m_roundCounter = 0;
    schedule("suit.revealRound", engine::Timing::every(kRevealInterval), [this](float) {
        if (!growStencil(m_roundStencil, m_roundPicture, m_roundCounter)) unschedule("suit.revealRound");
    });
}

// --- the card and the grid ---

void CGameClientView::Sever_Send_CardNumber(std::uint8_t card, bool animate) {
    if (m_card) {
        // An unanimated card gets its face set but does not make a hidden sprite visible, so
        // loading history reveals nothing.
        if (animate) m_card->setVisible(true);
        m_card->setCardData(card, 0);
    }
    if (animate) {
        // A round reveal still running would set the scale again on its next step and undo the
        // reset below, leaving the picture over the card.
        unschedule("suit.revealRound");
        revealCard();
    }
    if (m_roundStencil) m_roundStencil->setScaleY(0);
    // Only a mark: a whole history of cards arriving in a row costs one rebuild on the next tick
    // instead of one for each card.
    m_gridDirty = true;
    if (animate) playCardSound(card);
}

void CGameClientView::playCardSound(std::uint8_t card) {
    static constexpr std::array<const char*, 4> kSuits{"Spade", "Heart", "Club", "Diamond"};
    const Area area = areaOf(card);
    // Jokers have no suit name, and `kSuits` ends at index 3, so they must be split off before the
    // lookup. 0x2B plays `wxhh_Club11.mp3` and 0x4E plays `wxhh_14.mp3`.
    if (area == kJoker)
        playSound(fmt::format("wxhh_{}.mp3", cardValue(card)));
    else
        playSound(fmt::format("wxhh_{}{}.mp3", kSuits[area], cardValue(card)));
}

// Rebuilds the whole grid from the engine's cards instead of adding the newest, so the sprites
// always follow the order held there.
void CGameClientView::layOutGrid() {
    m_gridDirty = false;
    if (m_excel == nullptr || m_engine == nullptr) return;
    m_excel->removeAllChildren();
    const auto& cards = m_engine->round().grid.cards();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const std::uint8_t card = cards[index];
        const auto column = static_cast<float>(index % CardGrid::kColumns);
        const auto row = static_cast<float>(index / CardGrid::kColumns);
        // With six columns, index 7 is column 1 of row 1: x is 520 + 240 = 760 and y is 955 - 69 =
        // 886.
        const engine::Vec2 at{kGridLeft + kGridColumn * column, kGridTop - kGridRow * row};
        if (auto suit = engine::Sprite::create(kSuitPictures[areaOf(card)])) {
            suit->setPosition(at);
            m_excel->addChild(suit);
        }
        // Values start at 1 and cells at 0: a king (13) is cut from 840, and the jokers (14 and
        // 15) from 910 and 980.
        const float left = (static_cast<float>(cardValue(card)) - 1) * kTagWidth;
        if (auto tag = engine::Sprite::create(kCardTags, engine::Rect{left, 0, kTagWidth, kTagHeight})) {
            tag->setPosition({at.x + kTagOffset, at.y});
            m_excel->addChild(tag);
        }
    }
}

// --- texts, clock and buttons ---

void CGameClientView::UpdateAllData() {
    if (m_engine == nullptr || isClosing()) return;
    if (m_gridDirty) layOutGrid();
    const SuitRound& round = m_engine->round();
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (m_areaHistory[area]) m_areaHistory[area]->setString(fmt::format("{}", round.areaHistory[area]));
        if (m_ownTotals[area]) m_ownTotals[area]->setString(scoreText(round.own[area]));
        if (m_allTotals[area]) m_allTotals[area]->setString(scoreText(round.all[area]));
    }
    if (m_gold) m_gold->setString(scoreText(round.gold));
    if (m_clockTens && m_clockUnits) {
        // The digits are separate nodes: 14 puts 1 in the tens and 4 in the units, and 9 shows a
        // leading 0.
        m_clockTens->setString(fmt::format("{}", m_shownClock / 10));
        m_clockUnits->setString(fmt::format("{}", m_shownClock % 10));
        m_clockTens->setVisible(true);
        m_clockUnits->setVisible(true);
    }
    // Steps above 10,000 are shortened by whole division, so 20,000 reads 2万, while 10,000 itself
    // is still written in full.
    if (m_chipValue)
        m_chipValue->setString(round.step <= 10'000 ? fmt::format("{}", round.step)
                                                    : fmt::format("{}万", round.step / 10'000));
    if (m_thisTurn) m_thisTurn->setString(fmt::format("{}", round.round));
    if (m_thisGrade) m_thisGrade->setString(scoreText(round.roundScore));
    if (m_sumGrade) m_sumGrade->setString(scoreText(round.runningTotal));
    // Waits for a seat, then prefers the global user's nickname and falls back to the engine's
    // user item, or to an empty name.
    if (m_name && round.meChair != kNoChair) {
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        const IClientUserItem* own = m_engine->GetMeUserItem();
        const std::string name = user ? user->nickName : own ? std::string(own->GetNickName()) : std::string();
        // Measures and scales only when the name changes, not on every tick. A name 440 wide is
        // scaled to 0.5 to fit 220; shorter names keep scale 1.
        if (m_name->getString() != name) {
            m_name->setString(name);
            const float width = m_name->getContentSize().width;
            m_name->setScale(width > kNameWidth ? kNameWidth / width : 1);
        }
    }
}

void CGameClientView::Send_ButtonEndle(bool enabled) {
    m_buttonsEnabled = enabled;
    for (auto* button : m_buttons) {
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
}

void CGameClientView::updateSecond() {
    if (m_engine == nullptr || isClosing() || m_engine->round().meChair == kNoChair) return;
    const std::uint16_t clock = GetUserClock(m_engine->SwitchViewChairID(m_engine->round().meChair));
    // A clock of 0 leaves the shown time and the buttons as they are. Going on would turn 0 - 1
    // into 65535 in the unsigned field.
    if (clock == 0) return;
    m_shownClock = static_cast<std::uint16_t>(clock - 1);
    // Betting closes with a second left, so that no bet reaches the table after it.
    Send_ButtonEndle(m_engine->round().status == GS_PLACE_JETTON && clock != 1);
}

// --- touches ---

void CGameClientView::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr || m_engine == nullptr) return;
    CGMaskHelper::getInstance()->show(kBetMaskSeconds);
    const int tag = sender->getTag();
    if (tag == kTagChipStep) {
        playSound(kAddGold);
        m_engine->stepChip();
        return;
    }
    // Stays `Closed` for a tag that none of the branches below knows, so such a touch is handled
    // as a refused bet.
    BetCheck check = BetCheck::Closed;
    std::uint8_t area = 0;
    // The area tags are consecutive, so tag 125 is area 2, clubs. The upper bound keeps the repeat
    // and take-back tags out of this branch.
    if (tag >= kTagFirstArea && tag < kTagFirstArea + static_cast<int>(kAreaCount)) {
        area = static_cast<std::uint8_t>(tag - kTagFirstArea);
        check = m_engine->placeBet(area);
    } else if (tag == kTagRepeat) {
        playSound(kAddGold);
        check = m_engine->repeatBets();
    } else if (tag == kTagTakeBack) {
        playSound(kAddGold);
        m_engine->takeBack();
        return;
    }
    const std::string_view refusal = refusalText(check, area);
    if (!refusal.empty()) CDialogHelper::getInstance()->show(refusal, {});
}

void CGameClientView::openMenu(bool open) {
    if (m_topList == nullptr) return;
    // Changes when the slide starts, not when it ends, so another menu touch during the slide
    // turns it back.
    m_menuOpen = open;
    // To its place rather than by the drop, so that touches during the move cannot shift it for good.
    const engine::Vec2 target = open ? m_topListRest - engine::Vec2{0, kMenuDrop} : m_topListRest;
    // Ends a slide still in progress, so that two moves never pull the menu towards different
    // places.
    m_topList->stopAllActions();
    m_topList->runAction(engine::MoveTo::create(kMenuSeconds, target));
}

void CGameClientView::TopList_touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr) return;
    switch (sender->getTag()) {
    case kTagMenu:
        CGMaskHelper::getInstance()->show(kMenuMaskSeconds);
        openMenu(!m_menuOpen);
        return;
    case kTagSettings:
        // The menu is sent back before the settings page or the leave question appears; if it is
        // already closed, its target is simply its resting place.
        openMenu(false);
        CGSettingPage::getInstance()->show(false, 1.0f);
        return;
    case kTagLeave:
        openMenu(false);
        m_shell.askToLeave();
        return;
    default: return;
    }
}

} // namespace FIVESTARS
