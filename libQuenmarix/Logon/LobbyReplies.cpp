// The replies of the user services (mains 3 and 200). Each is checked whole before anything changes; then a reply
// that ends its conversation closes the connection, the user record is updated, and the page that asked is told.
// Closing comes first so that a page may make its next request from inside the callback.
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/TextField.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include "engine/core/Log.h"

#include <cstring>

using namespace logon;

namespace {

/// A record whose numbers end at `numbersEnd`: refused when shorter than that, its text completed with zeros when
/// the server sent less, and cut at the record's size when it sent more.
template <class R> std::optional<R> decodeHead(std::span<const std::uint8_t> data, std::size_t numbersEnd) {
    if (data.size() < numbersEnd) return std::nullopt;
    return decodeAtMost<R>(data.first(std::min(data.size(), R::kSize)));
}

template <std::size_t N> void copyUnits(const std::array<std::uint8_t, 2 * N>& bytes, std::array<char16_t, N>& units) {
    for (std::size_t i = 0; i < N; ++i) {
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
}

template <std::size_t N> std::string unitsText(const std::array<char16_t, N>& units) {
    return CMUtf8::ucs2_utf8(std::u16string_view(units.data(), N));
}

/// A narrow text that ends at its first zero byte or with the payload.
std::string narrowText(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

} // namespace

bool CMissionLogonSink::OnSocketMainUserServiceSink(std::uint16_t sub, std::span<const std::uint8_t> data) {
    if (!CGlobalUserInfo::GetInstance()) return true;
    bool handled = false;
    for (auto group :
         {&CMissionLogonSink::onBankReply, &CMissionLogonSink::onCheckInReply, &CMissionLogonSink::onLotteryReply,
          &CMissionLogonSink::onTaskReply, &CMissionLogonSink::onPlatformReply, &CMissionLogonSink::onAccountReply}) {
        const bool result = (this->*group)(sub, data, handled);
        if (handled) return result;
    }
    // A sub that no table lists is accepted and ignored; the connection stays open.
    return true;
}

bool CMissionLogonSink::onBankReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubBankInfo: {
        const auto reply = data.size() > CMD_GP_BankInfo::kSize - 1
                               ? decodeRecord<CMD_GP_BankInfo>(data.first(CMD_GP_BankInfo::kSize))
                               : std::nullopt;
        if (!reply) return false;
        conclueMission();
        user.bankValues = {reply->values[0], reply->values[1], reply->third};
        user.gold = reply->gold;
        user.bankGold = reply->bankGold;
        user.charmExchangeCount = reply->charmExchangeCount;
        copyUnits(reply->bankPassword, user.bankPassword);
        return true;
    }
    case kSubBankSuccess: {
        const auto reply = decodeHead<CMD_GP_BankSuccess>(data, CMD_GP_BankSuccess::kSize);
        if (!reply) return false;
        conclueMission();
        user.gold = reply->gold;
        user.bankGold = reply->bankGold;
        user.lastBankAmount = reply->lastAmount;
        showDialog(reply->message);
        return true;
    }
    case kSubBankFailure: {
        const auto reply = decodeHead<CMD_GP_CodeMessage>(data, 4);
        if (!reply) return false;
        conclueMission();
        showDialog(reply->message);
        return true;
    }
    case kSubOpenBankResult: {
        if (data.empty()) return false;
        WireReader reader(data);
        std::uint8_t success = 0;
        reader(success);
        const std::string text = reader.trailingText(data.size() / 2);
        conclueMission();
        if (m_lobby) m_lobby->bankOpened(success != 0);
        if (!success) showDialog(text);
        applyQueryBankInfo(user.userId, user.passwordDigest);
        return true;
    }
    case kSubBankLogonSuccess:
        conclueMission();
        if (m_bankLogin) m_bankLogin->OnGetBankLogin(true, "");
        return true;
    case kSubBankLogonFailure: {
        const auto reply = decodeHead<CMD_GP_CodeMessage>(data, 4);
        if (!reply) return false;
        conclueMission();
        if (m_bankLogin) m_bankLogin->OnGetBankLogin(false, reply->message);
        return true;
    }
    case kSubTransferRecord: {
        if (data.size() > CMD_GP_TransferRecord::kSize) {
            engine::log::warning("wDataSize : {}, CMD_GP_UserTransferRecordResult : {}", data.size(),
                                 CMD_GP_TransferRecord::kSize);
            return true;
        }
        const auto record = decodeAtMost<CMD_GP_TransferRecord>(data);
        if (!record) return false;
        if (m_transRecord) {
            const std::string date = fmt::format("{}-{}-{}", record->date[0], record->date[1], record->date[3]);
            const char* direction = record->sourceGameId == user.gameId ? "转入" : "转出";
            m_transRecord->showTransRecord(date, record->firstName, record->secondName, direction, record->amount,
                                           record->amount - record->fee);
        }
        return true;
    }
    case kSubTransferRecordEnd: conclueMission(); return true;
    case kSubCharmExchangeResult: {
        const auto reply = decodeHead<CMD_GP_CharmExchange>(data, 43);
        if (!reply) return false;
        conclueMission();
        if (reply->success) {
            user.gold = reply->gold;
            user.bankGold = reply->bankGold;
            user.secondScore = reply->secondScore;
            user.charmExchangeCount = reply->charmExchangeCount;
            user.charm = static_cast<std::uint32_t>(reply->charm);
        }
        showDialog(reply->message);
        return true;
    }
    case kSubExchangeInfoResult:
        conclueMission();
        if (m_exchange) m_exchange->onExchangeInfo(data);
        return true;
    case kSubExchangeResult: {
        const auto reply = decodeHead<CMD_GP_ExchangeResult>(data, 20);
        if (!reply) return false;
        conclueMission();
        user.gold = reply->gold;
        user.bankGold = reply->bankGold;
        showDialog(reply->message);
        return true;
    }
    default: handled = false; return true;
    }
}

bool CMissionLogonSink::onCheckInReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubCheckInInfo: {
        if (data.size() > CMD_GP_CheckInInfo::kSize) return true;
        const auto reply = decodeAtMost<CMD_GP_CheckInInfo>(data);
        if (!reply) return false;
        conclueMission();
        user.checkInDays = reply->days;
        user.checkedInToday = reply->checkedToday;
        user.checkInRewards = reply->rewards;
        if (m_check) m_check->OnQueryCheckSuccess();
        return true;
    }
    case kSubCheckInResult: {
        const auto reply = decodeHead<CMD_GP_CheckInResult>(data, 9);
        if (!reply) return false;
        conclueMission();
        user.checkInSuccess = reply->success ? 1 : 0;
        user.goldAfterCheckIn = reply->goldAfter;
        if (reply->success) {
            if (m_lobby) m_lobby->showCheckInHint(reply->goldAfter);
            ++user.checkInDays;
            user.checkedInToday = 1;
            if (m_check) m_check->OnDoCheckSuccess();
        } else {
            showDialog(reply->message);
        }
        return true;
    }
    case kSubCheckInPcResult:
        if (data.size() > user.checkInPcRecord.size()) return true;
        user.checkInPcRecord.fill(0);
        std::copy(data.begin(), data.end(), user.checkInPcRecord.begin());
        // Crossed on purpose: the second sign-in page expects these names.
        if (m_checkPc) m_checkPc->OnDoCheckSuccess();
        return true;
    case kSubCheckInPcQueryResult:
        if (data.size() > user.checkInPcQuery.size()) return true;
        user.checkInPcQuery.fill(0);
        std::copy(data.begin(), data.end(), user.checkInPcQuery.begin());
        if (m_checkPc) m_checkPc->OnQueryCheckSuccess();
        return true;
    default: handled = false; return true;
    }
}

bool CMissionLogonSink::onLotteryReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubLotteryInfo: {
        const auto reply = decodeHead<CMD_GP_LotteryInfo>(data, CMD_GP_LotteryInfo::kSize);
        if (!reply) return false;
        user.lotteryDrawsLeft = reply->drawsLeft;
        user.lotteryPlaySeconds = reply->playSeconds;
        if (m_lottery) m_lottery->OnLotteryRequest();
        return true;
    }
    case kSubLotteryResult: {
        const auto reply = decodeHead<CMD_GP_LotteryResult>(data, 20);
        if (!reply) return false;
        conclueMission();
        user.lotteryResult = reply->result;
        user.lotteryMessage = storage::clipUtf8(reply->message, 128);
        if (reply->result == 0) {
            user.lotteryPrize = reply->prize;
            user.lotteryFirst = reply->first;
            user.lotteryDrawsLeft = reply->drawsLeft;
            if (m_lottery) m_lottery->OnLotterySuccess();
        } else {
            showDialog(reply->message);
        }
        return true;
    }
    case kSubWelfareInfo: {
        const auto reply = decodeHead<CMD_GP_WelfareInfo>(data, 28);
        if (!reply) return false;
        conclueMission();
        user.welfareLimit = reply->limit;
        user.welfareClaimsLeft = reply->claimsLeft;
        user.welfareSecondsToNext = reply->secondsToNext;
        user.welfareRelief = reply->relief;
        user.welfareQueryResult = reply->result;
        copyUnits(reply->message, user.welfareQueryMessage);
        if (m_welfare) m_welfare->OnQueryWelfareSuccess();
        return true;
    }
    case kSubWelfareClaimResult: {
        const auto reply = decodeHead<CMD_GP_WelfareClaim>(data, 20);
        if (!reply) return false;
        user.welfareClaimResult = reply->result;
        copyUnits(reply->message, user.welfareClaimMessage);
        if (reply->result == 0) {
            user.welfareClaimFirst = reply->first;
            user.welfareClaimGold = reply->gold;
            user.gold = reply->gold;
        }
        showDialog(unitsText(user.welfareClaimMessage));
        if (reply->result != 0) conclueMission();
        if (m_welfare) m_welfare->OnGetWelfareSuccess();
        // A successful claim asks for the new welfare state on the same connection; that reply closes it.
        if (reply->result == 0) sendNow(kMainUserService, kSubQueryWelfare, encodeRecord(CMD_GP_UserID{user.userId}));
        return true;
    }
    default: handled = false; return true;
    }
}

bool CMissionLogonSink::onTaskReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubTaskEntries: {
        if (data.size() < 2) return false;
        WireReader reader(data);
        std::uint8_t count = 0;
        WirePadding<1> ignored;
        reader(count, ignored);
        std::vector<tagTaskParameter> tasks;
        for (std::uint8_t i = 0; i < count; ++i) {
            std::uint16_t length = 0;
            reader(length);
            if (reader.failed() || length > reader.remaining()) return false;
            const auto bytes = reader.rest().first(length);
            tagTaskParameter& task = tasks.emplace_back();
            // A task longer than the record keeps the part that fits.
            std::copy_n(bytes.begin(), std::min(bytes.size(), task.size()), task.begin());
            reader.skip(length);
        }
        user.tasks = std::move(tasks);
        if (m_task) m_task->OnTaskRequest();
        return true;
    }
    case kSubTaskStatus: {
        WireReader reader(data);
        std::uint16_t count = 0;
        reader(count);
        if (reader.failed() || count > reader.remaining() / tagTaskStatusWire::kSize) return false;
        conclueMission();
        const std::size_t kept = std::min<std::size_t>(count, CGlobalUserInfo::kMaxTaskStatus);
        user.taskStatusCount = static_cast<std::uint16_t>(kept);
        user.taskStatus = {};
        for (std::size_t i = 0; i < kept; ++i) {
            tagTaskStatusWire entry;
            entry.fields(reader);
            user.taskStatus[i] = {entry.taskId, entry.progress, entry.status, entry.value};
        }
        if (m_task) m_task->OnTaskStatus();
        return true;
    }
    case kSubTaskRewardResult: {
        if (data.size() < CMD_GP_TaskRewardHead::kSize) return false;
        const auto head = decodeRecord<CMD_GP_TaskRewardHead>(data.first(CMD_GP_TaskRewardHead::kSize));
        if (!head) return false;
        WireReader reader(data.subspan(CMD_GP_TaskRewardHead::kSize));
        const std::string text = reader.trailingText(data.size() / 2);
        conclueMission();
        if (head->success) {
            user.gold += head->gold;
            user.secondScore += head->secondScore;
            showDialog(text, [this] { refreshTaskList(); });
        } else {
            showDialog(text);
        }
        return true;
    }
    default: handled = false; return true;
    }
}

bool CMissionLogonSink::onPlatformReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubPropertySuccess: {
        if (data.size() < 5) return false;
        const auto propertyId = static_cast<std::uint16_t>(data[3] | data[4] << 8);
        conclueMission();
        if (propertyId >= 22 && propertyId <= 25) user.memberOrder = static_cast<std::uint8_t>(propertyId - 21);
        if (m_shop) m_shop->onPropertyBuySuccess(propertyId);
        return true;
    }
    case kSubPropertyFailure: {
        WireReader reader(data.size() > 13 ? data.subspan(13) : std::span<const std::uint8_t>{});
        const std::string text = storage::clipUtf8(reader.trailingText(data.size() / 2), 256);
        conclueMission();
        showDialog(text);
        return true;
    }
    case kSubRankingEntries: {
        const std::size_t count = data.size() / CMD_GP_RankingEntry::kSize;
        const auto entries = decodeList<CMD_GP_RankingEntry>(data.first(count * CMD_GP_RankingEntry::kSize), count);
        if (!entries) return false;
        for (const auto& entry : *entries) {
            if (entry.valid == 0) continue;
            user.ranking.push_back({entry.rank,
                                    storage::clipUtf8(entry.nickName, tagGetRankingListResult::kNickNameBytes),
                                    entry.value, entry.second, entry.third});
        }
        return true;
    }
    case kSubRankingEnd:
        conclueMission();
        if (m_rank) m_rank->onRankCheckSuccess();
        return true;
    case kSubScoreGoodsEntries: {
        const std::size_t count = data.size() / CMD_GP_ScoreGoodsEntry::kSize;
        const auto entries =
            decodeList<CMD_GP_ScoreGoodsEntry>(data.first(count * CMD_GP_ScoreGoodsEntry::kSize), count);
        if (!entries) return false;
        for (const auto& entry : *entries) {
            if (entry.valid == 0) continue;
            user.scoreGoods.push_back({entry.goodsId, entry.price, entry.gold, entry.giftAmount,
                                       storage::clipUtf8(entry.text, tagGetBuyScoreResult::kTextBytes)});
        }
        return true;
    }
    case kSubScoreGoodsEnd:
        conclueMission();
        if (m_buyScore) m_buyScore->onGoldBuyGoodsSuccess();
        return true;
    case kSubShareAwardResult: {
        const auto reply = decodeHead<CMD_GP_ShareAwardResult>(data, CMD_GP_ShareAwardResult::kSize);
        if (!reply) return false;
        conclueMission();
        engine::log::info("ShareAward Success!");
        if (reply->success) {
            user.bankGold = reply->bankGold;
            showDialog(fmt::format("分享领取奖励成功! 获得 {} 金币存入银行", reply->award));
        } else {
            showDialog("分享领取奖励失败!");
        }
        return true;
    }
    case kSubPlatformVersionResult: {
        const auto head = data.size() >= CMD_GP_UpdateNotifyHead::kSize
                              ? decodeRecord<CMD_GP_UpdateNotifyHead>(data.first(CMD_GP_UpdateNotifyHead::kSize))
                              : std::nullopt;
        if (!head) return false;
        const std::string address = narrowText(data.subspan(CMD_GP_UpdateNotifyHead::kSize));
        conclueMission();
        if (m_updateNotify) m_updateNotify->onUpdateNotify(head->mustUpdate, head->advise, address);
        return true;
    }
    default: handled = false; return true;
    }
}

bool CMissionLogonSink::onAccountReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubChangePasswordResult: {
        const auto reply = decodeHead<CMD_GP_CodeMessage>(data, 4);
        if (!reply) return false;
        conclueMission();
        showDialog(reply->message);
        hideWaiting();
        if (reply->code == 0 && !m_keptDigest.empty()) user.passwordDigest = m_keptDigest;
        // Whatever this reply answered, the digest must not outlive it.
        m_keptDigest.clear();
        return true;
    }
    case kSubChangeProfileResult: {
        const auto reply = decodeHead<CMD_GP_ProfileResult>(data, 4);
        if (!reply || (reply->result == 0 && data.size() < 71)) return false;
        conclueMission();
        if (reply->result == 0) {
            user.gender = reply->gender;
            user.faceId = reply->faceId;
            user.nickName = storage::clipUtf8(reply->nickName, CGlobalUserInfo::kNickNameBytes);
        }
        showDialog(reply->message);
        hideWaiting();
        return true;
    }
    case kSubRedPacketInfo:
        if (data.size() > 136) return true;
        user.redPacketTexts.fill(0);
        std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 128), user.redPacketTexts.begin());
        if (data.size() == 136) {
            WireReader reader(data.subspan(128));
            reader(user.redPacketScore);
        } else {
            user.redPacketScore = 0;
        }
        return true;
    case kSubRedPacketResult: {
        const auto reply = decodeHead<CMD_GP_RedPacketResult>(data, 16);
        if (!reply) return false;
        conclueMission();
        user.gold = reply->gold;
        if (m_redPacket) m_redPacket->onRedPacketOpened(static_cast<double>(reply->amount));
        return true;
    }
    case kSubRechargeInfo: {
        const auto reply = decodeHead<CMD_GP_RechargeInfo>(data, CMD_GP_RechargeInfo::kSize);
        if (!reply) return false;
        conclueMission();
        user.rechargeValues = reply->values;
        return true;
    }
    case kSubLevelInfo: {
        const auto reply = decodeHead<CMD_GP_LevelInfo>(data, 78);
        if (!reply) return false;
        conclueMission();
        user.levelValue = reply->level;
        user.levelScores = reply->scores;
        user.levelDword = reply->value;
        user.levelText = storage::clipUtf8(reply->text, 128);
        if (m_level) m_level->onLevelInfo();
        return true;
    }
    default: handled = false; return true;
    }
}
