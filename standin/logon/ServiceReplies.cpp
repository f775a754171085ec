// The log-on server's user services. Requests that carry no password may only read; every request that moves coins
// or changes an account is checked against the password digest or the dynamic password of the user's log-on.
#include "standin/logon/LogonServer.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "standin/core/Packet.h"

#include <ctime>

namespace standin {

using namespace logon;

namespace {

/// The stand-in's clock counts from this moment, so that records carry plausible dates.
constexpr std::int64_t kEpoch = 1767225600; // 2026-01-01 00:00 UTC

void sendBankFailure(Connection& connection, std::string_view text) {
    connection.send({kMainUserService, kSubBankFailure}, encodeRecord(CMD_GP_CodeMessage{1, std::string(text)}));
}

// Reports both balances as they stand in the account at this moment, so callers change the account
// before calling it.
void sendBankSuccess(Connection& connection, const Account& account, std::string_view text, Score amount) {
    connection.send({kMainUserService, kSubBankSuccess},
                    encodeRecord(CMD_GP_BankSuccess{0, account.gold, account.bankGold, std::string(text), amount}));
}

std::array<std::uint8_t, 66> bankPasswordField(const Account& account) {
    // The client only asks whether the user has a bank password; it never sees the hash.
    std::array<std::uint8_t, 66> field{};
    // A non-zero first byte is the whole signal; without a bank password the field stays all zero.
    if (!account.bankPasswordHash.empty()) field[0] = '*';
    return field;
}

} // namespace

// Handles the bank and exchange requests. Cases that move coins check everything first, then
// change the balances, save the ledger and reply, so a refusal leaves the account as it was.
void LogonServer::onBank(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubQueryBankInfo: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        // A failed decode and a failed check both end as null, so one refusal covers both.
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        CMD_GP_BankInfo info;
        info.gold = account->gold;
        info.bankGold = account->bankGold;
        info.charmExchangeCount = static_cast<std::uint16_t>(account->charm);
        info.bankPassword = bankPasswordField(*account);
        connection.send({kMainUserService, kSubBankInfo}, encodeRecord(info));
        return;
    }
    case kSubSaveScore: {
        const auto request = decodeRecord<CMD_GP_SaveScore>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        // Zero and negative amounts must be refused here: subtracting a negative amount would add
        // gold and drain the bank. With 500 gold, saving 200 leaves 300 in hand and adds 200 to
        // the bank, so the total is unchanged.
        if (request->amount <= 0 || request->amount > account->gold) return sendBankFailure(connection, "金币不足");
        account->gold -= request->amount;
        account->bankGold += request->amount;
        m_ledger.save();
        return sendBankSuccess(connection, *account, "存入成功", request->amount);
    }
    case kSubTakeScore: {
        const auto request = decodeRecord<CMD_GP_TakeScore>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        // Taking gold out needs the bank password on top of the dynamic password; saving needs
        // just the latter.
        if (!m_ledger.checkBankPassword(*account, request->bankPassword)) {
            return sendBankFailure(connection, "银行密码错误");
        }
        // The limit here is the bank balance, not the gold in hand.
        if (request->amount <= 0 || request->amount > account->bankGold) {
            return sendBankFailure(connection, "银行金币不足");
        }
        account->bankGold -= request->amount;
        account->gold += request->amount;
        m_ledger.save();
        return sendBankSuccess(connection, *account, "取出成功", request->amount);
    }
    case kSubTransferScore: {
        const auto request = decodeRecord<CMD_GP_TransferScore>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        if (!m_ledger.checkBankPassword(*account, request->bankPassword)) {
            return sendBankFailure(connection, "银行密码错误");
        }
        // The target is named by game ID, whereas the sender is named by user ID. The target does
        // not have to be signed in.
        Account* target = m_ledger.findGameId(request->targetId);
        // A transfer to oneself is refused; it would change no balance yet add two records to the
        // same history.
        if (!target || target == account) return sendBankFailure(connection, "目标用户不存在");
        if (request->amount <= 0 || request->amount > account->bankGold) {
            return sendBankFailure(connection, "银行金币不足");
        }
        account->bankGold -= request->amount;
        target->bankGold += request->amount;
        // The time is the fixed starting moment plus the server clock in seconds: at clock 86400
        // it is 1767312000, which is 2026-01-02 00:00 UTC.
        const Transfer transfer{account->gameId,   target->gameId,
                                account->nickName, target->nickName,
                                request->amount,   kEpoch + static_cast<std::int64_t>(m_server.timers().now())};
        // The same record goes into both histories, so either side can list the transfer.
        account->transfers.push_back(transfer);
        target->transfers.push_back(transfer);
        // A single save covers both balances and both histories.
        m_ledger.save();
        return sendBankSuccess(connection, *account, "转账成功", request->amount);
    }
    case kSubQueryTransferRecord: {
        const auto request = decodeRecord<CMD_GP_QueryTransferRecord>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        if (account) {
            for (const Transfer& transfer : account->transfers) {
                const std::time_t when = static_cast<std::time_t>(transfer.unixTime);
                std::tm date{};
                // Breaks the time down in UTC, the zone the starting moment is given in, so the
                // host's own time zone has no influence.
                gmtime_r(&when, &date);
                CMD_GP_TransferRecord record;
                // The client shows a record as incoming when its source is the user's own game ID.
                record.sourceGameId = transfer.toGameId == account->gameId ? account->gameId : transfer.toGameId;
                record.firstName = transfer.fromName;
                record.secondName = transfer.toName;
                record.amount = transfer.amount;
                // The fields run year, month, weekday, day, hour, minute, second, milliseconds.
                // The tm structure counts years from 1900 and months from 0, hence the two
                // additions. The starting moment itself becomes 2026, 1, 4, 1, 0, 0, 0, 0, with 4
                // for Thursday.
                record.date = {
                    static_cast<std::uint16_t>(date.tm_year + 1900), static_cast<std::uint16_t>(date.tm_mon + 1),
                    static_cast<std::uint16_t>(date.tm_wday),        static_cast<std::uint16_t>(date.tm_mday),
                    static_cast<std::uint16_t>(date.tm_hour),        static_cast<std::uint16_t>(date.tm_min),
                    static_cast<std::uint16_t>(date.tm_sec),         0};
                connection.send({kMainUserService, kSubTransferRecord}, encodeRecord(record));
            }
        }
        // Sent in every case, also for an unknown user, a bad request or an empty history, so the
        // client can tell that the list is over.
        connection.send({kMainUserService, kSubTransferRecordEnd});
        return;
    }
    case kSubOpenBank: {
        const auto request = decodeRecord<CMD_GP_OpenBank>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        Packet reply;
        // Opening works once per account: it needs an account without a bank password and a new
        // one of 32 characters. Later changes go through the password change request.
        const bool opened = account && account->bankPasswordHash.empty() && request->bankPassword.size() == 32;
        if (opened) {
            m_ledger.setBankPassword(*account, request->bankPassword);
            m_ledger.save();
        }
        // Here 1 means opened and 0 refused, followed by a text that is empty on success.
        reply.append(std::uint8_t{opened ? std::uint8_t{1} : std::uint8_t{0}});
        reply.appendTrailingText(opened ? "" : "开通银行失败");
        connection.send({kMainUserService, kSubOpenBankResult}, reply);
        return;
    }
    case kSubBankLogon: {
        const auto request = decodeRecord<CMD_GP_BankLogon>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        // Success is just reported, not remembered: taking and transferring check the bank
        // password again in each request.
        if (account && m_ledger.checkBankPassword(*account, request->bankPassword)) {
            connection.send({kMainUserService, kSubBankLogonSuccess});
        } else {
            connection.send({kMainUserService, kSubBankLogonFailure},
                            encodeRecord(CMD_GP_CodeMessage{1, std::string("银行密码错误")}));
        }
        return;
    }
    case kSubExchangeByCharm: {
        const auto request = decodeRecord<CMD_GP_ExchangeScore>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        CMD_GP_CharmExchange reply;
        // The upper bound keeps the unsigned charm from wrapping below zero and makes the
        // narrowing cast lossless.
        if (account && request->amount > 0 && request->amount <= account->charm) {
            account->charm -= static_cast<std::uint32_t>(request->amount);
            // One point of charm brings 100 gold: exchanging 5 of 30 points leaves 25 and adds
            // 500.
            account->gold += request->amount * 100;
            m_ledger.save();
            reply.success = 1;
            reply.message = std::string("兑换成功");
        } else {
            reply.message = std::string("魅力值不足");
        }
        // Balances are filled in for refusals as well, as long as the user is known, so the client
        // can show current figures.
        if (account) {
            reply.gold = account->gold;
            reply.bankGold = account->bankGold;
            reply.charm = account->charm;
            reply.charmExchangeCount = static_cast<std::uint16_t>(account->charm);
        }
        connection.send({kMainUserService, kSubCharmExchangeResult}, encodeRecord(reply));
        return;
    }
    case kSubExchangeByIngot:
    case kSubExchangeGift: {
        // Reads just the leading four bytes as the user ID and leaves the rest of the request
        // undecoded. The length test comes first because taking four bytes from a shorter span is
        // undefined.
        const auto userId = payload.size() >= 4 ? decodeRecord<CMD_GP_UserID>(payload.first(4)) : std::nullopt;
        Account* account = userId ? signedIn(userId->userId) : nullptr;
        // Both exchanges are refused whoever asks; a signed-in user merely gets the current
        // balances along with the refusal.
        CMD_GP_ExchangeResult reply{1, 0, 0, std::string("暂不支持兑换")};
        if (account) {
            reply.gold = account->gold;
            reply.bankGold = account->bankGold;
        }
        connection.send({kMainUserService, kSubExchangeResult}, encodeRecord(reply));
        return;
    }
    case kSubExchangeInfo:
        // Answers with a single zero, without reading the request.
        connection.send({kMainUserService, kSubExchangeInfoResult}, encodeRecord(CMD_GP_UserID{0}));
        return;
    default: return;
    }
}

// Handles check-in, lottery, welfare and tasks. Most cases fill a reply with its refusal or its
// result and send it at the end, so the client gets an answer either way.
void LogonServer::onDaily(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubCheckInQuery: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_CheckInInfo info;
        if (account) {
            // The count of check-ins is mapped onto a cycle of seven: after 9 check-ins this
            // reports 2, and after 7 it is back at 0.
            info.days = static_cast<std::uint16_t>(account->checkInDays % 7);
            info.checkedToday = account->lastCheckInDay == today() ? 1 : 0;
        }
        // Copied even when the user is unknown. The data must hold at least seven rewards.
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
            reply.goldAfter = account->gold;
            reply.message = std::string("今天已经签到过了");
        } else {
            // The reward is picked before the count goes up: the seventh check-in has count 6 and
            // takes the last reward, the eighth starts again with the first. Missed days do not
            // reset the count here.
            account->gold += m_data.checkInRewards[account->checkInDays % 7];
            ++account->checkInDays;
            account->lastCheckInDay = today();
            m_ledger.save();
            reply.success = 1;
            reply.goldAfter = account->gold;
            reply.message = std::string("签到成功");
        }
        connection.send({kMainUserService, kSubCheckInResult}, encodeRecord(reply));
        return;
    }
    case kSubCheckInPcQuery: connection.send({kMainUserService, kSubCheckInPcQueryResult}); return;
    case kSubCheckInPc: connection.send({kMainUserService, kSubCheckInPcResult}); return;
    case kSubQueryLottery: {
        const auto request = decodeRecord<CMD_GP_UserID>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        // Comparing before subtracting keeps the unsigned result from wrapping: with 3 draws
        // allowed and 5 used, this gives 0.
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
        // An unknown user and a user without draws left get the same refusal. The test also
        // guarantees that the subtraction further down cannot go below zero.
        if (!account || account->lotteryDraws >= m_data.lotteryDrawsPerDay) {
            reply.result = 1;
            reply.message = std::string("今天的抽奖次数已用完");
        } else {
            // Asks for an index from 0 to one less than the number of prizes, so 8 prizes give 0
            // to 7. The reply carries both the index and the prize found there.
            const auto index = static_cast<std::size_t>(
                m_server.randomBetween(0, static_cast<std::int64_t>(m_data.lotteryPrizes.size()) - 1));
            reply.prize = m_data.lotteryPrizes[index];
            reply.first = static_cast<std::uint32_t>(index);
            account->gold += reply.prize;
            ++account->lotteryDraws;
            // Computed after the increment, so the draw just made is already taken off.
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
            // The stored claim count belongs to the day of the last claim, so on any other day it
            // counts as 0. The query works this out without changing the account.
            const std::uint32_t used = account->lastWelfareDay == today() ? account->welfareClaimsToday : 0;
            info.claimsLeft = m_data.welfareClaimsPerDay > used ? m_data.welfareClaimsPerDay - used : 0;
        } else {
            info.result = 1;
        }
        connection.send({kMainUserService, kSubWelfareInfo}, encodeRecord(info));
        return;
    }
    case kSubClaimWelfare: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_WelfareClaim reply;
        // Writes the text as UTF-16 with the low byte first, since the field is a plain byte
        // array: U+9886 becomes 86 98. It stops after 127 units, which fill bytes 0 to 253.
        const auto say = [&](std::string_view text) {
            const std::u16string units = CMUtf8::utf8_ucs2(text);
            for (std::size_t i = 0; i < units.size() && i < 127; ++i) {
                reply.message[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
                reply.message[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
            }
        };
        // Has to run before the checks below, or a count used up on an earlier day would refuse
        // today's first claim. If the claim is then refused for another reason, the day stays
        // unchanged and the next request resets the count again.
        if (account && account->lastWelfareDay != today()) account->welfareClaimsToday = 0;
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
            // The day and the count must be updated together, because the count is read as
            // belonging to this day.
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
        // An unknown user gets a count of 0, so the loop below does not touch the null account and
        // both messages still go out, empty. At most 40 tasks are listed.
        const auto count = static_cast<std::uint8_t>(account ? std::min<std::size_t>(m_data.tasks.size(), 40) : 0);
        entries.append(count).append(std::uint8_t{0});
        std::vector<tagTaskStatusWire> status;
        for (std::size_t i = 0; i < count; ++i) {
            const TaskEntry& task = m_data.tasks[i];
            // Each entry is built on its own first, because its length goes in front of it; that
            // length does not include its own two bytes.
            Packet one;
            one.append(task.id).append(task.reward).appendText(task.text, 64);
            entries.append(static_cast<std::uint16_t>(one.size()));
            entries.appendBytes(one.bytes());
            const bool taken = std::ranges::find(account->takenTasks, task.id) != account->takenTasks.end();
            // One status per listed task, in the same order as the entries; the third field is 1
            // for a task the user has taken and not yet been rewarded for.
            status.push_back({task.id, 0, static_cast<std::uint8_t>(taken ? 1 : 0), 0});
        }
        connection.send({kMainUserService, kSubTaskEntries}, entries);
        Packet statusMessage;
        statusMessage.append(static_cast<std::uint16_t>(status.size()));
        statusMessage.appendList(std::span<const tagTaskStatusWire>(status));
        connection.send({kMainUserService, kSubTaskStatus}, statusMessage);
        return;
    }
    case kSubTakeTask:
    case kSubTaskReward: {
        const auto request = decodeRecord<CMD_GP_TaskAction>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        // With a null account the search is skipped and gives the end, so neither the request nor
        // the account is read for a failed check. An unknown task ID gives the end as well.
        const auto task =
            account ? std::ranges::find(m_data.tasks, request->taskId, &TaskEntry::id) : m_data.tasks.end();
        CMD_GP_TaskRewardHead head;
        std::string text = "任务不存在";
        if (task != m_data.tasks.end()) {
            const bool taken = std::ranges::find(account->takenTasks, task->id) != account->takenTasks.end();
            if (sub == kSubTakeTask) {
                // Added just once, so a repeated request does not leave a second entry in the
                // list.
                if (!taken) account->takenTasks.push_back(task->id);
                text = taken ? "任务已领取" : "领取任务成功";
            } else if (!taken) {
                text = "请先领取任务";
            } else {
                // Removing the entry ties one payment to one taking: a second reward request is
                // told to take the task first.
                std::erase(account->takenTasks, task->id);
                account->gold += task->reward;
                // Marked as a success for a paid reward alone; taking a task tells its outcome
                // through the text.
                head.success = 1;
                head.gold = task->reward;
                text = "领取奖励成功";
            }
            m_ledger.save();
        }
        Packet reply;
        reply.append(head).appendTrailingText(text);
        connection.send({kMainUserService, kSubTaskRewardResult}, reply);
        return;
    }
    default: return;
    }
}

// Handles password and profile changes and the remaining account queries. Unknown sub-commands end
// here without a reply.
void LogonServer::onAccount(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubChangeLogonPassword:
    case kSubChangeBankPassword: {
        const auto request = decodeRecord<CMD_GP_ChangePassword>(payload);
        // Being signed in is enough to get this far, because the old password in the request is
        // the actual proof.
        Account* account = request ? signedIn(request->userId) : nullptr;
        // Starts out as the refusal and is replaced when a change succeeds. An unknown user, a
        // wrong old password and a new one that is not 32 characters long therefore share this
        // text.
        CMD_GP_CodeMessage reply{1, std::string("原密码错误")};
        if (account && request->newPassword.size() == 32) {
            if (sub == kSubChangeLogonPassword && m_ledger.checkPassword(*account, request->oldPassword)) {
                m_ledger.setPassword(*account, request->newPassword);
                reply = {0, std::string("密码修改成功")};
            } else if (sub == kSubChangeBankPassword && m_ledger.checkBankPassword(*account, request->oldPassword)) {
                m_ledger.setBankPassword(*account, request->newPassword);
                reply = {0, std::string("银行密码修改成功")};
            }
            m_ledger.save();
        }
        connection.send({kMainUserService, kSubChangePasswordResult}, encodeRecord(reply));
        return;
    }
    case kSubChangeProfile: {
        const auto request = decodeRecord<CMD_GP_ChangeProfile>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_ProfileResult reply;
        // An empty nickname is refused, and then gender and face stay unchanged too.
        if (account && !request->nickName.empty()) {
            account->nickName = request->nickName;
            account->gender = request->gender;
            account->faceId = request->faceId;
            m_ledger.save();
            // Reads the values back from the account, so the client sees what was stored.
            reply = {0, account->gender, account->faceId, account->nickName, std::string("修改成功")};
        } else {
            reply.result = 1;
            reply.message = std::string("修改失败");
        }
        connection.send({kMainUserService, kSubChangeProfileResult}, encodeRecord(reply));
        return;
    }
    case kSubQueryRecharge:
        connection.send({kMainUserService, kSubRechargeInfo}, encodeRecord(CMD_GP_RechargeInfo{}));
        return;
    case kSubRechargeScore: sendBankFailure(connection, "暂不支持充值"); return;
    case kSubQueryRedPacket: connection.send({kMainUserService, kSubRedPacketInfo}); return;
    case kSubOpenRedPacket: {
        const auto request = decodeRecord<CMD_GP_OpenRedPacket>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        // Reports the balance without changing it; an unknown user gets 0.
        connection.send({kMainUserService, kSubRedPacketResult},
                        encodeRecord(CMD_GP_RedPacketResult{account ? account->gold : 0, 0, {}}));
        return;
    }
    case kSubLevelParameter: {
        const auto request = decodeRecord<CMD_GP_UserDigestMachine>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_LevelInfo info;
        // Each full 100 points of experience make a level: 99 gives 0 and 250 gives 2. An unknown
        // user is reported as level 0.
        info.level = static_cast<std::uint16_t>(account ? account->experience / 100 : 0);
        connection.send({kMainUserService, kSubLevelInfo}, encodeRecord(info));
        return;
    }
    default: return;
    }
}

// Version, ranking and goods queries need no user; buying and the share award need one who is
// signed in.
void LogonServer::onPlatform(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubPlatformVersion: {
        Packet reply;
        reply.append(CMD_GP_UpdateNotifyHead{0, 0, 0});
        std::vector<std::uint8_t> address(m_data.downloadAddress.begin(), m_data.downloadAddress.end());
        // The address goes out as single bytes after the head, and this zero marks its end.
        address.push_back(0);
        reply.appendBytes(address);
        connection.send({kMainPlatform, kSubPlatformVersionResult}, reply);
        return;
    }
    case kSubQueryRanking: {
        std::vector<const Account*> ranked;
        for (const auto& [id, account] : m_ledger.accounts())
            ranked.push_back(&account);
        // Sorts pointers, richest first, so no account is copied or moved. Accounts with equal
        // gold may come in any order.
        std::ranges::sort(ranked, [](const Account* a, const Account* b) { return a->gold > b->gold; });
        std::vector<CMD_GP_RankingEntry> entries;
        for (std::size_t i = 0; i < ranked.size() && i < 30; ++i) {
            CMD_GP_RankingEntry entry;
            entry.valid = 1;
            entry.rank = static_cast<std::uint16_t>(i + 1);
            // Capped because the field has 32 bits: 5,000,000,000 gold is shown as 4,294,967,295,
            // where a plain cast would leave 705,032,704.
            entry.value = static_cast<std::uint32_t>(std::min<Score>(ranked[i]->gold, 0xFFFFFFFF));
            entry.nickName = ranked[i]->nickName;
            entries.push_back(std::move(entry));
        }
        // Rounded down so that a message holds whole entries; with 12 per message, 30 entries
        // would go out as 12, 12 and 6.
        constexpr std::size_t kPerMessage = kMaxFramePayload / CMD_GP_RankingEntry::kSize;
        for (std::size_t first = 0; first < entries.size(); first += kPerMessage) {
            Packet message;
            message.appendList(std::span<const CMD_GP_RankingEntry>(entries).subspan(
                first, std::min(kPerMessage, entries.size() - first)));
            connection.send({kMainPlatform, kSubRankingEntries}, message);
        }
        connection.send({kMainPlatform, kSubRankingEnd});
        return;
    }
    case kSubQueryScoreGoods: {
        Packet message;
        for (const GoodsEntry& goods : m_data.scoreGoods) {
            message.append(CMD_GP_ScoreGoodsEntry{1, goods.id, goods.price, goods.gold, goods.gift, goods.text});
        }
        // An empty goods list sends no entries message, but the end mark follows regardless.
        if (message.size() > 0) connection.send({kMainPlatform, kSubScoreGoodsEntries}, message);
        connection.send({kMainPlatform, kSubScoreGoodsEnd});
        return;
    }
    case kSubPropertyBuy: {
        const auto request = decodeRecord<CMD_GP_PropertyBuy>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        const auto property = request ? std::ranges::find(m_data.properties, request->propertyId, &PropertyEntry::index)
                                      : m_data.properties.end();
        // A count of 0 is charged as one piece: at 500 gold each, counts 0 and 1 cost 500 and
        // count 3 costs 1500. The price is 0 for an unknown property, which the next test refuses
        // anyway.
        const Score price =
            property != m_data.properties.end() ? property->gold * std::max<Score>(request->count, 1) : 0;
        if (!account || property == m_data.properties.end() || price > account->gold) {
            Packet reply;
            // Thirteen zero bytes fill the fixed part of the failure reply in front of the text.
            // An unknown property gets the same text as too little gold.
            reply.appendBytes(std::array<std::uint8_t, 13>{});
            reply.appendTrailingText(account ? "金币不足" : "用户信息验证失败");
            connection.send({kMainPlatform, kSubPropertyFailure}, reply);
            return;
        }
        account->gold -= price;
        // Properties 22 to 25 set the member order to 1 to 4. The latest purchase counts, so
        // buying 22 after 24 changes the order from 3 to 1.
        if (request->propertyId >= 22 && request->propertyId <= 25) {
            account->memberOrder = static_cast<std::uint8_t>(request->propertyId - 21);
        }
        m_ledger.save();
        Packet reply;
        // Three zero bytes come before the property ID in the success reply.
        reply.append(std::uint8_t{0}).append(std::uint8_t{0}).append(std::uint8_t{0}).append(request->propertyId);
        connection.send({kMainPlatform, kSubPropertySuccess}, reply);
        return;
    }
    case kSubShareAward: {
        const auto request = decodeRecord<CMD_GP_ShareAward>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        CMD_GP_ShareAwardResult reply;
        if (account) {
            // The award goes into the bank, not to the gold in hand, and the reply is filled
            // afterwards so that it shows the new bank balance.
            account->bankGold += m_data.shareAward;
            m_ledger.save();
            reply = {1, m_data.shareAward, account->bankGold};
        }
        connection.send({kMainPlatform, kSubShareAwardResult}, encodeRecord(reply));
        return;
    }
    default: return;
    }
}

} // namespace standin
