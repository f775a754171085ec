#include "Classes/Kit/TableShell.h"

#include "engine/core/Ref.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Transition.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Room/RoomAttributes.h"

namespace {

constexpr float kNoticeFontSize = 35;

/// Any button of the dialog runs `action`; only the OK button when `okOnly`.
CDialogHelper::Callback onDismissed(std::function<void()> action, bool okOnly) {
    return [action = std::move(action), okOnly](engine::ui::Widget* button, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        if (okOnly && (button == nullptr || button->getTag() != CDialogHelper::kOkTag)) return;
        action();
    };
}

} // namespace

TableShell::TableShell(TableShellOptions options) : m_options(std::move(options)) {}

TableShell::~TableShell() = default;

engine::Ref<engine::Scene> TableShell::enter(engine::Node* view) {
    auto scene = engine::Scene::create();
    if (m_options.designSize) engine::director().setDesignSize(*m_options.designSize, engine::FitPolicy::ExactFit);
    scene->addChild(view);
    engine::Ref<engine::Scene> shown = scene;
    if (m_options.pageTurnSeconds) {
        // The lobby's actions run on under the turning page, so the input mask it showed would expire while the
        // transition is the running scene, and be looked for there: it goes now, as the table comes in.
        if (auto* mask = engine::existingSingleton<CGMaskHelper>()) mask->hide();
        shown = engine::TransitionPageTurn::create(*m_options.pageTurnSeconds, scene);
    }
    if (m_options.replaceScene)
        engine::director().replaceScene(shown);
    else
        engine::director().pushScene(shown);
    if (m_options.messageBarDelay) {
        // The bar belongs on the table's scene, which is running only from the next frame on.
        const engine::Vec2 position = m_options.messageBarPosition;
        scene->scheduleOnce("table.messageBar", *m_options.messageBarDelay, guard([this, position] {
                                if (!m_closing) SystemMessageroll::getInstance()->show(position);
                            }));
    }
    return scene;
}

void TableShell::askToLeave() {
    askToLeave(m_options.exitQuestion);
}

void TableShell::askToLeave(std::string_view question) {
    if (m_closing) return;
    if (question.empty()) return leave();
    CDialogHelper::getInstance()->show(question, onDismissed(guard([this] { leave(); }), true));
}

void TableShell::listenForBack(engine::Node* view) {
    if (!view) return;
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = guard([this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) askToLeave();
    });
    engine::eventDispatcher().addListener(keys, view);
}

bool TableShell::groupingRoom() {
    CGameFrameEngine* engine = CGameFrameEngine::m_pGameFrameEngine;
    IClientKernel* kernel = engine ? engine->GetClientKernel() : nullptr;
    return kernel && (kernel->GetServerAttribute().dwServerRule & SR_ANONYMOUS);
}

void TableShell::leave() {
    if (m_leaving) return;
    m_leaving = true;
    // The engine closes the view, and the view this shell: nothing of `this` is touched after it.
    const bool leaveRoom = m_options.leaveRoom && (!m_options.leaveOnlyGroupingRoom || groupingRoom());
    if (CGameFrameEngine* engine = CGameFrameEngine::m_pGameFrameEngine) engine->CloseGame();
    if (!leaveRoom) return;
    if (CGPlazaCenter* center = CGPlazaCenter::existing())
        if (CMServerCenter* room = center->currentRoom()) room->IntermitConnect(false);
}

void TableShell::showNotice(std::uint16_t type, std::string_view text) {
    if (m_closing) return;
    if ((type & m_options.closingNoticeBit) == 0) {
        if (m_options.notices == TableShellOptions::Notices::Toast) {
            ShowTextUntil::getInstance()->showText(text, kNoticeFontSize);
            return;
        }
        if (type & 1) SystemMessageroll::getInstance()->requestNetWorld(text);
        if (type & 2) CDialogHelper::getInstance()->show(text, {});
        return;
    }
    CDialogHelper::getInstance()->show(text, onDismissed(guard([this] { leave(); }), m_options.closingNoticeOkOnly));
}

bool TableShell::checkEntryScore(Score score) {
    if (m_options.entryScore <= 0 || score >= m_options.entryScore) return true;
    CDialogHelper::getInstance()->show(m_options.entryScoreText, onDismissed(guard([this] { leave(); }), false));
    return false;
}

void TableShell::close(engine::Node* view) {
    if (m_closing) return;
    m_closing = true;
    if (view) {
        view->stopAllActions();
        view->unscheduleAllCallbacks();
        view->removeAllChildren(true);
        view->removeFromParent(true);
    }
    CGAudioHelper::getInstance()->stopAll();
    if (m_options.designSize) engine::director().setDesignSize(kLobbyDesign, engine::FitPolicy::ExactFit);
    for (const std::string& atlas : m_options.atlases)
        engine::spriteFrameCache().removeSpriteFramesFromFile(atlas);
    engine::textures().removeUnused();
    // The view's nodes live on to the end of the frame, and with them the pictures the table loaded one by one:
    // drop those once they are gone.
    static const engine::Owner afterClose;
    engine::afterFrameObjects(afterClose, [] { engine::textures().removeUnused(); });
    SystemMessageroll::getInstance()->ClearPointer();
    engine::director().popToRootScene();
}
