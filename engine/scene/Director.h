#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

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

    void runWithScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    void popScene();
    void popToRootScene();
    Scene* runningScene() const;
    std::size_t sceneCount() const;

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
    void touch(int id, TouchPhase phase, Vec2 windowPixel);
    void key(KeyCode code, bool released);
    /// Advances the clock's frame: jobs, schedules, actions, scene changes, and drawing when `draw`.
    void frame(float elapsed, bool draw = true);
    /// Frames drawn since start.
    std::uint64_t frameCount() const;
};

Director& director();

} // namespace engine
