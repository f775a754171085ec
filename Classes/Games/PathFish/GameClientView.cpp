#include "Classes/Games/PathFish/GameClientView.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/EffectRender.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

#include <fmt/format.h>
#include <utility>

namespace pathfish {

namespace {

constexpr const char* kEffectsAtlas = "fishframework_effects.plist";
/// How long a touch on a lock button keeps further touches off.
constexpr float kLockMaskSeconds = 0.2f;
/// The sea is drawn for 60 frames a second: the movement rate scales every per-frame speed to it.
constexpr float kMovementRate = 60;
constexpr double kFrameInterval = 1.0 / 60;
constexpr int kZBackground = 0, kZSea = 1, kZBatteries = 2, kZWater = 3, kZTools = 4;

TableShellOptions shellOptions() {
    // The message bar is laid out for the lobby's design: the view shows it itself, scaled to the table's.
    return {.designSize = CGameClientView::kDesign,
            .messageBarDelay = std::nullopt,
            .exitQuestion = "确定要离开游戏吗？",
            // Bit 1 scrolls on the message bar, bit 2 opens a dialog.
            .notices = TableShellOptions::Notices::ByBits,
            // The fish games leave the room too only where its rule has the grouping bit (0x40).
            .leaveRoom = true,
            .leaveOnlyGroupingRoom = true,
            .atlases = {kEffectsAtlas}};
}

/// Drops the sprite frames of the fish and effect atlases that the loading scene brought in for the game, so that
/// the close's purge takes their textures with them instead of leaving them to the next game that purges.
void dropPreloadedFrames(std::int32_t kind) {
    const GameKindEntry* entry = GameCatalogue::instance().find(kind);
    if (!entry) return;
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (const PreloadAtlas& atlas : entry->atlases) {
        if (atlas.frames == "*") continue;
        frames.removeSpriteFramesFromFile(atlas.root == PreloadAtlas::Root::Writable
                                              ? (engine::files().writablePath() / atlas.frames).string()
                                              : atlas.frames);
    }
}

/// The engine's screen, forwarded to the counted view.
class ViewHandle final : public IGameClientView {
public:
    explicit ViewHandle(engine::Ref<CGameClientView> view) : m_view(std::move(view)) {}

    void attach(const GameTable& table, ITableEvents& events) override { m_view->attach(table, events); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    bool isClosing() const override { return m_view->isClosing(); }
    void setBulletScore(std::uint16_t seat, std::int64_t m) override { m_view->batteries().setBulletScore(seat, m); }
    void setExchangeScore(std::uint16_t seat, std::int64_t s) override {
        m_view->batteries().setExchangeScore(seat, s);
    }
    void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keep) override {
        m_view->batteries().setCannonBulletKind(seat, kind, keep);
    }
    std::int32_t cannonBulletKind(std::uint16_t seat) const override {
        return m_view->batteries().shownBulletKind(seat);
    }
    void excuteBatteryEvent(std::uint16_t seat, fish::enBatteryEvent event, bool show) override {
        m_view->batteries().excuteBatteryEvent(seat, event, show);
    }
    void setBatterysVisible(bool show, std::uint16_t seat) override {
        m_view->batteries().setBatterysVisible(show, seat);
    }
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) override {
        m_view->batteries().setCannonGunRotation(seat, target);
    }
    void setCannonGunNodeRotation(std::uint16_t seat, float angle) override {
        m_view->batteries().setCannonGunNodeRotation(seat, angle);
    }
    float getCannonGunWorldRotation(std::uint16_t seat) const override {
        return m_view->batteries().getCannonGunWorldRotation(seat);
    }
    engine::Vec2 getCannonFirePosition(std::uint16_t seat) const override {
        return m_view->batteries().getCannonFirePosition(seat);
    }
    void playCannonGunAnimation(std::uint16_t seat) override { m_view->batteries().playCannonGunAnimation(seat); }
    void followLock(std::uint16_t seat, const fish::C3DFish& fish) override {
        m_view->batteries().setLockFishAttribute(seat, fish.m_attribute);
        m_view->batteries().setLockFishQuanPosition(seat, fish.getPosition());
    }
    void SetBingoInfo(std::uint16_t seat, std::int64_t score) override {
        m_view->batteries().SetBingoInfo(seat, score);
    }
    void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind) override {
        m_view->batteries().addGolds(seat, score, from, gameKind);
    }
    void addBar(std::uint16_t seat, std::int64_t score) override { m_view->batteries().addBar(seat, score); }
    void setCoinAndScore(std::int64_t coins, std::int64_t score) override {
        m_view->tools().setCoinAndScore(coins, score);
    }
    void stopAutoFire() override { m_view->tools().stopAutoFire(); }
    void exchangeFromPanel(bool increase, bool all) override { m_view->tools().exchangeFishScore(increase, all); }
    void setBackground(std::int32_t scene) override { m_view->background().setBackground(scene); }
    void BackGroundShake(float amplitude) override { m_view->background().BackGroundShake(amplitude); }
    std::optional<float> waveX() const override { return m_view->background().waveX(); }
    void refreshAllGold(float dt) override { fish::C3DGoldRender::getInstance()->refreshAllGold(dt); }
    void restartIdleCountdown() override { m_view->background().restartIdleCountdown(); }
    void showNet(engine::Vec2 at, std::int32_t kind) override { fish::C3DNetRender::getInstance()->showNet(at, kind); }
    void showLabel(engine::Vec2 at, const std::string& text) override {
        fish::C3DScoreLabelRender::getInstance()->showLabel(at, text);
    }
    void showEffect(std::int32_t kind, engine::Vec2 at) override {
        fish::C3DEffectRender::getInstance()->showEffect(kind, at);
    }
    void showMessage(int banner) override { fish::C3DMessageRender::getInstance()->showMessage(banner); }
    void showSystemMessage(const std::string& text) override {
        if (!m_view->isClosing()) fish::C3DMessageRender::getInstance()->showSystemMessage(text);
    }
    void playSound(std::string_view name) override {
        CGAudioHelper::getInstance()->playVoice(fmt::format("{}.ogg", name));
    }

private:
    engine::Ref<CGameClientView> m_view;
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return std::make_unique<ViewHandle>(engine::make<CGameClientView>());
}

CGameClientView::CGameClientView() : m_shell(shellOptions()) {}

CGameClientView::~CGameClientView() = default;

void CGameClientView::attach(const GameTable& table, ITableEvents& events) {
    m_table = &table;
    m_events = &events;
    engine::director().setDesignSize(kDesign, engine::FitPolicy::ExactFit);
    setContentSize(kDesign);
    fish::C3DGameDataHelper& data = fish::gameData();
    data.m_screen.visible = kDesign;
    data.m_szResourceRoot = std::string(table.folder);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kEffectsAtlas);
    const std::string root(table.folder);
    m_background = fish::C3DBackgroundLayout::create(root);
    m_background->setSink(&events.backgroundSink());
    addChild(m_background, kZBackground);
    m_sea = fish::FishSeaView::create(root);
    addChild(m_sea, kZSea);
    fish::C3DFishRender& store = *fish::C3DFishRender::getInstance();
    store.setObserver(m_sea);
    store.setKindSize([sea = m_sea.get()](std::int32_t kind) { return sea->kindSize(kind); });
    fish::C3DBulletRender& bullets = *fish::C3DBulletRender::getInstance();
    bullets.setLaserSize({60, 256});
    m_batteries = fish::C3DBatteryLayout::create(root);
    if (m_batteries) {
        m_batteries->setSink(&events.batterySink());
        addChild(m_batteries, kZBatteries);
    } else {
        engine::log::error("{}BatteryLayout.csb cannot be loaded", root);
        m_batteries = engine::make<fish::C3DBatteryLayout>(root);
    }
    fish::C3DEffectRender::destroyInstance();
    addChild(fish::C3DEffectRender::getInstance()->layer(), kZWater);
    fish::C3DMessageRender::destroyInstance();
    fish::C3DMessageRender::getInstance()->initMessage();
    addChild(fish::C3DMessageRender::getInstance()->layer(), kZWater);
    // The bomb game's water shows when its panel asks for it; the other two show theirs from the start.
    m_water = fish::C3DWaterLayout::create(root);
    m_water->setVisible(table.kind != fish::kGameDuzoredi);
    addChild(m_water, kZWater);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    m_tools = fish::C3DToolsLayout::create(user ? user->nickName : std::string());
    if (!m_tools) {
        engine::log::error("FishLayout.csb cannot be loaded");
        m_tools = engine::make<fish::C3DToolsLayout>();
    } else {
        addChild(m_tools, kZTools);
    }
    m_tools->setSink(&events.toolsSink());
    m_tools->setHelpType(table.helpType);
    m_tools->setLeave([this] { m_shell.leave(); });
    if (table.kind == fish::kGameDuzoredi)
        m_tools->SetWaterLayoutVisible([this](bool show) { m_water->setVisible(show); });
    if (auto warning = m_background->createOutTimerLayer([this] {
            CDialogHelper::getInstance()->show(
                "由于您两分钟未发射子弹退出游戏!",
                [this](engine::ui::Widget*, engine::ui::TouchEventType) { m_shell.leave(); });
        }))
        addChild(warning, kZWater);
    for (std::uint16_t seat = 0; seat < fish::kSeatCount; ++seat) {
        bullets.cancelLaser(seat);
        m_batteries->setBatterysVisible(false, seat);
    }
}

bool CGameClientView::CreateGameViewWnd() {
    CreateGameScene(0);
    return CGameFrameView::CreateGameViewWnd();
}

void CGameClientView::CreateGameScene(int flag) {
    if (flag != 0 || getParent()) return;
    m_shell.enter(this);
    addTouches();
    scheduleUpdate();
    scheduleOnce("messageBar", 0.4f, [this] {
        if (m_closing) return;
        SystemMessageroll::getInstance()->show({kDesign.width * 0.25f, kDesign.height * 0.85f});
        if (engine::Node* bar = SystemMessageroll::getInstance()->root())
            bar->setScale(kDesign.width / TableShell::kLobbyDesign.width);
    });
}

void CGameClientView::addTouches() {
    fish::C3DBulletRender::getInstance()->setSink(&m_events->bulletSink());
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        m_lockTouch.reset();
        // A lock button takes the touch before the sea does; the fish is picked when the finger lifts on it.
        if (fish::gameData().m_bLockMode) {
            if (const auto fishID = m_sea->lockButtonAt(touch.location)) {
                m_lockTouch = *fishID;
                CGMaskHelper::getInstance()->show(kLockMaskSeconds);
                return true;
            }
        }
        return fish::C3DBulletRender::getInstance()->onTouchBegan(touch.location);
    };
    touches->onTouchMoved = [this](const engine::Touch& touch) {
        if (m_lockTouch) return;
        fish::C3DBulletRender::getInstance()->onTouchMoved(touch.location);
    };
    touches->onTouchEnded = [this](const engine::Touch& touch) {
        if (const auto fishID = std::exchange(m_lockTouch, std::nullopt)) {
            // Lifted away from the button (or after its fish has gone), the touch picks nothing.
            if (m_sea->lockButtonAt(touch.location) == fishID)
                fish::C3DFishRender::getInstance()->lockFishTouchEvent(*fishID);
            return;
        }
        fish::C3DBulletRender::getInstance()->onTouchEnded(touch.location);
    };
    touches->onTouchCancelled = [this](const engine::Touch& touch) {
        if (std::exchange(m_lockTouch, std::nullopt)) return;
        fish::C3DBulletRender::getInstance()->onTouchCancelled(touch.location);
    };
    engine::eventDispatcher().addListener(touches, m_sea.get());
}

void CGameClientView::onEnter() {
    engine::Layer::onEnter();
    fish::gameData().m_fMovementRate = kMovementRate;
    engine::director().setFrameInterval(kFrameInterval);
}

void CGameClientView::onExit() {
    engine::director().setFrameInterval(kFrameInterval);
    engine::Layer::onExit();
}

void CGameClientView::update(float dt) {
    if (m_closing || !m_events) return;
    m_events->runGameRender(dt);
    m_events->runContactTimer(dt);
    fish::C3DNetRender::getInstance()->step(dt);
    fish::C3DScoreLabelRender::getInstance()->step(dt);
    m_batteries->step(dt);
    m_sea->draw(dt);
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    // The frame delivers its texts as UTF-8 already: they are shown as they came.
    m_shell.showNotice(type, text);
}

void CGameClientView::CloseGameViewWnd() {
    if (m_closing) return;
    engine::Ref<CGameClientView> keep(this);
    m_closing = true;
    fish::C3DFishRender::getInstance()->setObserver(nullptr);
    fish::C3DFishRender::getInstance()->setKindSize({});
    if (m_sea) m_sea->clear();
    fish::C3DGoldRender::getInstance()->recoveryAllBusyGold();
    fish::C3DNetRender::getInstance()->recoveryAllBusyNet();
    fish::C3DScoreLabelRender::getInstance()->recoveryAllBusyLabel();
    fish::C3DMessageRender::getInstance()->hideAllMessage();
    if (m_table) dropPreloadedFrames(m_table->kind);
    m_shell.close(this);
    fish::C3DGoldRender::destroyInstance();
    fish::C3DNetRender::destroyInstance();
    fish::C3DScoreLabelRender::destroyInstance();
    fish::C3DEffectRender::destroyInstance();
    fish::C3DMessageRender::destroyInstance();
}

} // namespace pathfish
