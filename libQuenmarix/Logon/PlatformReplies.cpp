// The replies of the platform services (main 200): shop, ranking, score goods, share award and version check.
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Logon/ReplyDecoding.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/TextField.h"

#include "engine/core/Log.h"

using namespace logon;

// A false return refuses the payload, while an unknown sub command returns true with `handled` set
// to false, so the caller can tell the two apart. The cases that can refuse check the payload
// first: a refused reply never reaches conclueMission and changes no user data.
bool CMissionLogonSink::onPlatformReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled) {
    CGlobalUserInfo& user = *CGlobalUserInfo::GetInstance();
    handled = true;
    switch (sub) {
    case kSubPropertySuccess: {
        if (data.size() < 5) return false;
        // Low byte first, at bytes 3 and 4, which is why five bytes are the minimum: 0x17 0x00
        // gives 23.
        const auto propertyId = static_cast<std::uint16_t>(data[3] | data[4] << 8);
        conclueMission();
        // Four property IDs also set the member order, 22 to 25 giving 1 to 4. Other IDs leave it
        // alone.
        if (propertyId >= 22 && propertyId <= 25) user.memberOrder = static_cast<std::uint8_t>(propertyId - 21);
        if (m_shop) m_shop->onPropertyBuySuccess(propertyId);
        return true;
    }
    case kSubPropertyFailure: {
        // The text starts at byte 13. A shorter payload gets an empty span, because a subspan
        // beginning past the end is undefined; the dialog is still shown.
        WireReader reader(data.size() > 13 ? data.subspan(13) : std::span<const std::uint8_t>{});
        const std::string text = storage::clipUtf8(reader.trailingText(data.size() / 2), 256);
        conclueMission();
        showDialog(text);
        return true;
    }
    case kSubRankingEntries: {
        // Only whole records are decoded: 826 bytes make two entries of 408, and the last 10 are
        // dropped.
        const std::size_t count = data.size() / CMD_GP_RankingEntry::kSize;
        const auto entries = decodeList<CMD_GP_RankingEntry>(data.first(count * CMD_GP_RankingEntry::kSize), count);
        if (!entries) return false;
        for (const auto& entry : *entries) {
            if (entry.valid == 0) continue;
            // Entries are appended, so a ranking split over several messages builds up until
            // kSubRankingEnd.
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
        // The whole record counts as numbers here, so 19 bytes are refused and bytes after the
        // 20th are cut off.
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
        // The size is tested first because `first` must not ask for more bytes than the span has.
        const auto head = data.size() >= CMD_GP_UpdateNotifyHead::kSize
                              ? decodeRecord<CMD_GP_UpdateNotifyHead>(data.first(CMD_GP_UpdateNotifyHead::kSize))
                              : std::nullopt;
        if (!head) return false;
        // The address is whatever follows the head, so a payload of exactly 6 bytes gives an empty
        // one.
        const std::string address = narrowText(data.subspan(CMD_GP_UpdateNotifyHead::kSize));
        conclueMission();
        if (m_updateNotify) m_updateNotify->onUpdateNotify(head->mustUpdate, head->advise, address);
        return true;
    }
    default: handled = false; return true;
    }
}
