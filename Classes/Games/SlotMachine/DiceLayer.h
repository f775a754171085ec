#pragma once

#include "engine/scene/Layer.h"

#include <array>
#include <string>

namespace engine {
class Armature;
class Node;
class Sprite;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace DAVUDAVOREV {

class SHZClientView;

/// The characters' clips, by kind.
enum Part2ArmatureType : int {
    kBossNormal = 0,
    kBossShake = 1,
    kBossOpen = 2,
    kBossLaugh = 3,
    kBossLose = 4,
    kCheer = 5,
    kHappy = 6,
    kSad = 7,
    kIdle = 8,
};

/// The dice double-up over the reel screen: the banker shakes two dice under his cup, the player guesses small,
/// seven or big, and a right guess pays the stake two, four or six times, to be collected or staked again. The last
/// 15 results lie on the rope. The figures are the engine's dice game; the layer takes every touch while it shows.
class SHZClientGame2 : public engine::Layer {
public:
    enum Character : int { kBanker = 0, kThin = 1, kFat = 2 };
    enum ButtonTag : int { kLarge = 0, kMild = 1, kSmall = 2, kGoOn = 3, kCollect = 4 };
    static constexpr int kChipTag = 5;

    static engine::Ref<SHZClientGame2> create(SHZClientView* reels);
    explicit SHZClientGame2(SHZClientView* reels) : m_reels(reels) {}

    /// The double-up starts with the engine's dice game.
    void EnterGame2Init();
    void Game2Start();
    /// The throw arrived: the banker opens his cup.
    void OpenDice();
    void PlayAnimationByType(int character, int kind);
    void refreshTexts();

    int bankerKind() const { return m_bankerKind; }

private:
    void init();
    void ButtonCallBack(int tag);
    void onBankerDone();
    void onFrameEvent(const std::string& event);
    void hideDice();
    void setButtonEnabled(int tag, bool on);
    void showGuessButtons(bool shown);
    void removeChip();

    SHZClientView* m_reels = nullptr;
    engine::Node* m_root = nullptr;
    std::array<engine::Armature*, 3> m_characters{};
    std::array<engine::Sprite*, 2> m_dice{};
    std::array<engine::Sprite*, 2> m_bigDice{};
    std::array<engine::Sprite*, 15> m_rope{};
    std::array<engine::ui::Button*, 5> m_buttons{};
    engine::ui::Text* m_credit = nullptr;
    engine::ui::Text* m_win = nullptr;
    engine::ui::Text* m_stake = nullptr;
    int m_bankerKind = kBossNormal;
};

} // namespace DAVUDAVOREV
