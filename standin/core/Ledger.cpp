/*
 * Keeps the accounts in a map by user ID and mirrors them to a JSON file. The constructor fills
 * the map from that file; lookups then hand out pointers into the map, through which callers
 * change accounts directly. Such changes, new accounts and new passwords stay in memory until save
 * is called. A recursive mutex covers lookups, creation, password changes and saving, so these
 * operations can call one another, and a caller can hold it across several of them.
 */
#include "standin/core/Ledger.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <sodium.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace standin {
namespace {

// Replaces the file as a whole: on failure the temporary file is removed and the former content
// stays under the real name.
bool writeAtomically(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".new";
    // Mode 0600 keeps the file to its owner, since it holds password hashes.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = true;
    // A write may take fewer bytes than offered. If 4,096 of 10,000 are taken, the next call
    // starts at offset 4,096 with 5,904 left. An interrupted call is repeated, while another error
    // or a count of zero ends the loop as a failure.
    for (std::size_t done = 0; written && done < content.size();) {
        const ssize_t count = ::write(fd, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) done += static_cast<std::size_t>(count);
    }
    // The data is forced to disk before the rename, so that the real name does not come to point
    // at content that a crash could lose. The system calls stand left of the && so that they run
    // even after a failed write; otherwise the descriptor would stay open.
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// A missing member or one of another type reads as an empty string, so an incomplete file still
// loads.
std::string text(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// Anything that is not an integer within 64 bits, such as a fraction or a string, gives the
// fallback as well.
std::int64_t number(const rapidjson::Value& object, const char* name, std::int64_t fallback = 0) {
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsInt64() ? found->value.GetInt64() : fallback;
}

} // namespace

// libsodium is started before any hashing. The ID counters already hold their initial values here,
// because load uses them as fallbacks.
Ledger::Ledger(std::filesystem::path file, Options options) : m_file(std::move(file)), m_options(options) {
    if (sodium_init() < 0) std::fprintf(stderr, "stand-in: libsodium did not start\n");
    if (!m_file.empty()) load();
}

// The result carries its own random salt and cost settings, so hashing one digest twice gives
// different strings and only verify can compare them. If hashing fails, for instance for lack of
// memory, the result is empty, which verify refuses.
std::string Ledger::hash(std::string_view digest) const {
    char out[crypto_pwhash_STRBYTES] = {};
    // Because the cost travels inside the hash, hashes made with either setting can be verified
    // under the other.
    const auto ops = m_options.cheapHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = m_options.cheapHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, digest.data(), digest.size(), ops, memory) != 0) return {};
    return out;
}

// The test for an empty hash makes an account without a bank password refuse every digest, the
// empty one included.
bool Ledger::verify(const std::string& hash, std::string_view digest) const {
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), digest.data(), digest.size()) == 0;
}

// Searches all accounts, as the map is ordered by user ID and not by name. The pointer stays valid
// when accounts are added, since map nodes do not move, but the lock ends with the call: a caller
// that goes on to use the account must hold mutex() itself.
Account* Ledger::findAccount(std::string_view account) {
    const std::lock_guard lock(m_mutex);
    for (auto& [id, entry] : m_accounts) {
        if (entry.account == account) return &entry;
    }
    return nullptr;
}

Account* Ledger::findUser(std::uint32_t userId) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_accounts.find(userId);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account* Ledger::findGameId(std::uint32_t gameId) {
    const std::lock_guard lock(m_mutex);
    for (auto& [id, entry] : m_accounts) {
        if (entry.gameId == gameId) return &entry;
    }
    return nullptr;
}

Account* Ledger::findUnionId(std::string_view unionId) {
    const std::lock_guard lock(m_mutex);
    for (auto& [id, entry] : m_accounts) {
        // Accounts without a union ID store an empty one. Skipping them keeps an empty search from
        // returning the first such account.
        if (!entry.unionId.empty() && entry.unionId == unionId) return &entry;
    }
    return nullptr;
}

Account* Ledger::createAccount(std::string_view account, std::string_view nickName, std::string_view passwordDigest,
                               Score gold) {
    // Held from the name check to the insertion, so two threads cannot both take the same name.
    // findAccount locks again on the same thread, which the recursive mutex allows.
    const std::lock_guard lock(m_mutex);
    if (account.empty() || findAccount(account)) return nullptr;
    Account created;
    // In a fresh ledger the first account gets user ID 1001 and game ID 100001, the second 1002
    // and 100002. A refused name returns earlier and uses up no ID.
    created.userId = m_nextUserId++;
    created.gameId = m_nextGameId++;
    created.account = std::string(account);
    created.nickName = nickName.empty() ? std::string(account) : std::string(nickName);
    created.passwordHash = hash(passwordDigest);
    created.gold = gold;
    return &m_accounts.emplace(created.userId, std::move(created)).first->second;
}

bool Ledger::checkPassword(const Account& account, std::string_view digest) const {
    return verify(account.passwordHash, digest);
}

// Const because it changes the caller's account and no member of the ledger. The new hash reaches
// the file with the next save.
void Ledger::setPassword(Account& account, std::string_view digest) const {
    const std::lock_guard lock(m_mutex);
    account.passwordHash = hash(digest);
}

bool Ledger::checkBankPassword(const Account& account, std::string_view digest) const {
    return verify(account.bankPasswordHash, digest);
}

void Ledger::setBankPassword(Account& account, std::string_view digest) const {
    const std::lock_guard lock(m_mutex);
    account.bankPasswordHash = hash(digest);
}

bool Ledger::save() const {
    // Held until the file is in place, so the accounts cannot change through the ledger halfway
    // through, and two saves do not write the same temporary file at once.
    const std::lock_guard lock(m_mutex);
    if (m_file.empty()) return true;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    writer.StartObject();
    writer.Key("next_user_id");
    // The counters are stored beside the accounts so that numbering continues after a restart
    // instead of beginning again at IDs already given out.
    writer.Int64(m_nextUserId);
    writer.Key("next_game_id");
    writer.Int64(m_nextGameId);
    writer.Key("accounts");
    writer.StartArray();
    for (const auto& [id, entry] : m_accounts) {
        writer.StartObject();
        // Integers of all widths are written as 64-bit values, the form in which number reads them
        // back. A key changed here must change in load too, or the field falls back to its
        // default.
        const auto put = [&](const char* key, std::int64_t value) {
            writer.Key(key);
            writer.Int64(value);
        };
        const auto putText = [&](const char* key, const std::string& value) {
            writer.Key(key);
            writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
        };
        put("user_id", entry.userId);
        put("game_id", entry.gameId);
        putText("account", entry.account);
        putText("nickname", entry.nickName);
        putText("password_hash", entry.passwordHash);
        putText("bank_password_hash", entry.bankPasswordHash);
        putText("union_id", entry.unionId);
        put("face_id", entry.faceId);
        put("gender", entry.gender);
        put("member_order", entry.memberOrder);
        put("gold", entry.gold);
        put("bank_gold", entry.bankGold);
        put("charm", entry.charm);
        put("experience", entry.experience);
        put("check_in_days", entry.checkInDays);
        put("last_check_in_day", entry.lastCheckInDay);
        put("last_welfare_day", entry.lastWelfareDay);
        put("welfare_claims_today", entry.welfareClaimsToday);
        put("lottery_draws", entry.lotteryDraws);
        put("month_check_in_month", entry.monthCheckInMonth);
        writer.Key("month_check_in_days");
        writer.StartArray();
        for (const auto day : entry.monthCheckInDays)
            writer.Int(day);
        writer.EndArray();
        writer.Key("taken_tasks");
        writer.StartArray();
        for (const auto task : entry.takenTasks)
            writer.Int(task);
        writer.EndArray();
        writer.Key("transfers");
        writer.StartArray();
        for (const Transfer& transfer : entry.transfers) {
            writer.StartObject();
            put("from_game_id", transfer.fromGameId);
            put("to_game_id", transfer.toGameId);
            putText("from_name", transfer.fromName);
            putText("to_name", transfer.toName);
            put("amount", transfer.amount);
            put("time", transfer.unixTime);
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    // The document is complete in memory before the file is touched.
    return writeAtomically(m_file, std::string(buffer.GetString(), buffer.GetSize()));
}

// A file that cannot be opened, as on a first run, leaves the ledger empty with its initial
// counters.
void Ledger::load() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    rapidjson::Document document;
    document.Parse(content.c_str(), content.size());
    if (document.HasParseError() || !document.IsObject()) {
        std::fprintf(stderr, "stand-in: the ledger %s is damaged; starting from the data file\n", m_file.c_str());
        return;
    }
    // The present value is the fallback, so a file without counters keeps 1001 and 100001.
    m_nextUserId = static_cast<std::uint32_t>(number(document, "next_user_id", m_nextUserId));
    m_nextGameId = static_cast<std::uint32_t>(number(document, "next_game_id", m_nextGameId));
    const auto accounts = document.FindMember("accounts");
    if (accounts == document.MemberEnd() || !accounts->value.IsArray()) return;
    for (const auto& item : accounts->value.GetArray()) {
        if (!item.IsObject()) continue;
        Account entry;
        entry.userId = static_cast<std::uint32_t>(number(item, "user_id"));
        entry.gameId = static_cast<std::uint32_t>(number(item, "game_id"));
        entry.account = text(item, "account");
        entry.nickName = text(item, "nickname");
        entry.passwordHash = text(item, "password_hash");
        entry.bankPasswordHash = text(item, "bank_password_hash");
        entry.unionId = text(item, "union_id");
        entry.faceId = static_cast<std::uint16_t>(number(item, "face_id"));
        entry.gender = static_cast<std::uint8_t>(number(item, "gender"));
        entry.memberOrder = static_cast<std::uint8_t>(number(item, "member_order"));
        entry.gold = number(item, "gold");
        entry.bankGold = number(item, "bank_gold");
        entry.charm = static_cast<std::uint32_t>(number(item, "charm"));
        entry.experience = static_cast<std::uint32_t>(number(item, "experience"));
        entry.checkInDays = static_cast<std::uint16_t>(number(item, "check_in_days"));
        // The fallback of -1 matches the default in Account, so a missing member reads like that
        // of a new account; 0 would pass for a stored day.
        entry.lastCheckInDay = number(item, "last_check_in_day", -1);
        entry.lastWelfareDay = number(item, "last_welfare_day", -1);
        entry.welfareClaimsToday = static_cast<std::uint32_t>(number(item, "welfare_claims_today"));
        entry.lotteryDraws = static_cast<std::uint32_t>(number(item, "lottery_draws"));
        entry.monthCheckInMonth = number(item, "month_check_in_month", -1);
        if (const auto days = item.FindMember("month_check_in_days");
            days != item.MemberEnd() && days->value.IsArray()) {
            for (const auto& day : days->value.GetArray()) {
                // Checked before the value is narrowed to eight bits, where 300 would turn into 44
                // and look like a proper day.
                if (day.IsUint() && day.GetUint() >= 1 && day.GetUint() <= 31)
                    entry.monthCheckInDays.push_back(static_cast<std::uint8_t>(day.GetUint()));
            }
        }
        if (const auto tasks = item.FindMember("taken_tasks"); tasks != item.MemberEnd() && tasks->value.IsArray()) {
            for (const auto& task : tasks->value.GetArray()) {
                if (task.IsUint()) entry.takenTasks.push_back(static_cast<std::uint16_t>(task.GetUint()));
            }
        }
        if (const auto transfers = item.FindMember("transfers");
            transfers != item.MemberEnd() && transfers->value.IsArray()) {
            for (const auto& transfer : transfers->value.GetArray()) {
                // A damaged record is skipped alone, and the rest of the account is kept.
                if (!transfer.IsObject()) continue;
                entry.transfers.push_back({static_cast<std::uint32_t>(number(transfer, "from_game_id")),
                                           static_cast<std::uint32_t>(number(transfer, "to_game_id")),
                                           text(transfer, "from_name"), text(transfer, "to_name"),
                                           number(transfer, "amount"), number(transfer, "time")});
            }
        }
        // A missing user ID reads as 0, so entries without an ID or a name are dropped here. If
        // two entries share an ID, the later one in the file replaces the earlier.
        if (entry.userId != 0 && !entry.account.empty()) m_accounts.insert_or_assign(entry.userId, std::move(entry));
    }
}

} // namespace standin
