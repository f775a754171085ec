#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "tests/scenarios/support/TestApplication.h"
#include "tests/support/TempDir.h"
#include "tools/drive/HeadlessClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Runs the client in this process on a scene that the test builds, with a pack of its own, and drives it with
/// script lines as the driver's program would.
class ScenarioTest : public testing::Test {
protected:
    ~ScenarioTest() override;

    /// Puts a picture of one colour into the pack.
    void addPicture(std::string_view name, int width, int height, engine::Color color);
    /// Puts the system's CJK font into the pack as its default font.
    void addFonts();

    /// Starts the client on the stepped clock with the scene that `build` fills.
    void start(TestApplication::SceneBuilder build);
    /// The answers to the script's lines, one for each line that was run.
    std::vector<std::string> run(std::string_view script);
    /// Ends the input as the program's standard input would end, and gives its exit status.
    int finish();

    TestApplication& application() { return *m_application; }
    drive::HeadlessClient& client() { return *m_client; }

    TempDir m_pack;
    TempDir m_home;

private:
    std::unique_ptr<drive::HeadlessClient> m_client;
    TestApplication* m_application = nullptr;
};

} // namespace test
