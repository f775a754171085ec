/*
 * Builds a content pack in a temporary directory, opens a headless client on it and feeds that
 * client script lines. addPicture() and addFonts() fill the pack, and start() hands its path to
 * the client together with a factory for the application. run() and finish() work on the client
 * that start() stored; without one they give an empty list and -1.
 */
#include "tests/scenarios/support/ScenarioFixture.h"

#include "engine/render/Image.h"

#include <sstream>

namespace test {

ScenarioTest::~ScenarioTest() {
    // Ends the client while both temporary directories still exist.
    m_client.reset();
}

void ScenarioTest::addPicture(std::string_view name, int width, int height, engine::Color color) {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    const auto path = m_pack.path() / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(image.savePng(path));
}

void ScenarioTest::addFonts() {
    const std::filesystem::path font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    // The skip returns from this function alone, so the caller runs on unless it looks at
    // IsSkipped().
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "the system has no Noto Sans CJK";
    std::filesystem::create_directories(m_pack.path() / "fonts");
    std::filesystem::create_symlink(font, m_pack.path() / "fonts/NotoSansCJK-Bold.ttc");
    m_pack.write("fonts/fonts.json", R"({"default": "body",
        "families": {"body": {"file": "fonts/NotoSansCJK-Bold.ttc", "face": 2}}})");
}

void ScenarioTest::start(TestApplication::SceneBuilder build) {
    drive::DriveOptions options;
    options.home = m_home.path();
    auto opened = drive::HeadlessClient::open(
        options,
        [&]() -> std::unique_ptr<engine::Application> {
            auto application = std::make_unique<TestApplication>(std::move(build));
            // The plain pointer is taken before ownership leaves with the return value.
            m_application = application.get();
            return application;
        },
        m_pack.path());
    // On failure the result holds the reason as a string, and m_client is not set.
    if (const auto* why = std::get_if<std::string>(&opened)) FAIL() << *why;
    m_client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
}

std::vector<std::string> ScenarioTest::run(std::string_view script) {
    std::vector<std::string> replies;
    if (!m_client) return replies;
    std::istringstream lines{std::string(script)};
    std::string line;
    while (std::getline(lines, line))
        if (const auto reply = m_client->driver().execute(line)) replies.push_back(reply->line());
    return replies;
}

int ScenarioTest::finish() {
    std::istringstream none;
    std::ostringstream out;
    return m_client ? m_client->run(none, out) : -1;
}

} // namespace test
