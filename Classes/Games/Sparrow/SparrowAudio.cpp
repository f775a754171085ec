/*
 * Names the sound files for tiles, calls and common effects and hands them to the audio service
 * unless the sound is off, with tile bytes serving as indexes into one ordered list of lines.
 */
#include "Classes/Games/Sparrow/SparrowAudio.h"

#include "Classes/Services/AudioHelper.h"

#include <fmt/format.h>

namespace XZDDSPARROW {

const std::array<std::string_view, 17>& MAudioManager::commonEffects() {
    static constexpr std::array<std::string_view, 17> kEffects{
        "sezi.mp3",     "feng.mp3",          "yu.mp3",           "operate.mp3",       "out_card.mp3", "deal_card.mp3",
        "bglight.mp3",  "box_fall.mp3",      "box_open.mp3",     "duiduile_fall.mp3", "flyaway.mp3",  "flyin.mp3",
        "time_out.mp3", "time_out_soon.mp3", "huazhudajiao.mp3", "duiduile_lose.mp3", "baopeng.mp3"};
    return kEffects;
}

const std::array<std::string, 31>& MAudioManager::voiceLines() {
    // Filled once, on the first call, and kept for the process, so the views that tileLine returns
    // stay valid.
    static const auto lines = [] {
        std::array<std::string, 31> all;
        std::size_t n = 0;
        for (const char* suit : {"wan", "tiao", "tong"})
            for (int point = 1; point <= 9; ++point)
                all[n++] = fmt::format("{}_{}.mp3", point, suit);
        for (const char* line : {"peng.mp3", "gang.mp3", "hu.mp3", "zimo.mp3"})
            all[n++] = line;
        return all;
    }();
    return lines;
}

std::string_view MAudioManager::tileLine(std::uint8_t tile) {
    const std::uint8_t suit = tile >> 4;
    const std::uint8_t point = tile & 0x0F;
    if (suit > 2 || point < 1 || point > 9) return {};
    // For 0x15 the suit is 1 and the point 5, so the index is 1 * 9 + 5 - 1 = 13, where voiceLines
    // put 5_tiao.mp3.
    return voiceLines()[suit * 9 + point - 1];
}

std::string MAudioManager::pathOf(std::string_view name, int voice) {
    if (voice == kCommon) return fmt::format("common/{}", name);
    return fmt::format("{}/{}", voice != kWoman ? "man" : "woman", name);
}

void MAudioManager::playEffect(std::string_view name, int voice) {
    if (m_soundOff) return;
    CGAudioHelper::getInstance()->playVoice(pathOf(name, voice));
}

void MAudioManager::setIsSoundOff(bool off) {
    // The flag silences effects in playEffect; music that is already playing does not look at it,
    // so it is stopped and started here.
    m_soundOff = off;
    if (off)
        CGAudioHelper::getInstance()->stopMusic();
    else
        CGAudioHelper::getInstance()->playMusic("back_music.mp3", true);
}

} // namespace XZDDSPARROW
