/*
 * Sizes a scene to the design area and keeps its placement independent of its centred anchor.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(director().designSize());
}

} // namespace engine
