/*
 * Runs the frame loop, maps design units to window pixels and owns the stack of scenes. Input from
 * the host is converted to design units and handed to the event dispatcher, while frame advances
 * jobs, schedules and actions before it draws the running scene. Calls that change scenes only
 * append to m_pending; applySceneChanges replays that list once a frame on a copy of the stack,
 * then exits, cleans up and enters scenes to match. After it, m_running is the top of m_stack, or
 * null when the stack is empty.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Events.h"
#include "engine/scene/Transition.h"

#include <algorithm>

namespace engine {
namespace {

/// Glyphs queued ahead of their text that one frame rasterises: under two tenths of a millisecond.
constexpr std::size_t kPreparedGlyphsPerFrame = 2;

} // namespace

Director::Director() = default;
Director::~Director() = default;

// --- design size and window ---

void Director::setDesignSize(Size size, FitPolicy policy) {
    if (size.width <= 0 || size.height <= 0) {
        log::error("design size {} x {} ignored", size.width, size.height);
        return;
    }
    m_designSize = size;
    m_policy = policy;
    // The viewport is derived from the design size, so it is worked out again whenever either the
    // design or the window changes.
    updateViewport();
    resizeScenes();
}

Size Director::designSize() const {
    return m_designSize;
}

Size Director::visibleSize() const {
    return m_visibleSize;
}

Vec2 Director::visibleOrigin() const {
    return m_visibleOrigin;
}

void Director::setWindowSize(int pixelWidth, int pixelHeight) {
    if (pixelWidth == m_windowWidth && pixelHeight == m_windowHeight) return;
    // Zero stands for having no window: drawing is skipped and the two conversions return their
    // input unchanged.
    m_windowWidth = std::max(pixelWidth, 0);
    m_windowHeight = std::max(pixelHeight, 0);
    updateViewport();
}

void Director::updateViewport() {
    m_visibleSize = m_designSize;
    m_visibleOrigin = {};
    // This is the result for ExactFit, where the whole design area fills the window and each axis
    // stretches on its own. It also serves while the window has no size.
    m_windowArea = Rect({0, 0}, m_designSize);
    if (m_policy == FitPolicy::ExactFit || m_windowWidth <= 0 || m_windowHeight <= 0) return;
    // One scale for both axes: cropping takes the larger, bordering the smaller. The window shows the design area
    // centred, and bordering leaves room round it.
    const float scaleX = static_cast<float>(m_windowWidth) / m_designSize.width;
    const float scaleY = static_cast<float>(m_windowHeight) / m_designSize.height;
    // Take a 960 x 640 design in a 1920 x 1080 window, with scales 2 and 1.6875. NoBorder uses 2
    // and shows 960 x 540 starting at (0, 50). ShowAll uses 1.6875 and shows about 1137.8 x 640
    // starting at (-88.9, 0), so the borders lie at negative x and beyond 960.
    const float scale = m_policy == FitPolicy::NoBorder ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    const Size shown{m_windowWidth / scale, m_windowHeight / scale};
    m_windowArea = Rect({(m_designSize.width - shown.width) / 2, (m_designSize.height - shown.height) / 2}, shown);
    // With ShowAll the visible area stays the design area; only m_windowArea includes the borders.
    if (m_policy == FitPolicy::NoBorder) {
        m_visibleSize = shown;
        m_visibleOrigin = m_windowArea.origin();
    }
}

void Director::resizeScenes() {
    for (const auto& scene : m_stack)
        scene->setContentSize(m_designSize);
    if (m_running) m_running->setContentSize(m_designSize);
    // Pending scenes may have been built for the earlier design size. Pop entries carry no scene,
    // hence the null check.
    for (const auto& pending : m_pending)
        if (pending.scene) pending.scene->setContentSize(m_designSize);
}

Vec2 Director::toDesign(Vec2 windowPixel) const {
    if (m_windowWidth <= 0 || m_windowHeight <= 0) return windowPixel;
    const float fx = windowPixel.x / static_cast<float>(m_windowWidth);
    // Window y runs down and design y up, so pixel row 0 gives fy = 1, the top of the window area.
    const float fy = 1 - windowPixel.y / static_cast<float>(m_windowHeight);
    return {m_windowArea.x + fx * m_windowArea.width, m_windowArea.y + fy * m_windowArea.height};
}

Vec2 Director::toWindow(Vec2 design) const {
    if (m_windowWidth <= 0 || m_windowHeight <= 0 || m_windowArea.width <= 0 || m_windowArea.height <= 0) return design;
    const float fx = (design.x - m_windowArea.x) / m_windowArea.width;
    const float fy = (design.y - m_windowArea.y) / m_windowArea.height;
    return {fx * static_cast<float>(m_windowWidth), (1 - fy) * static_cast<float>(m_windowHeight)};
}

// --- the loop ---

void Director::setFrameInterval(double seconds) {
    if (seconds > 0) m_frameInterval = seconds;
}

double Director::frameInterval() const {
    return m_frameInterval;
}

void Director::stopLoop() {
    m_loopRunning = false;
}

void Director::startLoop() {
    m_loopRunning = true;
}

bool Director::isLoopRunning() const {
    return m_loopRunning;
}

void Director::quit() {
    // Only a flag is set. frame does not read it, so the frame under way runs to its end.
    m_quitting = true;
}

bool Director::isQuitting() const {
    return m_quitting;
}

void Director::openUrl(const std::string& url) {
    if (m_urlOpener)
        m_urlOpener(url);
    else
        log::warning("no way to open {}", log::address(url));
}

void Director::setUrlOpener(std::function<void(const std::string&)> opener) {
    m_urlOpener = std::move(opener);
}

void Director::touch(int id, TouchPhase phase, Vec2 windowPixel) {
    eventDispatcher().dispatchTouch(id, phase, toDesign(windowPixel));
}

void Director::key(KeyCode code, bool released) {
    eventDispatcher().dispatchKey(code, released);
}

// The order matters: a scene change asked for by a job, a schedule or an action is applied in the
// same frame, before drawing. A stopped loop returns at once and does not count the frame.
void Director::frame(float elapsed, bool draw) {
    if (!m_loopRunning) return;
    elapsed = std::max(elapsed, 0.0f);
    if (clock().isStepped()) clock().advance(elapsed);
    jobs().drain();
    scheduler().tick(elapsed);
    actionManager().update(elapsed);
    rasterisePreparedGlyphs(kPreparedGlyphsPerFrame);
    applySceneChanges();
    releaseFrameObjects();
    ++m_frames;
    if (draw && m_windowWidth > 0 && m_windowHeight > 0) this->draw(renderer());
}

void Director::draw(Renderer& renderer) {
    renderer.beginFrame(m_windowArea, m_windowWidth, m_windowHeight, kBlack);
    if (m_running && m_depthPass) m_depthPass(renderer, *m_running);
    if (m_running) m_running->visit(renderer, Transform{});
    renderer.endFrame();
}

std::uint64_t Director::frameCount() const {
    return m_frames;
}

// --- the scene stack ---

void Director::runWithScene(Ref<Scene> scene) {
    // Null scenes are dropped here, so Run, Replace and Push entries have a scene when they are
    // applied.
    if (scene) m_pending.push_back({Change::Run, std::move(scene)});
}

void Director::replaceScene(Ref<Scene> scene) {
    if (scene) m_pending.push_back({Change::Replace, std::move(scene)});
}

void Director::pushScene(Ref<Scene> scene) {
    if (scene) m_pending.push_back({Change::Push, std::move(scene)});
}

void Director::popScene() {
    m_pending.push_back({Change::Pop, nullptr});
}

void Director::popToRootScene() {
    m_pending.push_back({Change::PopToRoot, nullptr});
}

void Director::finishTransition(TransitionScene* transition) {
    // The entry holds a reference to the transition until the change is applied.
    m_pending.push_back({Change::FinishTransition, Ref<Scene>(transition)});
}

Scene* Director::runningScene() const {
    return m_running;
}

std::size_t Director::sceneCount() const {
    return m_stack.size();
}

void Director::applySceneChanges() {
    if (m_pending.empty()) return;
    // The list is taken out first, so changes requested by the scene callbacks below collect in a
    // fresh list for the next frame.
    auto pending = std::exchange(m_pending, {});
    // The changes are played on a copy; m_stack keeps the old state, which is needed below to find
    // the scenes that left.
    std::vector<Ref<Scene>> stack = m_stack;
    TransitionScene* finishing = nullptr;
    for (const auto& [change, scene] : pending) {
        switch (change) {
        case Change::Run:
        case Change::Replace:
            // Run and Replace both swap only the top: with A, B on the stack, C gives A, C.
            if (stack.empty())
                stack.push_back(scene);
            else
                stack.back() = scene;
            break;
        case Change::Push: stack.push_back(scene); break;
        case Change::Pop:
            if (stack.size() > 1) stack.pop_back();
            break;
        case Change::PopToRoot:
            if (stack.size() > 1) stack.resize(1);
            break;
        case Change::FinishTransition:
            // A transition that is no longer on top when its end is applied is ignored. Otherwise
            // its incoming scene takes its place.
            if (!stack.empty() && stack.back() == scene) {
                auto* transition = static_cast<TransitionScene*>(scene.get());
                stack.back() = transition->inScene();
                finishing = transition;
            }
            break;
        }
    }

    Ref<Scene> old = m_running;
    const Ref<Scene> next = stack.empty() ? nullptr : stack.back();
    // The swap at a transition's end counts only if nothing else replaced its incoming scene this frame.
    const bool swap = finishing && old == finishing && next == finishing->inScene();
    auto* const transition = dynamic_cast<TransitionScene*>(next.get());

    if (next != old && old) {
        // In the swap the transition is completed and closed, and the return further down skips
        // onEnter for the incoming scene.
        if (swap) {
            finishing->complete();
            finishing->onExit();
            finishing->cleanup();
        } else if (transition && !transition->isRunning()) {
            // The transition takes over the outgoing scene's exit.
            transition->setOutScene(old);
        } else {
            old->onExitTransitionDidStart();
            old->onExit();
        }
    }

    // Scenes that left the stack are released before the new top hears of it. The outgoing scene of a transition
    // lives on in it and is cleaned up at its end.
    std::vector<Ref<Scene>> leaving;
    // A scene pushed and popped within one frame was never in m_stack, so it is neither entered
    // nor cleaned up.
    for (const auto& scene : m_stack)
        if (std::find(stack.begin(), stack.end(), scene) == stack.end()) leaving.push_back(scene);
    // After a replacing transition, the outgoing scene is on neither stack and has to be added by
    // hand. After a pushed one it still lies below the top, so it stays.
    if (swap && finishing->outScene() &&
        std::find(stack.begin(), stack.end(), Ref<Scene>(finishing->outScene())) == stack.end())
        leaving.push_back(finishing->outScene());
    // Both are set before the cleanup calls, so code run from those sees the new stack and the new
    // running scene.
    m_stack = std::move(stack);
    m_running = next;
    for (const auto& scene : leaving) {
        const bool handedOver = transition && transition->outScene() == scene.get() && !transition->isRunning();
        // A scene handed to a transition that has not started is spared, because the transition
        // still needs it.
        if (scene != next && !handedOver && !scene->isRunning()) scene->cleanup();
    }
    const bool changed = next != old;
    // pending and old hold references too; without dropping them, a scene that left could outlive
    // the next one's onEnter.
    pending.clear();
    old = nullptr;
    // The top first.
    while (!leaving.empty())
        leaving.pop_back();

    // A push undone by a pop in the same frame ends here, with the running scene undisturbed.
    if (!changed || !next || swap) return;
    next->onEnter();
    // A transition is entered without this call, since it has only begun.
    if (!transition) next->onEnterTransitionDidFinish();
}

Director& director() {
    return singleton<Director>();
}

} // namespace engine
