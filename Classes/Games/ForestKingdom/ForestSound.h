#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace FORESETKINGDOM {

/// The table's 36 sounds by index, each at most once a round where the caller asks for that. Each view starts its
/// own table: no marks, no ids, disabled until the board enables it.
class ForestGameSound {
public:
    static constexpr std::size_t kCount = 36;
    /// Where the pack keeps them.
    static constexpr std::string_view kFolder = "ForestKingdom/";

    static std::string_view fileName(std::size_t index);
    /// Indices: 10 + animal x 3 + colour, 3 + side, 6 + animal, 22 + colour.
    static std::size_t itemSound(int animal, int colour) { return static_cast<std::size_t>(10 + animal * 3 + colour); }

    void Play(std::size_t index, bool music, bool once);
    void Stop(std::size_t index);
    void Reset();
    void Reset(std::size_t index);
    void SetEnable(bool on);
    bool enabled() const { return m_enabled; }
    bool played(std::size_t index) const { return index < kCount && m_played[index]; }

private:
    std::array<bool, kCount> m_played{};
    std::map<std::string, int, std::less<>> m_ids;
    bool m_enabled = false;
};

} // namespace FORESETKINGDOM
