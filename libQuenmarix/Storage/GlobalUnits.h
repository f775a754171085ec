#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

/// The constants that requests carry: device type, versions, platform, the machine identifier the host reports and
/// the game kinds the client offers with their player counts. The log-on receiver fills it once at start-up.
class CGlobalUnits {
public:
    static constexpr std::size_t kKindCount = 50;
    static constexpr std::uint32_t kPlazaVersion = 0x03030001;
    static constexpr std::uint32_t kProcessVersion = 0x01000105;
    static constexpr std::uint8_t kDeviceType = 16;
    static constexpr std::size_t kMachineIdChars = 32;
    static constexpr std::size_t kGameNameBytes = 32;

    using KindIds = std::array<std::uint16_t, kKindCount>;
    using PlayerCounts = std::array<std::uint32_t, kKindCount>;

    /// The kinds the lobby offers, in the order every log-on request lists them, and their players per table.
    static const KindIds kOfferedKinds;
    static const PlayerCounts kOfferedPlayers;

    static CGlobalUnits* shared();

    virtual ~CGlobalUnits() = default;

    void init(const KindIds& kindIds, const PlayerCounts& players, std::uint32_t version, std::string_view name,
              std::uint32_t platformId);
    void init(std::uint16_t kindId, std::uint32_t players, std::uint32_t version, std::string_view name,
              std::uint32_t platformId);

    std::uint8_t GetDeviceType() const { return kDeviceType; }
    std::uint32_t GetPlazaVersion() const { return kPlazaVersion; }
    std::uint32_t GetFrameVersion() const { return kPlazaVersion; }
    std::uint32_t GetProcessVersion() const { return kProcessVersion; }
    std::uint32_t GetGameVersion() const { return m_gameVersion; }
    std::uint16_t GetPlatformID() const { return static_cast<std::uint16_t>(m_platformId); }
    std::uint32_t GetBehaviorFlags() const { return 1; }
    std::uint32_t GetMatchBehaviorFlags() const { return 1; }
    std::uint16_t GetPageTableCount() const { return 100; }
    std::uint16_t GetGameKindID() const { return m_gameKindId; }
    std::uint16_t GetPlazzKindID() const { return m_gameKindId; }
    const KindIds& GetGameKindIDs() const { return m_kindIds; }
    std::uint32_t GetGamePlayer() const { return m_gamePlayers; }
    const PlayerCounts& GetGamePlayers() const { return m_playerCounts; }
    /// At most 31 bytes, cut at a character boundary.
    std::string GetGameName() const;
    const std::string& GetMachineID() const { return m_machineId; }
    /// Keeps at most 32 characters.
    void SetMachineID(std::string_view machineId);
    std::string GetMobilePhone() const { return {}; }

    /// The digest of `text`, kept until the next call.
    const char* MD5Encrypt(std::string_view text);

    /// These open nothing; each lets itself be called once every 5 s and returns the tick it allows next.
    std::uint32_t platformOpenLoginView() { return throttle(m_nextLoginView); }
    std::uint32_t platformOpenExitView() { return throttle(m_nextExitView); }
    std::uint32_t platformOpenPayView() { return throttle(m_nextPayView); }

    int platformGetPlatform() const { return 0; }
    const char* platformGetPlatformVersion() const { return "x.x.x"; }

    void LoadParameter() {}
    void SaveParameter() {}
    int UnInitGlobalUnits() { return 1; }
    void DefaultParameter();

    /// Option bytes; the client kernel reads its look-on option and chat filter mode from them.
    std::array<std::uint8_t, 8> m_options{};

private:
    static std::uint32_t throttle(std::uint32_t& nextAllowed);

    std::string m_gameName;
    std::uint32_t m_gameVersion = 0;
    std::uint16_t m_gameKindId = 0;
    KindIds m_kindIds{};
    std::uint32_t m_gamePlayers = 0;
    PlayerCounts m_playerCounts{};
    std::uint32_t m_platformId = 0;
    std::string m_machineId;
    std::string m_digest;
    std::uint32_t m_nextLoginView = 0;
    std::uint32_t m_nextExitView = 0;
    std::uint32_t m_nextPayView = 0;
};
