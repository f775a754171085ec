#pragma once

#include "Classes/Scenes/PlazaGameGrid.h"
#include "Classes/Scenes/PlazaMainPanel.h"
#include "Classes/Scenes/PlazaPasswordPanels.h"
#include "Classes/Scenes/PlazaRoomLists.h"
#include "Classes/Scenes/PlazaTableCarousel.h"
#include "Classes/Services/ToolJni.h"
#include "engine/core/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "libQuenmarix/Frame/LobbyServices.h"

#include <string>
#include <string_view>

class CGameServerItem;
class CMServerCenter;

/// The lobby (scene number 3): the main panel, the game grid with its packages, the room lists and the table
/// carousel of the entered room on one scene, and the room's answers through `IPlazaSink`. It is built once per
/// log-on; a finished game returns to it by popping the scene stack. It listens to the Java channel, whose answers it
/// does not need.
class CPlazaScene : public engine::Layer, public IPlazaSink, public JniBack {
public:
    /// Tags of the lobby's buttons, its panels' buttons and the back-key question's OK.
    enum Tag : int {
        kHead = 0,
        kBack = 1,
        kQuick = 3,
        kVip = 4,
        kCopy = 5,
        kPlayerList = 6,
        kShop = 7,
        kToLeft = 8,
        kToRight = 9,
        kEnterByIndex = 10,
        kLock = 11,
        kRoomPasswordOk = 2015,
        kPasswordClose = 2016,
        kTablePasswordOk = 2017,
        kLockSure = 2019,
        kLockCancel = 2020,
        kLockClose = 2021,
        kQuitOk = 5858,
    };
    static constexpr float kOnLineSeconds = 5.0f;
    static constexpr const char* kClick = "PlazaMusic/button_touch.mp3";

    /// The lobby's layer after `init`, or null when its scene file is missing.
    static engine::Ref<CPlazaScene> create();
    bool init();
    ~CPlazaScene() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void btnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key);

    // IPlazaSink
    void tableConfigFinish() override;
    void gameLogonFinish() override;
    void serverShutdown() override;

    static int getKindIDByName(std::string_view name);
    static std::string getNameByKindID(int kind);
    static int judgePeopleNum(std::string_view name);

    /// Leaves for the log-on scene: the carousel pages go, then the game and the room are closed, the room's
    /// receiver is released and the player list and grouping timers stop, so that nothing still points here.
    void leaveForLogon();
    /// Back from the rooms or tables to the grid (the room view's back button).
    void backToGames();
    /// Enters the remembered room; for a grouping room the overlay shows first.
    void enterCurrentRoom();
    /// Sits down through the room, when one is connected.
    void sitDown(std::uint16_t table, std::uint16_t chair, bool wantPassword);

    // State and parts the small classes share.
    const engine::Value& config() const { return m_config; }
    PlazaMainPanel& mainPanel() { return m_main; }
    PlazaGameGrid& grid() { return m_grid; }
    PlazaRoomLists& roomLists() { return m_roomLists; }
    PlazaTableCarousel& carousel() { return m_carousel; }
    PlazaPasswordPanels& passwords() { return m_passwords; }
    engine::Node* gamesPanel() const { return m_games; }
    engine::Node* roomsPanel() const { return m_rooms; }
    engine::Node* tablesPanel() const { return m_tables; }
    engine::Node* root() const { return m_root; }
    bool inRoomsOrTables() const { return m_inRooms; }
    void setInRoomsOrTables(bool in) { m_inRooms = in; }
    const std::string& currentGame() const { return m_currentGame; }
    int currentGameTag() const { return m_currentGameTag; }
    void setCurrentGame(int tag, std::string name);
    CGameServerItem* currentRoom() const { return m_currentRoom; }
    void setCurrentRoom(CGameServerItem* room) { m_currentRoom = room; }
    bool isGroupingRoom() const;
    /// The room connection, when one exists.
    static CMServerCenter* roomConnection();
    void setTitle(std::string_view picture);
    void setBackground(std::string_view picture);
    void showTrumpet(bool visible);
    /// Plays the click and wires the widget to `touchEvent` under the tag.
    void wire(engine::ui::Widget* widget, int tag);

private:
    void loadConfig();
    void moveGameSearchPath();

    engine::Node* m_root = nullptr;
    engine::Node* m_mainPanel = nullptr;
    engine::Node* m_games = nullptr;
    engine::Node* m_rooms = nullptr;
    engine::Node* m_tables = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_background = nullptr;
    engine::Value m_config;
    PlazaMainPanel m_main{*this};
    PlazaGameGrid m_grid{*this};
    PlazaRoomLists m_roomLists{*this};
    PlazaTableCarousel m_carousel{*this};
    PlazaPasswordPanels m_passwords{*this};
    engine::Ref<engine::KeyListener> m_keys;
    CGameServerItem* m_currentRoom = nullptr;
    std::string m_currentGame;
    std::string m_gameSearchPath;
    int m_currentGameTag = -1;
    bool m_inRooms = false;
};
