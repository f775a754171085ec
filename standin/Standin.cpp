#include "standin/Standin.h"

#include "standin/games/TableGameList.h"
#include "standin/room/TableGames.h"

namespace standin {

std::unique_ptr<Standin> Standin::start(const Options& options, std::string& error) {
    auto data = StandinData::load(options.dataFile, error);
    if (!data) return nullptr;
    return std::unique_ptr<Standin>(new Standin(options, std::move(*data)));
}

Standin::Standin(const Options& options, StandinData data)
    : m_server(options.seed), m_ledger(options.home.empty() ? std::filesystem::path() : options.home / "ledger.json",
                                       {.cheapHashing = options.cheapHashing}) {
    ensureDemoAccount(m_ledger, data);
    addTableGames();
    // A room is offered only when its kind has a table class here, so each game added later brings its rooms.
    std::erase_if(data.rooms, [](const RoomEntry& room) { return !TableGames::shared().has(room.kindId); });
    m_logon = std::make_unique<LogonServer>(m_server, m_ledger, std::move(data));
    const std::uint16_t port = m_logon->listen();
    m_settings.set("logon_host", std::string("127.0.0.1"));
    m_settings.set("logon_port", std::int64_t{port});
    // The web thread shares the ledger (and the dynamic passwords it checks against) with this one.
    m_server.guardWith(&m_ledger.mutex());
    m_pay = std::make_unique<PayService>(
        m_ledger, [this](std::uint32_t userId) { return m_logon->dynamicPassword(userId); }, m_logon->data().scoreGoods,
        std::string());
    m_web.setPayService(m_pay.get());
    if (m_web.start() != 0) {
        m_settings.set("web_base", m_web.base());
        m_pay->setBase(m_web.base());
    }
    // Each listed room gets a server on a port of its own, which the room list then carries.
    for (RoomEntry& entry : m_logon->rooms()) {
        TableGameKind kind = TableGames::shared().find(entry.kindId);
        m_rooms.push_back(std::make_unique<RoomServer>(
            m_server, m_ledger, [this](std::uint32_t userId) { return m_logon->dynamicPassword(userId); }, entry,
            std::move(kind.make), kind.options));
        m_rooms.back()->setProperties(m_logon->data().properties);
        m_rooms.back()->listen();
    }
    // The list counts who is in each room at the moment it is sent: robots and players.
    m_logon->setPresentCount([this](std::uint16_t serverId) {
        std::uint32_t count = 0;
        for (const auto& room : m_rooms)
            if (room->serverId() == serverId) count += static_cast<std::uint32_t>(room->userCount());
        return count;
    });
    m_download = std::make_unique<DownloadServer>(options.seed);
    if (m_download->listen() != 0) m_settings.set("download_base", m_download->base());
}

} // namespace standin
