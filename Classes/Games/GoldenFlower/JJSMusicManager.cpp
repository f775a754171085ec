/*
 * Picks a random take of a spoken line and hands its path to the audio helper. All takes are drawn
 * from one generator that lives for the whole run, so `seed` affects every later pick.
 */
#include "Classes/Games/GoldenFlower/JJSMusicManager.h"

#include "Classes/Services/AudioHelper.h"

#include <fmt/format.h>

#include <random>
#include <string_view>

namespace SANSHUN {

namespace {

constexpr std::uint8_t kMale = 1;

std::mt19937& random() {
    // Created on first use from the system's random source; `seed` then replaces that state, which
    // makes the following picks repeatable.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

/// 0 to 99.
int percent() {
    return static_cast<int>(std::uniform_int_distribution<int>(0, 99)(random()));
}

/// 1 to `takes`.
int take(int takes) {
    return std::uniform_int_distribution<int>(1, takes)(random());
}

// Any gender other than 1 gets the female files. The 0 before the number is literal, so takes must
// stay below 10.
void play(std::uint8_t gender, std::string_view line, int number) {
    const bool male = gender == kMale;
    CGAudioHelper::getInstance()->playVoice(
        fmt::format("music/{}/{}_{}_0{}.mp3", male ? "Male" : "Female", male ? "b" : "g", line, number));
}

} // namespace

void JJSMusicManager::seed(std::uint32_t value) {
    random().seed(value);
}

void JJSMusicManager::playAdd(std::uint8_t gender, bool second) {
    // An even chance of 1 or 3, which `second` shifts to 2 or 4: a roll of 70 with `second` set
    // plays `b_Add_04` for a male voice.
    const int low = percent() <= 49 ? 1 : 3;
    play(gender, "Add", second ? low + 1 : low);
}

void JJSMusicManager::playFollow(std::uint8_t gender) {
    play(gender, "Call", take(4));
}

void JJSMusicManager::playLook(std::uint8_t gender) {
    play(gender, "Look", take(3));
}

void JJSMusicManager::playCompare(std::uint8_t gender) {
    play(gender, "PK", take(4));
}

void JJSMusicManager::playQuit(std::uint8_t gender) {
    play(gender, "Quit", take(5));
}

void JJSMusicManager::playLose(std::uint8_t gender) {
    play(gender, "Loss", 1);
}

} // namespace SANSHUN
