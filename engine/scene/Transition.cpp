/*
 * Keeps two scenes going for a time and draws the passage between them. onEnter enters the
 * incoming scene and starts a per-frame clock, which calls the director when the time is up. visit
 * turns the elapsed time into a progress and leaves the picture to the subclass. m_completed
 * decides who winds up the scenes: complete at a normal end, onExit when the transition is left
 * early.
 */
#include "engine/scene/Transition.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Quads.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kProgressKey = "transition";

std::uint8_t alphaOf(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

TransitionScene::TransitionScene(float duration, Ref<Scene> scene)
    : m_duration(std::max(duration, 0.0f)), m_in(std::move(scene)) {
    if (!m_in) {
        log::error("a transition was given no scene");
        // An empty scene keeps m_in non-null, which the methods below rely on; m_out may be null
        // and is tested.
        m_in = Scene::create();
    }
}

float TransitionScene::progress() const {
    // A zero duration counts as already over, which also avoids dividing by it.
    return m_duration > 0 ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (m_out) m_out->onExitTransitionDidStart();
    m_in->onEnter();
    schedule(kProgressKey, Timing::everyFrame(), [this](float elapsed) {
        m_elapsed += elapsed;
        if (m_finished || m_elapsed < m_duration) return;
        m_finished = true;
        unschedule(kProgressKey);
        director().finishTransition(this);
    });
}

void TransitionScene::complete() {
    if (m_completed) return;
    m_completed = true;
    if (m_out && m_out->isRunning()) m_out->onExit();
    m_in->onEnterTransitionDidFinish();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (m_completed) return;
    // Left before its end: neither scene stays entered.
    m_completed = true;
    if (m_in->isRunning()) {
        m_in->onExitTransitionDidStart();
        m_in->onExit();
    }
    // onEnter already told this scene that its exit had begun, so only the exit itself is left.
    if (m_out && m_out->isRunning()) m_out->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
}

void TransitionScene::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    drawTransition(renderer, parentToWorld * getNodeToParentTransform(), progress());
}

TransitionFade::TransitionFade(float duration, Ref<Scene> scene, Color color)
    : TransitionScene(duration, std::move(scene)), m_color(color) {}

void TransitionFade::drawTransition(Renderer& renderer, const Transform& world, float progress) {
    Scene* shown = progress < 0.5f ? outScene() : inScene();
    if (shown) shown->visit(renderer, world);
    Color veil = m_color;
    // At 0.25 the outgoing scene lies under alpha 128, at 0.5 the scenes change behind a full
    // veil, and at 0.75 the alpha is back to 128.
    veil.a = alphaOf(progress < 0.5f ? progress * 2 : (1 - progress) * 2);
    renderer.drawQuad(nullptr, makeQuad(world, Rect({0, 0}, getContentSize()), veil));
}

TransitionPageTurn::TransitionPageTurn(float duration, Ref<Scene> scene, bool backwards)
    : TransitionScene(duration, std::move(scene)), m_backwards(backwards) {}

void TransitionPageTurn::drawTransition(Renderer& renderer, const Transform& world, float progress) {
    const Size size = getContentSize();
    // The turning page covers [0, edge); its back, folded over, lies on the part that is already turned.
    Scene* below = m_backwards ? outScene() : inScene();
    Scene* page = m_backwards ? inScene() : outScene();
    const float covered = m_backwards ? progress : 1 - progress;
    const float edge = size.width * covered;
    if (below) below->visit(renderer, world);
    if (page && edge > 0) {
        const Vec2 origin = world.apply({0, 0});
        // Only two corners are mapped, so the clip matches the page for a world transform that
        // moves and scales without turning.
        const Vec2 corner = world.apply({edge, size.height});
        renderer.pushClipRect({origin, Size(corner.x - origin.x, corner.y - origin.y)});
        page->visit(renderer, world);
        renderer.popClipRect();
    }
    // With a width of 1000 and the edge at 750 the fold is min(750, 250) / 2 = 125, so the page's
    // back covers 625 to 750. It shrinks to nothing at both ends of the turn.
    const float fold = std::min(edge, size.width - edge) * 0.5f;
    if (fold <= 0) return;
    renderer.drawQuad(nullptr, makeQuad(world, {edge, 0, fold * 0.35f, size.height}, {0, 0, 0, 70}));
    renderer.drawQuad(nullptr, makeQuad(world, {edge - fold, 0, fold, size.height}, {236, 232, 224, 255}));
    renderer.drawQuad(nullptr, makeQuad(world, {edge - fold, 0, fold * 0.2f, size.height}, {200, 196, 188, 255}));
}

} // namespace engine
