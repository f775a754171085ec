/*
 * Puts a fish table on the screen, feeds it frames and touches, and takes it down again. attach
 * builds the layers and connects them to the ITableEvents receiver; CreateGameScene then enters
 * the shell and starts touches and frame updates, so attach has to come first. On each frame,
 * update runs the receiver's steps before it draws. Fish, bullets, coins, nets and labels live in
 * shared instances outside the view, so CloseGameViewWnd has to detach from, empty or destroy the
 * ones it used. The viewcalls functions pass a game's requests on to such instances.
 */
#include "Classes/Games/FishFramework/FishTableView.h"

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

namespace fish {

namespace {

constexpr const char* kEffectsAtlas = "fishframework_effects.plist";
/// How long a touch on a lock button keeps further touches off.
constexpr float kLockMaskSeconds = 0.2f;
/// Away from the table the frames come 60 a second.
constexpr double kFrameInterval = 1.0 / 60;
// Higher values lie in front. The effect layer, the message layer and the idle warning are added
// at kZWater too, so they cover the batteries but stay behind the tool panel.
constexpr int kZBackground = 0, kZSea = 1, kZBatteries = 2, kZWater = 3, kZTools = 4;

TableShellOptions shellOptions() {
    // The message bar is laid out for the lobby's design: the view shows it itself, scaled to the table's.
    return {.designSize = FishTableView::kDesign,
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
    // A kind missing from the catalogue has no atlas list, so nothing is dropped for it.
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

} // namespace

namespace viewcalls {

// Hands over the fish's attribute and its position at the time of the call, not the fish itself,
// so following a moving fish takes further calls.
void followLock(FishTableView& view, std::uint16_t seat, const C3DFish& fish) {
    view.batteries().setLockFishAttribute(seat, fish.m_attribute);
    view.batteries().setLockFishQuanPosition(seat, fish.getPosition());
}
void refreshAllGold(float dt) {
    C3DGoldRender::getInstance()->refreshAllGold(dt);
}
void showNet(engine::Vec2 at, std::int32_t kind) {
    C3DNetRender::getInstance()->showNet(at, kind);
}
void showLabel(engine::Vec2 at, const std::string& text) {
    C3DScoreLabelRender::getInstance()->showLabel(at, text);
}
void showEffect(std::int32_t kind, engine::Vec2 at) {
    C3DEffectRender::getInstance()->showEffect(kind, at);
}
void showMessage(int banner) {
    C3DMessageRender::getInstance()->showMessage(banner);
}
// A text that comes during or after the close is dropped; otherwise getInstance would bring back
// the instance that CloseGameViewWnd destroys.
void showSystemMessage(FishTableView& view, const std::string& text) {
    if (!view.isClosing()) C3DMessageRender::getInstance()->showSystemMessage(text);
}
void playSound(std::string_view name) {
    CGAudioHelper::getInstance()->playVoice(fmt::format("{}.ogg", name));
}

} // namespace viewcalls

FishTableView::FishTableView() : m_shell(shellOptions()) {}

FishTableView::~FishTableView() = default;

// Must run before CreateGameScene. Only a pointer to events is kept, so the receiver has to
// outlive its use here. The look is copied, but its folder is a string_view whose characters must
// stay valid until the close, which reads them again.
void FishTableView::attach(const TableLook& look, ITableEvents& events) {
    m_look = look;
    m_events = &events;
    engine::director().setDesignSize(kDesign, engine::FitPolicy::ExactFit);
    setContentSize(kDesign);
    C3DGameDataHelper& data = gameData();
    data.m_screen.visible = kDesign;
    data.m_szResourceRoot = std::string(look.folder);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kEffectsAtlas);
    const std::string root(look.folder);
    m_background = C3DBackgroundLayout::create(root);
    m_background->setSink(&events.backgroundSink());
    addChild(m_background, kZBackground);
    m_sea = FishSeaView::create(root);
    addChild(m_sea, kZSea);
    C3DFishRender& store = *C3DFishRender::getInstance();
    store.setObserver(m_sea);
    // The callback holds a bare pointer and does not keep the sea alive, so CloseGameViewWnd has
    // to replace it before the view lets the sea go.
    store.setKindSize([sea = m_sea.get()](std::int32_t kind) { return sea->kindSize(kind); });
    C3DBulletRender& bullets = *C3DBulletRender::getInstance();
    bullets.setLaserSize({60, 256});
    m_batteries = C3DBatteryLayout::create(root);
    if (m_batteries) {
        m_batteries->setSink(&events.batterySink());
        addChild(m_batteries, kZBatteries);
    } else {
        engine::log::error("{}BatteryLayout.csb cannot be loaded", root);
        // batteries() and update dereference m_batteries without a check, so a failed load still
        // needs an object. This one is neither added to the scene nor given a sink.
        m_batteries = engine::make<C3DBatteryLayout>(root);
    }
    // Destroying first makes getInstance build a new instance, so the layer added here carries
    // nothing over from an earlier table. The message instance below is renewed in the same way.
    C3DEffectRender::destroyInstance();
    addChild(C3DEffectRender::getInstance()->layer(), kZWater);
    C3DMessageRender::destroyInstance();
    C3DMessageRender::getInstance()->initMessage();
    addChild(C3DMessageRender::getInstance()->layer(), kZWater);
    m_water = C3DWaterLayout::create(root);
    m_water->setVisible(look.waterShown);
    addChild(m_water, kZWater);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    m_tools = C3DToolsLayout::create(user ? user->nickName : std::string());
    if (!m_tools) {
        engine::log::error("FishLayout.csb cannot be loaded");
        // As with the batteries, an object must exist: the setters below run on it even though it
        // is never added to the scene.
        m_tools = engine::make<C3DToolsLayout>();
    } else {
        addChild(m_tools, kZTools);
    }
    m_tools->setSink(&events.toolsSink());
    m_tools->setHelpType(look.helpType);
    m_tools->setLeave([this] { m_shell.leave(); });
    if (look.waterSwitch) m_tools->SetWaterLayoutVisible([this](bool show) { m_water->setVisible(show); });
    // The time-out only opens the dialog; leaving happens in the dialog's own callback. If no
    // warning layer is returned, nothing is added.
    if (auto warning = m_background->createOutTimerLayer([this] {
            CDialogHelper::getInstance()->show(
                "由于您两分钟未发射子弹退出游戏!",
                [this](engine::ui::Widget*, engine::ui::TouchEventType) { m_shell.leave(); });
        }))
        addChild(warning, kZWater);
    // The bullet store is shared and is not destroyed by the close, so a laser from an earlier
    // table is cancelled here. Seats start hidden until something shows them.
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        bullets.cancelLaser(seat);
        m_batteries->setBatterysVisible(false, seat);
    }
}

bool FishTableView::CreateGameViewWnd() {
    CreateGameScene(0);
    return CGameFrameView::CreateGameViewWnd();
}

// A non-zero flag does nothing, and neither does a call while the view already has a parent, so
// the touch listener and the update are not set up twice.
void FishTableView::CreateGameScene(int flag) {
    if (flag != 0 || getParent()) return;
    m_shell.enter(this);
    addTouches();
    scheduleUpdate();
    // On this design the bar goes to (341.5, 652.8). The close may come within the 0.4 seconds,
    // hence the check before showing it.
    scheduleOnce("messageBar", 0.4f, [this] {
        if (m_closing) return;
        SystemMessageroll::getInstance()->show({kDesign.width * 0.25f, kDesign.height * 0.85f});
        if (engine::Node* bar = SystemMessageroll::getInstance()->root())
            bar->setScale(kDesign.width / TableShell::kLobbyDesign.width);
    });
}

// Needs attach to have run, as both m_events and m_sea are dereferenced. A touch belongs either to
// a lock button or to the bullet store, and m_lockTouch remembers which until it ends.
void FishTableView::addTouches() {
    C3DBulletRender::getInstance()->setSink(&m_events->bulletSink());
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        m_lockTouch.reset();
        // A lock button takes the touch before the sea does; the fish is picked when the finger lifts on it.
        if (gameData().m_bLockMode) {
            if (const auto fishID = m_sea->lockButtonAt(touch.location)) {
                m_lockTouch = *fishID;
                CGMaskHelper::getInstance()->show(kLockMaskSeconds);
                return true;
            }
        }
        return C3DBulletRender::getInstance()->onTouchBegan(touch.location);
    };
    touches->onTouchMoved = [this](const engine::Touch& touch) {
        // A touch that began on a lock button is kept from the bullet store for its whole life, so
        // the store never sees a move or an end without its beginning.
        if (m_lockTouch) return;
        C3DBulletRender::getInstance()->onTouchMoved(touch.location);
    };
    touches->onTouchEnded = [this](const engine::Touch& touch) {
        // The exchange clears the pending lock before anything else runs. If the touch began on
        // fish 7, only a lift where lockButtonAt again gives 7 locks it; another fish's button
        // does not count.
        if (const auto fishID = std::exchange(m_lockTouch, std::nullopt)) {
            // Lifted away from the button (or after its fish has gone), the touch picks nothing.
            if (m_sea->lockButtonAt(touch.location) == fishID)
                C3DFishRender::getInstance()->lockFishTouchEvent(*fishID);
            return;
        }
        C3DBulletRender::getInstance()->onTouchEnded(touch.location);
    };
    touches->onTouchCancelled = [this](const engine::Touch& touch) {
        if (std::exchange(m_lockTouch, std::nullopt)) return;
        C3DBulletRender::getInstance()->onTouchCancelled(touch.location);
    };
    engine::eventDispatcher().addListener(touches, m_sea.get());
}

void FishTableView::onEnter() {
    engine::Layer::onEnter();
    // One rate sets both movement and frames: 30 would give 30 steps and a frame interval of 1/30
    // second. It is a divisor, so it must not be zero.
    gameData().m_fMovementRate = m_look.movementRate;
    engine::director().setFrameInterval(1.0 / m_look.movementRate);
}

void FishTableView::onExit() {
    engine::director().setFrameInterval(kFrameInterval);
    engine::Layer::onExit();
}

// Idle before attach and once closing. The receiver runs first and the sea is drawn last, so the
// picture shows the state this frame has just reached.
void FishTableView::update(float dt) {
    if (m_closing || !m_events) return;
    m_events->runGameRender(dt);
    m_events->runContactTimer(dt);
    C3DNetRender::getInstance()->step(dt);
    C3DScoreLabelRender::getInstance()->step(dt);
    m_batteries->step(dt);
    m_sea->draw(dt);
}

void FishTableView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    // The frame delivers its texts as UTF-8 already: they are shown as they came.
    m_shell.showNotice(type, text);
}

// Runs once: the flag is set before any teardown, so a nested or repeated call returns at once and
// update stops touching the shared instances.
void FishTableView::CloseGameViewWnd() {
    if (m_closing) return;
    // Closing the shell may release the last other reference to the view; this one keeps the
    // members valid until the method returns.
    engine::Ref<FishTableView> keep(this);
    m_closing = true;
    // The fish store outlives the view, so its links to the sea are cut before the sea is cleared.
    C3DFishRender::getInstance()->setObserver(nullptr);
    C3DFishRender::getInstance()->setKindSize({});
    if (m_sea) m_sea->clear();
    C3DGoldRender::getInstance()->recoveryAllBusyGold();
    C3DNetRender::getInstance()->recoveryAllBusyNet();
    C3DScoreLabelRender::getInstance()->recoveryAllBusyLabel();
    C3DMessageRender::getInstance()->hideAllMessage();
    // Without attach, m_look.kind is just its default and says nothing about loaded atlases. The
    // frames must go before m_shell.close, whose purge can then free their textures.
    if (m_events) dropPreloadedFrames(m_look.kind);
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(batteriesAtlas(m_look.folder));
    m_shell.close(this);
    C3DGoldRender::destroyInstance();
    C3DNetRender::destroyInstance();
    C3DScoreLabelRender::destroyInstance();
    C3DEffectRender::destroyInstance();
    C3DMessageRender::destroyInstance();
}

} // namespace fish
