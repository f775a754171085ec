// The bank: information, saving, taking, transfers and their records, the bank password, and exchanges.
#include "standin/logon/LogonServer.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "standin/core/Packet.h"
#include "standin/core/Robots.h"

#include <ctime>

namespace standin {

using namespace logon;

namespace {

/// The stand-in's clock counts from this moment, so that records carry plausible dates.
constexpr std::int64_t kEpoch = 1767225600; // 2026-01-01 00:00 UTC

// The common refusal of the bank: result code 1 and the text to show. It returns nothing, so
// handlers can write "return sendBankFailure(...)" and leave in one step.
void sendBankFailure(Connection& connection, std::string_view text) {
    connection.send({kMainUserService, kSubBankFailure}, encodeRecord(CMD_GP_CodeMessage{1, std::string(text)}));
}

// Reads both balances from the account at the moment of the call, so it must be called after the
// gold has been moved; an earlier call would report the old balances.
void sendBankSuccess(Connection& connection, const Account& account, std::string_view text, Score amount) {
    connection.send({kMainUserService, kSubBankSuccess},
                    encodeRecord(CMD_GP_BankSuccess{0, account.gold, account.bankGold, std::string(text), amount}));
}

// Only byte 0 carries information: '*' when a bank password is set, zero when none is. The other
// bytes stay zero.
std::array<std::uint8_t, 66> bankPasswordField(const Account& account) {
    // The client only asks whether the user has a bank password; it never sees the hash.
    std::array<std::uint8_t, 66> field{};
    if (!account.bankPasswordHash.empty()) field[0] = '*';
    return field;
}

} // namespace

// Saving, taking, transferring and the bank log-on find the user by the dynamic password. Taking
// and transferring also need the bank password, because they move gold out of the bank, whereas
// saving only moves it in. Refusals return before a balance is touched, and the ledger is saved
// once after all balances have changed, just before the success is sent.
void LogonServer::onBank(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubQueryBankInfo: {
        const auto request = decodeRecord<CMD_GP_UserDigest>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        CMD_GP_BankInfo info;
        info.gold = account->gold;
        info.bankGold = account->bankGold;
        info.charmExchangeCount = static_cast<std::uint16_t>(account->charm);
        // Sends the marker built above in place of the stored hash.
        info.bankPassword = bankPasswordField(*account);
        connection.send({kMainUserService, kSubBankInfo}, encodeRecord(info));
        return;
    }
    case kSubSaveScore: {
        const auto request = decodeRecord<CMD_GP_SaveScore>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        // The amount must be positive as well as covered: a negative one would pass the comparison
        // with the gold and turn the move round, taking gold out of the bank without its password.
        // Holding 1000, a user can save 1 to 1000.
        if (request->amount <= 0 || request->amount > account->gold) return sendBankFailure(connection, "金币不足");
        account->gold -= request->amount;
        account->bankGold += request->amount;
        // Saved only after both balances have moved, so the stored total of gold and bank gold is
        // the same as before.
        m_ledger.save();
        return sendBankSuccess(connection, *account, "存入成功", request->amount);
    }
    case kSubTakeScore: {
        const auto request = decodeRecord<CMD_GP_TakeScore>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        if (!account) return sendBankFailure(connection, "用户信息验证失败");
        // Checked before the amount, so a wrong bank password gets no answer that depends on the
        // balance.
        if (!m_ledger.checkBankPassword(*account, request->bankPassword)) {
            return sendBankFailure(connection, "银行密码错误");
        }
        // The limit here is the bank balance, not the carried gold, and taking exactly all of it
        // is allowed.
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
        // The recipient is named by game ID, while the sender was looked up by user ID; the two
        // are not interchangeable.
        Account* target = m_ledger.findGameId(request->targetId);
        // A robot of the rooms takes gifts too; it has no account to keep them in.
        const std::optional<std::string> robot = target ? std::nullopt : Robots::byGameId(request->targetId);
        // Past this line there is either a target account or a robot's name, which is what allows
        // the robot to be dereferenced below. A transfer to oneself is refused: it would leave the
        // balance unchanged yet write the record twice into the same list.
        if ((!target && !robot) || target == account) return sendBankFailure(connection, "目标用户不存在");
        if (request->amount <= 0 || request->amount > account->bankGold) {
            return sendBankFailure(connection, "银行金币不足");
        }
        // Gold goes from bank to bank, and the carried gold of both sides stays as it was. When a
        // robot receives it, the amount leaves the sender and is credited to no account.
        account->bankGold -= request->amount;
        if (target) target->bankGold += request->amount;
        // One record serves both sides, with the names as they stand now. The time is the epoch
        // plus the server's clock in whole seconds, so 90 seconds on the clock is stored as kEpoch
        // + 90.
        const Transfer transfer{account->gameId,   request->targetId,
                                account->nickName, target ? target->nickName : *robot,
                                request->amount,   kEpoch + static_cast<std::int64_t>(m_server.timers().now())};
        account->transfers.push_back(transfer);
        // The recipient gets the same record, so the transfer appears in both histories. A robot
        // has no history to add to.
        if (target) target->transfers.push_back(transfer);
        // A single save covers the balances and the records of both sides.
        m_ledger.save();
        return sendBankSuccess(connection, *account, "转账成功", request->amount);
    }
    // Sends one message for each stored transfer, oldest first, then the end message. A user who
    // is not signed in gets only the end, which looks the same as an empty history.
    case kSubQueryTransferRecord: {
        const auto request = decodeRecord<CMD_GP_QueryTransferRecord>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        if (account) {
            for (const Transfer& transfer : account->transfers) {
                const std::time_t when = static_cast<std::time_t>(transfer.unixTime);
                std::tm date{};
                // Converts in UTC, so the date does not depend on the time zone of the host, and
                // fills a local structure in place of the shared one that gmtime uses.
                gmtime_r(&when, &date);
                CMD_GP_TransferRecord record;
                // The client shows a record as incoming when its source is the user's own game ID.
                record.sourceGameId = transfer.toGameId == account->gameId ? account->gameId : transfer.toGameId;
                record.firstName = transfer.fromName;
                record.secondName = transfer.toName;
                record.amount = transfer.amount;
                // The C structure counts years from 1900 and months from 0, so January 2026
                // arrives as 126 and 0 and is sent as 2026 and 1. The weekday (Sunday is 0) stands
                // between month and day, and the last field is a constant 0.
                record.date = {
                    static_cast<std::uint16_t>(date.tm_year + 1900), static_cast<std::uint16_t>(date.tm_mon + 1),
                    static_cast<std::uint16_t>(date.tm_wday),        static_cast<std::uint16_t>(date.tm_mday),
                    static_cast<std::uint16_t>(date.tm_hour),        static_cast<std::uint16_t>(date.tm_min),
                    static_cast<std::uint16_t>(date.tm_sec),         0};
                connection.send({kMainUserService, kSubTransferRecord}, encodeRecord(record));
            }
        }
        connection.send({kMainUserService, kSubTransferRecordEnd});
        return;
    }
    case kSubOpenBank: {
        const auto request = decodeRecord<CMD_GP_OpenBank>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        Packet reply;
        // Opening works only while no bank password is set; otherwise it would replace an existing
        // one without asking for it. The new one must have exactly 32 characters.
        const bool opened = account && account->bankPasswordHash.empty() && request->bankPassword.size() == 32;
        if (opened) {
            m_ledger.setBankPassword(*account, request->bankPassword);
            m_ledger.save();
        }
        reply.append(std::uint8_t{opened ? std::uint8_t{1} : std::uint8_t{0}});
        reply.appendTrailingText(opened ? "" : "开通银行失败");
        connection.send({kMainUserService, kSubOpenBankResult}, reply);
        return;
    }
    case kSubBankLogon: {
        const auto request = decodeRecord<CMD_GP_BankLogon>(payload);
        Account* account = request ? userByDynamicPassword(request->userId, request->dynamicPassword) : nullptr;
        // The log-on only tells the client whether the password is right. Nothing is remembered
        // from it, which is why taking and transferring check the bank password again themselves.
        if (account && m_ledger.checkBankPassword(*account, request->bankPassword)) {
            connection.send({kMainUserService, kSubBankLogonSuccess});
        } else {
            // An unknown user and a wrong password get the same text.
            connection.send({kMainUserService, kSubBankLogonFailure},
                            encodeRecord(CMD_GP_CodeMessage{1, std::string("银行密码错误")}));
        }
        return;
    }
    case kSubExchangeByCharm: {
        const auto request = decodeRecord<CMD_GP_ExchangeScore>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        CMD_GP_CharmExchange reply;
        // The amount is counted in charm, not in gold, and must be positive and no more than the
        // charm held.
        if (account && request->amount > 0 && request->amount <= account->charm) {
            // The cast loses nothing, because the amount was just limited to the charm held. One
            // charm brings 100 gold: exchanging 30 lowers the charm by 30 and adds 3000 gold.
            account->charm -= static_cast<std::uint32_t>(request->amount);
            account->gold += request->amount * 100;
            m_ledger.save();
            reply.success = 1;
            reply.message = std::string("兑换成功");
        } else {
            reply.message = std::string("魅力值不足");
        }
        // Filled in after the exchange, so a success shows the new balances; a refusal still shows
        // a known user the current ones.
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
        // Only the leading user ID is decoded, so one handler serves both requests whatever
        // follows it. The size is tested first because first(4) requires at least four bytes.
        const auto userId = payload.size() >= 4 ? decodeRecord<CMD_GP_UserID>(payload.first(4)) : std::nullopt;
        Account* account = userId ? signedIn(userId->userId) : nullptr;
        // Both exchanges are refused with result 1; the balances are added only for a signed-in
        // user.
        CMD_GP_ExchangeResult reply{1, 0, 0, std::string("暂不支持兑换")};
        if (account) {
            reply.gold = account->gold;
            reply.bankGold = account->bankGold;
        }
        connection.send({kMainUserService, kSubExchangeResult}, encodeRecord(reply));
        return;
    }
    case kSubExchangeInfo:
        // Answers with user ID 0 without reading the request.
        connection.send({kMainUserService, kSubExchangeInfoResult}, encodeRecord(CMD_GP_UserID{0}));
        return;
    default: return;
    }
}

} // namespace standin
