// The daily services: check-in, lottery, welfare and tasks.
#include "standin/logon/LogonServer.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "standin/core/Packet.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace standin {

using namespace logon;

namespace {

/// Every stand-in task lasts a day.
constexpr std::uint32_t kTaskSeconds = 24 * 3600;

/// A task's target count: the first number in its text ("玩10局斗地主" is 10), else 1.
std::uint16_t taskTarget(std::string_view text) {
    // Scans byte by byte. The bytes of Chinese characters in UTF-8 all lie outside '0' to '9', so
    // they are skipped like other text.
    std::uint32_t value = 0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Capped at 65535 after each digit, so the result fits 16 bits and the next
            // multiplication by ten cannot overflow: "70000" reaches 7000, then is cut to 65535.
            value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(c - '0'), 0xFFFF);
            digits = true;
        } else if (digits) {
            // The first character after the number ends the scan, so "3 of 10" gives 3.
            break;
        }
    }
    // The flag tells a written zero from no number at all: "0" gives 0, a text without digits
    // gives 1.
    return static_cast<std::uint16_t>(digits ? value : 1);
}

/// The month record's totals: the days to reach and what each brings.
constexpr std::array<std::uint16_t, 3> kMonthTargets{5, 15, 25};
// Matched by position with the targets above: 5 days go with 20000 gold and 5 charm, 25 days with
// 200000 gold and 50 charm. The three arrays must keep the same length and order.
constexpr std::array<Score, 3> kMonthTargetGold{20000, 80000, 200000};
constexpr std::array<Score, 3> kMonthTargetCharm{5, 20, 50};

} // namespace

// Turns the day number, counted from 1970-01-01, into year, month and day. The month and day types
// of chrono convert only to unsigned, hence the double cast.
LogonServer::CivilDay LogonServer::civilToday() const {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{today()}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Clears the signed days when they belong to another month. Months are numbered through, so March
// 2026 is 2026 * 12 + 3 - 1 = 24314, and the same month of another year differs. Call it before
// reading the days. It does not save: if the change is lost, the stored month still differs and
// the next call clears the days again.
void LogonServer::forgetOtherMonth(Account& account) const {
    const CivilDay now = civilToday();
    const std::int64_t month = std::int64_t{now.year} * 12 + now.month - 1;
    if (account.monthCheckInMonth == month) return;
    account.monthCheckInMonth = month;
    account.monthCheckInDays.clear();
}

// Expects the number of signed days with the current one included, and repeats the rewards when
// they run out. With seven rewards, day 1 takes index (1 + 6) % 7 = 0, day 7 takes index 6 and day
// 8 index 0 again. Adding the size before subtracting 1 keeps a count of 0 from wrapping below
// zero. An empty list pays nothing.
Score LogonServer::monthReward(std::size_t signedDays) const {
    const auto& rewards = m_data.checkInRewards;
    return rewards.empty() ? 0 : rewards[(signedDays + rewards.size() - 1) % rewards.size()];
}

// Builds the whole record even without an account: the count is then 0 and the list of days empty,
// while rewards and targets are still filled in. For an account, forgetOtherMonth must have run
// first, or last month's days would be shown.
Packet LogonServer::monthRecord(const Account* account) const {
    // Days signed at 0, the next seven rewards from 3, the signed days as "3-5-12" in UTF-16 from 59, the totals'
    // gold from 315 and charm from 339, their targets from 363: 369 bytes.
    Packet record;
    const std::size_t signedDays = account ? account->monthCheckInDays.size() : 0;
    record.append(static_cast<std::uint16_t>(signedDays)).append(std::uint8_t{0});
    // Writes seven rewards whatever the list holds, filling up with zeros, because the fields that
    // follow sit at fixed offsets.
    for (std::size_t i = 0; i < 7; ++i)
        record.append(i < m_data.checkInRewards.size() ? m_data.checkInRewards[i] : Score{0});
    std::string days;
    if (account) {
        for (const auto day : account->monthCheckInDays)
            days += (days.empty() ? "" : "-") + std::to_string(day);
    }
    // Padded to 128 units, 256 bytes, which carries the offset from 59 to 315. A full month of 31
    // days needs 53 digits and 30 dashes, 83 units, so it fits.
    record.appendText(days, 128);
    for (const Score gold : kMonthTargetGold)
        record.append(gold);
    for (const Score charm : kMonthTargetCharm)
        record.append(charm);
    for (const std::uint16_t target : kMonthTargets)
        record.append(target);
    return record;
}

// Check-in, month sign-in and welfare keep the day or month of their last use in the account and
// compare it with today when a request arrives, so no timer has to reset them at midnight. What is
// earned here goes to the carried gold, and the ledger is saved before the reply that reports it.
void LogonServer::onDaily(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubCheckInQuery: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_CheckInInfo info;
        if (account) {
            // Shows the position in the seven-day round, not the total: after 9 check-ins it is 2,
            // which is also the index of the next reward.
            info.days = static_cast<std::uint16_t>(account->checkInDays % 7);
            info.checkedToday = account->lastCheckInDay == today() ? 1 : 0;
        }
        // Copies seven rewards without looking at the size, so the configured list must hold at
        // least seven. They are sent to an unknown user as well.
        std::copy_n(m_data.checkInRewards.begin(), 7, info.rewards.begin());
        connection.send({kMainUserService, kSubCheckInInfo}, encodeRecord(info));
        return;
    }
    case kSubCheckIn: {
        const auto request = decodeRecord<CMD_GP_UserDigestMachine>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_CheckInResult reply;
        if (!account) {
            reply.message = std::string("用户信息验证失败");
        } else if (account->lastCheckInDay == today()) {
            // A repeated check-in still reports the current gold, and success keeps its default.
            reply.goldAfter = account->gold;
            reply.message = std::string("今天已经签到过了");
        } else {
            // The reward is picked before the count goes up, so the first check-in pays entry 0
            // and the eighth (count 7) entry 0 again. Nothing here resets the count after a missed
            // day; the round simply goes on.
            account->gold += m_data.checkInRewards[account->checkInDays % 7];
            ++account->checkInDays;
            // This mark is what refuses a second check-in on the same day, so it must be set
            // together with the gold.
            account->lastCheckInDay = today();
            m_ledger.save();
            reply.success = 1;
            reply.goldAfter = account->gold;
            reply.message = std::string("签到成功");
        }
        connection.send({kMainUserService, kSubCheckInResult}, encodeRecord(reply));
        return;
    }
    // The month sign-in's replies are crossed: the query is answered with 221 (the month record) and the sign-in
    // with 223 (its result), as the month page reads them.
    case kSubCheckInPcQuery: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        // Must come before the record is built, so that a new month starts with no signed days.
        if (account) forgetOtherMonth(*account);
        connection.send({kMainUserService, kSubCheckInPcResult}, monthRecord(account));
        return;
    }
    case kSubCheckInPc: {
        const auto request = decodeRecord<CMD_GP_UserDigestMachine>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_CheckInResult reply;
        if (!account) {
            reply.message = std::string("用户信息验证失败");
        } else {
            // Must come before the search below: a sign-in on the 5th of last month would
            // otherwise refuse the 5th of this one.
            forgetOtherMonth(*account);
            // The day of the month alone identifies a sign-in, because the list holds only the
            // days of the current month.
            const auto day = static_cast<std::uint8_t>(civilToday().day);
            reply.goldAfter = account->gold;
            if (std::ranges::find(account->monthCheckInDays, day) != account->monthCheckInDays.end()) {
                reply.message = std::string("今天已经签到过了");
            } else {
                // Today is added before the reward is worked out, because monthReward counts it:
                // the third sign-in makes the size 3 and pays the entry at index 2.
                account->monthCheckInDays.push_back(day);
                account->gold += monthReward(account->monthCheckInDays.size());
                m_ledger.save();
                reply.success = 1;
                reply.goldAfter = account->gold;
                reply.message = std::string("签到成功");
            }
        }
        connection.send({kMainUserService, kSubCheckInPcQueryResult}, encodeRecord(reply));
        return;
    }
    case kSubQueryLottery: {
        const auto request = decodeRecord<CMD_GP_UserID>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        // The comparison comes before the subtraction because the values are unsigned and would
        // wrap if more draws were used than are allowed. With 3 a day and 1 used, 2 are left; a
        // user who is not signed in has 0.
        const std::uint32_t left = account && account->lotteryDraws < m_data.lotteryDrawsPerDay
                                       ? m_data.lotteryDrawsPerDay - account->lotteryDraws
                                       : 0;
        connection.send({kMainUserService, kSubLotteryInfo}, encodeRecord(CMD_GP_LotteryInfo{left, 0}));
        return;
    }
    case kSubLottery: {
        const auto request = decodeRecord<CMD_GP_UserID>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        CMD_GP_LotteryResult reply;
        // A user who is not signed in and one without draws left get the same answer.
        if (!account || account->lotteryDraws >= m_data.lotteryDrawsPerDay) {
            reply.result = 1;
            reply.message = std::string("今天的抽奖次数已用完");
        } else {
            // Both bounds are included, so the last index is the size less 1, and the prize list
            // must not be empty. The entries are drawn by position: a prize listed twice can come
            // up at two of them.
            const auto index = static_cast<std::size_t>(
                m_server.randomBetween(0, static_cast<std::int64_t>(m_data.lotteryPrizes.size()) - 1));
            reply.prize = m_data.lotteryPrizes[index];
            reply.first = static_cast<std::uint32_t>(index);
            account->gold += reply.prize;
            ++account->lotteryDraws;
            // Worked out after the draw is counted, so it leaves out the one just used. The test
            // above ensures it does not go below zero.
            reply.drawsLeft = m_data.lotteryDrawsPerDay - account->lotteryDraws;
            m_ledger.save();
            reply.message = std::string("恭喜中奖");
        }
        connection.send({kMainUserService, kSubLotteryResult}, encodeRecord(reply));
        return;
    }
    case kSubQueryWelfare: {
        const auto request = decodeRecord<CMD_GP_UserID>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        CMD_GP_WelfareInfo info;
        info.limit = m_data.welfareLimit;
        info.relief = m_data.welfareRelief;
        if (account) {
            // A count from an earlier day is treated as 0 but not rewritten, so the query changes
            // nothing in the account.
            const std::uint32_t used = account->lastWelfareDay == today() ? account->welfareClaimsToday : 0;
            info.claimsLeft = m_data.welfareClaimsPerDay > used ? m_data.welfareClaimsPerDay - used : 0;
        } else {
            // Result 1 marks an unknown user; the limit and the relief are filled in all the same.
            info.result = 1;
        }
        connection.send({kMainUserService, kSubWelfareInfo}, encodeRecord(info));
        return;
    }
    case kSubClaimWelfare: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_WelfareClaim reply;
        // Writes the text into the reply as UTF-16, low byte first: 金 (U+91D1) becomes D1 91. At
        // most 127 units are written, bytes 0 to 253, and a longer text is cut.
        const auto say = [&](std::string_view text) {
            const std::u16string units = CMUtf8::utf8_ucs2(text);
            for (std::size_t i = 0; i < units.size() && i < 127; ++i) {
                reply.message[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
                reply.message[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
            }
        };
        // Must come before the checks below, or claims used up on an earlier day would refuse
        // today's first one.
        if (account && account->lastWelfareDay != today()) account->welfareClaimsToday = 0;
        // The order of the tests decides the answer: a user whose gold has reached the limit gets
        // result 2 even when the day's claims are used up. Gold equal to the limit is already too
        // much, so at a limit of 1000, 999 qualifies and 1000 does not.
        if (!account) {
            reply.result = 1;
            say("用户信息验证失败");
        } else if (account->gold >= m_data.welfareLimit) {
            reply.result = 2;
            say("您的金币高于领取条件");
        } else if (account->welfareClaimsToday >= m_data.welfareClaimsPerDay) {
            reply.result = 3;
            say("今天的救济金已领完");
        } else {
            account->gold += m_data.welfareRelief;
            // The day is stored along with the count, because the count only means something for
            // that day.
            account->lastWelfareDay = today();
            ++account->welfareClaimsToday;
            m_ledger.save();
            reply.first = m_data.welfareRelief;
            reply.gold = account->gold;
            say("领取成功");
        }
        connection.send({kMainUserService, kSubWelfareClaimResult}, encodeRecord(reply));
        return;
    }
    case kSubTaskList: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        Packet entries;
        // At most 40 tasks are listed, which also keeps the number within its single byte. An
        // unknown user gets a count of 0 and so an empty list.
        const auto count = static_cast<std::uint8_t>(account ? std::min<std::size_t>(m_data.tasks.size(), 40) : 0);
        entries.append(count).append(std::uint8_t{0});
        std::vector<tagTaskStatusWire> status;
        for (std::size_t i = 0; i < count; ++i) {
            const TaskEntry& task = m_data.tasks[i];
            // The task as the client's record lays it out: ID at 0, target count at 4, time limit at 9, reward
            // at 13 and the title from 45.
            Packet one;
            // The widths add up to the offsets: the target ends at 6, one zero byte and a 16-bit
            // zero lead to the limit at 9, and the reward fills 13 to 20. The 24 zero bytes then
            // lead to the title at 45, which takes 64 units or 128 bytes, 173 in all.
            one.append(task.id).append(std::uint16_t{0}).append(taskTarget(task.text)).append(std::uint8_t{0});
            one.append(std::uint16_t{0}).append(kTaskSeconds).append(task.reward);
            one.appendBytes(std::array<std::uint8_t, 24>{}).appendText(task.text, 64);
            // The length goes before the entry, so a reader can step from one task to the next.
            entries.append(static_cast<std::uint16_t>(one.size()));
            entries.appendBytes(one.bytes());
            // The status list is the user's own tasks, so an untaken one has no entry. A taken task is done at once
            // and waits to be collected (1), its count reached.
            if (std::ranges::find(account->takenTasks, task.id) != account->takenTasks.end())
                status.push_back({task.id, taskTarget(task.text), std::uint8_t{1}, 0});
        }
        connection.send({kMainUserService, kSubTaskEntries}, entries);
        Packet statusMessage;
        // The number of entries comes first, so a user without taken tasks gets a count of 0 and
        // nothing after it.
        statusMessage.append(static_cast<std::uint16_t>(status.size()));
        statusMessage.appendList(std::span<const tagTaskStatusWire>(status));
        connection.send({kMainUserService, kSubTaskStatus}, statusMessage);
        return;
    }
    case kSubTakeTask:
    case kSubTaskReward: {
        const auto request = decodeRecord<CMD_GP_TaskAction>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        // Without an account the search is skipped and the result is the end of the list. A task
        // found therefore proves that both account and request are there, and the code below uses
        // them without another test.
        const auto task =
            account ? std::ranges::find(m_data.tasks, request->taskId, &TaskEntry::id) : m_data.tasks.end();
        CMD_GP_TaskRewardHead head;
        // This text remains when no task was found, which also covers an unknown user; the head
        // then keeps its defaults.
        std::string text = "任务不存在";
        if (task != m_data.tasks.end()) {
            // Read once, before the list is changed: the branches below add or remove the entry,
            // yet still need to know how it was at the start.
            const bool taken = std::ranges::find(account->takenTasks, task->id) != account->takenTasks.end();
            if (sub == kSubTakeTask) {
                // A task taken is a success with nothing to add, so that the client's confirmation refreshes the list.
                if (!taken) account->takenTasks.push_back(task->id);
                // Taking a task a second time reports no success and leaves the list alone, so an
                // ID stands in it only once.
                head.success = taken ? 0 : 1;
                text = taken ? "任务已领取" : "领取任务成功";
            } else if (!taken) {
                text = "请先领取任务";
            } else {
                // The task leaves the list together with the payment, so asking again gets no
                // second reward until the task has been taken anew.
                std::erase(account->takenTasks, task->id);
                account->gold += task->reward;
                head.success = 1;
                head.gold = task->reward;
                text = "领取奖励成功";
            }
            m_ledger.save();
        }
        Packet reply;
        // The head has a fixed size and the text fills the rest of the message, so the text must
        // come last.
        reply.append(head).appendTrailingText(text);
        connection.send({kMainUserService, kSubTaskRewardResult}, reply);
        return;
    }
    // An unknown sub-command gets no reply.
    default: return;
    }
}

} // namespace standin
