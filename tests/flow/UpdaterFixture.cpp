/*
 * Sets up one updater against a real download server, with temporary directories for the shipped
 * pack and the writable home. The roots, the deployment and the base manifest must be in place
 * before makeUpdater, which reads the manifest by name.
 */
#include "UpdaterFixture.h"

#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Singleton.h"

namespace test {

UpdaterFixture::UpdaterFixture() {
    server.listen();
    engine::files().setRoots(pack.path(), home.path());
    engine::Value settings;
    settings.makeMap()["download_base"] = server.base();
    engine::setDeployment(settings);
    pack.write("project_base_plaza.manifest", R"({"version": "1.0.0", "packageUrl": "plaza/",
        "remoteManifestUrl": "plaza/project.manifest", "remoteVersionUrl": "plaza/version.manifest", "assets": {}})");
    makeUpdater();
}

UpdaterFixture::~UpdaterFixture() {
    // Released while the singletons still exist; left to the member's own destructor, it would go
    // after them.
    updater = nullptr;
    engine::destroySingletons();
    engine::setDeployment({});
}

void UpdaterFixture::makeUpdater() {
    updater = engine::ResourceUpdater::create("project_base_plaza.manifest", storage());
    updater->addListener(owner, [this](const engine::UpdaterEvent& event, engine::ResourceUpdater& source) {
        events.push_back(event);
        states.push_back(source.state());
    });
}

void UpdaterFixture::settle() {
    auto& jobs = engine::jobs();
    // A drained completion may start further work, so one wait and one drain are not enough.
    while (jobs.isBusy()) {
        jobs.waitWhileBusy();
        jobs.drain();
    }
}

std::vector<engine::UpdaterEventCode> UpdaterFixture::codes() {
    std::vector<engine::UpdaterEventCode> result;
    for (const auto& event : events) {
        if (event.code != engine::UpdaterEventCode::Progress) result.push_back(event.code);
    }
    // Both lists are cleared together, so that an index means the same event in each.
    events.clear();
    states.clear();
    return result;
}

} // namespace test
