/*
 * Plays the table's sounds by index through the shared audio helper and keeps ids by file name, so
 * that a sound can be stopped later. Marks and ids are separate state: `Stop` uses up an id but
 * leaves the mark, and `Reset` clears marks but stops nothing.
 */
#include "Classes/Games/ForestKingdom/ForestSound.h"

#include "Classes/Services/AudioHelper.h"

namespace FORESETKINGDOM {
namespace {

// The order is the index, and the offsets that callers compute rely on it. Animal 1 with colour 2
// is 10 + 3 + 2 = 15, "y_panda.mp3".
constexpr std::array<std::string_view, ForestGameSound::kCount> kFiles{
    "Start.mp3",     "Wait.mp3",        "Rotate_Loop.mp3", "zhuang.mp3",       "xian.mp3",     "he.mp3",
    "ani_lion.mp3",  "ani_panda.mp3",   "ani_monkey.mp3",  "ani_rabbit.mp3",   "r_lion.mp3",   "g_lion.mp3",
    "y_lion.mp3",    "r_panda.mp3",     "g_panda.mp3",     "y_panda.mp3",      "r_monkey.mp3", "g_monkey.mp3",
    "y_monkey.mp3",  "r_rabbit.mp3",    "g_rabbit.mp3",    "y_rabbit.mp3",     "color_r.mp3",  "color_g.mp3",
    "color_y.mp3",   "prize_bonus.mp3", "prize_light.mp3", "prize_double.mp3", "Win_1.mp3",    "Win_2.mp3",
    "S_Aninmal.mp3", "Bonus.mp3",       "Win_4.mp3",       "KJ_Back.mp3",      "Pre_1.mp3",    "lightning.mp3",
};

std::string path(std::size_t index) {
    return std::string(ForestGameSound::kFolder) + std::string(kFiles[index]);
}

} // namespace

std::string_view ForestGameSound::fileName(std::size_t index) {
    return index < kCount ? kFiles[index] : std::string_view();
}

void ForestGameSound::Play(std::size_t index, bool music, bool once) {
    // A marked index stays silent until a reset, even for a call without `once`. While disabled no
    // mark is set, so the sound can still play later.
    if (!m_enabled || index >= kCount || m_played[index]) return;
    m_played[index] = once;
    auto* audio = CGAudioHelper::getInstance();
    const std::string file = path(index);
    const int id = music ? audio->playMusic(file, true) : audio->playVoice(file);
    m_ids.emplace(file, id);
}

void ForestGameSound::Stop(std::size_t index) {
    if (index >= kCount) return;
    const auto found = m_ids.find(path(index));
    if (found == m_ids.end()) return;
    CGAudioHelper::getInstance()->stopVoice(found->second);
    m_ids.erase(found);
}

void ForestGameSound::Reset() {
    m_played.fill(false);
}

void ForestGameSound::Reset(std::size_t index) {
    if (index < kCount) m_played[index] = false;
}

void ForestGameSound::SetEnable(bool on) {
    m_enabled = on;
    if (on) return;
    for (const auto& [file, id] : m_ids)
        CGAudioHelper::getInstance()->stopVoice(id);
}

} // namespace FORESETKINGDOM
