#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

using Score = std::int64_t;

/// One bank transfer, as both sides' records show it.
struct Transfer {
    std::uint32_t fromGameId = 0;
    std::uint32_t toGameId = 0;
    std::string fromName;
    std::string toName;
    Score amount = 0;
    std::int64_t unixTime = 0;
};

struct Account {
    std::uint32_t userId = 0;
    std::uint32_t gameId = 0;
    std::string account;
    std::string nickName;
    /// libsodium's password hash of the digest the client sends; the digest itself is never kept.
    std::string passwordHash;
    /// Empty while the user has no bank password.
    std::string bankPasswordHash;
    /// WeChat accounts are found by their union ID.
    std::string unionId;
    std::uint16_t faceId = 0;
    std::uint8_t gender = 0;
    std::uint8_t memberOrder = 0;
    Score gold = 0;
    Score bankGold = 0;
    std::uint32_t charm = 0;
    std::uint32_t experience = 0;
    std::uint16_t checkInDays = 0;
    std::int64_t lastCheckInDay = -1;
    std::int64_t lastWelfareDay = -1;
    std::uint32_t welfareClaimsToday = 0;
    std::uint32_t lotteryDraws = 0;
    /// The month sign-in: the month as year * 12 + month - 1, and the days of it signed, in order.
    std::int64_t monthCheckInMonth = -1;
    std::vector<std::uint8_t> monthCheckInDays;
    std::vector<std::uint16_t> takenTasks;
    std::vector<Transfer> transfers;
};

/// Everything the stand-in's servers remember, in one JSON file that is replaced atomically on every change.
/// Passwords are checked, never stored: each is kept as a libsodium password hash of the digest that the client
/// sends in its place.
class Ledger {
public:
    struct Options {
        /// The hashing's lowest cost, for tests that log on many times. Hashes are still salted and verified.
        bool cheapHashing = false;
    };

    /// Loads `file` if it exists; `file` empty keeps everything in memory.
    Ledger(std::filesystem::path file, Options options);

    Account* findAccount(std::string_view account);
    Account* findUser(std::uint32_t userId);
    Account* findGameId(std::uint32_t gameId);
    Account* findUnionId(std::string_view unionId);
    /// A new account with the next user and game IDs; nothing when the name is taken or empty.
    Account* createAccount(std::string_view account, std::string_view nickName, std::string_view passwordDigest,
                           Score gold);

    bool checkPassword(const Account& account, std::string_view digest) const;
    void setPassword(Account& account, std::string_view digest) const;
    bool checkBankPassword(const Account& account, std::string_view digest) const;
    void setBankPassword(Account& account, std::string_view digest) const;

    /// Writes the whole ledger to its file: a temporary file, then a rename. True when in memory only.
    bool save() const;

    const std::map<std::uint32_t, Account>& accounts() const { return m_accounts; }

    /// Held by each operation; a caller that changes or reads an account between operations holds it too, since
    /// the web service's thread shares the ledger with the stand-in's (see `Server::guardWith`).
    std::recursive_mutex& mutex() const { return m_mutex; }

private:
    std::string hash(std::string_view digest) const;
    bool verify(const std::string& hash, std::string_view digest) const;
    void load();

    mutable std::recursive_mutex m_mutex;
    std::filesystem::path m_file;
    Options m_options;
    std::map<std::uint32_t, Account> m_accounts;
    std::uint32_t m_nextUserId = 1001;
    std::uint32_t m_nextGameId = 100001;
};

} // namespace standin
