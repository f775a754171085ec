#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "host/FramePacer.h"
#include "tools/drive/LocalServers.h"
#include "tools/drive/ScriptLine.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace drive {

/// The answer to one line: `ok`, `ok VALUE` or `error REASON`.
struct Reply {
    bool ok = true;
    std::string text;

    static Reply success(std::string value = {}) { return {true, std::move(value)}; }
    static Reply failure(std::string reason) { return {false, std::move(reason)}; }
    /// The line to write, without its newline.
    std::string line() const;
};

/// How frames take their time: stepped by the frame interval, or paced by the steady clock.
enum class Pacing { Stepped, RealTime };

/// Runs script lines against the client in this process: touches through the director's hit test, keys, the life
/// cycle, frames, and questions about what is on screen. Touches and questions take no time; only `step`, `wait`
/// and `gone` run frames, and those frames are not drawn (`shot` and `stats` draw the one they look at).
class Driver {
public:
    /// `beforeFrame` runs before each frame (the host's own upkeep, such as the text density).
    Driver(engine::Application& application, Pacing pacing, LocalServers* servers,
           std::function<void()> beforeFrame = {});

    /// Runs one line; null for a line with nothing to run (blank or a comment).
    std::optional<Reply> execute(std::string_view line);
    /// Whether any line so far has failed.
    bool hasFailed() const { return m_failed; }
    /// The account that `logon` types; without one, `logon` fails.
    void setDemoAccount(std::optional<DemoAccount> account) { m_demoAccount = std::move(account); }

    /// Runs one frame and returns the seconds it took on the client's clock.
    double runFrame();
    /// After a stepped frame: lets loads, requests and the servers' replies catch up.
    void settleStepped();

private:
    struct Command;
    static std::span<const Command> commands();

    Reply step(const ScriptLine& line);
    Reply tap(const ScriptLine& line);
    Reply touch(const ScriptLine& line);
    Reply type(const ScriptLine& line);
    Reply back(const ScriptLine& line);
    Reply background(const ScriptLine& line);
    Reply foreground(const ScriptLine& line);
    Reply wait(const ScriptLine& line);
    Reply text(const ScriptLine& line);
    Reply tree(const ScriptLine& line);
    Reply stats(const ScriptLine& line);
    Reply shot(const ScriptLine& line);
    Reply logon(const ScriptLine& line);
    Reply enter(const ScriptLine& line);
    Reply drop(const ScriptLine& line);
    Reply notice(const ScriptLine& line);

    Reply tapTarget(std::string_view word);
    /// Taps the centre of a shown node, failing as `tap TARGET` does; `spelling` names it in the reason.
    Reply tapNode(const engine::Ref<engine::Node>& node, std::string_view spelling);
    /// Runs frames until the target is shown (or, with `appear` false, no longer shown).
    Reply waitFor(std::string_view word, double seconds, bool appear = true);
    /// Opens the room list of the game whose grid tile is `name`, paging the grid to the tile first.
    Reply openRoomList(int kind, const std::string& name);
    /// Opens the first room of a kind that the lobby does not show.
    Reply openUnlistedRoom(int kind, const std::string& name);
    /// Turns the game grid by one page with a finger's swipe, towards the page that holds `tile`.
    bool swipeGridTowards(engine::Node& tile);
    /// Runs frames until no transition runs, and a little longer for what comes in with the scene.
    void settleScene();
    /// Taps a free chair of the table in the middle of the carousel.
    Reply tapFreeChair();
    /// Runs frames until `done` holds or `seconds` have passed; false on time out.
    bool runUntil(const std::function<bool()>& done, double seconds);
    void sendTouch(engine::TouchPhase phase, engine::Vec2 design);
    /// Draws the running scene now and returns its draw calls.
    int drawFrame();

    engine::Application& m_application;
    Pacing m_pacing;
    LocalServers* m_servers;
    std::uint64_t m_settledBytes = 0;
    std::function<void()> m_beforeFrame;
    host::FramePacer m_pacer;
    bool m_failed = false;
    bool m_touchDown = false;
    engine::Vec2 m_touchAt;
    bool m_background = false;
    std::optional<DemoAccount> m_demoAccount;
};

} // namespace drive
