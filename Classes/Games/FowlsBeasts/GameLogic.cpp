/*
 * Maps lamps to outcomes, works out what stakes bring back, and times the light's run round the
 * track. roundChange gets its outcomes from lampOutcome and its amounts from winnings, and keeps
 * no state. LightRun is a state machine: start arms it, then repeated calls to advance open a
 * phase, step through it, or announce the stop. What happened comes back as events in order, so a
 * caller has to handle them in that order.
 */
#include "Classes/Games/FowlsBeasts/GameLogic.h"

#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace RAZADIDUDOVOZA {
namespace {

// The index is the lamp number. Entry 18 must stay the shark, because roundChange and LightRun
// test for kSharkLamp while the payout is read from here.
constexpr std::array<ResultType, kLampCount> kLampOutcomes{
    kResultMonkey,  kResultRabbit, kResultRabbit, kResultRabbit, kResultGoldShark, kResultSwallow, kResultSwallow,
    kResultSwallow, kResultDove,   kResultDove,   kResultDove,   kResultAllKill,   kResultPeacock, kResultPeacock,
    kResultPeacock, kResultEagle,  kResultEagle,  kResultEagle,  kResultShark,     kResultLion,    kResultLion,
    kResultLion,    kResultPanda,  kResultPanda,  kResultPanda,  kResultAllLost,   kResultMonkey,  kResultMonkey};

Score stakeOn(const Stakes& stakes, Area area) {
    // Areas count from 1, so the rabbit reads index 0. A negative stake counts as none.
    return std::max<Score>(stakes[area - kFirstArea], 0);
}

/// The animal's area, its group and its multiple.
struct Animal {
    Area area;
    Area group;
    Score multiple;
};

// The sharks, all lost and all kill have no group, and the empty result sends winnings on to its
// switch.
std::optional<Animal> animalOf(ResultType outcome) {
    switch (outcome) {
    case kResultRabbit: return Animal{kRabbit, kBeasts, 6};
    case kResultMonkey: return Animal{kMonkey, kBeasts, 8};
    case kResultPanda: return Animal{kPanda, kBeasts, 8};
    case kResultLion: return Animal{kLion, kBeasts, 12};
    case kResultSwallow: return Animal{kSwallow, kFowls, 6};
    case kResultDove: return Animal{kDove, kFowls, 8};
    case kResultPeacock: return Animal{kPeacock, kFowls, 8};
    case kResultEagle: return Animal{kEagle, kFowls, 12};
    default: return std::nullopt;
    }
}

} // namespace

ResultType lampOutcome(std::size_t lamp) {
    return kLampOutcomes[lamp % kLampCount];
}

std::vector<ResultType> recordOutcomes(const tagServerGameRecord& record) {
    std::vector<ResultType> outcomes;
    for (std::size_t flag = 0; flag < kRecordFlags; ++flag)
        if (record.bFlags[flag] != 0) outcomes.push_back(kRecordOrder[flag]);
    return outcomes;
}

// Each outcome stands once in kRecordOrder, so one flag is set and recordOutcomes turns the record
// back into the same outcome.
tagServerGameRecord recordOf(ResultType outcome) {
    tagServerGameRecord record;
    for (std::size_t flag = 0; flag < kRecordFlags; ++flag)
        record.bFlags[flag] = kRecordOrder[flag] == outcome ? 1 : 0;
    return record;
}

Score winnings(ResultType outcome, const Stakes& stakes, std::uint8_t sharkExtra) {
    // With 100 on the rabbit and 50 on the beasts, a rabbit brings back 2 * 50 + 6 * 100 = 700.
    if (const auto animal = animalOf(outcome))
        return addScore(mulScore(2, stakeOn(stakes, animal->group)),
                        mulScore(animal->multiple, stakeOn(stakes, animal->area)));
    switch (outcome) {
    case kResultShark: return mulScore(stakeOn(stakes, kShark), 24 + Score{sharkExtra});
    case kResultGoldShark: return mulScore(stakeOn(stakes, kShark), 100);
    case kResultAllLost: {
        Score staked = 0;
        for (const Score stake : stakes)
            staked = addScore(staked, std::max<Score>(stake, 0));
        return staked;
    }
    default: return 0;
    }
}

Score roundChange(std::uint8_t targetLamp, std::uint8_t bonusLamp, std::uint8_t sharkExtra, const Stakes& stakes) {
    Score staked = 0;
    for (const Score stake : stakes)
        staked = addScore(staked, std::max<Score>(stake, 0));
    Score back = winnings(lampOutcome(targetLamp), stakes, sharkExtra);
    // The stakes come off once although a shark round pays twice: 100 each on shark and lion,
    // lamps 18 and 19 and no extra give 2400 + 1200 - 200 = 3400.
    if (targetLamp == kSharkLamp) back = addScore(back, winnings(lampOutcome(bonusLamp), stakes, sharkExtra));
    return subScore(back, staked);
}

// --- the run ---

void LightRun::start(std::uint8_t target, std::uint8_t bonus, float resultSeconds) {
    m_target = std::min<int>(target, kLastLampNumber);
    m_bonus = std::min<int>(bonus, kLastLampNumber);
    m_resultSeconds = resultSeconds;
    m_lamp = 0;
    m_phasesLeft = static_cast<int>(flashRangeVec.size());
    m_phaseRunning = false;
    m_totalMoves = 0;
    m_stopped = false;
    m_started = true;
    m_bonusRun = false;
}

void LightRun::cancel() {
    m_phasesLeft = 0;
    m_phaseRunning = false;
    m_stopped = false;
    m_started = false;
    m_bonusRun = false;
}

float LightRun::phaseSeconds(std::size_t phase) const {
    const float base = m_resultSeconds < 15 ? m_resultSeconds / 12 : 1;
    return phase == 3 ? 2 * base : base;
}

void LightRun::startPhase(int lamps, float seconds) {
    m_phaseRunning = true;
    m_lampsLeft = lamps;
    // The first lamp lights at once, so 4 lamps in 1 s leave three gaps of a third of a second. A
    // single lamp has no gap to divide by.
    m_interval = lamps > 1 ? seconds / static_cast<float>(lamps - 1) : seconds;
    m_elapsed = 0;
}

void LightRun::endPhase() {
    if (m_phasesLeft > 0) --m_phasesLeft;
    m_phaseRunning = false;
}

void LightRun::step(std::vector<Event>& events) {
    ++m_totalMoves;
    // However the phases were timed, the light never runs past its target.
    if (m_totalMoves >= 84 + m_target + static_cast<int>(flashRangeVec.size())) {
        m_phasesLeft = 0;
        return endPhase();
    }
    // A phase takes one step more than it has lamps; that closing step moves nothing but is
    // counted. Seven of them explain the size added to the limit above: for target 5 the run
    // closes on step 84 + 5 + 7 = 96.
    if (m_lampsLeft-- == 0) return endPhase();
    m_lamp = (m_lamp + 1) % static_cast<int>(kLampCount);
    events.push_back({Event::Step, m_lamp});
}

std::vector<LightRun::Event> LightRun::advance(float seconds, bool resultPhase) {
    std::vector<Event> events;
    if (!m_started) return events;
    if (m_phaseRunning) {
        m_elapsed += seconds;
        // A long frame yields several steps, but none beyond the phase: the time left over is
        // dropped when the next call opens the next phase.
        while (m_phaseRunning && m_elapsed >= m_interval) {
            m_elapsed -= m_interval;
            step(events);
        }
        return events;
    }
    if (m_phasesLeft > 0) {
        const auto phase = flashRangeVec.size() - static_cast<std::size_t>(m_phasesLeft);
        // The other lamps make 84, three full turns, so the target's share added here brings the
        // light from lamp 0 onto the target.
        const int lamps = flashRangeVec[phase] + (phase == 3 ? m_target : 0);
        startPhase(lamps, phaseSeconds(phase));
        step(events);
        return events;
    }
    // Only the stop waits for the result phase; the steps above run without it.
    if (m_stopped || !resultPhase) return events;
    // The end of the run: the light rests on its lamp (the target's, unless this ends the shark's second run).
    const int target = m_target % static_cast<int>(kLampCount);
    const bool bonus = m_bonusRun;
    if (!bonus) m_lamp = target;
    m_stopped = true;
    m_bonusRun = false;
    events.push_back({Event::Stop, m_lamp, bonus});
    if (!bonus && m_target == kSharkLamp) {
        // Clearing the target keeps the step limit at 91, out of reach of the second run's 28 + 56
        // lamps and closing step, 85 at most.
        m_target = 0;
        m_totalMoves = 0;
        m_lamp = 0;
        m_stopped = false;
        m_bonusRun = true;
        events.push_back({Event::SharkRun, 0});
        m_phasesLeft = 0;
        startPhase(m_bonus + kBonusTurns, kBonusSeconds);
        step(events);
    }
    return events;
}

} // namespace RAZADIDUDOVOZA
