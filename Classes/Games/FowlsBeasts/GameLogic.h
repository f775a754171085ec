#pragma once

// Fowls and beasts: a light runs round a track of 28 lamps, fast then slow, and stops on the round's lamp. Each lamp
// shows an animal (a fowl or a beast), the shark, the gold shark, "all lost" or "all kill". A bet on the animal pays
// its multiple, a bet on its group (fowls or beasts) twice itself; the shark pays 24 plus an extra multiple and
// adds a second run to a bonus lamp, which pays as well; the gold shark pays 100 times the shark bet. All lost
// gives every stake back, all kill keeps them all.

#include "Classes/Games/FowlsBeasts/Messages.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace RAZADIDUDOVOZA {

/// A round's outcome.
enum ResultType : std::uint8_t {
    kResultMonkey = 0,
    kResultRabbit = 1,
    kResultGoldShark = 2,
    kResultSwallow = 3,
    kResultDove = 4,
    kResultAllLost = 5,
    kResultAllKill = 6,
    kResultPanda = 7,
    kResultPeacock = 8,
    kResultLion = 9,
    kResultShark = 10,
    kResultEagle = 11,
};
inline constexpr std::size_t kResultCount = 12;

/// The outcome a past-round record's flags stand for, in the record's order.
inline constexpr std::array<ResultType, kRecordFlags> kRecordOrder{
    kResultRabbit, kResultSwallow, kResultDove,  kResultPeacock, kResultEagle,   kResultLion,
    kResultPanda,  kResultMonkey,  kResultShark, kResultAllLost, kResultAllKill, kResultGoldShark};

/// Lamp 0-27 (28 counts as 0) to its outcome.
ResultType lampOutcome(std::size_t lamp);
/// The outcomes a record flags, in its order.
std::vector<ResultType> recordOutcomes(const tagServerGameRecord& record);
/// The record that flags one outcome.
tagServerGameRecord recordOf(ResultType outcome);

/// Stakes per area 1-11 (index 0-10).
using Stakes = std::array<Score, kAreaCount>;

/// What the stakes bring back for an outcome, the stake of the winning bet included: the animal's multiple, twice
/// its group, the shark's 24 plus the extra multiple, the gold shark's 100; all lost gives back every stake.
Score winnings(ResultType outcome, const Stakes& stakes, std::uint8_t sharkExtra);
/// A round's change of a staker's gold: a shark round's bonus lamp pays as well.
Score roundChange(std::uint8_t targetLamp, std::uint8_t bonusLamp, std::uint8_t sharkExtra, const Stakes& stakes);

/// The light's run over a round's result phase, stepped by the frames' seconds: seven phases of 4, 10, 14, 39 + T,
/// 12, 3 and 2 lamps, 84 + T in all, from lamp 0 onto the target T; the first step of a phase at once, the last
/// after the phase's time, which is a twelfth of the result phase (twice that for the fourth) or, from 15 s on, 1 s
/// (2 s). The shark's lamp adds a second run of B + 56 lamps over 8 s, from lamp 0 onto the bonus lamp B.
class LightRun {
public:
    static constexpr std::array<int, 7> flashRangeVec{4, 10, 14, 39, 12, 3, 2};
    static constexpr float kBonusSeconds = 8;
    static constexpr int kBonusTurns = 56;

    struct Event {
        enum Kind : std::uint8_t {
            /// The light moved on to `lamp`.
            Step,
            /// The light stopped on `lamp`; `bonus` when it ended the shark's second run.
            Stop,
            /// The shark's second run starts, from lamp 0.
            SharkRun,
        };
        Kind kind = Step;
        int lamp = 0;
        bool bonus = false;
        friend bool operator==(const Event&, const Event&) = default;
    };

    /// The result came: the target and bonus lamps (0-28), and the seconds of the result phase.
    void start(std::uint8_t target, std::uint8_t bonus, float resultSeconds);
    /// The free phase: whatever runs stops.
    void cancel();
    /// `seconds` of the result phase passed; `resultPhase` while the table is still in it, else no stop comes.
    std::vector<Event> advance(float seconds, bool resultPhase = true);

    int lamp() const { return m_lamp; }
    bool running() const { return m_phasesLeft > 0 || m_phaseRunning; }
    /// The light stopped and its outcome is out.
    bool stopped() const { return m_stopped; }
    bool inBonus() const { return m_bonusRun; }
    int totalMoves() const { return m_totalMoves; }

private:
    void startPhase(int lamps, float seconds);
    void step(std::vector<Event>& events);
    void endPhase();
    float phaseSeconds(std::size_t phase) const;

    int m_target = 0;
    int m_bonus = 0;
    float m_resultSeconds = 10;
    int m_lamp = 0;
    int m_phasesLeft = 0;
    bool m_phaseRunning = false;
    int m_lampsLeft = 0;
    float m_interval = 0;
    float m_elapsed = 0;
    int m_totalMoves = 0;
    bool m_stopped = false;
    bool m_started = false;
    /// The shark's second run is under way: set as it starts, cleared by its outcome.
    bool m_bonusRun = false;
};

} // namespace RAZADIDUDOVOZA
