#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class TransitionScene;
class Renderer;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// Key codes as listeners see them.
enum class KeyCode { None = 0, Back = 6 };

/// What the host tells the program about its life. The host calls these on the main thread.
class Application {
public:
    virtual ~Application() = default;
    /// False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// How the design size maps to the window.
enum class FitPolicy { ExactFit, ShowAll, NoBorder };

/// The scene stack and the frame loop. Scene changes take effect at the end of the frame, never inside the call.
class Director {
public:
    Director();
    ~Director();

    // --- the program's side ---
    void setDesignSize(Size size, FitPolicy policy = FitPolicy::ExactFit);
    Size designSize() const;
    /// The part of the design area that the window shows, and where it starts.
    Size visibleSize() const;
    Vec2 visibleOrigin() const;

    void setFrameInterval(double seconds);
    double frameInterval() const;
    /// A stopped loop runs no frames; the host still pumps its events.
    void stopLoop();
    void startLoop();
    bool isLoopRunning() const;

    /// Scene changes are recorded and applied at the end of the frame, in order; only the scene on top then is
    /// entered. The one that was running exits, and scenes that leave the stack are released before the new top's
    /// `onEnter`. A transition scene is given the one that was running as its outgoing scene.
    void runWithScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    /// Popping the last scene does nothing: the program ends through `quit`.
    void popScene();
    /// At the root it does nothing.
    void popToRootScene();
    Scene* runningScene() const;
    std::size_t sceneCount() const;
    /// Called by a transition at its end; the swap to its incoming scene happens at the end of the frame.
    void finishTransition(TransitionScene* transition);

    /// Ends the program after this frame.
    void quit();
    bool isQuitting() const;
    /// Hands an address to the system's browser; the host installs the opener.
    void openUrl(const std::string& url);
    void setUrlOpener(std::function<void(const std::string&)> opener);

    // --- the host's side ---
    void setWindowSize(int pixelWidth, int pixelHeight);
    /// Window pixels, y down, to design units, y up.
    Vec2 toDesign(Vec2 windowPixel) const;
    /// The other way: design units, y up, to window pixels, y down.
    Vec2 toWindow(Vec2 design) const;
    void touch(int id, TouchPhase phase, Vec2 windowPixel);
    void key(KeyCode code, bool released);
    /// Advances the clock's frame: jobs, schedules, actions, scene changes, and drawing when `draw`. A stepped
    /// clock is advanced by `elapsed` first.
    void frame(float elapsed, bool draw = true);
    /// Frames run since start, drawn or not.
    std::uint64_t frameCount() const;
    /// The window in pixels, as the host last gave it; frames are drawn only once it has a size.
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }
    /// Draws the running scene now, for a screenshot or a test.
    void draw(Renderer& renderer);
    /// What draws the scene's 3D nodes, depth-tested, before its 2D visit; the 3D floor sets it.
    using DepthPass = std::function<void(Renderer&, Scene&)>;
    void setDepthPass(DepthPass pass) { m_depthPass = std::move(pass); }

private:
    enum class Change { Run, Replace, Push, Pop, PopToRoot, FinishTransition };
    struct PendingChange {
        Change change;
        Ref<Scene> scene;
    };

    void updateViewport();
    void applySceneChanges();
    void resizeScenes();

    Size m_designSize{960, 640};
    FitPolicy m_policy = FitPolicy::ExactFit;
    Size m_visibleSize{960, 640};
    Vec2 m_visibleOrigin;
    /// The part of the design space that the window shows: the visible area, or more of it round the design area
    /// when bordering.
    Rect m_windowArea{0, 0, 960, 640};
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    double m_frameInterval = 1.0 / 60;
    bool m_loopRunning = true;
    bool m_quitting = false;
    std::function<void(const std::string&)> m_urlOpener;
    DepthPass m_depthPass;

    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    std::vector<PendingChange> m_pending;
    std::uint64_t m_frames = 0;
};

Director& director();

} // namespace engine
