#pragma once

#include "Classes/Scenes/LoadingProgress.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

/// After log-on: loads the game buttons' animations of the lobby's game list and the lobby's background, then asks
/// for the bank information and shows the lobby. Later visits in the same process go straight through.
class PlazaLoadingScene : public engine::Layer {
public:
    /// True once the lobby's pictures have been loaded in this process.
    static inline bool isLoaded = false;

    static engine::Ref<engine::Scene> scene();
    static engine::Ref<PlazaLoadingScene> create();
    bool init();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void AsyncLoadResources();
    void updateProgress(float dt);
    void updateLoadData();
    void updateLoadDataTexture();

    const LoadingProgress& progress() const { return m_progress; }

private:
    void leave();

    engine::ui::Text* m_tip = nullptr;
    engine::ui::Slider* m_slider = nullptr;
    LoadingProgress m_progress;
    bool m_jumpAtOnce = false;
    bool m_left = false;
};
