// The replies of the user services (mains 3 and 200). Each is checked whole before anything changes; then a reply
// that ends its conversation closes the connection, the user record is updated, and the page that asked is told.
// Closing comes first so that a page may make its next request from inside the callback.
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Logon/ReplyDecoding.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/TextField.h"

#include "engine/core/Log.h"

using namespace logon;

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
