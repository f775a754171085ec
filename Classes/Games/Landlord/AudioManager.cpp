/*
 * Turns a play of cards into the name of a spoken line and plays Landlord's sounds. outCardVoice
 * names the line from the cards' shape, soundPath puts it in the folder of the voice, and the
 * manager hands the path to the audio helper. Pausing, resuming and the limit on simultaneous
 * sounds go straight to the engine's audio instead.
 */
#include "Classes/Games/Landlord/AudioManager.h"

#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/audio/Audio.h"

#include <array>
#include <vector>

namespace LANDLORD {

namespace {

constexpr int kMostSounds = 32;
// Indexed by a card's low nibble: 1 is the ace, 11 to 13 are j, q and k, and 0 names no card.
constexpr std::array<const char*, 16> kSingleNames = {"",  "a", "2",  "3", "4", "5", "6",        "7",
                                                      "8", "9", "10", "j", "q", "k", "xiaowang", "dawang"};

} // namespace

std::string soundPath(std::string_view name, Voice voice) {
    switch (voice) {
    case Voice::Effect: return "sound/" + std::string(name);
    case Voice::Female: return "woman/" + std::string(name);
    case Voice::Male: break;
    }
    return "man/" + std::string(name);
}

// Single and Pair read the first card, so they rely on an empty play not being classed as either.
std::string outCardVoice(std::span<const CardByte> cards) {
    const CardType type = CGameLogic::getSortedCopyType(cards);
    // Six cards are at least two triples. A triple with one is 4 cards and keeps its own line; two
    // triples with two singles are 8 and get the plane's.
    const bool plane = cards.size() >= 6;
    switch (type) {
    case CardType::Error: return {};
    case CardType::Single: {
        const CardByte card = cards.front();
        // The jokers' low nibbles, 14 and 15, name them like the other values.
        const std::uint8_t value = card & 0x0F;
        if (value == 0) return {};
        return "ddz_" + std::string(kSingleNames[value]) + ".mp3";
    }
    // The name is doubled, so a pair of kings gives "ddz_kk.mp3". Values above 13 are jokers and
    // have no pair line.
    case CardType::Pair: {
        const std::uint8_t value = cards.front() & 0x0F;
        if (value == 0 || value > 13) return {};
        const std::string one = kSingleNames[value];
        return "ddz_" + one + one + ".mp3";
    }
    case CardType::Triple: return "ddz_3tiao.mp3";
    case CardType::Straight: return "ddz_shunzi.mp3";
    case CardType::PairStraight: return "ddz_liandui.mp3";
    case CardType::TripleStraight: return plane ? "ddz_feiji.mp3" : "ddz_3shun.mp3";
    case CardType::TripleWithOne: return plane ? "ddz_feiji.mp3" : "ddz_3dai1.mp3";
    case CardType::TripleWithPair: return plane ? "ddz_feiji.mp3" : "ddz_3dai2.mp3";
    case CardType::FourWithTwo:
    case CardType::FourWithTwoPairs: return "ddz_4dai2.mp3";
    case CardType::Bomb: return "ddz_zhadan.mp3";
    case CardType::Rocket: return "ddz_huojian.mp3";
    }
    return {};
}

CGAudioManager::CGAudioManager() {
    // Voices, effects and the warning may overlap at a busy moment of the table.
    engine::audio().setMaxEffects(kMostSounds);
}

// Built on the first call, which is also when the sound limit is set.
CGAudioManager* CGAudioManager::instance() {
    static CGAudioManager manager;
    return &manager;
}

void CGAudioManager::playBackgroundMusic(std::string_view file) {
    CGAudioHelper::getInstance()->playMusic(file, true);
}

void CGAudioManager::stopBackgroundMusic() {
    CGAudioHelper::getInstance()->stopMusic();
}

void CGAudioManager::playEffect(std::string_view name, Voice voice) {
    CGAudioHelper::getInstance()->playVoice(soundPath(name, voice));
}

void CGAudioManager::pauseBackgroundMusic() {
    engine::audio().pauseAll();
}

void CGAudioManager::resumeBackgroundMusic() {
    engine::audio().resumeAll();
}

void CGAudioManager::playOutCardEffect(std::span<const CardByte> cards, Voice voice) {
    const std::string name = outCardVoice(cards);
    // Without this test an empty name would become a bare folder path.
    if (!name.empty()) playEffect(name, voice);
}

} // namespace LANDLORD
