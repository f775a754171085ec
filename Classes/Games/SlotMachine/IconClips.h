#pragma once

#include "Classes/Games/SlotMachine/Messages.h"

#include <string>
#include <string_view>

namespace engine {
class Armature;
class Node;
} // namespace engine

namespace DAVUDAVOREV {

/// How a cell's skeleton shows its icon.
enum ArmatureTag : int {
    /// Stopped on its last frame: the still icon.
    kArmatureStill = 0,
    kArmatureGray = 1,
    /// The reel stops on the icon.
    kArmatureReveal = 2,
    /// The icon shakes on its winning line.
    kArmatureLottery1 = 3,
    /// The icon celebrates with the other winners.
    kArmatureLottery2 = 4,
};

/// The name that the icon's clips and sound are called by.
std::string_view iconName(GameIcon icon);

/// The skeletons' frames a second.
inline constexpr float kClipFramesPerSecond = 60;

/// Music and effects on: set at each start of the reel screen, toggled by its music button.
bool musicOn();
void setMusicOn(bool on);
/// An effect of the game's sounds ("DavudAvorevSound/DavudAvorevSound_" + name + ".mp3") when music is on.
void playGameSound(std::string_view name);

/// Plays the icon's clip of that kind on a cell; the clip's length in frames, 0 when the cell has no skeleton.
int playIconClip(engine::Node* cell, ArmatureTag kind, GameIcon icon);

} // namespace DAVUDAVOREV
