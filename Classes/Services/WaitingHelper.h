#pragma once

/// The spinning waiting sign, shown while a request is under way so that a lost reply never blocks the screen for
/// longer than the time given.
class CWaitingHelper {
public:
    static CWaitingHelper* getInstance();
    static void destroyInstance();

    /// Replaces a sign that shows. It goes by itself after `seconds` when they are 0 or more; a negative time keeps
    /// it until `hide`.
    void show(float seconds);
    /// Does nothing when the service was never made.
    static void hide();
};
