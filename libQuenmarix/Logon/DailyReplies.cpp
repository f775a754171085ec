// The replies of the daily services: check-in, lottery, welfare and tasks.
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Logon/ReplyDecoding.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/TextField.h"

#include "engine/core/Log.h"

using namespace logon;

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
