#pragma once

// The whole client in this process through the driver: the application with the desktop platform, without a
// display, against the driver's own stand-in. For tests that link the driver, the application and the desktop host.

#include "Classes/App/AppDelegate.h"
#include "host/desktop/DesktopPlatform.h"
#include "tests/support/TempDir.h"
#include "tools/drive/HeadlessClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace test {

/// Starts the client on `home` with the pack at `pack`; `platform` keeps the desktop platform for as long as the
/// client runs. The reason when it cannot start.
inline std::variant<std::unique_ptr<drive::HeadlessClient>, std::string>
openWholeClient(const std::filesystem::path& home, const std::filesystem::path& pack, std::shared_ptr<void>& platform) {
    drive::DriveOptions options;
    options.home = home;
    return drive::HeadlessClient::open(
        options,
        [&]() -> std::unique_ptr<engine::Application> {
            platform = host::installDesktopPlatform();
            return std::make_unique<AppDelegate>(BackgroundCheck::Wait{});
        },
        pack);
}

#ifdef QUENMARIX_PACK_DIR
/// A test of the whole client on a fresh home, its script run line by line.
class WholeClientTest : public testing::Test {
protected:
    void SetUp() override {
        auto opened = openWholeClient(m_home.path(), QUENMARIX_PACK_DIR, m_platform);
        if (const auto* why = std::get_if<std::string>(&opened)) FAIL() << *why;
        m_client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
    }
    void TearDown() override {
        m_client.reset();
        m_platform.reset();
    }

    /// Runs one line; its reply as the driver writes it.
    std::string run(std::string_view line) {
        const auto reply = m_client->driver().execute(line);
        return reply ? reply->line() : std::string();
    }
    void runAll(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            ASSERT_EQ(run(line), "ok") << line;
    }

    TempDir m_home;
    std::shared_ptr<void> m_platform;
    std::unique_ptr<drive::HeadlessClient> m_client;
};
#endif

} // namespace test
