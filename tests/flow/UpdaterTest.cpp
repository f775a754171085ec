/*
 * Runs the resource updater through check, confirmation, download and unpacking against a local
 * server, and compares the event codes, its state, the server's request counts and the files on
 * disk. Work runs on the job queue, so a test starts a step, calls settle and then reads the
 * result; where settle is left out, the answer is expected within the call itself. codes() empties
 * the recorded events and states, which makes each comparison cover one phase, and anything needed
 * from the raw lists has to be read before it. A last test checks the manifest helpers alone.
 */
#include "ClosedPort.h"
#include "UpdaterFixture.h"

#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/net/Manifest.h"

#include <gtest/gtest.h>

namespace {

using engine::UpdaterEventCode;
using engine::UpdaterState;
using Code = UpdaterEventCode;
using Fault = standin::DownloadServer::Fault;

// googletest builds a new object for each test, so the server, the directories and the updater are
// not shared between tests.
class UpdaterTest : public testing::Test, public test::UpdaterFixture {
protected:
    /// Checks, expects the confirmation question, and confirms.
    void checkAndConfirm() {
        updater->checkUpdate();
        settle();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().code, Code::WaitingForStart);
        EXPECT_EQ(updater->state(), UpdaterState::NeedsUpdate);
        // Drops the events of the check, so the caller's next codes() holds just those of the
        // download.
        codes();
        updater->update();
        settle();
    }

    bool installed(const std::string& name) const { return std::filesystem::exists(storage() / name); }
};

TEST_F(UpdaterTest, TheShippedVersionIsUpToDateAndDownloadsNothing) {
    updater->checkUpdate();
    settle();
    EXPECT_EQ(codes(), std::vector{Code::AlreadyUpToDate});
    EXPECT_EQ(updater->state(), UpdaterState::UpToDate);
    // The full manifest was not asked for: the version file was enough to decide.
    EXPECT_EQ(server.requestCount("plaza/project.manifest"), 0);

    // Once up to date, a check answers at once.
    updater->checkUpdate();
    EXPECT_EQ(codes(), std::vector{Code::AlreadyUpToDate});
}

TEST_F(UpdaterTest, ANewerVersionWaitsForConfirmationThenDownloadsChecksAndUnpacks) {
    const auto entries = server.publishNewer("plaza");
    updater->checkUpdate();
    settle();
    // The first NewVersionFound comes from the version file and the second from the full manifest.
    // The game package further down has no version address and reports it once.
    EXPECT_EQ(codes(), (std::vector{Code::NewVersionFound, Code::NewVersionFound, Code::WaitingForStart}));
    EXPECT_EQ(server.requestCount("plaza/plaza_base.zip"), 0);
    // Confirming twice starts one round.
    updater->update();
    updater->update();
    settle();
    bool sawManifestProgress = false;
    float lastPercent = 0;
    // Progress is read from the raw list, because codes() leaves it out and then clears
    // everything.
    for (const auto& event : events) {
        if (event.code != Code::Progress) continue;
        if (event.assetId == "@manifest") sawManifestProgress = true;
        if (event.assetId == "plaza_base.zip") lastPercent = event.percent;
    }
    EXPECT_FALSE(sawManifestProgress) << "the manifest came before the confirmation";
    EXPECT_FLOAT_EQ(lastPercent, 100);
    EXPECT_EQ(codes(), (std::vector{Code::AssetUpdated, Code::DecompressStarted, Code::UpdateFinished}));
    EXPECT_EQ(server.requestCount("plaza/plaza_base.zip"), 1);
    EXPECT_EQ(updater->state(), UpdaterState::UpToDate);
    for (const auto& [name, content] : entries)
        EXPECT_EQ(home.read("PlazaResources/" + name), content) << name;
    EXPECT_FALSE(installed("plaza_base.zip")) << "an unpacked package is deleted";

    // The next start finds the new version installed.
    makeUpdater();
    EXPECT_EQ(updater->localManifest()->version, "1.0.1");
    updater->checkUpdate();
    settle();
    EXPECT_EQ(codes(), std::vector{Code::AlreadyUpToDate});
}

TEST_F(UpdaterTest, AFileThatFailsIsRetriedAlone) {
    std::map<std::string, standin::DownloadServer::File> files;
    files["a.txt"] = {.content = "first"};
    // The first request for b.txt fails and the second succeeds, which gives the counts below: one
    // request for a.txt, two for b.txt.
    files["b.txt"] = {.content = "second", .failuresLeft = 1};
    server.publish("plaza", "1.0.1", files);
    checkAndConfirm();
    ASSERT_EQ(events.size() > 0, true);
    EXPECT_EQ(codes(), (std::vector{Code::AssetUpdated, Code::AssetFailed, Code::UpdateFailed}));
    EXPECT_EQ(updater->state(), UpdaterState::Failed);
    EXPECT_EQ(updater->failedAssets(), std::vector<std::string>{"b.txt"});

    updater->downloadFailedAssets();
    settle();
    // DecompressStarted is reported although the package is just two text files; a.txt is not
    // reported again, since it was not fetched again.
    EXPECT_EQ(codes(), (std::vector{Code::AssetUpdated, Code::DecompressStarted, Code::UpdateFinished}));
    EXPECT_EQ(server.requestCount("plaza/a.txt"), 1);
    EXPECT_EQ(server.requestCount("plaza/b.txt"), 2);
    EXPECT_EQ(home.read("PlazaResources/b.txt"), "second");
}

TEST_F(UpdaterTest, ACutOrWrongFileFailsAndLeavesTheInstalledOneInPlace) {
    for (const Fault fault : {Fault::Cut, Fault::WrongDigest}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Written anew for each fault, so both passes start with an installed file that the failed
        // download could damage.
        home.write("PlazaResources/LogonScene.csb", "installed");
        std::map<std::string, standin::DownloadServer::File> files;
        files["LogonScene.csb"] = {.content = std::string(100'000, 'n'), .fault = fault};
        server.publish("plaza", "1.0.1", files);
        makeUpdater();
        checkAndConfirm();
        const auto failed = std::find_if(events.begin(), events.end(),
                                         [](const auto& event) { return event.code == Code::AssetFailed; });
        // Has to stop the test here, as the next lines dereference the iterator.
        ASSERT_NE(failed, events.end());
        EXPECT_EQ(failed->assetId, "LogonScene.csb");
        EXPECT_FALSE(failed->message.empty());
        // codes() clears events and with it invalidates the iterator, so the checks through it
        // come first.
        EXPECT_EQ(codes(), (std::vector{Code::AssetFailed, Code::UpdateFailed}));
        EXPECT_EQ(home.read("PlazaResources/LogonScene.csb"), "installed");
        EXPECT_FALSE(installed("LogonScene.csb.download"));
        // With the new manifest left behind as well as the partial file, a failed round could be
        // taken for a finished one; neither may remain.
        EXPECT_FALSE(installed(std::string(engine::ResourceUpdater::kCachedManifest)));
    }
}

TEST_F(UpdaterTest, ABrokenArchiveStaysAndTheManifestIsNotReplacedSoTheNextTapRetries) {
    server.publishNewer("plaza", Fault::BrokenArchive);
    checkAndConfirm();
    ASSERT_FALSE(events.empty());
    // The message is read before codes() empties the list, and it names the archive by its full
    // path.
    EXPECT_EQ(events.back().message, "Unable to decompress file " + (storage() / "plaza_base.zip").string());
    EXPECT_EQ(codes(), (std::vector{Code::AssetUpdated, Code::DecompressStarted, Code::DecompressFailed}));
    EXPECT_EQ(updater->state(), UpdaterState::Failed);
    EXPECT_TRUE(installed("plaza_base.zip")) << "a package that was not unpacked stays as the sign of it";
    EXPECT_EQ(updater->localManifest()->version, "1.0.0");

    // Checking again goes back to waiting before it asks, so that the confirmation really starts again.
    updater->checkUpdate();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], UpdaterState::NeedsUpdate);
    EXPECT_EQ(codes(), std::vector{Code::WaitingForStart});
    updater->update();
    settle();
    // The retry fetches the archive a second time and does not unpack the one left on disk.
    EXPECT_EQ(server.requestCount("plaza/plaza_base.zip"), 2);

    // A fresh start still counts the package as out of date.
    makeUpdater();
    EXPECT_EQ(updater->localManifest()->version, "1.0.0");
}

TEST_F(UpdaterTest, ADeadServerFailsTheManifestAndTheNextCheckAsksAgain) {
    const test::ClosedPort dead;
    updater->setDownloadBase(dead.base());
    // The second round uses the same updater. It passes only if a failed check falls back to
    // Unchecked; a state left in the middle of a check would keep it from asking again.
    for (int round = 0; round < 2; ++round) {
        updater->checkUpdate();
        settle();
        ASSERT_FALSE(states.empty());
        // States come before codes(), which clears them too.
        EXPECT_EQ(states.back(), UpdaterState::Unchecked);
        EXPECT_EQ(codes(), std::vector{Code::ManifestDownloadFailed});
    }
}

TEST_F(UpdaterTest, NoNameInAManifestOrAnArchiveWritesOutsideTheStorage) {
    // The names climb out directly, are absolute, or go down one folder and up two. The last stays
    // inside the storage but is refused all the same, being the manifest's own name.
    for (const char* name : {"../escape.txt", "/tmp/escape.txt", "a/../../escape.txt", "project.manifest"}) {
        SCOPED_TRACE(name);
        std::map<std::string, standin::DownloadServer::File> files;
        files[name] = {.content = "x"};
        server.publish("plaza", "1.0.1", files);
        makeUpdater();
        updater->checkUpdate();
        settle();
        // The version file is accepted first, hence NewVersionFound; the refusal comes when the
        // full manifest is parsed, before any question to the player.
        EXPECT_EQ(codes(), (std::vector{Code::NewVersionFound, Code::ManifestParseError}));
        EXPECT_EQ(updater->state(), UpdaterState::Unchecked);
    }

    std::map<std::string, standin::DownloadServer::File> files;
    // The good name stands before the bad one. Unpacking entry by entry would already have written
    // fine.txt by the time it met the second name.
    files["plaza_base.zip"] = {.content = standin::DownloadServer::zipOf({{"fine.txt", "ok"}, {"../escape.txt", "x"}}),
                               .compressed = true};
    server.publish("plaza", "1.0.1", files);
    makeUpdater();
    checkAndConfirm();
    EXPECT_EQ(codes(), (std::vector{Code::AssetUpdated, Code::DecompressStarted, Code::DecompressFailed}));
    // The storage is a folder directly in the home, so one step up from it ends here.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "escape.txt"));
    EXPECT_FALSE(installed("fine.txt")) << "an archive with one bad name is refused whole";
}

TEST_F(UpdaterTest, AGamePackageUpdatesIntoItsOwnFolder) {
    pack.write("project_landlord.manifest", R"({"version": "1.0.0", "packageUrl": "landlord/",
        "remoteManifestUrl": "landlord/project.manifest", "assets": {}})");
    const auto entries = server.publishNewer("landlord");
    // Replaces the updater the fixture made. The new one has no listeners yet, so one is added,
    // this time without recording states.
    updater = engine::ResourceUpdater::create("project_landlord.manifest", home.path() / "landlord_res");
    updater->addListener(
        owner, [this](const engine::UpdaterEvent& event, engine::ResourceUpdater&) { events.push_back(event); });
    // Without a version address the manifest decides at once.
    updater->checkUpdate();
    settle();
    EXPECT_EQ(codes(), (std::vector{Code::NewVersionFound, Code::WaitingForStart}));
    updater->update();
    settle();
    EXPECT_EQ(codes(), (std::vector{Code::AssetUpdated, Code::DecompressStarted, Code::UpdateFinished}));
    for (const auto& [name, content] : entries)
        EXPECT_EQ(home.read("landlord_res/" + name), content) << name;
    EXPECT_FALSE(std::filesystem::exists(storage())) << "the lobby's folder is untouched";
}

TEST_F(UpdaterTest, WithoutALocalManifestTheCheckSaysSo) {
    // The pack holds no manifest of this name, so nothing is loaded, and the check answers at once
    // without a request.
    updater = engine::ResourceUpdater::create("project_update_plaza.manifest", storage());
    EXPECT_FALSE(updater->isLocalManifestLoaded());
    updater->addListener(
        owner, [this](const engine::UpdaterEvent& event, engine::ResourceUpdater&) { events.push_back(event); });
    updater->checkUpdate();
    EXPECT_EQ(codes(), std::vector{Code::NoLocalManifest});
}

TEST_F(UpdaterTest, AListenerMayDropTheUpdaterAndAGoneOwnerHearsNothing) {
    server.publishNewer("plaza");
    {
        engine::Owner leaving;
        int heard = 0;
        updater->addListener(leaving, [&](const engine::UpdaterEvent&, engine::ResourceUpdater&) { ++heard; });
        // Removed before the check, so the count stays at zero although the check does raise
        // events, which the fixture's own listener records.
        updater->removeListeners(leaving);
        updater->checkUpdate();
        settle();
        EXPECT_EQ(heard, 0);
    }
    codes();
    updater->addListener(owner, [this](const engine::UpdaterEvent& event, engine::ResourceUpdater&) {
        // Lets go of the updater from inside its own event, while the unpacking is still to
        // finish. The fixture's listener has the same owner and goes on recording.
        if (event.code == Code::DecompressStarted) updater = nullptr;
    });
    updater->update();
    // Runs the completions that were under way when the updater went; none of them may add an
    // event after DecompressStarted.
    settle();
    EXPECT_EQ(updater.get(), nullptr);
    const auto seen = codes();
    EXPECT_EQ(seen.back(), Code::DecompressStarted) << "no completion reaches a dropped updater";
}

TEST(ManifestTest, ReadsAddressesAndComparesVersions) {
    // The join has exactly one slash, whether neither side brings one, as here, or both do, as in
    // the next line. A full address ignores the base.
    EXPECT_EQ(engine::resolveAddress("plaza/project.manifest", "http://h:1"), "http://h:1/plaza/project.manifest");
    EXPECT_EQ(engine::resolveAddress("/plaza/a", "http://h:1/"), "http://h:1/plaza/a");
    EXPECT_EQ(engine::resolveAddress("https://cdn/a", "http://h:1/"), "https://cdn/a");
    // Parts are compared as numbers: 10 is above 9, while as text "1.0.10" would sort before
    // "1.0.9". A missing part counts as 0, so "1.0" equals "1.0.0".
    EXPECT_EQ(engine::compareVersions("1.0.10", "1.0.9"), 1);
    EXPECT_EQ(engine::compareVersions("1.0", "1.0.0"), 0);
    EXPECT_EQ(engine::compareVersions("1.0.0", "1.0.1"), -1);
    std::string error;
    // All three texts are valid JSON, so it is their content that is refused: a two-character
    // digest, no version, and a list where a map belongs.
    EXPECT_FALSE(engine::Manifest::parse(R"({"version": "1", "assets": {"a": {"digest": "00"}}})", error));
    EXPECT_FALSE(engine::Manifest::parse(R"({"assets": {}})", error));
    EXPECT_FALSE(engine::Manifest::parse("[1]", error));
}

} // namespace
