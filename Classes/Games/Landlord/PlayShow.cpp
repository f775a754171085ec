/*
 * Picks the sound and animation of a play from its cards. The spoken line depends first on how
 * many cards remain, while the effect depends on the shape alone, and the two functions share no
 * state.
 */
#include "Classes/Games/Landlord/PlayShow.h"

#include "Classes/Games/Landlord/EffectAnim.h"
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/PKCardsController.h"
#include "Classes/Kit/PKCardsView.h"

namespace LANDLORD {

namespace {

constexpr int kEffectZ = 20;

} // namespace

void PlayShow::sayPlay(std::span<const CardByte> cards, std::size_t cardsLeft, Voice voice) {
    auto* audio = CGAudioManager::instance();
    // The warning replaces the line for the cards' type. With 0 left, the type's line is spoken.
    if (cardsLeft == 1)
        audio->playEffect("ddz_wojiu1zhangpaile.mp3", voice);
    else if (cardsLeft == 2)
        audio->playEffect("ddz_wojiu2zhangpaile.mp3", voice);
    else
        audio->playOutCardEffect(cards, voice);
}

void PlayShow::showEffect(engine::Node* parent, std::uint16_t seat, std::span<const CardByte> cards,
                          const CPKCardsController& hand) {
    if (!parent) return;
    // The layer is made only when a case calls this, so shapes without an effect add no node.
    const auto effect = [parent] {
        auto layer = CGEffectAnim::createAnimEffectplayer();
        parent->addChild(layer, kEffectZ);
        return layer;
    };
    auto* audio = CGAudioManager::instance();
    switch (CGameLogic::getSortedCopyType(cards)) {
    case CardType::Straight:
        effect()->playStraightEffectAnim();
        audio->playEffect("ddz_anim_shunzi.mp3", Voice::Effect);
        break;
    case CardType::PairStraight: {
        const auto& played = hand.view()->playedSprites();
        float width = 0;
        // The distance between the outer cards plus 60: positions 100 and 300 give 260. With no
        // played cards the width stays 0.
        if (!played.empty()) width = played.back()->getPositionX() - played.front()->getPositionX() + 60;
        effect()->playLinkPairEffectAnim(seat, width);
        audio->playEffect("ddz_anim_liandui.mp3", Voice::Effect);
        break;
    }
    case CardType::TripleStraight:
    case CardType::TripleWithOne:
    case CardType::TripleWithPair:
        // One triple with its extra is four or five cards, so only longer plays get the plane.
        if (cards.size() > 5) {
            effect()->playAirPlaneEffectAnim(seat);
            audio->playEffect("ddz_anim_feiji.mp3", Voice::Effect);
        }
        break;
    case CardType::Bomb:
        effect()->playSmallBombEffectAnim(seat);
        audio->playEffect("ddz_anim_zhadan.mp3", Voice::Effect);
        break;
    case CardType::Rocket:
        effect()->playBigBombEffectAnim(seat);
        audio->playEffect("ddz_anim_huojian.mp3", Voice::Effect);
        break;
    default: break;
    }
}

} // namespace LANDLORD
