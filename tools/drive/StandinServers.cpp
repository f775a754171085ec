#include "engine/core/Log.h"
#include "standin/Standin.h"
#include "tools/drive/LocalServers.h"

namespace drive {
namespace {

/// The stand-in's servers in the driver's thread, polled once a frame.
class StandinServers : public LocalServers {
public:
    explicit StandinServers(std::unique_ptr<standin::Standin> standin) : m_standin(std::move(standin)) {}

    void poll(double now) override { m_standin->poll(now); }
    std::uint64_t bytesWritten() const override { return standin::Connection::bytesWritten(); }
    DemoAccount demoAccount() const override {
        const standin::StandinData& data = m_standin->logon().data();
        return {data.demoAccount, data.demoPassword};
    }

    std::size_t dropRoomConnections() override {
        std::size_t dropped = 0;
        for (const auto& room : m_standin->rooms())
            dropped += room->dropConnections();
        return dropped;
    }

    std::size_t sendSystemMessage(std::uint16_t type, std::string_view text) override {
        std::size_t sent = 0;
        for (const auto& room : m_standin->rooms())
            sent += room->sendSystemMessage(type, text);
        return sent;
    }

    engine::Value clientSettings() const override {
        auto settings = engine::parseJson(m_standin->clientSettings().toJson());
        // The caller gets a map in every case: settings that do not parse, or that parse to
        // something else such as a list, become an empty one.
        return settings && settings->isMap() ? std::move(*settings) : engine::Value(engine::Value::Map{});
    }

private:
    std::unique_ptr<standin::Standin> m_standin;
};

} // namespace

std::unique_ptr<LocalServers> startLocalServers(const std::filesystem::path& home, std::uint64_t seed,
                                                std::string& error) {
    standin::Standin::Options options;
    options.home = home;
    options.seed = seed;
    auto standin = standin::Standin::start(options, error);
    // The wrapper's methods use `m_standin` without a check, so a null one must not get past this
    // line.
    if (!standin) return nullptr;
    engine::log::info("local log-on server on 127.0.0.1:{}", standin->logon().port());
    return std::make_unique<StandinServers>(std::move(standin));
}

} // namespace drive
