#include "Classes/Services/CGSceneHelper.h"

#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/MissionServerSink.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/ServerListData.h"

namespace {

constexpr float kHeartBeatInterval = 1.0f / 60;
constexpr float kFadeSeconds = 0.35f;

} // namespace

CGSceneHelper* CGSceneHelper::getInstance() {
    if (CGSceneHelper* navigator = engine::existingSingleton<CGSceneHelper>()) return navigator;
    CGSceneHelper& navigator = engine::singleton<CGSceneHelper>();
    // The receiver reads the server's address and the process constants; the facade and its log-on client are made
    // here, since the receiver's floor stands below the facade.
    navigator.m_logonSink->init(CGPlazaCenter::share()->getMissionLogon());
    return &navigator;
}

CGSceneHelper* CGSceneHelper::existing() {
    return engine::existingSingleton<CGSceneHelper>();
}

void CGSceneHelper::destroyInstance() {
    engine::destroySingleton<CGSceneHelper>();
}

CGSceneHelper::CGSceneHelper() : m_logonSink(std::make_unique<CMissionLogonSink>()) {
    engine::scheduler().schedule(*this, "HeartBeat", engine::Timing::every(kHeartBeatInterval),
                                 [this](float dt) { HeartBeat(dt); });
}

// The log-on receiver takes itself off the log-on client as it goes.
CGSceneHelper::~CGSceneHelper() {
    releaseServerSink();
}

void CGSceneHelper::HeartBeat(float dt) {
    CGPlazaCenter::share()->HeartBeat(dt);
}

void CGSceneHelper::gotoScene(int flag, bool replace, engine::Node*) {
    m_curFlag = static_cast<enGSceneFlags>(flag);
    auto scene = GSceneTable::instance().build(flag);
    if (!scene) return;
    if (flag == GScene_Flash) {
        engine::director().runWithScene(scene);
    } else if (replace) {
        engine::director().replaceScene(scene);
    } else {
        engine::director().pushScene(engine::TransitionFade::create(kFadeSeconds, scene));
    }
}

void CGSceneHelper::loginAccount(std::string_view account, std::string_view password) {
    m_logonSink->setMissLogon(MissionSink_AccountLogon);
    CGPlazaCenter::share()->applyMoreGameLoginAccouts(account, password);
}

void CGSceneHelper::loginAccountWeChat(std::string_view openID, std::string_view unionID, std::uint16_t faceID,
                                       std::uint8_t gender, std::string_view nickName) {
    m_logonSink->setMissLogon(MissionSink_WeChatLogon);
    CGPlazaCenter::share()->applyWeChatLoginAccouts(openID, unionID, faceID, gender, nickName);
}

void CGSceneHelper::connectServer(CGameServerItem* item, IPlazaSink* lobby) {
    if (item == nullptr) return;
    const tagGameServer& server = item->m_GameServer;
    // Both scores are 64-bit in the room record, and the games compare the whole amount.
    engine::Settings& settings = engine::settings();
    settings.set("lCellScore", engine::Value(static_cast<std::int64_t>(server.cellScore)));
    settings.set("lEnterScore", engine::Value(static_cast<std::int64_t>(server.enterScore)));
    settings.set("enter_game", engine::Value(static_cast<int>(server.kindId)));
    settings.flush();

    releaseServerSink();
    m_serverSink = engine::make<CMissionServerSink>();
    m_serverSink->setPlazaSink(lobby);
    CGPlazaCenter::share()->applyEnterGameRoom(item, m_serverSink.get(), m_propertySink);
}

void CGSceneHelper::releaseServerSink() {
    if (!m_serverSink) return;
    // A room still open keeps its receiver alive until it is left; from now on that receiver reaches no lobby, which
    // may be gone.
    m_serverSink->setPlazaSink(nullptr);
    m_serverSink = nullptr;
}

void CGSceneHelper::closeRoom() {
    CGPlazaCenter::share()->closeGameRoom();
}

void CGSceneHelper::closeGameClient() {
    CGPlazaCenter::share()->closeGameClient();
    // The closed game's view went with its engine just now: the pictures its nodes still showed when the table
    // dropped its own go too, whatever was on the screen at the moment it closed; and those its objects kept to the
    // end of this frame go once the frame lets them go.
    engine::textures().removeUnused();
    static const engine::Owner afterGame;
    engine::afterFrameObjects(afterGame, [] { engine::textures().removeUnused(); });
}

bool CGSceneHelper::OnStartGame() {
    const int kind = engine::settings().get("enter_game").asInt(-1);
    auto engine = GameCatalogue::instance().createEngine(kind);
    if (!engine) return false;
    return CGPlazaCenter::share()->startGameClient(std::move(engine));
}
