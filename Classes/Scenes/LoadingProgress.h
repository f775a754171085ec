#pragma once

/// The bar of a loading scene. Shown progress creeps towards what is loaded by one percent a frame, so that even a
/// quick load shows its bar fill; nothing to load counts as all loaded.
class LoadingProgress {
public:
    void reset(int total);
    /// One more load completed; ignored once the loads are over (left, or all counted).
    void addLoaded();
    /// Everything counts as loaded at once.
    void completeNow();
    /// Ends the counting: completions that still arrive are dropped.
    void abandon();

    /// One frame's step; true when the shown percent changed.
    bool step();
    /// Everything loaded and the bar full.
    bool finished() const { return !m_abandoned && m_loaded >= m_total && m_progress >= 100; }

    int total() const { return m_total; }
    int loaded() const { return m_loaded; }
    int progress() const { return m_progress; }
    bool abandoned() const { return m_abandoned; }

private:
    /// What is loaded, in percent of the total, truncated.
    int target() const;

    int m_total = 0;
    int m_loaded = 0;
    int m_progress = 0;
    bool m_abandoned = false;
};
