#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Shows the way from the scene that was running to `inScene`, then hands over to it. The director gives it the
/// outgoing scene when it takes effect. The incoming scene enters at the start; the outgoing one begins to exit at
/// the start and exits at the end, when the incoming one is told that its transition has finished.
class TransitionScene : public Scene {
public:
    float getDuration() const { return m_duration; }
    Scene* inScene() const { return m_in; }
    Scene* outScene() const { return m_out; }
    /// 0 to 1.
    float progress() const;
    bool isFinished() const { return m_finished; }

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override {}
    void onExitTransitionDidStart() override {}
    void cleanup() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    TransitionScene(float duration, Ref<Scene> scene);
    /// Draws both scenes at `progress`.
    virtual void drawTransition(Renderer& renderer, const Transform& world, float progress) = 0;

private:
    friend class Director;
    void setOutScene(Ref<Scene> scene) { m_out = std::move(scene); }
    /// The outgoing scene exits and the incoming one is told; the director calls it as it swaps the scenes.
    void complete();

    float m_duration;
    float m_elapsed = 0;
    Ref<Scene> m_in;
    Ref<Scene> m_out;
    bool m_finished = false;
    bool m_completed = false;
};

/// The outgoing scene fades into a colour, then the incoming one out of it.
class TransitionFade : public TransitionScene {
public:
    static Ref<TransitionFade> create(float duration, Ref<Scene> scene, Color color = kBlack) {
        return make<TransitionFade>(duration, std::move(scene), color);
    }
    TransitionFade(float duration, Ref<Scene> scene, Color color);

protected:
    void drawTransition(Renderer& renderer, const Transform& world, float progress) override;

private:
    Color m_color;
};

/// The outgoing scene is turned away like a page from the right-hand edge, showing the incoming one beneath;
/// `backwards` turns the incoming page in from the left over the outgoing one.
class TransitionPageTurn : public TransitionScene {
public:
    static Ref<TransitionPageTurn> create(float duration, Ref<Scene> scene, bool backwards = false) {
        return make<TransitionPageTurn>(duration, std::move(scene), backwards);
    }
    TransitionPageTurn(float duration, Ref<Scene> scene, bool backwards);

protected:
    void drawTransition(Renderer& renderer, const Transform& world, float progress) override;

private:
    bool m_backwards;
};

} // namespace engine
