/*
 * Gives each test its own directories, a stepped clock and a scripted sharing SDK; the destructor
 * uninstalls that SDK first, while the member still exists, then clears the plaza centre, the
 * deployment and the singletons.
 */
#include "AppFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"

namespace test {

AppFixture::AppFixture() {
    engine::files().setRoots(m_pack.path(), m_home.path());
    engine::clock().useSteppedTime(engine::Clock::WallTime{} + std::chrono::hours(24 * 365 * 50));
    IShareSdk::install(&m_share);
}

AppFixture::~AppFixture() {
    IShareSdk::install(nullptr);
    CGPlazaCenter::purge();
    engine::setDeployment({});
    engine::destroySingletons();
}

void AppFixture::frame(float seconds) {
    engine::director().frame(seconds, false);
}

} // namespace test
