#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace XZDDSPARROW {

/// The mahjong's sounds through the audio service: the common effects and the two voices.
class MAudioManager {
public:
    /// Which folder an effect comes from.
    static constexpr int kCommon = -1;
    static constexpr int kWoman = 0;
    static constexpr int kMan = 1;

    /// The seventeen common effects.
    static const std::array<std::string_view, 17>& commonEffects();
    /// The thirty-one lines each voice speaks: every tile, peng, kong, win and self-drawn win.
    static const std::array<std::string, 31>& voiceLines();
    /// The line that names a tile ("5_tiao.mp3"); empty for a byte outside the deck.
    static std::string_view tileLine(std::uint8_t tile);
    /// The voice of a player: the man's for a non-zero gender, else the woman's.
    static int voiceOf(std::uint8_t gender) { return gender != 0 ? kMan : kWoman; }

    /// "common/", "man/" (any non-zero voice) or "woman/" + `name`; nothing while the sound is off.
    static std::string pathOf(std::string_view name, int voice);
    void playEffect(std::string_view name, int voice = kCommon);
    void setIsSoundOff(bool off);
    bool getIsSoundOff() const { return m_soundOff; }

private:
    bool m_soundOff = false;
};

} // namespace XZDDSPARROW
