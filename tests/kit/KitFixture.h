#pragma once

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene/SceneFixture.h"

#include <string>

namespace test {

/// The scene fixture on the pack that the build draws, so that cards show the real atlas.
class KitTest : public SceneTest {
protected:
    KitTest() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }

    /// Runs frames for about `seconds`.
    void run(float seconds) { step(int(seconds / kFrame + 0.5f)); }

    /// The frame or picture a sprite was last given by name.
    static std::string picture(const engine::Sprite* sprite) { return sprite ? sprite->getFileName() : ""; }
};

} // namespace test
