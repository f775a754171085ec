#pragma once

#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Games/Landlord/Clock.h"
#include "Classes/Games/Landlord/PlayerTips.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {
class Node;
}

namespace LANDLORD {

/// What stands over the seats for a moment: the bid and pass bubbles with their voices, the clock of the seat on
/// turn, and the banner about a slow neighbour. Each lives under its tag on the view, at most one of a kind.
class TableSigns {
public:
    /// The signs go on `parent`; clocks report their expiry to `clocks`.
    void attach(engine::Node* parent, CGClockDelegate* clocks);

    /// The bubble of `kind` at `seat` for `seconds`, said in `voice`; the own hand's "cannot beat" bubble has a place
    /// and tag of its own.
    void showTip(std::uint16_t seat, TipKind kind, float seconds, Voice voice);
    void removeTip();
    /// Takes the bubble away when it stands at `seat`: a play there goes where the bubble is.
    void removeTipAt(std::uint16_t seat);
    void removeCannotBeatTip();

    /// A fresh clock at `seat`; the own seat's start clock stands by the start buttons.
    void showClock(std::uint16_t seat, CGClockKind kind, int seconds, bool startPosition);
    void hideClock();

    /// The banner over the top bar; while one shows, another does not come.
    void showNetTips(std::string_view text, float seconds);

    /// Seeds the choice between the two pass lines.
    void seed(std::uint32_t seed) { m_random.seed(seed); }

private:
    engine::Node* m_parent = nullptr;
    CGClockDelegate* m_clocks = nullptr;
    std::mt19937 m_random{std::random_device{}()};
};

} // namespace LANDLORD
