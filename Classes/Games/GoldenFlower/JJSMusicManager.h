#pragma once

#include <cstdint>

namespace SANSHUN {

/// The voice lines of the table, in the player's gender (1 male, anything else female), each picked at random
/// among its takes.
class JJSMusicManager {
public:
    /// `second` picks the second pair of raise lines.
    static void playAdd(std::uint8_t gender, bool second);
    static void playFollow(std::uint8_t gender);
    static void playLook(std::uint8_t gender);
    static void playCompare(std::uint8_t gender);
    static void playQuit(std::uint8_t gender);
    static void playLose(std::uint8_t gender);
    static void seed(std::uint32_t value);
};

} // namespace SANSHUN
