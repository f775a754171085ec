#include "standin/core/StandinData.h"

#include "libQuenmarix/Wire/Md5.h"

#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

namespace standin {
namespace {

using Json = rapidjson::Value;

// Null for a missing key and also for a value that is not an object, so the helpers below can be
// used on any JSON value without a check first.
const Json* member(const Json& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Takes whole numbers that fit 64 signed bits. A fraction such as 1.5, a quoted "5" or a larger
// number gives the fallback, just as a missing key does.
std::int64_t number(const Json& object, const char* name, std::int64_t fallback = 0) {
    const Json* value = member(object, name);
    return value && value->IsInt64() ? value->GetInt64() : fallback;
}

std::string text(const Json& object, const char* name) {
    const Json* value = member(object, name);
    return value && value->IsString() ? value->GetString() : std::string();
}

// Entries that are not whole numbers are dropped and the later ones move up: [10, "x", 30] gives
// 10 and 30.
std::vector<Score> numbers(const Json& object, const char* name) {
    std::vector<Score> values;
    if (const Json* list = member(object, name); list && list->IsArray()) {
        for (const auto& item : list->GetArray()) {
            if (item.IsInt64()) values.push_back(item.GetInt64());
        }
    }
    return values;
}

// Calls `function` for the objects of the named array in file order, skipping other items. A
// missing array means no calls.
template <class F> void each(const Json& object, const char* name, F function) {
    if (const Json* list = member(object, name); list && list->IsArray()) {
        for (const auto& item : list->GetArray()) {
            if (item.IsObject()) function(item);
        }
    }
}

} // namespace

std::filesystem::path StandinData::defaultFile() {
    return std::filesystem::path(QUENMARIX_STANDIN_DATA) / "standin.json";
}

// `error` is written only on failure. A missing section is no failure: its fields keep the
// defaults of `StandinData`.
std::optional<StandinData> StandinData::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    rapidjson::Document document;
    document.Parse(content.c_str(), content.size());
    if (document.HasParseError() || !document.IsObject()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    StandinData data;
    if (const Json* demo = member(document, "demo")) {
        data.demoAccount = text(*demo, "account");
        data.demoPassword = text(*demo, "password");
        data.demoNickName = text(*demo, "nickname");
        data.demoBankPassword = text(*demo, "bank_password");
        // The casts to narrower types here and below keep the low bits without a range check:
        // 65537 becomes 1 in 16 bits.
        data.demoFaceId = static_cast<std::uint16_t>(number(*demo, "face_id"));
        data.demoGold = number(*demo, "gold");
        data.demoBankGold = number(*demo, "bank_gold");
        data.demoCharm = static_cast<std::uint32_t>(number(*demo, "charm"));
    }
    data.newAccountGold = number(document, "new_account_gold");
    data.checkInRewards = numbers(document, "check_in_rewards");
    // Exactly seven entries whatever the file holds, so indexes 0 to 6 exist: [10, 20] is padded
    // with five zeros, and an eighth entry is cut off.
    data.checkInRewards.resize(7, 0);
    if (const Json* welfare = member(document, "welfare")) {
        data.welfareLimit = number(*welfare, "limit");
        data.welfareRelief = number(*welfare, "relief");
        data.welfareClaimsPerDay = static_cast<std::uint32_t>(number(*welfare, "claims_per_day"));
    }
    if (const Json* lottery = member(document, "lottery")) {
        data.lotteryPrizes = numbers(*lottery, "prizes");
        data.lotteryDrawsPerDay = static_cast<std::uint32_t>(number(*lottery, "draws_per_day"));
    }
    // The list is never empty after loading, so a draw always has an entry to pick, if only a
    // prize of 0.
    if (data.lotteryPrizes.empty()) data.lotteryPrizes.push_back(0);
    each(document, "tasks", [&](const Json& item) {
        data.tasks.push_back(
            {static_cast<std::uint16_t>(number(item, "id")), text(item, "text"), number(item, "reward")});
    });
    each(document, "score_goods", [&](const Json& item) {
        data.scoreGoods.push_back({static_cast<std::uint32_t>(number(item, "id")), number(item, "price"),
                                   number(item, "gold"), number(item, "gift"), text(item, "text")});
    });
    each(document, "properties", [&](const Json& item) {
        data.properties.push_back({static_cast<std::uint16_t>(number(item, "index")), number(item, "gold")});
    });
    data.shareAward = number(document, "share_award");
    data.downloadAddress = text(document, "download_address");
    each(document, "rooms", [&](const Json& item) {
        RoomEntry room;
        room.serverId = static_cast<std::uint16_t>(number(item, "server_id"));
        room.kindId = static_cast<std::uint16_t>(number(item, "kind_id"));
        room.sortId = static_cast<std::uint16_t>(number(item, "sort_id"));
        // The fallback of 1 lets a room that names no type pass the filter below.
        room.serverType = static_cast<std::uint16_t>(number(item, "server_type", 1));
        room.serverKind = static_cast<std::uint16_t>(number(item, "server_kind"));
        room.port = static_cast<std::uint16_t>(number(item, "port"));
        room.serverRule = static_cast<std::uint32_t>(number(item, "server_rule"));
        room.fullCount = static_cast<std::uint32_t>(number(item, "full_count"));
        room.onLine = static_cast<std::uint32_t>(number(item, "on_line"));
        room.cellScore = number(item, "cell_score");
        room.enterScore = number(item, "enter_score");
        room.name = text(item, "name");
        room.password = text(item, "password");
        // The client skips a room without a server ID or a server type of one of the bits 0x0B.
        if (room.serverId != 0 && (room.serverType & 0x0B) != 0) data.rooms.push_back(std::move(room));
    });
    return data;
}

bool ensureDemoAccount(Ledger& ledger, const StandinData& data) {
    // An account that exists is left as it is, so later edits to the demo section do not reach a
    // ledger that already has it.
    if (data.demoAccount.empty() || ledger.findAccount(data.demoAccount)) return false;
    // The ledger is given the MD5 digest of the password, not its text. Null means that no account
    // was made, and the function then returns false.
    Account* demo = ledger.createAccount(data.demoAccount, data.demoNickName, md5(data.demoPassword), data.demoGold);
    if (!demo) return false;
    demo->bankGold = data.demoBankGold;
    demo->faceId = data.demoFaceId;
    demo->charm = data.demoCharm;
    if (!data.demoBankPassword.empty()) ledger.setBankPassword(*demo, md5(data.demoBankPassword));
    // Saved last, so that the fields set directly on the account above are included.
    ledger.save();
    return true;
}

} // namespace standin
