#pragma once

#include <cstdint>
#include <vector>

/// Told of each pulse, once for every clock ID that is pulsed.
class ITimerPulseSink {
public:
    virtual ~ITimerPulseSink() = default;

    virtual void OnNotifyTimer(std::uint16_t clockID) = 0;
};

/// The pulse source of the game clock: one pulse every 0.98 s while any ID is pulsed. It is driven by the network
/// heart-beat, which runs every frame on the main thread, so it keeps to the one clock that tests step.
class CTimerPulseEngine {
public:
    static constexpr float kPulseSeconds = 0.98f;

    void SetTimerPulseSink(ITimerPulseSink* sink) { m_sink = sink; }
    /// Adds the ID, unless it is pulsed already, and makes sure the pulse runs.
    bool StartTimerPulse(std::uint16_t clockID);
    /// Removes the ID and stops the pulse, even when other IDs remain; they pulse again after the next start.
    bool StopTimerPulse(std::uint16_t clockID);
    /// Removes every ID and stops the pulse.
    bool StopTimerPulse();

    bool isScheduled() const { return m_scheduled; }
    const std::vector<std::uint16_t>& pulsedIDs() const { return m_ids; }

    /// Moves time on; fires one pulse for each 0.98 s that passed while scheduled.
    void advance(float seconds);
    /// One pulse: the sink hears of every ID pulsed when it began, in order, but not of one removed meanwhile.
    void OnNotifyTimer();

private:
    std::vector<std::uint16_t> m_ids;
    bool m_scheduled = false;
    float m_elapsed = 0;
    ITimerPulseSink* m_sink = nullptr;
};
