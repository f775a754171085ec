/*
 * Builds the lobby from one layout, hands its panels to the small classes that fill them, and
 * turns presses and room answers into changes of the panel shown. Presses arrive by tag in
 * touchEvent or by name in btnCallBack. Entering a room starts in enterCurrentRoom and goes on
 * when the room answers: tableConfigFinish shows the tables, while a grouping room skips them and
 * sits down in gameLogonFinish. The current game and room are shared state that must be set before
 * a room is entered.
 */
#include "Classes/Scenes/PlazaScene.h"

#include "engine/core/Scheduler.h"
#include "engine/render/Texture.h"

#include "Classes/Scenes/GDistribute.h"
#include "Classes/Scenes/PlazaGameNames.h"
#include "Classes/Scenes/PlazaPages.h"
#include "Classes/Scenes/RoomListPage.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/ToolJni.h"
#include "Classes/Services/TrumPetHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/MissionServerSink.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Storage/ServerListData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* kLayout = "PlazaScene.csb";
constexpr const char* kConfig = "GAME_CONFIG.plist";
constexpr const char* kPlazaBackground = "imgPlazaScene/plaza_bg.jpg";
constexpr const char* kTablesBackground = "imgTable/imgTable_table_bg.png";
constexpr const char* kPlazaTitle = "imgPlazaScene/plaza_title.png";
constexpr const char* kMusic = "PlazaMusic/plazaBg.mp3";
constexpr float kFadeSeconds = 0.2f;
constexpr float kShortMask = 0.2f;
constexpr float kMenuMask = 0.5f;
constexpr int kCopyMessage = 4;
/// Page tags of the lobby's pages; the first of these on the running scene decides what the back key does.
constexpr int kFirstPageTag = 1112;
constexpr int kLastPageTag = 1125;
// Pages the back key may remove. The other tags of the range, 1114 and 1120 to 1125, still take
// the key but stay open.
constexpr std::array kClosablePages{1112, 1113, 1115, 1116, 1117, 1118, 1119};

bool ended(engine::ui::TouchEventType type) {
    return type == engine::ui::TouchEventType::Ended;
}

void click() {
    CGAudioHelper::getInstance()->playVoice(CPlazaScene::kClick);
}

} // namespace

engine::Ref<CPlazaScene> CPlazaScene::create() {
    auto layer = engine::make<CPlazaScene>();
    if (!layer->init()) return {};
    return layer;
}

// Fails when the layout or one of the four panels is missing. The title and background may be
// absent, as setTitle and setBackground check for them.
bool CPlazaScene::init() {
    auto root = engine::ui::loadLayout(kLayout);
    if (!root) {
        engine::log::error("CPlazaScene: {} is missing", kLayout);
        return false;
    }
    // Only the child list keeps the layout alive; m_root and the panel pointers below are plain
    // pointers into it and hold while it stays a child.
    m_root = root.get();
    addChild(root);
    m_mainPanel = m_root->getChildByName("Panel_main");
    m_games = m_root->getChildByName("Panel_games");
    m_rooms = m_root->getChildByName("Panel_rooms");
    m_tables = m_root->getChildByName("Panel_tables");
    m_background = m_root->getChildByName("plaza_bg");
    if (auto* titleBackground = m_root->getChildByName("plaza_title_bg"))
        m_title = titleBackground->getChildByName("plaza_title");
    if (!m_mainPanel || !m_games || !m_rooms || !m_tables) {
        engine::log::error("CPlazaScene: {} lacks the lobby's panels", kLayout);
        return false;
    }
    m_rooms->setVisible(false);
    m_tables->setVisible(false);

    loadConfig();
    m_main.loadMainLayout(m_mainPanel, m_config);
    m_grid.loadGamesLayout(m_games, m_config);
    // The lists get their panel by this setter, not as an argument, so it precedes the loop that
    // loads them.
    m_roomLists.setPanel(m_rooms);
    for (std::string_view name : plaza::kRoomListNames)
        m_roomLists.loadRoomsLayout(name);
    m_carousel.loadTablesLayout(m_tables);
    m_passwords.load(this);

    m_main.updateOnLine();
    ToolJni::init()->setCallBack(this);
    // leaveForLogon stops this timer by the same name, so the two strings must match.
    schedule("updateOnLine", engine::Timing::every(kOnLineSeconds), [this](float) { m_main.updateOnLine(); });
    return true;
}

// Looks the helpers up without creating them. The receiver is cleared just when it still names
// this lobby, so another lobby that has registered itself stays in place.
CPlazaScene::~CPlazaScene() {
    // However the lobby goes, the room's receiver must not call it afterwards.
    if (CGSceneHelper* navigator = CGSceneHelper::existing())
        if (CMissionServerSink* sink = navigator->serverSink(); sink && sink->plazaSink() == this)
            sink->setPlazaSink(nullptr);
    if (TrumPetHelper* bar = engine::existingSingleton<TrumPetHelper>()) {
        bar->removeTrumpet();
        TrumPetHelper::destroyInstance();
    }
}

// Leaves m_config empty when the file is missing, does not parse or is not a map; init carries on
// and the panels get the empty value.
void CPlazaScene::loadConfig() {
    m_config = engine::Value();
    const auto text = engine::files().read(kConfig);
    if (!text) return;
    if (auto parsed = engine::parsePropertyList(*text); parsed && parsed->isMap()) m_config = std::move(*parsed);
}

// Runs on the first entry and again when a game above the lobby is popped, so its steps have to
// bear repeating.
void CPlazaScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    CGAudioHelper* audio = CGAudioHelper::getInstance();
    audio->stopAll();
    audio->playMusic(kMusic, true);
    showTrumpet(!m_tables->isVisible());

    // onExit drops the listener; this check keeps a second one from being added, which would
    // handle one back key twice.
    if (!m_keys) {
        m_keys = engine::KeyListener::create();
        m_keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
        engine::eventDispatcher().addListener(m_keys, this);
    }
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    navigator->closeGameClient();
    // The closed game's own objects held some of its pictures when its table closed; they go with the game, which
    // lives to the end of this frame: its pictures are dropped after it.
    static const engine::Owner afterGame;
    // The job hangs on a static owner and its lambda captures nothing, so it does not depend on
    // this lobby still being there when it runs.
    engine::scheduler().schedule(afterGame, "drop the closed game's pictures", engine::Timing::once(0),
                                 [](float) { engine::textures().removeUnused(); });
    if (CGlobalUserInfo* user = CGlobalUserInfo::GetInstance(); user && navigator->logonSink())
        navigator->logonSink()->applyQueryBankInfo(user->userId, user->passwordDigest);

    engine::Scene* scene = engine::director().runningScene();
    CMServerCenter* room = roomConnection();
    // The overlay returns only if its node is still on the running scene and the room connection
    // is not down.
    if (scene && scene->getChildByTag(GDistribute::kTag) && room &&
        room->GetServiceStatus() != ServiceStatus_NetworkDown)
        GDistribute::getInstance()->show();
}

// Hides the helpers only where they exist, so leaving does not create one. The key listener
// captures this and is therefore removed here.
void CPlazaScene::onExit() {
    if (GDistribute* grouping = GDistribute::existing()) grouping->hide();
    if (TrumPetHelper* bar = engine::existingSingleton<TrumPetHelper>()) bar->setVisible(false);
    if (m_keys) {
        engine::eventDispatcher().removeListener(m_keys.get());
        m_keys = nullptr;
    }
    engine::Layer::onExit();
}

void CPlazaScene::showTrumpet(bool visible) {
    TrumPetHelper* bar = TrumPetHelper::getInstance();
    if (!visible) {
        bar->setVisible(false);
        return;
    }
    engine::Node* place = m_mainPanel->getChildByName("trumpetPos");
    bar->show(place ? place->getPosition() : engine::Vec2{960, 888}, this);
}

// Replaces the widget's tag with the lobby's own, since touchEvent tells buttons apart by tag
// alone. A null widget is passed over, so callers can hand in a layout lookup unchecked.
void CPlazaScene::wire(engine::ui::Widget* widget, int tag) {
    if (!widget) return;
    widget->setTag(tag);
    widget->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
}

void CPlazaScene::setCurrentGame(int tag, std::string name) {
    m_currentGameTag = tag;
    m_currentGame = std::move(name);
}

// Needs m_currentGame to be set. For a game named abc the folder is abc_res/ under the writable
// path; m_gameSearchPath remembers it so that the next call can take it out again.
void CPlazaScene::moveGameSearchPath() {
    // Games reuse file names, so the entered game's folder alone is searched first.
    if (!m_gameSearchPath.empty()) engine::files().removeSearchPath(m_gameSearchPath);
    m_gameSearchPath = (engine::files().writablePath() / fmt::format("{}_res", m_currentGame)).string() + "/";
    engine::files().addSearchPath(m_gameSearchPath, true);
}

bool CPlazaScene::isGroupingRoom() const {
    return m_currentRoom && (m_currentRoom->m_GameServer.serverRule & tagGameServer::kRuleGrouping) != 0;
}

// Gives null when there is no centre yet or it has no current room, so callers check the result
// each time.
CMServerCenter* CPlazaScene::roomConnection() {
    CGPlazaCenter* center = CGPlazaCenter::existing();
    return center ? center->currentRoom() : nullptr;
}

void CPlazaScene::setTitle(std::string_view picture) {
    if (auto* title = dynamic_cast<engine::Sprite*>(m_title)) title->setTexture(picture);
}

void CPlazaScene::setBackground(std::string_view picture) {
    auto* background = dynamic_cast<engine::Sprite*>(m_background);
    if (!background) return;
    background->setTexture(picture);
    background->setOpacity(0);
    background->runAction(engine::FadeIn::create(kFadeSeconds));
}

// The old connection is broken off before a new one starts, and the search path is moved before
// connecting so that the entered game's folder is in place when the room answers. The answers come
// back to this object, which is passed along.
void CPlazaScene::enterCurrentRoom() {
    if (!m_currentRoom) return;
    if (CMServerCenter* room = roomConnection()) room->IntermitConnect(false);
    if (isGroupingRoom()) GDistribute::getInstance()->show();
    moveGameSearchPath();
    CGSceneHelper::getInstance()->connectServer(m_currentRoom, this);
}

void CPlazaScene::sitDown(std::uint16_t table, std::uint16_t chair, bool wantPassword) {
    if (CMServerCenter* room = roomConnection()) room->PerformSitDownAction(table, chair, wantPassword);
}

// Takes the pages down before closeRoom, since their tables were built from that room's view
// items. The game is closed before the room, as in leaveForLogon.
void CPlazaScene::backToGames() {
    m_main.switchPlazaLeftTopInfo(true);
    m_carousel.removePages();
    m_inRooms = false;
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    navigator->closeGameClient();
    navigator->closeRoom();
    m_games->setVisible(true);
    m_rooms->setVisible(false);
    m_tables->setVisible(false);
    setTitle(kPlazaTitle);
    setBackground(kPlazaBackground);
    showTrumpet(true);
}

void CPlazaScene::leaveForLogon() {
    m_carousel.removePages();
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    navigator->closeGameClient();
    navigator->closeRoom();
    navigator->releaseServerSink();
    RoomListPage::destoryInstance();
    if (GDistribute* grouping = GDistribute::existing()) grouping->closeDistibute();
    GDistribute::destroyInstance();
    unschedule("updateOnLine");
    // Logging out forgets the bank password field, so that the next account's bank button asks afresh.
    if (CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) user->bankPassword.fill(0);
    // Comes last, because the change of scene may end this layer.
    navigator->gotoScene(GScene_Logon, true);
}

// Serves the lobby's buttons, those of its panels and the OK of the back-key question, so a tag
// must be unique across them. An unlisted tag only gives the click.
void CPlazaScene::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (!sender || !ended(type)) return;
    click();
    CMServerCenter* room = roomConnection();
    switch (sender->getTag()) {
    case kHead:
        CGMaskHelper::getInstance()->show(kShortMask);
        plaza::pages::openPersonalPage();
        break;
    case kBack:
        CGMaskHelper::getInstance()->show(kShortMask);
        backToGames();
        break;
    case kQuick:
        if (room) room->PerformTable();
        break;
    case kVip:
        plaza::pages::openShopPage(true);
        CGMaskHelper::getInstance()->show(kShortMask);
        break;
    case kCopy: {
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        if (!user) break;
        ToolJni::init()->sendMessage(fmt::format("我的游戏ID为: {}, 昵称为: {}, 请核对!", user->gameId, user->nickName),
                                     kCopyMessage);
        ShowTextUntil::getInstance()->showText("复制成功!", 35);
        break;
    }
    case kPlayerList: RoomListPage::getInstance()->show(); break;
    case kShop:
        CGMaskHelper::getInstance()->show(kShortMask);
        plaza::pages::openShopPage(false);
        break;
    case kToLeft: m_carousel.scroll(-1); break;
    case kToRight: m_carousel.scroll(1); break;
    case kEnterByIndex: m_carousel.enterByIndex(); break;
    case kLock: m_passwords.showLock(); break;
    case kRoomPasswordOk: m_passwords.roomPassword(); break;
    case kPasswordClose: m_passwords.hidePassword(); break;
    case kTablePasswordOk: m_passwords.tablePassword(); break;
    case kLockSure: m_passwords.setLock(); break;
    case kLockCancel:
    case kLockClose: m_passwords.hideLock(); break;
    case kQuitOk: leaveForLogon(); break;
    default: break;
    }
}

// Tells buttons apart by their layout names, where touchEvent goes by tags; a node renamed in the
// layout stops its button here without an error.
void CPlazaScene::btnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (!sender || !ended(type)) return;
    click();
    const std::string& name = sender->getName();
    if (name == "btnMore" || name == "btnMoreBack") {
        CGMaskHelper::getInstance()->show(kMenuMask);
        m_main.setBottomMenuVisible(name == "btnMoreBack");
        return;
    }
    if (name == "btnPackage") return;
    if (name == plaza::kShopLinkName) {
        plaza::pages::openShopLink();
        return;
    }
    CGMaskHelper::getInstance()->show(kShortMask);
    if (name == "btnShare") {
        plaza::pages::openSharePage();
    } else if (name == "btnSign") {
        plaza::pages::openSignInPage();
    } else if (name == "btnPay") {
        plaza::pages::openRechargeStore();
    } else if (name == "btnStore") {
        plaza::pages::openShopPage(true);
    } else if (name == "btnActivity") {
        plaza::pages::openLotteryPage();
    } else if (name == "btnBank") {
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        // A first byte of zero means that no bank password is held, which is also the state
        // leaveForLogon leaves; the page for creating one opens then.
        if (user && user->bankPassword[0] != 0)
            plaza::pages::openBankLogonPage();
        else
            plaza::pages::openBankPasswordCreation();
    } else if (name == "btnBenefit") {
        plaza::pages::openWelfarePage();
    } else if (name == "btnSet") {
        plaza::pages::openSettingsPage();
    } else if (name == "btnHelp") {
        plaza::pages::openHelpPage();
    } else if (name == "btnTask") {
        plaza::pages::openTaskPage();
    } else if (name == "btnRank") {
        plaza::pages::openRankingPage();
    }
}

// Closes one thing for each press, in this order: a web view, a dialog, a lobby page. The question
// about returning to log-on comes only when none of them is there.
void CPlazaScene::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back) return;
    engine::Scene* scene = engine::director().runningScene();
    if (!scene || plaza::pages::closeWebView()) return;
    if (scene->getChildByTag(services::kDialogTag)) {
        CDialogHelper::getInstance()->hide();
        return;
    }
    for (int tag = kFirstPageTag; tag <= kLastPageTag; ++tag) {
        if (!scene->getChildByTag(tag)) continue;
        // The key is used up even when the page is not closable: with tag 1114 showing, nothing is
        // removed and no question appears.
        if (std::ranges::find(kClosablePages, tag) != kClosablePages.end()) scene->removeChildByTag(tag);
        return;
    }
    CDialogHelper::getInstance()->show("是否返回登录？",
                                       [this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                                           if (button && button->getTag() == CDialogHelper::kOkTag)
                                               touchEvent(button, type);
                                       });
}

// Ends the entry to an ordinary room by swapping the room list for the tables. A grouping room
// returns at once, as gameLogonFinish handles it.
void CPlazaScene::tableConfigFinish() {
    if (isGroupingRoom()) return;
    CWaitingHelper::hide();
    m_inRooms = true;
    CMServerCenter* room = roomConnection();
    if (!room) return;
    const std::uint16_t chairs = room->GetTableViewFrame().GetChairCount();
    // Rooms of 100 chairs or 1 chair skip the table view and go straight to PerformTable.
    if (chairs == 100 || chairs == 1) {
        room->PerformTable();
        return;
    }
    m_games->setVisible(false);
    m_rooms->setVisible(false);
    m_tables->setVisible(true);
    setBackground(kTablesBackground);
    showTrumpet(false);
    if (m_currentRoom)
        if (CParameterServer* parameter = CParameterGlobal::shared()->GetParameterServer(m_currentRoom->m_GameServer))
            parameter->m_szPassword.clear();
    m_carousel.build(*room);
}

// Sits a grouping room's player down as soon as the log-on is done, without a carousel; other
// rooms wait for tableConfigFinish.
void CPlazaScene::gameLogonFinish() {
    if (!isGroupingRoom()) return;
    if (CMServerCenter* room = roomConnection()) room->PerformSitDownAction(0xFFFF, 0xFFFF, false);
    CWaitingHelper::hide();
}

// Returns to the room lists rather than to the game grid. The waiting display is hidden too, as
// the room may go down during an entry.
void CPlazaScene::serverShutdown() {
    if (isGroupingRoom())
        if (GDistribute* grouping = GDistribute::existing()) grouping->closeDistibute();
    m_carousel.removePages();
    m_rooms->setVisible(true);
    m_games->setVisible(false);
    m_tables->setVisible(false);
    setBackground(kPlazaBackground);
    showTrumpet(true);
    CWaitingHelper::hide();
}

int CPlazaScene::getKindIDByName(std::string_view name) {
    return plaza::kindIDByName(name);
}

std::string CPlazaScene::getNameByKindID(int kind) {
    return plaza::nameByKindID(kind);
}

int CPlazaScene::judgePeopleNum(std::string_view name) {
    return plaza::judgePeopleNum(name);
}
