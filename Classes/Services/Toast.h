#pragma once

#include <string_view>

/// A line of text on a dark plate that shows for 1.8 s (or as long as asked) over whatever screen runs. Toasts do not
/// replace each other, unless shown by `replaceText`.
class ShowTextUntil {
public:
    static ShowTextUntil* getInstance();
    static void destoryInstance();

    void showText(std::string_view text, float fontSize) { showText(text, fontSize, kStaySeconds); }
    /// The same, staying for `seconds`, as a game that keeps its notes longer asks.
    void showText(std::string_view text, float fontSize, float seconds);
    /// The same, but the note takes the place of any earlier one shown this way and still showing, so that notes
    /// in quick succession never lie one over the other.
    void replaceText(std::string_view text, float fontSize, float seconds);

    static constexpr float kStaySeconds = 1.8f;
};

/// The check of a received message's size: a failed check is logged and shown to the player for 1.5 s, and the
/// caller returns the result from its message handler.
class CGAssertHelper {
public:
    static bool Assert(bool ok, std::string_view text);
};
