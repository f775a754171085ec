#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <array>
#include <functional>

/// The numbered full-screen scenes of the lobby's flow.
enum enGSceneFlags : int {
    GScene_Flash = 0,
    GScene_Upgrade = 1,
    GScene_Logon = 2,
    GScene_Plaza = 3,
    GScene_PlazaLoading = 4,
};

/// How the navigator builds each numbered scene. The scenes stand above the navigator's floor, so the application
/// registers a factory for each number at start-up; tests register their own.
class GSceneTable {
public:
    static constexpr int kCount = 5;

    /// Makes a scene's only layer after its two phases; null when its `init` failed, which leaves the scene empty.
    using LayerFactory = std::function<engine::Ref<engine::Node>()>;
    /// Makes the whole scene, for a screen that builds its own (the lobby's loading scene).
    using SceneFactory = std::function<engine::Ref<engine::Scene>()>;

    static GSceneTable& instance();

    void setLayer(enGSceneFlags flag, LayerFactory factory);
    void setScene(enGSceneFlags flag, SceneFactory factory);
    bool has(int flag) const;
    /// The scene of the number: an empty scene holding the new layer, or what the scene factory made. Null for a
    /// number outside the table; an empty scene for a number with no factory.
    engine::Ref<engine::Scene> build(int flag) const;
    void clear();

    /// The scene that preloads a game's pictures before it starts; pushed above the lobby.
    void setGameLoading(SceneFactory factory) { m_gameLoading = std::move(factory); }
    /// Null when no factory is set.
    engine::Ref<engine::Scene> buildGameLoading() const { return m_gameLoading ? m_gameLoading() : nullptr; }

private:
    struct Entry {
        LayerFactory layer;
        SceneFactory scene;
    };
    std::array<Entry, kCount> m_entries;
    SceneFactory m_gameLoading;
};
