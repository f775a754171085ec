/*
 * Draws the table from a layout and turns touches into requests to the engine, which answers
 * through the view interface with chips, cards, scores and history. Pointers to layout nodes are
 * looked up once at load and tested for null before use, so a missing node costs just its own part
 * of the screen. A dealt round runs as a chain of timed actions: dealCards starts it, openHand
 * calls itself for the next hand, and finishShow lights the winning areas and reports to the
 * engine. stopShow breaks that chain, and both ways of showing cards call it before they lay out
 * anything new.
 */
#include "Classes/Games/PaiGow/GameClientView.h"

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/BankerTable/QueueRow.h"
#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "Classes/Kit/PKCard.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

namespace WENZHOUTWO {
namespace {

/// The chips on the table and on the buttons, in one texture.
const char* const kChipAtlas = "paigow_chips.plist";
// A strip of kTypeColumns equally wide pictures in one row; showType cuts out the column that the
// hand's type code names.
const char* const kTypePicture = "card_type.png";
constexpr int kTypeColumns = 33;
constexpr float kTypeScale = 2.5f;

/// Areas 1-6 by the names of the layout.
constexpr std::array<const char*, kAreaCount> kAreaNames{"shunmen", "shunjiao", "qiao", "duimen", "daomen", "daojiao"};
// The order is that of the cards: hand h owns the cards at h * kHandCards and the one after it,
// and its type code is entry h. Reordering the names would put cards at the wrong seats.
constexpr std::array<const char*, kHandCount> kHandNodes{"Node_zhuang", "Node_shun", "Node_dui", "Node_dao"};
// recordButtonTouch compares with the back tag alone, so any other tag pages on.
constexpr int kTagPageBack = 100;
constexpr int kTagPageOn = 200;
constexpr int kResultZ = 2000;

// Seconds of the show's steps. Dealing eight cards takes 8 * (0.1 + 0.3) = 3.2, and the first hand
// opens after a further 1. Each hand then needs 0.4 + 0.3 + 0.4 = 1.1 to turn and 1 to be read, so
// four hands end 12.6 after the deal began.
constexpr float kToDealPoint = 0.1f;
constexpr float kToPlace = 0.3f;
constexpr float kOpenDelay = 1;
constexpr float kSlide = 0.4f;
constexpr float kHold = 0.3f;
constexpr float kBlinkSeconds = 4;
constexpr unsigned kBlinks = 8;

// One name pattern serves both the chip buttons and the sprites on the table: value 100 selected
// gives "WenZhouTwoMain/WenZhouTwo_100_s.png", unselected ends in "_n.png". Callers pass values
// taken from lScoreIndex, not arbitrary sums.
std::string chipFrame(Score value, bool selected) {
    return fmt::format("WenZhouTwoMain/WenZhouTwo_{}_{}.png", value, selected ? 's' : 'n');
}

// Takes null so that callers can pass layout lookups unchecked. The touch state and the look
// change together, so a disabled button also looks disabled.
void enableButton(engine::ui::Widget* button, bool enabled) {
    if (button == nullptr) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
}

/// The byte the card pictures know for a card of the table.
CardByte shownCard(std::uint8_t card) {
    // Every other byte passes unchanged. m_shownCards keeps the table's bytes, so a card's face
    // has to go through here at the moment it is set, not when the cards are stored.
    return card == kAceOfSpadesAlias ? 0x31 : card;
}

// Lets the engine talk to an interface while the screen itself lives in the scene. Each override
// passes its call straight on and keeps no state, so a new method of the interface needs a
// forwarding line here as well.
class ViewHandle final : public BANKER::ViewHandle<IGameClientView, CGameClientView> {
public:
    using BANKER::ViewHandle<IGameClientView, CGameClientView>::ViewHandle;

    void updateAllInfo() override { m_view->updateAllInfo(); }
    void showBetting(bool open) override { m_view->showBetting(open); }
    void placeOwnJetton(std::uint8_t area, Score score) override { m_view->placeOwnJetton(area, score); }
    void cleanAllJectton() override { m_view->cleanAllJectton(); }
    void dealCards(const TableCards& cards) override { m_view->dealCards(cards); }
    void showCardsOpen(const TableCards& cards) override { m_view->showCardsOpen(cards); }
    void stopShow() override { m_view->stopShow(); }
    void setGameEndScore() override { m_view->setGameEndScore(); }
    void showGameResult(bool shown) override { m_view->showGameResult(shown); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

// The way back from the handle to the screen. It relies on the handle being the ViewHandle that
// createGameClientView makes.
CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

// The chip atlas is named here because addChip creates its sprites by frame name, which needs the
// atlas's frames to be in the cache by then.
CGameClientView::CGameClientView() : TableScreen(shellOptions("是否退出游戏", {kChipAtlas})) {}

CGameClientView::~CGameClientView() = default;

// The card textures come before loadGameView, which creates the card nodes. The clock starts last
// and reads the engine once a second; updateClock skips the tick while there is none.
void CGameClientView::init() {
    initFrame();
    CPKCard::loadCardTextrue();
    loadGameView();
    schedule("paigow.clock", engine::Timing::every(1.0f), [this](float) { updateClock(); });
}

void CGameClientView::startMusic() {
    CGAudioHelper::getInstance()->playMusic("WenZhouTwo_backMusic.mp3", false);
}

void CGameClientView::loadGameView() {
    // An empty node whose only job is to carry the show's delays and callbacks. It is added before
    // the layout is loaded, so a show can still run to its end and reach the engine when the
    // layout fails.
    auto timeline = engine::Node::create();
    m_timeline = timeline.get();
    addChild(timeline);
    auto root = engine::ui::loadLayout("PJMainScene.csb");
    if (!root) return;
    m_root = root.get();
    addChild(root);
    const auto find = [this](std::string_view name) { return m_root->getChildByName(name); };
    // Wraps an action so that it runs on the release that ends a touch, not on the press or while
    // the finger moves. The action is moved into the listener, which keeps it for as long as the
    // button does.
    const auto touchEnd = [](std::function<void()> action) {
        return [action = std::move(action)](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) action();
        };
    };
    m_textPanel = find("Panel_Text");
    if (m_textPanel) {
        m_left = m_textPanel->getChildByName<engine::ui::Button>("Button_left");
        m_right = m_textPanel->getChildByName<engine::ui::Button>("Button_right");
    }
    // Both page buttons start disabled; refreshHistory enables them once there is a page to turn
    // to.
    for (const auto& [button, tag] : {std::pair{m_left, kTagPageBack}, std::pair{m_right, kTagPageOn}}) {
        if (button == nullptr) continue;
        button->setTag(tag);
        button->addTouchEventListener(touchEnd([this, tag = tag] { recordButtonTouch(tag); }));
        enableButton(button, false);
    }
    m_clock = m_root->getChildByName<engine::ui::TextAtlas>("AtlasLabel_time");
    m_tip = find("Image_tip");
    if (m_tip) m_tip->setVisible(false);
    m_recordPanel = find("Panel_Record");
    m_resultPanel = find("Panel_end");
    if (m_resultPanel) {
        // Above the cards at 10 and the type pictures at 20, which share the same parent.
        m_resultPanel->setLocalZOrder(kResultZ);
        m_resultPanel->setVisible(false);
    }
    // Layout names count from 1 and the array from 0: Button_jetton1 carries lScoreIndex[0]. That
    // first chip is drawn as the selected one; all of them stay disabled until showBetting opens
    // the betting.
    for (std::size_t index = 0; index < m_chips.size(); ++index) {
        auto* chip = m_root->getChildByName<engine::ui::Button>(fmt::format("Button_jetton{}", index + 1));
        m_chips[index] = chip;
        if (chip == nullptr) continue;
        chip->setTag(static_cast<int>(index));
        chip->addTouchEventListener(touchEnd([this, index] { jecttonButtonTouch(static_cast<int>(index)); }));
        chip->loadTextureNormal(chipFrame(lScoreIndex[index], index == 0));
        enableButton(chip, false);
    }
    engine::Node* areas = find("Panel_jectton");
    // The index counts from 0, the area from kFirstArea: index 2 is area 3, with Button_qiao,
    // Panel_qiao and both qiao labels. The engine is given the area, the arrays here the index.
    for (std::size_t index = 0; index < kAreaCount && areas; ++index) {
        const auto area = static_cast<std::uint8_t>(index + kFirstArea);
        auto* button = areas->getChildByName<engine::ui::Button>(fmt::format("Button_{}", kAreaNames[index]));
        m_areaButtons[index] = button;
        if (button) {
            button->setTag(area);
            button->addTouchEventListener(touchEnd([this, area] { jecttonAreaButtonTouch(area); }));
            enableButton(button, false);
        }
        m_areaPanels[index] = areas->getChildByName(fmt::format("Panel_{}", kAreaNames[index]));
        // The label ending in _player shows the own stake, the one ending in _banker the stakes of
        // everybody on the area; showAreaTotals fills both.
        m_ownLabels[index] =
            areas->getChildByName<engine::ui::Text>(fmt::format("AtlasLabel_{}_player", kAreaNames[index]));
        m_allLabels[index] =
            areas->getChildByName<engine::ui::Text>(fmt::format("AtlasLabel_{}_banker", kAreaNames[index]));
        for (auto* label : {m_ownLabels[index], m_allLabels[index]})
            if (label) label->setString("");
        // Looked up under the root, not under the area's panel, so clearing the chips from the
        // panel leaves it alone and it has to be hidden separately.
        m_winPictures[index] = find(fmt::format("Image_win_{}", kAreaNames[index]));
        if (m_winPictures[index]) m_winPictures[index]->setVisible(false);
    }
    for (std::size_t hand = 0; hand < kHandCount; ++hand)
        m_handNodes[hand] = find(kHandNodes[hand]);
    m_dealPoint = find("Node_fapai");
    // The cards are created once and reused for every round. The root keeps them alive and m_cards
    // only points at them; a card that could not be created leaves its slot as it was, and its
    // place is passed over.
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        auto card = CPKCard::createCard(0, 0, kCardScale);
        if (!card) continue;
        card->setAnchorPoint({0.5f, 0.5f});
        card->setVisible(false);
        m_cards[index] = card.get();
        m_root->addChild(card, 10);
    }
    // Needs both the cards and the deal point, hence its place after them.
    resetCards();
    m_bankerButton = m_root->getChildByName<engine::ui::Button>("Button_applyBanker");
    if (m_bankerButton) {
        // The tag is the request that the next touch sends; refreshBanker changes it whenever the
        // engine offers the other one.
        m_bankerButton->setTag(kRequestApply);
        m_bankerButton->addTouchEventListener(touchEnd([this] { applyBankerClick(); }));
    }
    if (auto* leave = m_root->getChildByName<engine::ui::Button>("Button_leave"))
        leave->addTouchEventListener(touchEnd([this] { m_shell.askToLeave(); }));
    m_bankerList = m_root->getChildByName<engine::ui::ListView>("ListView_bankerlist");
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) m_shell.askToLeave();
    };
    engine::eventDispatcher().addListener(keys, this);
}

// The show is stopped first, so that no delayed callback holding this screen fires while it is
// being closed.
void CGameClientView::CloseGameViewWnd() {
    stopShow();
    m_shell.close(this);
}

// A status other than these three keeps the old text and plays nothing. The start sound does not
// depend on the label being there.
void CGameClientView::setGameStatus(std::uint8_t status) {
    auto* label = m_textPanel ? m_textPanel->getChildByName<engine::ui::Text>("Text_currentStatus") : nullptr;
    const char* text = status == GS_PLACE_JETTON ? "下注时间"
                       : status == GS_GAME_END   ? "开奖时间"
                       : status == GS_FREE       ? "空闲时间"
                                                 : nullptr;
    if (text == nullptr) return;
    if (label) label->setString(text);
    if (status == GS_PLACE_JETTON) playSound("WenZhouTwo_start.mp3");
}

void CGameClientView::updateAllInfo() {
    if (m_textPanel == nullptr || m_engine == nullptr) return;
    // The label is looked up at each call, so one that the layout lacks is skipped and the others
    // are still filled.
    const auto set = [this](std::string_view name, const std::string& text) {
        if (auto* label = m_textPanel->getChildByName<engine::ui::Text>(name)) label->setString(text);
    };
    set("Text_playerName", m_engine->playerName());
    set("Text_playerScore", fmt::format("{}", m_engine->ownGold()));
    set("Text_playerWinScore", fmt::format("{}", m_engine->playerWinnings()));
    const BANKER::BankerSeat& banker = m_engine->banker();
    set("Text_bankerName", m_engine->bankerName());
    set("Text_bankerScore", fmt::format("{}", banker.score));
    set("Text_bankerTimes", fmt::format("{}", banker.rounds));
    set("Text_bankerWinScore", fmt::format("{}", banker.winnings));
}

namespace {

/// The banker list's columns: the nickname from x 25, the gold from x 210, within the list's width.
constexpr float kListNameX = 25;
constexpr float kListGoldX = 210;

} // namespace

void CGameClientView::refreshBanker() {
    if (m_engine == nullptr) return;
    if (m_bankerButton) {
        // Tag and picture are set from the same answer, so the button sends what it shows.
        // applyBankerClick reads the tag back and does not ask the engine again.
        const BankerRequest request = m_engine->bankerButton();
        m_bankerButton->setTag(request);
        m_bankerButton->loadTextureNormal(request == kRequestCancel ? "WenZhouTwoMain/WenZhouTwo_btnCancleBanler.png"
                                                                    : "WenZhouTwoMain/WenZhouTwo_btnApplyBanker.png");
    }
    if (m_bankerList == nullptr) return;
    // The list is rebuilt from scratch in the queue's order. A queued chair with no user at it
    // gets no row, so the list can be shorter than the queue.
    m_bankerList->removeAllItems();
    for (const ChairId chair : m_engine->queue().chairs()) {
        const IClientUserItem* user = m_engine->GetTableUserItem(chair);
        if (user == nullptr) continue;
        const BANKER::QueueRowStyle style{.size = {m_bankerList->getContentSize().width, 35},
                                          .fontSize = 35,
                                          .nameColour = {80, 230, 90, 255},
                                          .goldColour = {255, 220, 60, 255},
                                          .nameX = kListNameX,
                                          .goldX = kListGoldX,
                                          .textY = 12};
        auto row = BANKER::queueRow(style, user->GetNickName(), fmt::format("{}", user->GetUserScore()));
        m_bankerList->pushBackCustomItem(row.get());
    }
}

// Opens or closes the chips and areas together with the hint. The banker and page buttons are not
// touched, as they follow the queue and the history.
void CGameClientView::showBetting(bool open) {
    if (m_tip) m_tip->setVisible(open);
    for (auto* button : m_areaButtons)
        enableButton(button, open);
    for (auto* chip : m_chips)
        enableButton(chip, open);
}

// All the chip pictures are loaded anew, which takes the mark off the chip chosen before. The tag
// is an index into lScoreIndex, and one out of range changes neither the marks nor the choice.
void CGameClientView::jecttonButtonTouch(int tag) {
    if (tag < 0 || tag >= static_cast<int>(m_chips.size())) return;
    for (std::size_t index = 0; index < m_chips.size(); ++index)
        if (m_chips[index]) m_chips[index]->loadTextureNormal(chipFrame(lScoreIndex[index], index == std::size_t(tag)));
    m_selectedChip = lScoreIndex[static_cast<std::size_t>(tag)];
}

// Nothing is drawn here: the engine decides on the bet, and a chip appears when it calls
// placeOwnJetton.
void CGameClientView::jecttonAreaButtonTouch(std::uint8_t area) {
    if (m_engine) m_engine->placeBet(area, m_selectedChip);
}

void CGameClientView::applyBankerClick() {
    if (m_engine && m_bankerButton) m_engine->requestBanker(m_bankerButton->getTag());
}

void CGameClientView::recordButtonTouch(int tag) {
    if (m_engine) m_engine->pageRecords(tag == kTagPageBack);
}

// Draws a stake as chip sprites inside the area's panel. The panel holds the own chips and those
// of others alike, and chipsOn and removeOwnChip work on its children, so nothing else should be
// added to it.
void CGameClientView::addChip(std::uint8_t area, Score score, bool own) {
    engine::Node* panel = inRange(area, kFirstArea, kLastArea) ? m_areaPanels[area - kFirstArea] : nullptr;
    if (panel == nullptr || m_engine == nullptr) return;
    // Another's bet of a value that is no chip is drawn as the chips that make it up.
    std::vector<std::size_t> chips;
    // An own bet is one touch with one chip, so a value missing from lScoreIndex draws nothing.
    // Both branches yield indices into lScoreIndex, not values.
    if (own) {
        const auto found = std::ranges::find(lScoreIndex, score);
        if (found == lScoreIndex.end()) return;
        chips.push_back(static_cast<std::size_t>(found - lScoreIndex.begin()));
    } else {
        chips = BANKER::splitChips(score, lScoreIndex);
    }
    const engine::Size room = panel->getContentSize();
    ChipSpots& spots = m_engine->chipSpots();
    for (const std::size_t index : chips) {
        auto chip = engine::Sprite::createWithSpriteFrameName(chipFrame(lScoreIndex[index], true));
        if (!chip) continue;
        chip->setScale(kChipScale);
        // The tag is the chip's value cut to 31 bits, which fits a non-negative int. removeOwnChip
        // searches with the same mask, so the two must change together.
        chip->setTag(static_cast<int>(lScoreIndex[index] & 0x7FFFFFFF));
        // The content size ignores the scale, so it is multiplied in to get the size drawn. The
        // spots are then chosen from the panel's room and that size, first across and then up.
        const engine::Size size = chip->getContentSize();
        const int width = static_cast<int>(size.width * kChipScale);
        const int height = static_cast<int>(size.height * kChipScale);
        const int x = spots.along(static_cast<int>(room.width), width);
        const int y = spots.along(static_cast<int>(room.height), height);
        chip->setPosition({static_cast<float>(x), static_cast<float>(y)});
        panel->addChild(chip);
    }
}

void CGameClientView::placeUserJetton(std::uint8_t area, Score score) {
    addChip(area, score, false);
}

void CGameClientView::placeOwnJetton(std::uint8_t area, Score score) {
    addChip(area, score, true);
}

// Takes one chip of this value off the area. Chips of equal value look alike and share a tag, so
// whichever is found first will do. A score that is no chip value finds nothing.
void CGameClientView::removeOwnChip(std::uint8_t area, Score score) {
    engine::Node* panel = inRange(area, kFirstArea, kLastArea) ? m_areaPanels[area - kFirstArea] : nullptr;
    if (panel == nullptr) return;
    if (engine::Node* chip = panel->getChildByTag(static_cast<int>(score & 0x7FFFFFFF))) chip->removeFromParent();
}

// Counts sprites, not bets: another player's bet may have been split into several. An unknown area
// or a missing panel counts as 0.
std::size_t CGameClientView::chipsOn(std::uint8_t area) const {
    engine::Node* panel = inRange(area, kFirstArea, kLastArea) ? m_areaPanels[area - kFirstArea] : nullptr;
    return panel ? panel->getChildren().size() : 0;
}

void CGameClientView::showAreaTotals(std::uint8_t area) {
    if (!inRange(area, kFirstArea, kLastArea) || m_engine == nullptr) return;
    const std::size_t index = area - kFirstArea;
    const Score own = m_engine->bets().own(index);
    const Score all = m_engine->bets().all(index);
    // A total of 0 clears the label, since an untouched area shows no number, while a negative one
    // leaves the old text standing.
    if (m_ownLabels[index] && own >= 0) m_ownLabels[index]->setString(own > 0 ? fmt::format("{}", own) : "");
    if (m_allLabels[index] && all >= 0) m_allLabels[index]->setString(all > 0 ? fmt::format("{}", all) : "");
}

void CGameClientView::cleanAllJectton() {
    for (std::size_t index = 0; index < kAreaCount; ++index) {
        if (m_areaPanels[index]) m_areaPanels[index]->removeAllChildren();
        for (auto* label : {m_ownLabels[index], m_allLabels[index]})
            if (label) label->setString("");
        if (m_winPictures[index]) {
            // Blink switches visibility as it runs, so it is stopped before the picture is hidden;
            // otherwise it could show the picture again.
            m_winPictures[index]->stopAllActions();
            m_winPictures[index]->setVisible(false);
        }
    }
    resetCards();
}

// Where a card of the hand lies: the first on the hand's node, the second half a drawn card
// further right, so that the two overlap. With a card 100 wide at scale 0.5 and the node at x 300,
// the second lies at 325. Without the node the hand falls back to the bottom middle of the design
// area.
engine::Vec2 CGameClientView::handPoint(std::size_t hand, std::size_t index) const {
    const engine::Vec2 at = m_handNodes[hand] ? m_handNodes[hand]->getPosition() : engine::Vec2{kDesign.width / 2, 0};
    const CPKCard* card = m_cards[hand * kHandCards];
    if (index == 0 || card == nullptr) return at;
    // The back is a smaller picture shown larger: the width drawn is the card's, face up or down.
    return {at.x + card->getContentSize().width * card->getScale() / 2, at.y};
}

// Puts all cards back hidden and without a face at the deal point. Actions are stopped before the
// position is set, or a running move would carry the card off again. The type pictures are removed
// and their pointers cleared, because a node taken from its parent may be freed.
void CGameClientView::resetCards() {
    const engine::Vec2 deal = m_dealPoint ? m_dealPoint->getPosition() : engine::Vec2{kDesign.width / 2, 0};
    for (CPKCard* card : m_cards) {
        if (card == nullptr) continue;
        card->stopAllActions();
        card->setCardData(0, 0, 0);
        card->setVisible(false);
        card->setPosition(deal);
    }
    for (auto*& label : m_typeLabels) {
        if (label) label->removeFromParent();
        label = nullptr;
    }
}

// The old show is stopped and the cards reset before the new one is set up. The cards are copied
// into m_shownCards because the faces are read from there seconds later, by the callbacks in
// openHand.
void CGameClientView::dealCards(const TableCards& cards) {
    stopShow();
    resetCards();
    m_shownCards = cards;
    m_showRunning = true;
    const engine::Vec2 deal = m_dealPoint ? m_dealPoint->getPosition() : engine::Vec2{};
    float at = 0;
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        CPKCard* card = m_cards[index];
        if (card == nullptr) continue;
        card->setVisible(true);
        // All the cards start their sequences now and differ in the wait alone: card 0 waits 0,
        // card 1 waits 0.4 and card 7 waits 2.8 seconds. Index 5 goes to hand 2 as its second
        // card. A missing card takes no time.
        card->runAction(engine::Sequence::create(engine::DelayTime::create(at),
                                                 engine::MoveTo::create(kToDealPoint, deal),
                                                 engine::MoveTo::create(kToPlace, handPoint(index / 2, index % 2))));
        at += kToDealPoint + kToPlace;
    }
    // Runs on the timeline and not on the last card, so it fires even when cards are missing and
    // stopShow can cancel it in one place.
    m_timeline->runAction(engine::Sequence::create(engine::DelayTime::create(at + kOpenDelay),
                                                   engine::CallFunc::create([this] { openHand(0); })));
}

// Turns up one hand. The second card shows its face first and slides over the first; the first is
// turned while covered, and then the second slides back to uncover it. The second lies on top
// because it was added later at the same height.
void CGameClientView::openHand(std::size_t hand) {
    CPKCard* first = m_cards[hand * kHandCards];
    CPKCard* second = m_cards[hand * kHandCards + 1];
    if (first && second) {
        second->setCardData(shownCard(m_shownCards[hand * kHandCards + 1]),
                            shownCard(m_shownCards[hand * kHandCards + 1]), 0);
        second->runAction(engine::Sequence::create(
            engine::MoveTo::create(kSlide, handPoint(hand, 0)), engine::CallFunc::create([this, first, hand] {
                first->setCardData(shownCard(m_shownCards[hand * kHandCards]),
                                   shownCard(m_shownCards[hand * kHandCards]), 0);
            }),
            engine::DelayTime::create(kHold), engine::MoveTo::create(kSlide, handPoint(hand, 1))));
    }
    // Has to equal the length of the second card's sequence, 0.4 + 0.3 + 0.4 = 1.1 seconds, so
    // that the type appears just as the cards come to rest. Without the cards the wait still runs
    // and the show goes on.
    const float shown = 2 * kSlide + kHold;
    m_timeline->runAction(engine::Sequence::create(
        engine::DelayTime::create(shown), engine::CallFunc::create([this, hand] { showType(hand); }),
        engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([this, hand] {
            // The next hand starts from the end of this one, so the hands open strictly in order;
            // after the last one, index 3 of four, the show finishes.
            if (hand + 1 < kHandCount)
                openHand(hand + 1);
            else
                finishShow();
        })));
}

void CGameClientView::showType(std::size_t hand) {
    if (m_engine == nullptr || m_handNodes[hand] == nullptr || m_root == nullptr) return;
    auto picture = engine::Sprite::create(kTypePicture);
    if (!picture) return;
    const engine::Size size = picture->getContentSize();
    const float column = size.width / kTypeColumns;
    // The clamp keeps the cut inside the texture: code 40 becomes 32, the last column. With a
    // picture 1650 wide a column is 50, so code 3 starts at x 150.
    const int code = std::clamp<int>(m_engine->typeCodes()[hand], 0, kTypeColumns - 1);
    picture->setTextureRect({column * static_cast<float>(code), 0, column, size.height});
    picture->setScale(kTypeScale);
    const engine::Vec2 at = m_handNodes[hand]->getPosition();
    picture->setPosition({at.x + 20, at.y});
    // A hand has at most one type picture, so the previous one goes before its pointer is
    // overwritten.
    if (m_typeLabels[hand]) m_typeLabels[hand]->removeFromParent();
    m_typeLabels[hand] = picture.get();
    m_root->addChild(picture, 20);
}

// Reached through the timeline after the last hand. The engine judges each door from the cards it
// holds, areaWins spreads that over the six areas, and the winners blink. onShowComplete comes
// last, as it enters the round in the history and brings up the result.
void CGameClientView::finishShow() {
    m_showRunning = false;
    if (m_engine == nullptr) return;
    const AreaWins wins = areaWins(m_engine->deduceWinner());
    for (std::size_t index = 0; index < kAreaCount; ++index) {
        if (!wins[index] || m_winPictures[index] == nullptr) continue;
        m_winPictures[index]->setVisible(true);
        m_winPictures[index]->runAction(engine::Blink::create(kBlinkSeconds, kBlinks));
    }
    m_engine->onShowComplete();
}

// Lays the cards open at once, without the deal. It does not go through finishShow, so no area
// blinks and the engine is not told that a show ended. A card byte of 0 means no card: it stays
// hidden, and a hand whose first card is 0 gets no type picture.
void CGameClientView::showCardsOpen(const TableCards& cards) {
    stopShow();
    resetCards();
    m_shownCards = cards;
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        CPKCard* card = m_cards[index];
        if (card == nullptr || cards[index] == 0) continue;
        card->setCardData(shownCard(cards[index]), shownCard(cards[index]), 0);
        card->setPosition(handPoint(index / 2, index % 2));
        card->setVisible(true);
    }
    for (std::size_t hand = 0; hand < kHandCount; ++hand)
        if (cards[hand * kHandCards] != 0) showType(hand);
}

// Ends a running show without finishing it: onShowComplete is not called, and the engine has to
// settle a round cut short by itself. Cards stay where they were stopped until resetCards moves
// them. It may be called when nothing runs.
void CGameClientView::stopShow() {
    m_showRunning = false;
    if (m_timeline) m_timeline->stopAllActions();
    for (CPKCard* card : m_cards)
        if (card) card->stopAllActions();
    for (auto* picture : m_winPictures)
        if (picture) {
            picture->stopAllActions();
            picture->setVisible(false);
        }
}

void CGameClientView::setGameEndScore() {
    if (m_resultPanel == nullptr || m_engine == nullptr) return;
    const EndScores& end = m_engine->endScores();
    const auto set = [this](std::string_view name, Score value) {
        if (auto* label = m_resultPanel->getChildByName<engine::ui::Text>(name))
            label->setString(fmt::format("{}", value));
    };
    set("Text_player_win", end.player);
    set("Text_player_return", end.playerReturn);
    set("Text_banker_win", end.banker);
    set("Text_banker_return", end.bankerReturn);
    // The figures are written first, so a panel that becomes visible already holds this round's
    // numbers.
    showGameResult(m_engine->resultShown());
}

void CGameClientView::showGameResult(bool shown) {
    if (m_resultPanel) m_resultPanel->setVisible(shown);
}

void CGameClientView::refreshHistory() {
    if (m_engine == nullptr) return;
    const RecordPages& pages = m_engine->records();
    // Set before the panel is tested, so paging works even if the layout has no record panel.
    enableButton(m_left, pages.canPageBack());
    enableButton(m_right, pages.canPageOn());
    if (m_recordPanel == nullptr) return;
    const auto rounds = pages.shown();
    // Rows: the first door, the third door, the second door.
    constexpr std::array<std::pair<const char*, std::size_t>, 3> kRows{{{"shun_", 0}, {"dao_", 2}, {"dui_", 1}}};
    for (std::size_t column = 0; column < RecordPages::kColumns; ++column)
        for (const auto& [row, door] : kRows) {
            // The names count columns from 1: the third column's flags are shun_3, dao_3 and
            // dui_3. Columns beyond the rounds on this page are hidden, and rounds is not read for
            // them.
            auto* flag = m_recordPanel->getChildByName<engine::ui::ImageView>(fmt::format("{}{}", row, column + 1));
            if (flag == nullptr) continue;
            flag->setVisible(column < rounds.size());
            if (column >= rounds.size()) continue;
            const RoundRecord& round = rounds[column];
            // Four pictures from two facts: 0 and 1 for a door that won, 2 and 3 for one that
            // lost, the odd one when there was a stake on it. A win with a stake gives 0 + 1 = 1,
            // a loss without one 2 + 0 = 2.
            const int picture = (round.won[door] ? 0 : 2) + (round.stake[door] != 0 ? 1 : 0);
            flag->loadTexture(fmt::format("WenZhouTwoMain/WenZhouTwo_Flags_{}.png", picture));
        }
}

void CGameClientView::updateClock() {
    if (m_clock == nullptr || m_engine == nullptr) return;
    // The clock is looked up by the seat as seen on the screen, so the own chair is converted
    // first. Below 10 a zero is put in front: 7 shows as 07, 12 as it is.
    const std::uint32_t seconds = GetUserClock(m_engine->SwitchViewChairID(m_engine->GetMeChairID()));
    m_clock->setString(seconds < 10 ? fmt::format("0{}", seconds) : fmt::format("{}", seconds));
}

} // namespace WENZHOUTWO
