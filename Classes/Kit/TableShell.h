#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

/// Where one game's table differs from the others; the defaults are those of most tables.
struct TableShellOptions {
    /// The table's own design size, set when it enters and put back to the lobby's when it closes.
    std::optional<engine::Size> designSize;
    /// Replaces the lobby's scene instead of pushing on it; the close then still pops to the root.
    bool replaceScene = false;
    /// The table's scene comes in under a page turned away from the lobby's, taking this long; at once when empty.
    std::optional<float> pageTurnSeconds;
    /// The system-message bar comes this long after the table is built; none when empty.
    std::optional<float> messageBarDelay = 0.4f;
    engine::Vec2 messageBarPosition{};
    /// Asked before the player leaves; the table is left at once when empty.
    std::string exitQuestion;
    /// Notices with this bit close the table once the player dismisses them.
    std::uint16_t closingNoticeBit = 0x200;
    /// Only the OK button of such a notice closes the table; its close button just dismisses it. Off, any button of
    /// the dialog closes the table.
    bool closingNoticeOkOnly = true;
    /// How the other notices show: as a toast, or by their bits (1 to the message bar, 2 in a dialog, both when both).
    enum class Notices { Toast, ByBits };
    Notices notices = Notices::Toast;
    /// Leaving breaks the room connection too.
    bool leaveRoom = true;
    /// With `leaveRoom`: only in a grouping room, whose server seats the players (the other rooms keep the player in
    /// the room's table list).
    bool leaveOnlyGroupingRoom = false;
    /// A player with less than this may not play here; 0 checks nothing.
    Score entryScore = 0;
    std::string entryScoreText;
    /// Sprite-frame lists that the table loaded and the close drops.
    std::vector<std::string> atlases;
};

/// What every table does around its game: enters its scene, shows the message bar, notices and the exit question,
/// checks the entry score, and closes in the same steps. A view owns one and calls it; the game itself stays in the
/// view and its engine.
class TableShell : public engine::Owner {
public:
    /// The lobby's design, which every table puts back as it closes.
    static constexpr engine::Size kLobbyDesign{1920, 1080};
    /// Where the system-message bar sits on the running scene.
    static constexpr int kMessageBarTag = 1128;

    explicit TableShell(TableShellOptions options);
    ~TableShell() override;

    /// Builds a scene holding `view` and shows it; the message bar follows after the delay.
    engine::Ref<engine::Scene> enter(engine::Node* view);
    /// The exit question, then `leave`; a second request while it is open shows it again.
    void askToLeave();
    /// The same with another question, for a table that asks differently from its bar than from the back key.
    void askToLeave(std::string_view question);
    /// The back key asks the exit question while `view` is on the screen; the listener goes with the view.
    void listenForBack(engine::Node* view);
    /// Whether the room's server seats the players itself (its rule has the grouping bit).
    static bool groupingRoom();
    /// Closes the game through its engine (which closes the view) and leaves the room when the table does.
    void leave();
    /// A notice from the game frame: shown, and when it carries the closing bit the table closes once it is read.
    void showNotice(std::uint16_t type, std::string_view text);
    /// False, after telling the player and closing the table, when `score` is below the entry score.
    bool checkEntryScore(Score score);

    /// The closing steps, once: the flag, `view`'s schedules and actions stopped, its children and itself removed,
    /// sounds stopped, the lobby's design back, unused textures and the table's frames dropped, the message bar
    /// forgotten, and the scenes popped to the lobby.
    void close(engine::Node* view);
    /// Late messages test this and change nothing.
    bool closing() const { return m_closing; }

    const TableShellOptions& options() const { return m_options; }

private:
    TableShellOptions m_options;
    bool m_closing = false;
    bool m_leaving = false;
};
