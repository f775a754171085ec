// The two long roads of a script, `logon` and `enter KIND`, walked as a player walks them: taps through the hit
// test, typing through the input method, and waits for named screens. Nothing here calls the lobby to do its work;
// it only looks at what the screen shows and at which game engine is current.

#include "Classes/Scenes/GameLoadingScene.h"
#include "Classes/Scenes/PlazaMainPanel.h"
#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputMethod.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Storage/UserRecords.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverGames.h"
#include "tools/drive/Target.h"
#include "tools/drive/TextInput.h"

#include <charconv>
#include <cmath>

namespace drive {
namespace {

/// The splash, the update check and the log-on's replies: generous, since frames run undrawn.
constexpr double kRoadWait = 60;
/// A pop-in or a panel's slide.
constexpr double kSettle = 0.6;
/// The lobby builds its game buttons one after another.
constexpr double kGridWait = 10;
/// More characters than an account or password field takes.
constexpr int kLongestField = 64;
constexpr std::string_view kLogonButton = "btnCount";
constexpr std::string_view kLobbyRoot = "PlazaScene";
/// The kind whose button takes no touch: its room list is opened for it.
constexpr int kUntouchableKind = 123;

Reply failedAt(std::string_view command, std::string_view step, const Reply& reply) {
    return Reply::failure(fmt::format("{}: {}: {}", command, step, reply.text));
}

/// The text of the dialog on the running scene, when one shows.
std::optional<std::string> dialogText() {
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* dialog = scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    if (!dialog || !isShown(dialog)) return std::nullopt;
    auto* text = dialog->getChildByName<engine::ui::Text>("Text_content");
    return text ? text->getString() : std::string();
}

bool inTransition() {
    return dynamic_cast<const engine::TransitionScene*>(engine::director().runningScene()) != nullptr;
}

bool lobbyShown() {
    std::string error;
    return Target::parse(kLobbyRoot, error)->findShown() != nullptr;
}

/// The lobby that holds the shown root layout.
CPlazaScene* shownLobby() {
    std::string error;
    for (engine::Node* node = Target::parse(kLobbyRoot, error)->findShown(); node; node = node->getParent())
        if (auto* lobby = dynamic_cast<CPlazaScene*>(node)) return lobby;
    return nullptr;
}

/// A game engine of `kind` is current and its own scene runs: not the lobby's, not the game's loading scene, and
/// no transition between them.
bool gameShows(int kind, const engine::Scene* lobbyScene) {
    const CGameFrameEngine* game = CGameFrameEngine::m_pGameFrameEngine;
    if (!game || !game->GetClientKernel() || game->GetClientKernel()->GetGameAttribute().wKindID != kind) return false;
    const engine::Scene* running = engine::director().runningScene();
    if (!running || running == lobbyScene || dynamic_cast<const engine::TransitionScene*>(running)) return false;
    return std::ranges::none_of(running->getChildren(), [](const engine::Ref<engine::Node>& child) {
        return dynamic_cast<const CLoadingScene*>(child.get()) != nullptr;
    });
}

/// The player sits at a table of the current room, and no game engine runs: the launcher made none for the kind.
bool seatedWithoutGame() {
    const CGPlazaCenter* center = CGPlazaCenter::existing();
    const CMServerCenter* room = center ? center->currentRoom() : nullptr;
    const IClientUserItem* me = room ? room->GetMeUserItem() : nullptr;
    return me && me->GetTableID() != kNoTable && me->GetUserStatus() >= US_SIT &&
           CGameFrameEngine::m_pGameFrameEngine == nullptr;
}

/// The node's box in world units.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 low = node.convertToWorldSpace({0, 0});
    const engine::Vec2 high = node.convertToWorldSpace({size.width, size.height});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void collectFreeChairs(engine::Node& node, std::vector<engine::ui::Button*>& chairs) {
    for (const auto& child : node.getChildren()) {
        // A table's chairs are the buttons of its "Panel_1"; an enabled one is free.
        auto* button = dynamic_cast<engine::ui::Button*>(child.get());
        if (button && node.getName() == "Panel_1" && button->isEnabled() && isShown(button)) chairs.push_back(button);
        collectFreeChairs(*child, chairs);
    }
}

} // namespace

void Driver::settleScene() {
    // A scene takes touches once its transition has ended and its buttons have come in, as a player waits to see.
    runUntil([] { return !inTransition(); }, kRoadWait);
    runUntil([] { return false; }, kSettle);
}

Reply Driver::logon(const ScriptLine&) {
    constexpr std::string_view kCommand = "logon";
    // Already there: the road's end is reached, and a script may say `logon` to make sure of it.
    if (lobbyShown()) return Reply::success();
    if (!m_demoAccount) return Reply::failure("logon: no demo account is known");

    if (auto r = waitFor(kLogonButton, kRoadWait); !r.ok) return failedAt(kCommand, "the log-on scene", r);
    settleScene();
    if (auto r = tapTarget(kLogonButton); !r.ok) return failedAt(kCommand, "the account panel", r);
    runUntil([] { return false; }, kSettle);

    const std::pair<std::string_view, const std::string*> fields[] = {
        {"Panel_logon/TextField_account", &m_demoAccount->account},
        {"Panel_logon/TextField_password", &m_demoAccount->password},
    };
    for (const auto& [field, text] : fields) {
        if (auto r = tapTarget(field); !r.ok) return failedAt(kCommand, "the account fields", r);
        auto& input = engine::ui::inputMethod();
        if (!input.isActive()) return Reply::failure(fmt::format("logon: {} takes no typing", field));
        // A remembered account fills the fields: the player clears them first.
        for (int i = 0; i < kLongestField; ++i)
            input.backspace();
        if (auto why = typeText(*text)) return Reply::failure(fmt::format("logon: {}: {}", field, *why));
    }
    if (auto r = tapTarget("Panel_logon/Button_logon"); !r.ok) return failedAt(kCommand, "the log-on button", r);

    std::optional<std::string> refused;
    runUntil(
        [&] {
            refused = dialogText();
            return refused || lobbyShown();
        },
        kRoadWait);
    // A notice that the lobby shows as it comes in is no refusal.
    if (lobbyShown()) return Reply::success();
    if (refused) return Reply::failure(fmt::format("logon: {}", *refused));
    return Reply::failure(fmt::format("logon: the lobby is not shown after {} s", kRoadWait));
}

Reply Driver::enter(const ScriptLine& line) {
    constexpr std::string_view kCommand = "enter";
    int kind = 0;
    const std::string_view word = line.words[0];
    if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), kind);
        error != std::errc() || end != word.data() + word.size() || kind <= 0)
        return Reply::failure(fmt::format("enter: {} is no game kind", word));
    if (!lobbyShown()) return Reply::failure("enter: the lobby is not shown");
    const std::string name(GameCatalogue::instance().nameOf(kind));
    if (name.empty()) return Reply::failure(fmt::format("enter: kind {} has no name in the lobby", kind));
    const engine::Scene* lobbyScene = engine::director().runningScene();

    // A kind that the lobby offers no way to: its first room is opened as its row's button would open it.
    const EngineFactory* unlisted = unlistedGame(kind);
    if (unlisted) {
        if (auto r = openUnlistedRoom(kind, name); !r.ok) return failedAt(kCommand, "the room", r);
    } else {
        if (auto r = openRoomList(kind, name); !r.ok) return failedAt(kCommand, "the game grid", r);
        const std::string enterButton = fmt::format("ListView_{}/btnEnter", name);
        if (auto r = waitFor(enterButton, kRoadWait); !r.ok) return failedAt(kCommand, "the room list", r);
        runUntil([] { return false; }, kSettle);
        if (auto r = tapTarget(enterButton); !r.ok) return failedAt(kCommand, "the first room", r);
    }

    // A table room shows its carousel; a room of one hundred chairs or of one seats the player at once.
    std::optional<std::string> refused;
    std::string error;
    const auto tables = Target::parse("Panel_tables", error);
    const auto settled = [&] {
        refused = dialogText();
        return refused || gameShows(kind, lobbyScene) || tables->findShown() || (unlisted && seatedWithoutGame());
    };
    if (!runUntil(settled, kRoadWait))
        return Reply::failure(fmt::format("enter: no table and no game after {} s", kRoadWait));
    if (refused) return Reply::failure(fmt::format("enter: {}", *refused));
    if (!gameShows(kind, lobbyScene)) {
        runUntil([] { return false; }, kSettle);
        // A seat kept through a dropped connection needs no chair; any other entry takes a free one.
        const bool kept = unlisted && seatedWithoutGame();
        if (!kept)
            if (auto r = tapFreeChair(); !r.ok) return failedAt(kCommand, "the table carousel", r);
        const bool seated = runUntil(
            [&] {
                refused = dialogText();
                return refused || gameShows(kind, lobbyScene) || (unlisted && seatedWithoutGame());
            },
            kRoadWait);
        if (refused) return Reply::failure(fmt::format("enter: {}", *refused));
        // Seated at a table whose game the launcher does not start: the driver starts it, as the launcher would.
        if (seated && unlisted && seatedWithoutGame()) {
            engine::log::info("starting the game of kind {} at the table", kind);
            CGPlazaCenter::share()->startGameClient((*unlisted)());
            if (!runUntil([&] { return gameShows(kind, lobbyScene); }, kRoadWait))
                return Reply::failure(
                    fmt::format("enter: the game of kind {} is not shown after {} s", kind, kRoadWait));
        }
        if (!seated)
            return Reply::failure(fmt::format("enter: the game of kind {} is not shown after {} s", kind, kRoadWait));
    }
    return Reply::success();
}

Reply Driver::openUnlistedRoom(int kind, const std::string& name) {
    CPlazaScene* lobby = shownLobby();
    if (!lobby) return Reply::failure("the lobby is not shown");
    std::vector<CGameServerItem*> rooms;
    CServerListData* list = CServerListData::shared();
    for (auto position = list->ServerBegin();;) {
        CGameServerItem* item = list->EmunGameServerItem(position);
        if (!item) break;
        if (item->m_GameServer.kindId == kind) rooms.push_back(item);
    }
    if (rooms.empty()) return Reply::failure(fmt::format("no room of kind {} is listed", kind));
    std::ranges::stable_sort(rooms, {}, [](const CGameServerItem* room) { return room->m_GameServer.sortId; });
    engine::log::info("opening room {} of kind {}, which the lobby does not show", rooms.front()->m_GameServer.serverId,
                      kind);
    // The lobby is left as a room list's button leaves it: its grid hidden and the kind's (empty) room list shown, so
    // that its way back from the room leads to the grid again.
    lobby->setCurrentGame(kind, name);
    engine::settings().set("enter_name", engine::Value(name));
    lobby->mainPanel().switchPlazaLeftTopInfo(false);
    if (engine::Node* games = lobby->gamesPanel()) games->setVisible(false);
    lobby->roomLists().showRoomsLayoutByIndex(name);
    lobby->setCurrentRoom(rooms.front());
    lobby->enterCurrentRoom();
    return Reply::success();
}

Reply Driver::openRoomList(int kind, const std::string& name) {
    const std::string tilePath = fmt::format("Panel_games/{}", name);
    std::string error;
    const auto tile = Target::parse(tilePath, error);
    if (!tile) return Reply::failure(error);
    if (!runUntil([&] { return tile->findShown() != nullptr; }, kGridWait))
        return Reply::failure(fmt::format("kind {} ({}) is not in the game grid", kind, name));

    // The grid's button for this kind takes no touch, so its room list is opened the way its button would.
    if (kind == kUntouchableKind) {
        CPlazaScene* lobby = shownLobby();
        if (!lobby) return Reply::failure("the lobby is not shown");
        const auto& names = lobby->grid().names();
        const auto place = std::ranges::find(names, name);
        if (place == names.end()) return Reply::failure(fmt::format("{} is not in the game grid", name));
        lobby->grid().onLoadEnd(static_cast<std::size_t>(place - names.begin()));
        return Reply::success();
    }

    // Off its page, the tile lies outside the page view: swipe towards it, a page at a time.
    const auto pages = Target::parse("Panel_games/PageView", error);
    for (int turns = 0; turns < 32; ++turns) {
        engine::Node* shown = tile->findShown();
        engine::Node* pageView = pages ? pages->findShown() : nullptr;
        if (!shown || !pageView || worldBox(*pageView).contains(centreOf(*shown))) break;
        if (!swipeGridTowards(*shown)) break;
    }
    return tapTarget(tilePath);
}

bool Driver::swipeGridTowards(engine::Node& tile) {
    std::string error;
    engine::Node* pageView = Target::parse("Panel_games/PageView", error)->findShown();
    if (!pageView) return false;
    const engine::Rect box = worldBox(*pageView);
    const engine::Vec2 middle = box.centre();
    // A finger drawn across most of the view, from the side the wanted page lies on.
    const float reach = box.width * 0.35f * (centreOf(tile).x > box.right() ? 1.0f : -1.0f);
    constexpr int kMoves = 8;
    engine::log::info("turning the game grid a page towards {}", tile.getName());
    sendTouch(engine::TouchPhase::Began, {middle.x + reach, middle.y});
    for (int i = 1; i <= kMoves; ++i) {
        runFrame();
        sendTouch(engine::TouchPhase::Moved, {middle.x + reach - 2 * reach * float(i) / kMoves, middle.y});
    }
    sendTouch(engine::TouchPhase::Ended, {middle.x - reach, middle.y});
    runUntil([] { return false; }, kSettle);
    return true;
}

Reply Driver::tapFreeChair() {
    std::string error;
    engine::Node* tables = Target::parse("Panel_tables", error)->findShown();
    if (!tables) return Reply::failure("Panel_tables is not shown");
    std::vector<engine::ui::Button*> chairs;
    collectFreeChairs(*tables, chairs);
    // The carousel shows its current table in the middle, its neighbours partly at the sides.
    const engine::Vec2 middle = centreOf(*tables);
    const auto distance = [&](const engine::ui::Button* chair) { return std::abs(centreOf(*chair).x - middle.x); };
    std::ranges::sort(chairs, {}, distance);
    if (chairs.empty()) return Reply::failure("no free chair is shown");
    engine::log::info("sitting down on chair {}", chairs.front()->getTag());
    return tapNode(engine::Ref<engine::Node>(chairs.front()), chairs.front()->getName());
}

} // namespace drive
