// The baccarat screen's result panel: the two hands dealt card by card with their tips, laid open for a newcomer,
// the points, the winner's mark, the blinking areas and the fireworks.

#include "Classes/Games/Baccarat/GameClientView.h"

#include "Classes/Games/Baccarat/ViewParts.h"
#include "Classes/Kit/PKCard.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

namespace BACCARATNEW {

using namespace view_parts;

namespace {

constexpr int kFireworks = 20'000;
constexpr int kFireTag = 3333;
/// The result panel between the top bar and the lower row of areas, which stay in sight: the player's hand on its
/// left half, the banker's on its right, each under its tip and over its caption and points.
constexpr engine::Vec2 kResultCentre{960, 712};
constexpr std::array<float, 2> kHandCentres{660, 1260};
constexpr float kTipY = 850;
/// A hand's caption stands left of its points.
constexpr float kCaptionShift = 160;
constexpr float kPointsY = 582;
/// A hand's first card, whose left edge runs from here 50 left as the second lands; the third lies 45 right of
/// the second: three cards centre on the hand's half.
constexpr std::array<engine::Vec2, 2> kHandPlaces{engine::Vec2{595, 612}, engine::Vec2{1195, 612}};
constexpr engine::Vec2 kDealer{960, 1000};
constexpr float kCardGap = 50;
/// The cards over the result panel, the tips over the cards.
constexpr int kCardZ = 12;
/// The natural pictures' tags on the result layer.
constexpr int kTagBankerNatural = 1111;
constexpr int kTagPlayerNatural = 2222;

} // namespace

void CGameClientView::loadResultPanel() {
    // The card layer over the table: the result panel with the hands and their tips; the points panel joins it.
    auto cards = engine::Node::create();
    m_cardLayer = cards.get();
    addChild(cards, 20);
    for (std::size_t hand = 0; hand < 2; ++hand) {
        auto tip = makeText("", 30, kTipColour);
        tip->setPosition({kHandCentres[hand], kTipY});
        tip->setName(fmt::format("Text_tip_{}", hand));
        m_tips[hand] = tip.get();
        m_cardLayer->addChild(tip, kCardZ + 1);
    }
    auto result = engine::Node::create();
    result->setName("Node_result");
    m_resultLayer = result.get();
    m_resultLayer->setPosition({0, kDesign.height});
    m_cardLayer->addChild(result, kCardZ - 1);
    if (auto panel = engine::Sprite::create("jj30_result_bg.png")) {
        panel->setPosition(kResultCentre);
        m_resultLayer->addChild(panel);
    }
    for (std::size_t hand = 0; hand < 2; ++hand) {
        auto caption = makeText(kHandNames[hand], 44, kTipColour);
        caption->setPosition({kHandCentres[hand] - kCaptionShift, kPointsY});
        m_handCaptions[hand] = caption.get();
        m_resultLayer->addChild(caption, 1);
        auto points = MBitmapFont::create("jj30_dishu.png", "012345678");
        points->setAlignment(BitmapFontAlignment::Centre);
        points->setPosition({kHandCentres[hand], kPointsY});
        points->setVisible(false);
        points->setName(fmt::format("Font_points_{}", hand));
        m_points[hand] = points.get();
        m_resultLayer->addChild(points, 1);
    }
    const char* marks[] = {"jj30_xianying.png", "jj30_zhuangying.png", "jj30_ping.png"};
    for (std::size_t index = 0; index < m_winnerMarks.size(); ++index) {
        auto mark = engine::Sprite::create(marks[index]);
        if (!mark) continue;
        mark->setPosition(kResultCentre);
        mark->setVisible(false);
        mark->setName(fmt::format("Sprite_winner_{}", index));
        m_winnerMarks[index] = mark.get();
        m_resultLayer->addChild(mark, 2);
    }
}

engine::Vec2 CGameClientView::cardPlace(std::size_t hand, std::size_t index) const {
    return {kHandPlaces[hand].x + 45 * static_cast<float>(index), kHandPlaces[hand].y};
}

void CGameClientView::clearCards() {
    // Every card goes, those still flying to their place as well, and no more are dealt.
    if (m_timeline) m_timeline->stopAllActions();
    if (m_cardLayer) {
        std::vector<engine::Node*> cards;
        for (const auto& child : m_cardLayer->getChildren())
            if (dynamic_cast<CPKCard*>(child.get())) cards.push_back(child.get());
        for (engine::Node* card : cards)
            card->removeFromParent();
    }
    m_handCards = {};
    for (auto* tip : m_tips)
        if (tip) tip->setString("");
}

void CGameClientView::dealCards() {
    stopShow();
    m_next = {0, 0};
    m_turn = kPlayerHand;
    if (m_engine == nullptr) return;
    const DispatchTips tips = CGameLogic::DispatchCardTips(m_engine->cardCounts(), m_engine->cards());
    // A tip no rule gives keeps the one before.
    if (tips.player) m_tipTexts[kPlayerHand] = *tips.player;
    if (tips.banker) m_tipTexts[kBankerHand] = *tips.banker;
    m_resultLayer->setPosition({0, kDesign.height});
    m_resultLayer->runAction(engine::MoveTo::create(1, {0, 0}));
    m_timeline->runAction(
        engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { sendCard(); })));
}

void CGameClientView::sendCard() {
    if (m_engine == nullptr) return;
    const HandCounts& counts = m_engine->cardCounts();
    const TableCards& cards = m_engine->cards();
    const auto done = [&](std::size_t hand) { return m_next[hand] >= counts[hand]; };
    if (done(0) && done(1)) return;
    if (done(m_turn)) m_turn = 1 - m_turn;
    const std::size_t hand = m_turn;
    const std::size_t index = m_next[hand]++;
    const std::uint8_t byte = cards[hand][index];
    if (index == 2 && m_tips[hand]) m_tips[hand]->setString(m_tipTexts[hand]);
    auto card = CPKCard::createCard(byte, 0, kCardScale);
    if (card) {
        card->setAnchorPoint({0, 0});
        card->setPosition(kDealer);
        m_cardLayer->addChild(card, kCardZ);
        card->runAction(
            engine::Sequence::create(engine::MoveTo::create(0.2f, {kDesign.width / 2, 820}),
                                     engine::MoveTo::create(0.3f, cardPlace(hand, index)),
                                     engine::CallFunc::create([this, hand, raw = card.get()] {
                                         playSound("jj30_DISPATCH_CARD_BACCART.mp3");
                                         if (m_handCards[hand].size() < 2)
                                             for (CPKCard* earlier : m_handCards[hand])
                                                 earlier->runAction(engine::MoveBy::create(0.5f, {-kCardGap, 0}));
                                         m_handCards[hand].push_back(raw);
                                         // A finished hand sounds once more.
                                         if (m_engine && m_handCards[hand].size() == m_engine->cardCounts()[hand])
                                             playSound("jj30_DISPATCH_CARD_BACCART.mp3");
                                     })));
    }
    m_turn = 1 - hand;
    m_timeline->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.8f), engine::CallFunc::create([this] { sendCard(); })));
}

void CGameClientView::showCardsOpen() {
    stopShow();
    if (m_engine == nullptr) return;
    const HandCounts& counts = m_engine->cardCounts();
    for (std::size_t hand = 0; hand < 2; ++hand)
        for (std::size_t index = 0; index < counts[hand]; ++index) {
            auto card = CPKCard::createCard(m_engine->cards()[hand][index], 0, kCardScale);
            if (!card) continue;
            card->setAnchorPoint({0, 0});
            // Where the deal leaves them: the first card slid left as the second landed.
            const engine::Vec2 place = cardPlace(hand, index);
            card->setPosition({index == 0 ? place.x - kCardGap : place.x, place.y});
            m_handCards[hand].push_back(card.get());
            m_cardLayer->addChild(card, kCardZ);
        }
    m_next = {counts[0], counts[1]};
    m_resultLayer->setPosition({0, 0});
}

void CGameClientView::stopShow() {
    for (engine::Node* highlight : m_highlights)
        if (highlight) {
            highlight->stopAllActions();
            highlight->setVisible(false);
        }
    clearCards();
    if (m_cardLayer == nullptr) return;
    while (engine::Node* fire = m_cardLayer->getChildByTag(kFireTag))
        fire->removeFromParent();
    // The result panel goes back above the screen at once.
    if (m_resultLayer) {
        m_resultLayer->stopAllActions();
        m_resultLayer->setPosition({0, kDesign.height});
    }
}

void CGameClientView::readyResultPanel() {
    if (m_resultLayer == nullptr) return;
    for (auto* points : m_points)
        if (points) points->setVisible(false);
    for (auto* mark : m_winnerMarks)
        if (mark) mark->setVisible(false);
    for (auto* caption : m_handCaptions)
        if (caption) caption->setVisible(true);
    for (const int tag : {kTagBankerNatural, kTagPlayerNatural})
        while (engine::Node* natural = m_resultLayer->getChildByTag(tag))
            natural->removeFromParent();
}

void CGameClientView::drawPoints() {
    if (m_engine == nullptr) return;
    readyResultPanel();
    for (std::size_t hand = 0; hand < 2; ++hand) {
        const int points = CGameLogic::HandPoints(m_engine->cardCounts(), m_engine->cards(), hand);
        if (points < 8) {
            if (m_points[hand]) {
                m_points[hand]->setString(fmt::format("{}", points));
                m_points[hand]->setVisible(true);
            }
            continue;
        }
        // Eight and nine are naturals, drawn as their pictures.
        auto natural = engine::Sprite::create(fmt::format("jj30_tianwang{}.png", points));
        if (!natural) continue;
        natural->setPosition({kHandCentres[hand], kPointsY});
        natural->setTag(hand == kBankerHand ? kTagBankerNatural : kTagPlayerNatural);
        m_resultLayer->addChild(natural, 1);
    }
    fillPointsPanel();
}

void CGameClientView::showGameResult() {
    if (m_engine == nullptr) return;
    drawPoints();
    m_resultLayer->stopAllActions();
    m_resultLayer->setPosition({0, 0});
    // The player's results are on the points panel, which only the free phase brings in: one who sat down after
    // it has it brought in with the result.
    if (m_pointsPanel && m_pointsPanel->getPosition() != engine::Vec2{0, 0}) movePointsPanel(true);
    const RoundResult& result = m_engine->result();
    if (result.total == 0) playSound("jj30_END_DRAW_BACCART.mp3");
    if (result.total < 0) playSound("jj30_END_LOST.mp3");
    if (result.total > 0) {
        playSound("jj30_END_WIN.mp3");
        setWinFire();
    }
    const WinnerFlags flags = CGameLogic::DeduceWinner(m_engine->cardCounts(), m_engine->cards());
    const std::size_t mark = flags[5] ? 2 : flags[4] ? 1 : 0;
    for (std::size_t index = 0; index < m_winnerMarks.size(); ++index)
        if (m_winnerMarks[index]) m_winnerMarks[index]->setVisible(index == mark);
    // A tie hides both hands' captions.
    if (mark == 2)
        for (auto* caption : m_handCaptions)
            if (caption) caption->setVisible(false);
    playSound(mark == 2 ? "jj30_Data_ping.mp3" : mark == 1 ? "jj30_Data_zw.mp3" : "jj30_Data_xw.mp3");
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        if (!CGameLogic::AreaWins(flags, area) || m_highlights[area] == nullptr) continue;
        m_highlights[area]->setVisible(true);
        m_highlights[area]->runAction(engine::Blink::create(3, 6));
    }
    refreshHistory();
    refreshBanker();
}

void CGameClientView::setWinFire() {
    engine::ParticleConfig config;
    config.maxParticles = kFireworks;
    config.duration = 0.5f;
    config.emissionRate = kFireworks / 0.5f;
    config.life = 1.5f;
    config.lifeVariance = 0.5f;
    config.angle = 90;
    config.angleVariance = 180;
    config.speed = 420;
    config.speedVariance = 160;
    config.gravity = {0, -300};
    config.startSize = 8;
    config.startSizeVariance = 4;
    config.startColor = {1, 0.85f, 0.3f, 1};
    config.startColorVariance = {0, 0.15f, 0.3f, 0};
    config.endColor = {1, 0.4f, 0.2f, 0};
    config.additive = true;
    config.texture = "jj30_grain.png";
    auto fire = engine::ParticleSystem::create(config);
    fire->setPosition({kDesign.width / 2, kDesign.height / 2});
    fire->setAutoRemoveOnFinish(true);
    fire->setTag(kFireTag);
    m_cardLayer->addChild(fire, 40);
}

std::size_t CGameClientView::fireworks() const {
    std::size_t count = 0;
    if (m_cardLayer)
        for (const auto& child : m_cardLayer->getChildren())
            if (child->getTag() == kFireTag) ++count;
    return count;
}

} // namespace BACCARATNEW
