#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows: as large as the design area, placed by its lower-left corner.
class Scene : public Node {
public:
    static Ref<Scene> create() { return make<Scene>(); }
    Scene();
};

} // namespace engine
