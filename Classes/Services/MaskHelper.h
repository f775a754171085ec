#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Scene.h"

/// An invisible full-screen panel that swallows every touch for a while, so that a second tap cannot start what
/// the first one already started.
class CGMaskHelper {
public:
    static CGMaskHelper* getInstance();
    static void destroyInstance();

    /// Replaces a mask that shows; it goes by itself after `seconds` when they are 0 or more.
    void show(float seconds);
    /// Does nothing without a running scene.
    void hide();

    /// The scene on which the mask was last shown or hidden.
    engine::Scene* scene() const { return m_scene.get(); }

private:
    engine::Weak<engine::Scene> m_scene;
};
