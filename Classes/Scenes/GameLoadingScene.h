#pragma once

#include "Classes/Scenes/LoadingProgress.h"
#include "Classes/Services/GameCatalogue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

/// Pushed above the lobby before a game whose pictures are large: preloads the game's atlases, or else its skeletal
/// animations, and then starts the game through the launcher. When no game starts, the player stands up and goes
/// back to the lobby.
class CLoadingScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<CLoadingScene> create();
    bool init();
    void loadLayout();
    void loadTextures();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void loadBegin();
    void loadingCallBack();
    void ArmatureScedule();
    void updateProgress(float dt);

    const LoadingProgress& progress() const { return m_progress; }
    int kind() const { return m_kind; }

private:
    void nothingStarted();

    int m_kind = -1;
    std::string m_name;
    engine::Node* m_panel = nullptr;
    engine::ui::Slider* m_bar = nullptr;
    std::vector<PreloadAtlas> m_atlases;
    std::vector<std::string> m_animations;
    LoadingProgress m_progress;
};
