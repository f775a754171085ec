#pragma once

#include "engine/core/Owner.h"
#include "engine/net/ResourceUpdater.h"
#include "standin/download/DownloadServer.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace test {

/// A pack with the lobby's base manifest, a home, the download server, and an updater whose events are recorded.
class UpdaterFixture {
public:
    UpdaterFixture();
    ~UpdaterFixture();

    /// A new updater for the lobby's package, as a fresh start makes it.
    void makeUpdater();
    /// Runs completions until nothing is under way.
    static void settle();
    /// The codes seen since the last call, leaving out progress.
    std::vector<engine::UpdaterEventCode> codes();
    std::filesystem::path storage() const { return home.path() / "PlazaResources"; }

    TempDir pack;
    TempDir home;
    standin::DownloadServer server{7};
    engine::Ref<engine::ResourceUpdater> updater;
    engine::Owner owner;
    std::vector<engine::UpdaterEvent> events;
    /// The updater's state as each event arrived.
    std::vector<engine::UpdaterState> states;
};

} // namespace test
