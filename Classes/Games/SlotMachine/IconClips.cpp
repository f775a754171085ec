/*
 * Starts an icon's skeleton clip by joining the icon's name to a suffix for the kind of show. The
 * two lottery kinds also sound an effect through playGameSound, which one flag shared by the whole
 * game silences.
 */
#include "Classes/Games/SlotMachine/IconClips.h"

#include "Classes/Services/AudioHelper.h"
#include "engine/scene/Armature.h"

#include <array>

namespace DAVUDAVOREV {
namespace {

// Indexed by icon number, so the order decides which clips and sound an icon gets; the last entry
// is kWild's.
constexpr std::array<std::string_view, kIconCount> kIconNames{
    "futou", "yinqiang", "dadao", "lu", "lin", "song", "titianxingdao", "zhongyitang", "shuihuzhuan"};

bool g_musicOn = true;

} // namespace

std::string_view iconName(GameIcon icon) {
    // A number out of range falls back to the wild's name rather than reading past the table.
    return isIcon(icon) ? kIconNames[std::size_t(icon)] : kIconNames[std::size_t(kWild)];
}

bool musicOn() {
    return g_musicOn;
}

void setMusicOn(bool on) {
    g_musicOn = on;
}

void playGameSound(std::string_view name) {
    if (!g_musicOn) return;
    CGAudioHelper::getInstance()->playVoice("DavudAvorevSound/DavudAvorevSound_" + std::string(name) + ".mp3");
}

int playIconClip(engine::Node* cell, ArmatureTag kind, GameIcon icon) {
    auto* armature = dynamic_cast<engine::Armature*>(cell);
    if (!armature) return 0;
    armature->setVisible(true);
    const std::string name(iconName(icon));
    auto* animation = armature->getAnimation();
    switch (kind) {
    case kArmatureStill: {
        const std::string movement = name + "Anim";
        animation->play(movement);
        // Playing makes the movement current; the jump to its last frame then holds it there as a
        // still icon.
        animation->gotoAndPause(animation->getDuration(movement));
        return animation->getDuration(movement);
    }
    case kArmatureGray: animation->play(name + "Gray"); break;
    case kArmatureReveal: animation->play(name + "Anim"); break;
    case kArmatureLottery1:
        animation->play(name + "Lottery1");
        playGameSound("Shake");
        break;
    case kArmatureLottery2:
        animation->play(name + "Lottery2");
        playGameSound(name);
        break;
    }
    return animation->getDuration();
}

} // namespace DAVUDAVOREV
