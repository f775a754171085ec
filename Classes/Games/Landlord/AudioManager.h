#pragma once

#include "Classes/Kit/CardByte.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace LANDLORD {

/// Whose voice says a line: a player's gender byte, or none for an effect.
enum class Voice : std::int8_t { Effect = -1, Female = 0, Male = 1 };

/// A gender byte as a voice: 0 is the female one and every other value the male one.
constexpr Voice voiceOf(std::uint8_t gender) {
    return gender == 0 ? Voice::Female : Voice::Male;
}

/// The file of a sound: effects under "sound/", voices under "woman/" or "man/".
std::string soundPath(std::string_view name, Voice voice);

/// The line a player says for a play, by its shape; empty for cards that are no shape.
std::string outCardVoice(std::span<const CardByte> cards);

/// Landlord's sounds, by name and voice, through the process's audio service.
class CGAudioManager {
public:
    static CGAudioManager* instance();

    void playBackgroundMusic(std::string_view file);
    void stopBackgroundMusic();
    void playEffect(std::string_view name, Voice voice);
    void playOutCardEffect(std::span<const CardByte> cards, Voice voice);
    /// Every sound, music and voices alike, pauses and resumes together.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

private:
    CGAudioManager();
};

} // namespace LANDLORD
