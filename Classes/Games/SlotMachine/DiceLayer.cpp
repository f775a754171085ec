/*
 * Plays the dice double-up as a chain of banker clips. EnterGame2Init resets the layer and
 * Game2Start begins the shake; when a banker clip completes, onBankerDone reads m_bankerKind and
 * picks the next step. A guess goes out through the engine, and the view calls OpenDice once the
 * engine has taken the throw. A right guess then offers go-on or collect, a wrong one closes the
 * layer. The engine must have opened its dice game before the layer is entered, since the figures
 * are read from there.
 */
#include "Classes/Games/SlotMachine/DiceLayer.h"

#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "Classes/Games/SlotMachine/GameClientView.h"
#include "Classes/Games/SlotMachine/IconClips.h"
#include "engine/core/Log.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace DAVUDAVOREV {
namespace {

// Indexed by Part2ArmatureType, so the order must follow that enum: kCheer is 5 and plays "hecai".
constexpr std::array<const char*, 9> kMovements{"BossNormal", "BossShake", "BossOpen", "BossLaugh", "BossLose",
                                                "hecai",      "happy",     "sad",      "normal"};
// Indexed by ButtonTag; the tag is also what a press hands to ButtonCallBack.
constexpr std::array<const char*, 5> kButtonNames{"Button_Large", "Button_Mild", "Button_Small", "Button_Start",
                                                  "Button_GetScore"};
constexpr std::array<const char*, 3> kCharacterNames{"BossAnim", "LeftThin", "RightFat"};
// Indexed by a result from the dice history: 0 hangs the small card, 1 the mild one, 2 the large
// one.
constexpr std::array<const char*, 3> kCards{"SmallCard.png", "MildCard.png", "LargeCard.png"};

} // namespace

engine::Ref<SHZClientGame2> SHZClientGame2::create(SHZClientView* reels) {
    auto layer = engine::make<SHZClientGame2>(reels);
    layer->init();
    return layer;
}

void SHZClientGame2::init() {
    setContentSize(SHZClientView::kDesign);
    auto root = engine::ui::loadLayout("DavudAvorevGame2Layer.csb");
    // Without the layout the node pointers stay null, which is why the helpers below test them
    // before use.
    if (!root) return;
    m_root = root.get();
    addChild(root);
    engine::Node* bg = root->getChildByName("Game2Bg");
    if (!bg) return;
    for (std::size_t i = 0; i < m_characters.size(); ++i)
        m_characters[i] = bg->getChildByName<engine::Armature>(kCharacterNames[i]);
    if (m_characters[kBanker]) {
        auto* animation = m_characters[kBanker]->getAnimation();
        // Only the banker gets listeners. The two side characters play along, but the end of their
        // clips moves nothing on.
        animation->setMovementEventCallFunc(
            *this, [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
                if (type == engine::MovementEventType::Complete) onBankerDone();
            });
        animation->setFrameEventCallFunc(
            *this, [this](engine::Armature*, const std::string& event, int) { onFrameEvent(event); });
    }
    for (std::size_t i = 0; i < 2; ++i) {
        // The node names count from 1, so index 0 is "dice1".
        m_dice[i] = bg->getChildByName<engine::Sprite>(fmt::format("dice{}", i + 1));
        m_bigDice[i] = bg->getChildByName<engine::Sprite>(fmt::format("bigDice{}", i + 1));
    }
    if (engine::Node* rope = bg->getChildByName("Rope"))
        for (std::size_t i = 0; i < m_rope.size(); ++i)
            m_rope[i] = rope->getChildByName<engine::Sprite>(fmt::format("RopeCard{}", i + 1));
    m_credit = bg->getChildByName<engine::ui::Text>("Text_Gold");
    m_win = bg->getChildByName<engine::ui::Text>("Text_Win");
    m_stake = bg->getChildByName<engine::ui::Text>("Text_Bet");
    for (std::size_t tag = 0; tag < m_buttons.size(); ++tag) {
        // The buttons hang on the root, not on the background. The chip is added to the root too,
        // so a button's position can be given to it unconverted.
        auto* button = root->getChildByName<engine::ui::Button>(kButtonNames[tag]);
        m_buttons[tag] = button;
        if (!button) continue;
        button->addTouchEventListener([this, tag](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) ButtonCallBack(int(tag));
        });
    }
    showGuessButtons(false);
    setButtonEnabled(kGoOn, false);
    setButtonEnabled(kCollect, false);
    hideDice();
}

// The view builds this layer once and shows it again for each double-up, so the buttons, dice and
// chip of the last one are cleared here before the first shake.
void SHZClientGame2::EnterGame2Init() {
    setVisible(true);
    setButtonEnabled(kGoOn, false);
    setButtonEnabled(kCollect, false);
    showGuessButtons(false);
    hideDice();
    refreshTexts();
    removeChip();
    PlayAnimationByType(kBanker, kBossNormal);
    PlayAnimationByType(kThin, kIdle);
    PlayAnimationByType(kFat, kIdle);
    Game2Start();
}

void SHZClientGame2::Game2Start() {
    scheduleOnce("dice.start", 0.5f, [this] {
        PlayAnimationByType(kBanker, kBossShake);
        PlayAnimationByType(kThin, kCheer);
        PlayAnimationByType(kFat, kCheer);
    });
}

// Starts a clip by its kind. For the banker it also records the kind, which is how onBankerDone
// later knows which clip has ended.
void SHZClientGame2::PlayAnimationByType(int character, int kind) {
    // kIdle is the last kind, so it serves as the upper bound; a kind added after it needs this
    // test and kMovements extended.
    if (kind < 0 || kind > kIdle) {
        engine::log::error("---SHZClientGame2::PlayAnimationByType() type Error!");
        return;
    }
    if (character < 0 || character > kFat) {
        engine::log::error("---SHZClientGame2::PlayAnimationByType() armature Error!");
        return;
    }
    // Set before the early return below, because the path without a skeleton reads it too.
    if (character == kBanker) m_bankerKind = kind;
    if (kind == kBossShake) playGameSound("yaosaizi");
    engine::Armature* armature = m_characters[std::size_t(character)];
    if (!armature || !armature->getData()) {
        // A banker with no skeleton ends each clip at once, so that the double-up never waits on it.
        if (character == kBanker && kind != kBossNormal)
            scheduleOnce("dice.noBanker", 0, [this] {
                // The opening clip normally raises this event itself; it is what shows the small
                // dice and fills the rope.
                if (m_bankerKind == kBossOpen) onFrameEvent("open");
                onBankerDone();
            });
        return;
    }
    armature->getAnimation()->play(kMovements[std::size_t(kind)]);
}

void SHZClientGame2::refreshTexts() {
    if (!m_reels) return;
    const DiceGame& dice = m_reels->engine().dice();
    if (m_credit) m_credit->setString(fmt::format("{}", dice.credit()));
    if (m_win) m_win->setString(fmt::format("{}", dice.win()));
    if (m_stake) m_stake->setString(fmt::format("{}", dice.stake()));
}

void SHZClientGame2::hideDice() {
    for (auto* die : m_dice)
        if (die) die->setVisible(false);
    for (auto* die : m_bigDice)
        if (die) die->setVisible(false);
}

void SHZClientGame2::setButtonEnabled(int tag, bool on) {
    if (auto* button = m_buttons[std::size_t(tag)]) {
        button->setEnabled(on);
        button->setBright(on);
    }
}

void SHZClientGame2::showGuessButtons(bool shown) {
    for (int tag : {kLarge, kMild, kSmall})
        if (auto* button = m_buttons[std::size_t(tag)]) button->setVisible(shown);
}

void SHZClientGame2::removeChip() {
    // The chip is found by its tag, so no pointer to it has to be kept or reset.
    if (m_root) m_root->removeChildByTag(kChipTag);
}

void SHZClientGame2::ButtonCallBack(int tag) {
    if (!m_reels || !isVisible()) return;
    playGameSound("btn");
    CGameClientEngine& engine = m_reels->engine();
    switch (tag) {
    case kSmall:
    case kMild:
    case kLarge: {
        // One guess at a time: a further press before the dice arrive would lay a second chip.
        if (engine.guessOut()) return;
        if (auto chip = engine::Sprite::create("DavudAvorevPart2/DavudAvorev_Game2_betGold.png")) {
            chip->setPosition(m_buttons[std::size_t(tag)]->getPosition());
            m_root->addChild(chip, 5, kChipTag);
        }
        showGuessButtons(false);
        // The guess only goes out here. The screen waits with the banker at rest until OpenDice is
        // called.
        engine.guess(tag == kSmall ? kGuessSmall : tag == kMild ? kGuessSeven : kGuessBig);
        break;
    }
    case kGoOn:
        hideDice();
        setButtonEnabled(kGoOn, false);
        setButtonEnabled(kCollect, false);
        removeChip();
        // Must come before refreshTexts, which draws the figures the engine holds after the win is
        // staked again.
        engine.continueDice();
        refreshTexts();
        Game2Start();
        break;
    case kCollect:
        hideDice();
        setButtonEnabled(kGoOn, false);
        setButtonEnabled(kCollect, false);
        // The win moves into the machine's credit, so the reel screen's texts are refreshed as
        // well as this layer's.
        engine.collectDice();
        refreshTexts();
        m_reels->refreshTexts();
        setVisible(false);
        break;
    default: break;
    }
}

// Reached from the engine by way of the view, after the dice game has taken the throw. The faces
// stay hidden until the clip's "open" event.
void SHZClientGame2::OpenDice() {
    refreshTexts();
    PlayAnimationByType(kBanker, kBossOpen);
}

// Handles marks inside the banker's clip, so that the dice appear with the cup's movement and not
// at the clip's end.
void SHZClientGame2::onFrameEvent(const std::string& event) {
    if (!m_reels) return;
    const DiceGame& dice = m_reels->engine().dice();
    if (event == "open") {
        engine::log::info("---FrameEvent open");
        for (std::size_t i = 0; i < 2; ++i)
            if (m_dice[i]) {
                // The dice count from 0 and the pictures from 1. Values 2 and 4 show pictures 3
                // and 5, and the sound below is "8dian", from 2 + 4 + 2.
                m_dice[i]->setTexture(
                    fmt::format("DavudAvorev_Game2_UpAngle/DavudAvorev_Game2_UpAngle{}.png", dice.dice()[i] + 1));
                m_dice[i]->setVisible(true);
            }
        refreshTexts();
        PlayAnimationByType(kThin, dice.won() ? kHappy : kSad);
        PlayAnimationByType(kFat, dice.won() ? kHappy : kSad);
        playGameSound(fmt::format("{}dian", dice.dice()[0] + dice.dice()[1] + 2));
        for (std::size_t k = 0; k < m_rope.size(); ++k) {
            const std::int32_t result = dice.history()[k];
            // An empty place in the history leaves its rope card as it is.
            if (!m_rope[k] || result == DiceGame::kEmpty) continue;
            m_rope[k]->setTexture(std::string("DavudAvorevPart2/DavudAvorev_Game2_") + kCards[std::size_t(result)]);
            m_rope[k]->setVisible(true);
        }
    } else if (event == "close") {
        engine::log::info("---FrameEvent close");
        for (auto* die : m_dice)
            if (die) die->setVisible(false);
    }
}

// Moves the double-up on by the banker's finished clip: the shake leads to the guess buttons, the
// opening to a win or a loss, and those two to the choice buttons or the close.
void SHZClientGame2::onBankerDone() {
    if (!m_reels) return;
    const DiceGame& dice = m_reels->engine().dice();
    switch (m_bankerKind) {
    case kBossShake:
        PlayAnimationByType(kBanker, kBossNormal);
        PlayAnimationByType(kThin, kIdle);
        PlayAnimationByType(kFat, kIdle);
        // Guessing is possible only from here, once the shake has ended.
        showGuessButtons(true);
        break;
    case kBossOpen:
        for (std::size_t i = 0; i < 2; ++i)
            if (m_bigDice[i]) {
                m_bigDice[i]->setTexture(
                    fmt::format("DavudAvorev_Game2_FrontAngle/DavudAvorev_Game2_FrontAngle{}.png", dice.dice()[i] + 1));
                m_bigDice[i]->setVisible(true);
            }
        if (dice.won()) {
            PlayAnimationByType(kBanker, kBossLose);
            // The cast yields null when no chip was laid, for instance because its picture could
            // not be created.
            if (auto* chip = dynamic_cast<engine::Sprite*>(m_root->getChildByTag(kChipTag)))
                chip->setTexture("DavudAvorevPart2/DavudAvorev_Game2_winGold.png");
            playGameSound("part2Win");
        } else {
            PlayAnimationByType(kBanker, kBossLaugh);
            removeChip();
            playGameSound("part2Lose");
        }
        break;
    case kBossLose:
        // Held back until the losing banker's clip ends, so that the win is seen before the next
        // choice.
        setButtonEnabled(kGoOn, true);
        setButtonEnabled(kCollect, true);
        break;
    case kBossLaugh:
        // A lost guess ends the double-up.
        m_reels->engine().closeDice();
        setVisible(false);
        m_reels->DiceClosed();
        break;
    default: break;
    }
}

} // namespace DAVUDAVOREV
