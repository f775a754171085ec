// Account changes (passwords, profile) and the platform services (shop, ranking, goods, share, version). As in every
// service, a request that carries no password may only read; one that moves coins or changes an account is checked
// against the password digest or the dynamic password of the user's log-on.
#include "standin/logon/LogonServer.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "standin/core/Packet.h"

namespace standin {

using namespace logon;

// Handles the account group one request at a time: decode the payload, look up the account, act,
// then send one reply. The lookup runs only when the payload decoded, so a non-null account also
// proves that the request can be dereferenced. That is why the code below tests the account alone
// before it reads request fields.
void LogonServer::onAccount(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubChangeLogonPassword:
    case kSubChangeBankPassword: {
        const auto request = decodeRecord<CMD_GP_ChangePassword>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        // The reply starts out as the refusal and is replaced only where a password was really
        // changed. A payload that does not decode, a user who is not signed in, a wrong old
        // password and a new password of the wrong length therefore give the same answer.
        CMD_GP_CodeMessage reply{1, std::string("原密码错误")};
        // A new password is accepted only at exactly 32 characters, so the ledger is never handed
        // an empty or cut-off one here.
        if (account && request->newPassword.size() == 32) {
            // The sub-command is tested together with its own check, so the old log-on password
            // cannot authorise a change of the bank password, nor the other way round.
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
        // An empty nickname refuses the whole change, gender and face included, so a profile is
        // never half updated.
        if (account && !request->nickName.empty()) {
            account->nickName = request->nickName;
            account->gender = request->gender;
            account->faceId = request->faceId;
            m_ledger.save();
            // The values are read back from the account after the assignments, so the client shows
            // what is now stored.
            reply = {0, account->gender, account->faceId, account->nickName, std::string("修改成功")};
        } else {
            reply.result = 1;
            reply.message = std::string("修改失败");
        }
        connection.send({kMainUserService, kSubChangeProfileResult}, encodeRecord(reply));
        return;
    }
    // Answers with a default record and does not read the payload.
    case kSubQueryRecharge:
        connection.send({kMainUserService, kSubRechargeInfo}, encodeRecord(CMD_GP_RechargeInfo{}));
        return;
    // Recharging is refused through the bank's failure message, so the client needs no separate
    // reply type for it.
    case kSubRechargeScore:
        connection.send({kMainUserService, kSubBankFailure},
                        encodeRecord(CMD_GP_CodeMessage{1, std::string("暂不支持充值")}));
        return;
    case kSubQueryRedPacket: connection.send({kMainUserService, kSubRedPacketInfo}); return;
    // No packet is opened and no gold moves: the reply repeats the user's current gold with a zero
    // beside it, or zero gold for a user who is not signed in.
    case kSubOpenRedPacket: {
        const auto request = decodeRecord<CMD_GP_OpenRedPacket>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        connection.send({kMainUserService, kSubRedPacketResult},
                        encodeRecord(CMD_GP_RedPacketResult{account ? account->gold : 0, 0, {}}));
        return;
    }
    case kSubLevelParameter: {
        const auto request = decodeRecord<CMD_GP_UserDigestMachine>(payload);
        Account* account = request ? userByDigest(request->userId, request->password) : nullptr;
        CMD_GP_LevelInfo info;
        // A level is 100 points of experience and the division drops the rest: 99 points give
        // level 0, 250 give level 2. An unknown user is reported at level 0.
        info.level = static_cast<std::uint16_t>(account ? account->experience / 100 : 0);
        connection.send({kMainUserService, kSubLevelInfo}, encodeRecord(info));
        return;
    }
    // An unknown sub-command is dropped without a reply.
    default: return;
    }
}

// Serves the lists (version, ranking, goods) without looking up a user, while a purchase and the
// share award need a signed-in one. The ranking and the goods go out as entries followed by a
// separate end message, which is sent even when there are no entries, so the client always learns
// that the list is finished.
void LogonServer::onPlatform(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubPlatformVersion: {
        Packet reply;
        reply.append(CMD_GP_UpdateNotifyHead{0, 0, 0});
        std::vector<std::uint8_t> address(m_data.downloadAddress.begin(), m_data.downloadAddress.end());
        // The vector holds only the characters of the address, so the terminating zero is added by
        // hand. An empty address still sends that one byte.
        address.push_back(0);
        reply.appendBytes(address);
        connection.send({kMainPlatform, kSubPlatformVersionResult}, reply);
        return;
    }
    case kSubQueryRanking: {
        // Pointers are sorted in place of accounts, which avoids copying whole records. They are
        // used only within this request, and nothing here adds or removes accounts while they are
        // held.
        std::vector<const Account*> ranked;
        for (const auto& [id, account] : m_ledger.accounts())
            ranked.push_back(&account);
        // Richest first, by the gold carried; gold in the bank does not count. The order among
        // equal amounts is unspecified, and because the rank is the position, two equal users
        // still get different ranks.
        std::ranges::sort(ranked, [](const Account* a, const Account* b) { return a->gold > b->gold; });
        std::vector<CMD_GP_RankingEntry> entries;
        for (std::size_t i = 0; i < ranked.size() && i < 30; ++i) {
            CMD_GP_RankingEntry entry;
            entry.valid = 1;
            entry.rank = static_cast<std::uint16_t>(i + 1);
            // The score is the 64-bit value at offset 16, low half first; the further value is the charm.
            const auto score = static_cast<std::uint64_t>(ranked[i]->gold);
            entry.value = ranked[i]->charm;
            // For example, 5,000,000,000 gold is sent as 705,032,704 in the low half and 1 in the
            // high half, since 4,294,967,296 + 705,032,704 gives the sum.
            entry.second = static_cast<std::uint32_t>(score & 0xFFFFFFFF);
            entry.third = static_cast<std::uint32_t>(score >> 32);
            entry.nickName = ranked[i]->nickName;
            entries.push_back(std::move(entry));
        }
        // Whole entries per frame, rounded down, so that no entry is split between two messages.
        constexpr std::size_t kPerMessage = kMaxFramePayload / CMD_GP_RankingEntry::kSize;
        for (std::size_t first = 0; first < entries.size(); first += kPerMessage) {
            Packet message;
            // The last message takes what remains, because a subspan must not run past the list.
            // If 12 entries fitted a frame, 30 would go out as 12, 12 and 6.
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
        // With no goods configured, the empty entries message is left out and only the end is
        // sent.
        if (message.size() > 0) connection.send({kMainPlatform, kSubScoreGoodsEntries}, message);
        connection.send({kMainPlatform, kSubScoreGoodsEnd});
        return;
    }
    case kSubPropertyBuy: {
        const auto request = decodeRecord<CMD_GP_PropertyBuy>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        const auto property = request ? std::ranges::find(m_data.properties, request->propertyId, &PropertyEntry::index)
                                      : m_data.properties.end();
        // The property is dereferenced only once it is known to be found; otherwise the price is a
        // placeholder 0 and the test below refuses the purchase. A count of 0 is charged as 1: at
        // 500 gold, a count of 3 costs 1500 and a count of 0 costs 500.
        const Score price =
            property != m_data.properties.end() ? property->gold * std::max<Score>(request->count, 1) : 0;
        // All refusals are decided before anything is changed, so a failed purchase leaves the
        // account as it was. A price equal to the gold held is accepted.
        if (!account || property == m_data.properties.end() || price > account->gold) {
            Packet reply;
            // The text follows 13 zero bytes and must come last, since it takes up the rest of the
            // message.
            reply.appendBytes(std::array<std::uint8_t, 13>{});
            reply.appendTrailingText(account ? "金币不足" : "用户信息验证失败");
            connection.send({kMainPlatform, kSubPropertyFailure}, reply);
            return;
        }
        account->gold -= price;
        // Properties 22 to 25 also set the member order, to 1 to 4: property 23 gives 23 - 21 = 2.
        // Other properties only cost gold here.
        if (request->propertyId >= 22 && request->propertyId <= 25) {
            account->memberOrder = static_cast<std::uint8_t>(request->propertyId - 21);
        }
        // Saved after both the gold and the member order are set, so one save covers the whole
        // purchase.
        m_ledger.save();
        Packet reply;
        // Three zero bytes come first, which puts the property's ID at offset 3.
        reply.append(std::uint8_t{0}).append(std::uint8_t{0}).append(std::uint8_t{0}).append(request->propertyId);
        connection.send({kMainPlatform, kSubPropertySuccess}, reply);
        return;
    }
    case kSubShareAward: {
        const auto request = decodeRecord<CMD_GP_ShareAward>(payload);
        Account* account = request ? signedIn(request->userId) : nullptr;
        CMD_GP_ShareAwardResult reply;
        if (account) {
            // The award is added to the bank balance, not to the carried gold, and the reply
            // reports the new bank balance.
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
