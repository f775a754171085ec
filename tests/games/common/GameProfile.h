#pragma once

#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/games/common/FakeKernel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// One message that a game knows: its sub command (or game status, for a scene) and its length.
struct MessageShape {
    std::uint16_t id = 0;
    std::size_t size = 0;
    /// The message may be shorter: `size` is only its longest.
    bool atMost = false;
    /// Every field is checked, so that random bytes all but never make a record the game takes (a grid of icons).
    bool randomRefused = false;
};

/// What the tests that every game passes need to know of one game.
struct GameProfile {
    std::string name;
    std::uint16_t kind = 0;
    std::uint16_t chairs = 0;
    /// An engine on `kernel`, whose users are seated, with a screen that needs no window.
    std::function<std::unique_ptr<CGameFrameEngine>(FakeKernel& kernel)> makeEngine;
    std::vector<MessageShape> messages;
    std::vector<MessageShape> scenes;
    /// Game messages of a wrong size are taken and ignored rather than refused (scenes are still refused).
    bool takesWrongSizedMessages = false;
    /// A scene of a game status that the game does not have is taken and ignored rather than refused.
    bool takesUnknownStatus = false;
    /// A message that a table in play sends, which must still be taken after the others were refused.
    MessageShape sample;
    std::function<std::vector<std::uint8_t>()> sampleBytes;
    /// The same with the game's real screen, for the visits that count nodes and textures.
    std::function<std::unique_ptr<CGameFrameEngine>(FakeKernel& kernel)> makeScreenEngine;
    /// A whole round as the server sends it, from the entry scene to the conclude: (id, bytes), scenes first.
    struct Step {
        bool scene = false;
        std::uint16_t id = 0;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Step> round;
    /// How a person plays a turn, as driver lines (`step`, `tap X Y` in the table's design units, `tap TARGET`):
    /// repeated, they start a round, play it through and start the next. Taps that meet nothing must do no harm.
    std::vector<std::string> turnScript;
    /// Whether the game plays for the player by itself (a trustee, an automatic play): the play from the lobby must
    /// come from the taps alone. Empty when the game has no such mode.
    std::function<bool(CGameFrameEngine& engine)> playsByItself;
    /// Whether a round of the player's is under way, for a game whose status never ends one (rounds that run on
    /// by themselves, a sea that never ends); empty when the game status tells.
    std::function<bool(CGameFrameEngine& engine)> roundUnderWay;
    /// Whether the server has taken what the player's taps did in the round under way (a bet echoed, say), for a
    /// game whose rounds run on without the player: the play from the lobby asks it of every round it saw begin.
    /// Empty when the rounds cannot go on without the player anyway.
    std::function<bool(CGameFrameEngine& engine)> playerActed;
    /// The game's own sound switch follows the effect switch when it starts, and while it is off the game starts no
    /// sound at all (rather than starting them at volume 0).
    bool silentWhileEffectsMuted = false;
    /// The driver lines that leave the table for the room; the back key and the exit question's OK by default.
    std::vector<std::string> leaveScript{"back", "step 0.5", "tap DialogScene/Button_ok", "step 1"};
    /// Why the play from the lobby leaves this game out for now; empty when it is played there. The test names
    /// every game it leaves out, with this reason.
    std::string notYetFromTheLobby;
};

/// Every game's profile; each game adds one line to `GameProfiles.cpp`.
const std::vector<GameProfile>& gameProfiles();

} // namespace test
