/*
 * Puts the screen between the engine and the two halves of the table, the 3D board and the
 * interface. The engine calls a handle, the handle passes the call to the screen, and the screen
 * passes it on to the halves. The halves exist once bind has run; until then messages find null
 * pointers and do nothing. After binding, a per-frame callback turns the engine's clock into whole
 * milliseconds and ticks both halves with it.
 */
#include "Classes/Games/ForestKingdom/GameClientView.h"

#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "Classes/Kit/ScreenHandle.h"
#include "engine/core/Clock.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>

namespace FORESETKINGDOM {
namespace {

const char* const kEffects = "forest_fx.plist";

// The handle adds nothing of its own, so a new call in the interface needs a forwarding line here
// as well as its handler in the screen.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;
    void bind(CGameClientEngine& engine) override { m_view->bind(engine); }
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void onGameFree(bool afterResult) override { m_view->onGameFree(afterResult); }
    void onGameStart(const CMD_S_GameStart& start) override { m_view->onGameStart(start); }
    void onStakes() override { m_view->onStakes(); }
    void onGameEnd(const CMD_S_GameEnd& end) override { m_view->onGameEnd(end); }
    void onHistory() override { m_view->onHistory(); }
    void onSceneFree(const CMD_S_StatusFree& scene) override { m_view->onSceneFree(scene); }
    void onScenePlay(const CMD_S_StatusPlay& scene) override { m_view->onScenePlay(scene); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

CGameClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

engine::Ref<CGameClientView> CGameClientView::create() {
    return engine::make<CGameClientView>();
}

CGameClientView::CGameClientView()
    : m_shell({.designSize = kDesign,
               .messageBarPosition = {kDesign.width * 0.25f, kDesign.height * 0.85f},
               // The table asks its own exit question; its notices of bit 0x200 are ignored.
               .closingNoticeBit = 0,
               .notices = TableShellOptions::Notices::ByBits,
               .atlases = {kEffects}}) {
    setContentSize(kDesign);
    m_created = engine::clock().seconds();
}

CGameClientView::~CGameClientView() = default;

// The order matters. The sprite frames go into the cache first, because the board looks frames up
// by name while it is built, and the animal table has to be loaded before the board reads it. The
// raw pointers stay usable because addChild keeps both halves alive as children. The interface is
// added second, so it lies over the board.
void CGameClientView::bind(CGameClientEngine& engine) {
    m_engine = &engine;
    engine::spriteFrameCache().addSpriteFramesWithFile(kEffects);
    m_animals = loadAnimalData("AnimalData.lua");
    auto board = CGameManager::create(m_animals, m_sound, engine.clock());
    auto ui = CUIManager::create(engine, m_sound);
    m_board = board.get();
    m_ui = ui.get();
    ui->onLeave = [this] { m_shell.leave(); };
    addChild(board);
    addChild(ui);
    schedule("forest.idle", engine::Timing::everyFrame(), [this](float) { OnIdle(); });
}

bool CGameClientView::CreateGameViewWnd() {
    m_shell.enter(this);
    return CGameFrameView::CreateGameViewWnd();
}

void CGameClientView::onEnter() {
    Layer::onEnter();
    // While the table is up it takes every touch that no button above took, and does nothing with it.
    m_touches = engine::TouchListener::create();
    m_touches->setSwallowTouches(true);
    m_touches->onTouchBegan = [](const engine::Touch&) { return true; };
    engine::eventDispatcher().addListener(m_touches, this);
}

void CGameClientView::onExit() {
    if (m_touches) engine::eventDispatcher().removeListener(m_touches.get());
    m_touches = nullptr;
    Layer::onExit();
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    // Notices arrive as UTF-8 and show as received.
    if ((type & 0x200) == 0) m_shell.showNotice(type, text);
}

void CGameClientView::CloseGameViewWnd() {
    unscheduleAllCallbacks();
    m_sound.SetEnable(false);
    m_shell.close(this);
}

// Times are rounded from the moment of creation, not from the last frame, so rounding errors do
// not add up: frames at 16.67, 33.33 and 50 ms become 17, 33 and 50, with deltas of 17, 16 and 17.
// The board goes first because its Tick advances the round clock that both halves share.
void CGameClientView::OnIdle() {
    const auto now = static_cast<std::int64_t>(std::llround((engine::clock().seconds() - m_created) * 1000));
    const std::int64_t delta = now - m_previous;
    if (m_board) m_board->Tick(now, delta);
    if (m_ui) m_ui->Tick(now, delta);
    m_previous = now;
}

void CGameClientView::onGameFree(bool afterResult) {
    if (!m_board || !m_ui) return;
    m_board->OnSubGameFree(afterResult);
    m_ui->OnSubGameFree();
}

void CGameClientView::onGameStart(const CMD_S_GameStart& start) {
    if (!m_board || !m_ui) return;
    m_board->OnSubGameStart(start);
    m_ui->OnSubGameStart();
}

void CGameClientView::onStakes() {
    if (m_ui) m_ui->OnSubStakes();
}

void CGameClientView::onGameEnd(const CMD_S_GameEnd& end) {
    if (!m_board || !m_ui) return;
    m_board->OnSubGameEnd(end);
    m_ui->OnSubGameEnd();
}

void CGameClientView::onHistory() {
    if (m_ui) m_ui->OnHistory();
}

void CGameClientView::onSceneFree(const CMD_S_StatusFree&) {
    if (!m_board || !m_ui) return;
    m_board->OnGSFree();
    m_ui->OnGSFree();
}

// A player who joins during betting gets both steps, the round's state first and the betting state
// on top of it; any other status stops after the first step.
void CGameClientView::onScenePlay(const CMD_S_StatusPlay& scene) {
    if (!m_board || !m_ui) return;
    m_board->OnGSEnd(scene);
    if (scene.cbGameStatus == GS_PLACE_JETTON) m_board->OnGSPlaying();
    m_ui->OnGSEnd(scene.cbGameStatus);
    if (scene.cbGameStatus == GS_PLACE_JETTON) m_ui->OnGSPlaying();
}

} // namespace FORESETKINGDOM
