#include "tools/drive/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Events.h"
#include "engine/scene/Node.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "tools/drive/Describe.h"
#include "tools/drive/LocalServers.h"
#include "tools/drive/Target.h"
#include "tools/drive/TextInput.h"

#include <charconv>
#include <cmath>

namespace drive {
namespace {

/// The driver's finger, the one the host gives the mouse.
constexpr int kTouchId = 0;
constexpr double kDefaultWait = 10;
/// Far beyond any script's need, and short of a loop that never ends.
constexpr double kLongestRun = 24 * 60 * 60;

std::optional<double> number(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> duration(std::string_view word) {
    const auto value = number(word);
    if (!value || *value < 0 || *value > kLongestRun) return std::nullopt;
    return value;
}

/// The rest of the line, without its quotes when it is one quoted text.
std::string restText(const ScriptLine& line) {
    if (line.words.size() == 1)
        if (auto text = unquote(line.words.front())) return *text;
    return line.rest;
}

std::string describeTaker(const engine::TouchTaker& taker) {
    if (!taker.node) return fmt::format("a listener of fixed priority {}", taker.fixedPriority);
    return nodeLabel(taker.node);
}

} // namespace

std::string Reply::line() const {
    if (!ok) return "error " + text;
    return text.empty() ? "ok" : "ok " + text;
}

struct Driver::Command {
    std::string_view name;
    std::string_view usage;
    std::size_t fewest;
    std::size_t most;
    Reply (Driver::*run)(const ScriptLine&);
};

std::span<const Driver::Command> Driver::commands() {
    static constexpr std::size_t kAny = std::size_t(-1);
    static const Command table[] = {
        {"step", "step SECONDS", 1, 1, &Driver::step},
        {"tap", "tap TARGET | tap X Y", 1, 2, &Driver::tap},
        {"down", "down X Y", 2, 2, &Driver::touch},
        {"move", "move X Y", 2, 2, &Driver::touch},
        {"up", "up X Y", 2, 2, &Driver::touch},
        {"type", "type TEXT", 1, kAny, &Driver::type},
        {"back", "back", 0, 0, &Driver::back},
        {"background", "background", 0, 0, &Driver::background},
        {"foreground", "foreground", 0, 0, &Driver::foreground},
        {"wait", "wait TARGET [SECONDS]", 1, 2, &Driver::wait},
        {"gone", "gone TARGET [SECONDS]", 1, 2, &Driver::wait},
        {"text", "text TARGET", 1, 1, &Driver::text},
        {"tree", "tree", 0, 0, &Driver::tree},
        {"stats", "stats", 0, 0, &Driver::stats},
        {"shot", "shot FILE", 1, kAny, &Driver::shot},
        {"logon", "logon", 0, 0, &Driver::logon},
        {"enter", "enter KIND", 1, 1, &Driver::enter},
        {"drop", "drop", 0, 0, &Driver::drop},
        {"notice", "notice TYPE TEXT", 2, kAny, &Driver::notice},
    };
    return table;
}

Driver::Driver(engine::Application& application, Pacing pacing, LocalServers* servers,
               std::function<void()> beforeFrame)
    : m_application(application), m_pacing(pacing), m_servers(servers), m_beforeFrame(std::move(beforeFrame)) {}

std::optional<Reply> Driver::execute(std::string_view text) {
    std::string error;
    const auto line = parseScriptLine(text, error);
    Reply reply;
    if (!line && error.empty()) return std::nullopt;
    if (!line) {
        reply = Reply::failure(error);
    } else {
        const auto commandList = commands();
        const auto command = std::find_if(commandList.begin(), commandList.end(),
                                          [&](const Command& c) { return c.name == line->command; });
        if (command == commandList.end())
            reply = Reply::failure(fmt::format("unknown command {}", line->command));
        else if (line->words.size() < command->fewest || line->words.size() > command->most)
            reply = Reply::failure(fmt::format("usage: {}", command->usage));
        else
            reply = (this->*command->run)(*line);
    }
    if (!reply.ok) {
        m_failed = true;
        // What is typed may be a password: the log names the command alone.
        const bool typed = line && line->command == "type";
        engine::log::warning("{}: {}", typed ? std::string_view("type") : text, reply.text);
    }
    return reply;
}

// --- frames ---

double Driver::runFrame() {
    if (m_beforeFrame) m_beforeFrame();
    const double interval = engine::director().frameInterval();
    const double elapsed = m_pacing == Pacing::Stepped ? interval : m_pacer.waitForFrame(interval);
    engine::director().frame(static_cast<float>(elapsed), false);
    // The servers answer what the client sent in this frame; the client reads it in the next.
    if (m_servers) m_servers->poll(engine::clock().seconds());
    if (m_pacing == Pacing::Stepped) settleStepped();
    return elapsed;
}

void Driver::settleStepped() {
    // Stepped frames run far faster than the network: without this, a reply would arrive frames or stepped seconds
    // later than in real time, and runs would not repeat. So wait, briefly, for loads and requests under way and
    // for the client's receive threads to take up what the servers wrote. A connection the client closed before
    // reading everything never catches up, so each new write is waited for once.
    engine::jobs().waitWhileBusy();
    if (!m_servers) return;
    const std::uint64_t written = m_servers->bytesWritten();
    if (written == m_settledBytes) return;
    CSocketDataQueue::GetInstance().waitForReceived(written, std::chrono::milliseconds(100));
    m_settledBytes = written;
}

bool Driver::runUntil(const std::function<bool()>& done, double seconds) {
    double passed = 0;
    // A small slack, so that summing the interval does not cost a frame.
    while (!done()) {
        if (passed + 1e-9 >= seconds || engine::director().isQuitting()) return false;
        passed += runFrame();
    }
    return true;
}

int Driver::drawFrame() {
    if (m_beforeFrame) m_beforeFrame();
    engine::director().draw(engine::renderer());
    return engine::renderer().drawCalls();
}

Reply Driver::step(const ScriptLine& line) {
    const auto seconds = duration(line.words[0]);
    if (!seconds) return Reply::failure(fmt::format("{} is no number of seconds", line.words[0]));
    runUntil([] { return false; }, *seconds);
    return Reply::success();
}

Reply Driver::wait(const ScriptLine& line) {
    double seconds = kDefaultWait;
    if (line.words.size() == 2) {
        const auto given = duration(line.words[1]);
        if (!given) return Reply::failure(fmt::format("{} is no number of seconds", line.words[1]));
        seconds = *given;
    }
    return waitFor(line.words[0], seconds, line.command == "wait");
}

Reply Driver::waitFor(std::string_view word, double seconds, bool appear) {
    std::string error;
    const auto target = Target::parse(word, error);
    if (!target) return Reply::failure(error);
    const bool reached = runUntil([&] { return (target->findShown() != nullptr) == appear; }, seconds);
    if (reached) return Reply::success();
    return Reply::failure(
        fmt::format("{} is {} after {} s", target->spelling(), appear ? "not shown" : "still shown", seconds));
}

// --- touches ---

void Driver::sendTouch(engine::TouchPhase phase, engine::Vec2 design) {
    engine::director().touch(kTouchId, phase, engine::director().toWindow(design));
}

Reply Driver::touch(const ScriptLine& line) {
    const auto x = number(line.words[0]), y = number(line.words[1]);
    if (!x || !y) return Reply::failure(fmt::format("usage: {} X Y, in design units", line.command));
    const engine::Vec2 at{static_cast<float>(*x), static_cast<float>(*y)};
    if (line.command == "down") {
        sendTouch(engine::TouchPhase::Began, at);
        m_touchDown = true;
    } else if (!m_touchDown) {
        return Reply::failure("no touch is down");
    } else if (line.command == "move") {
        sendTouch(engine::TouchPhase::Moved, at);
    } else {
        sendTouch(engine::TouchPhase::Ended, at);
        m_touchDown = false;
    }
    m_touchAt = at;
    return Reply::success();
}

Reply Driver::tap(const ScriptLine& line) {
    if (line.words.size() == 1) return tapTarget(line.words[0]);
    const auto x = number(line.words[0]), y = number(line.words[1]);
    if (!x || !y) return Reply::failure("usage: tap TARGET | tap X Y");
    const engine::Vec2 at{static_cast<float>(*x), static_cast<float>(*y)};
    sendTouch(engine::TouchPhase::Began, at);
    sendTouch(engine::TouchPhase::Ended, at);
    m_touchDown = false;
    return Reply::success();
}

Reply Driver::tapTarget(std::string_view word) {
    std::string error;
    const auto target = Target::parse(word, error);
    if (!target) return Reply::failure(error);
    const engine::Ref<engine::Node> node = target->findShown();
    if (!node)
        return Reply::failure(
            fmt::format("{} is {}", target->spelling(), target->findAll().empty() ? "not there" : "not shown"));
    return tapNode(node, target->spelling());
}

Reply Driver::tapNode(const engine::Ref<engine::Node>& node, std::string_view spelling) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    const auto& dispatcher = engine::eventDispatcher();
    // Who ought to take the touch: the target or something in it; for a target that takes no touches itself, such
    // as a menu's item or a button's label, the nearest ancestor that does; else nobody in particular.
    const bool listens = dispatcher.hasTouchListenerWithin(node);
    const engine::Node* holder = nullptr;
    if (!listens)
        for (const engine::Node* up = node->getParent(); up && !holder; up = up->getParent())
            if (dispatcher.hasTouchListenerOn(up)) holder = up;
    // Taken before the touch, since "began" may change the tree. During a transition, its incoming scene (the
    // second root) is the one that takes touches.
    const auto roots = shownRoots();
    const auto order = drawingOrder(roots.size() > 1 ? roots[1] : roots.front());

    sendTouch(engine::TouchPhase::Began, centre);
    m_touchDown = false;
    const auto takers = dispatcher.takersOf(kTouchId);

    const auto rightful = [&](const engine::TouchTaker& t) {
        return t.node && (node->isAncestorOf(t.node) || t.node == holder);
    };
    // In front of the target: a node drawn after it that is not one of its ancestors, or a swallowing listener
    // that hears touches before the scene graph does.
    const auto targetOrder = order.find(node.get());
    const auto inFront = [&](const engine::TouchTaker& t) {
        // One that hears without swallowing leaves the touch to the target as well.
        if (!t.swallows) return false;
        if (!t.node) return t.fixedPriority < 0;
        if (t.node->isAncestorOf(node)) return false;
        const auto at = order.find(t.node);
        return at != order.end() && targetOrder != order.end() && at->second > targetOrder->second;
    };
    const auto cover = std::find_if(takers.begin(), takers.end(), inFront);
    const bool taken = listens || holder ? std::any_of(takers.begin(), takers.end(), rightful) : cover == takers.end();
    if (taken) {
        sendTouch(engine::TouchPhase::Ended, centre);
        return Reply::success();
    }
    sendTouch(engine::TouchPhase::Cancelled, centre);
    if (cover != takers.end())
        return Reply::failure(fmt::format("{} is covered by {}", spelling, describeTaker(*cover)));
    // Name a node that took it instead; a listener that only hears every touch says nothing about the target.
    const auto other = std::find_if(takers.begin(), takers.end(), [](const auto& t) { return t.node || t.swallows; });
    if (other != takers.end())
        return Reply::failure(fmt::format("{} does not take the touch; {} takes it", spelling, describeTaker(*other)));
    return Reply::failure(fmt::format("{} does not take the touch", spelling));
}

// --- keys and the life cycle ---

Reply Driver::type(const ScriptLine& line) {
    if (auto why = typeText(restText(line))) return Reply::failure(std::move(*why));
    return Reply::success();
}

Reply Driver::back(const ScriptLine&) {
    engine::director().key(engine::KeyCode::Back, false);
    engine::director().key(engine::KeyCode::Back, true);
    return Reply::success();
}

Reply Driver::background(const ScriptLine&) {
    if (m_background) return Reply::success();
    m_background = true;
    // As the host does: touches under way end, then the application hears of it.
    engine::eventDispatcher().cancelTouches();
    m_touchDown = false;
    m_application.applicationDidEnterBackground();
    return Reply::success();
}

Reply Driver::drop(const ScriptLine&) {
    // The servers' end closes, so the client meets the broken connection as it would meet a network that fails.
    if (!m_servers) return Reply::failure("drop: the driver runs no servers of its own");
    if (m_servers->dropRoomConnections() == 0) return Reply::failure("drop: no game room connection is open");
    return Reply::success();
}

Reply Driver::notice(const ScriptLine& line) {
    if (!m_servers) return Reply::failure("notice: the driver runs no servers of its own");
    const std::string& word = line.words.front();
    unsigned long type = 0;
    const int base = word.starts_with("0x") || word.starts_with("0X") ? 16 : 10;
    const char* digits = word.data() + (base == 16 ? 2 : 0);
    const auto [end, error] = std::from_chars(digits, word.data() + word.size(), type, base);
    if (error != std::errc{} || end != word.data() + word.size() || type > 0xFFFF)
        return Reply::failure(fmt::format("notice: {} is no message type", word));
    // The text is the rest of the line after the type, or the one quoted word.
    std::string text;
    if (line.words.size() == 2 && unquote(line.words[1])) {
        text = *unquote(line.words[1]);
    } else {
        std::string_view rest = line.rest;
        rest.remove_prefix(std::min(rest.size(), rest.find(word) + word.size()));
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
        text = rest;
    }
    if (m_servers->sendSystemMessage(static_cast<std::uint16_t>(type), text) == 0)
        return Reply::failure("notice: nobody sits at a game room's table");
    return Reply::success();
}

Reply Driver::foreground(const ScriptLine&) {
    if (!m_background) return Reply::success();
    m_background = false;
    m_application.applicationWillEnterForeground();
    return Reply::success();
}

// --- questions ---

Reply Driver::text(const ScriptLine& line) {
    std::string error;
    const auto target = Target::parse(line.words[0], error);
    if (!target) return Reply::failure(error);
    const engine::Node* node = target->findAny();
    if (!node) return Reply::failure(fmt::format("{} is not there", target->spelling()));
    return Reply::success(quoteJson(node->describeText()));
}

Reply Driver::tree(const ScriptLine&) {
    return Reply::success(engine::toJson(describeTree()));
}

Reply Driver::stats(const ScriptLine&) {
    const int drawCalls = drawFrame();
    return Reply::success(engine::toJson(describeStats(drawCalls)));
}

Reply Driver::shot(const ScriptLine& line) {
    const std::filesystem::path file = restText(line);
    if (engine::director().windowWidth() <= 0) return Reply::failure("there is no window to draw in");
    drawFrame();
    const engine::Image screen = engine::renderer().readScreen();
    if (screen.isEmpty()) return Reply::failure("the screen cannot be read");
    if (!screen.savePng(file)) return Reply::failure(fmt::format("cannot write {}", file.string()));
    return Reply::success();
}

} // namespace drive
