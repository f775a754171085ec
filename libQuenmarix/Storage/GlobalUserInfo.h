#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "libQuenmarix/Wire/Record.h"

/// One property as the shop lists it.
struct tagPropertyInfo {
    static constexpr std::size_t kSize = 38;

    std::uint16_t index = 0;
    std::uint16_t discount = 0;
    std::uint16_t issueArea = 0;
    Score propertyGold = 0;
    Score propertyCash = 0;
    Score sendLoveLiness = 0;
    Score recvLoveLiness = 0;

    template <class Io> void fields(Io& io) {
        io(index, discount, issueArea, propertyGold, propertyCash, sendLoveLiness, recvLoveLiness);
    }
};

/// The property configuration that the log-on server sends unasked after a log-on: a count and always 128 entries.
struct CMD_GR_ConfigProperty {
    static constexpr std::size_t kMaxProperties = 128;
    static constexpr std::size_t kSize = 1 + kMaxProperties * tagPropertyInfo::kSize; // 4,865

    std::uint8_t propertyCount = 0;
    std::array<tagPropertyInfo, kMaxProperties> properties{};
};

/// One line of the ranking.
struct tagGetRankingListResult {
    static constexpr std::size_t kNickNameBytes = 64;

    std::uint16_t rank = 0;
    std::string nickName; ///< UTF-8, at most 63 bytes
    std::uint32_t value = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
};

/// One offer of the recharge store.
struct tagGetBuyScoreResult {
    static constexpr std::size_t kTextBytes = 256;

    std::uint32_t goodsId = 0;
    Score price = 0;
    Score gold = 0;
    Score giftAmount = 0;
    std::string text; ///< UTF-8, at most 255 bytes
};

/// One task, as the server describes it; the bytes are kept whole and zero-padded.
using tagTaskParameter = std::array<std::uint8_t, 813>;

struct tagTaskStatus {
    std::uint16_t taskId = 0;
    std::uint16_t progress = 0;
    std::uint8_t status = 0;
    std::uint32_t value = 0;
};

/// Everything the client knows about the signed-in user. The log-on client fills the identity and balances, the
/// service replies update them and fill the service areas, and pages, rooms and games read and write the fields
/// directly. Texts are UTF-8 and kept within the byte sizes named beside them (terminator included), cut at a
/// character boundary (`storage::clipUtf8`).
class CGlobalUserInfo {
public:
    static constexpr std::size_t kAccountBytes = 64;
    static constexpr std::size_t kNickNameBytes = 64;
    static constexpr std::size_t kPasswordBytes = 66;
    static constexpr std::uint32_t kNoResult = 0xFFFFFFFF;
    static constexpr std::size_t kMaxTaskStatus = 128;

    CGlobalUserInfo();
    virtual ~CGlobalUserInfo();
    CGlobalUserInfo(const CGlobalUserInfo&) = delete;
    CGlobalUserInfo& operator=(const CGlobalUserInfo&) = delete;

    /// The record the lobby's network facade made; null before it exists.
    static CGlobalUserInfo* GetInstance() { return m_pGlobalUserInfo; }

    /// Clears the identity (fields up to the personal texts); balances and service areas stay.
    void ResetUserInfoData();

    // Identity, from the log-on success reply.
    std::uint16_t faceId = 0;
    std::uint8_t gender = 0;
    std::uint32_t keptLogonValue = 0;
    std::uint32_t userId = 0;
    std::uint32_t gameId = 0;
    std::uint32_t experience = 0;
    std::uint32_t charm = 0;
    std::string account;
    std::string nickName;
    /// The temporary password the server issues at log-on; bank and transfer requests send it. Never logged.
    std::string dynamicPassword;
    /// 32 lowercase hexadecimal digits of the log-on password's digest. Never logged.
    std::string passwordDigest;
    std::uint8_t memberOrder = 0; ///< VIP level
    std::array<std::uint16_t, 8> keptLogonWords{};

    // Personal texts; no reply fills them.
    std::string fullName;
    std::string phone;
    std::string qq;
    std::string email;
    std::string address;
    std::string alipay;

    // Balances and bank.
    std::array<std::uint16_t, 3> bankValues{};
    Score gold = 0;
    Score secondScore = 0;
    Score bankGold = 0;
    Score fourthScore = 0;
    Score lastBankAmount = 0;
    std::uint8_t logonByte = 0;
    std::uint16_t charmExchangeCount = 0;
    /// 33 UTF-16 units as received; a first unit of 0 means the user has no bank password yet.
    std::array<char16_t, 33> bankPassword{};

    // Seven-day check-in.
    std::uint16_t checkInDays = 0;
    std::uint8_t checkedInToday = 0;
    std::array<Score, 7> checkInRewards{};
    std::uint8_t checkInSuccess = 0;
    Score goldAfterCheckIn = 0;
    std::string checkInMessage;

    // Second check-in variant: raw areas copied byte for byte.
    std::array<std::uint8_t, 369> checkInPcRecord{};
    std::array<std::uint8_t, 265> checkInPcQuery{};

    // Lottery.
    Score lotteryPrize = 0;
    std::uint32_t lotteryFirst = 0;
    std::uint32_t lotteryPlaySeconds = 0; ///< the second value
    std::uint32_t lotteryDrawsLeft = 0;   ///< the third value
    std::uint32_t lotteryResult = kNoResult;
    std::string lotteryMessage; ///< at most 128 bytes

    // Welfare (relief gold).
    Score welfareLimit = 0;
    std::uint32_t welfareClaimsLeft = 0;
    std::uint32_t welfareSecondsToNext = 0;
    Score welfareRelief = 0;
    std::uint32_t welfareQueryResult = kNoResult;
    std::array<char16_t, 128> welfareQueryMessage{};
    std::uint32_t welfareClaimResult = kNoResult;
    Score welfareClaimFirst = 0;
    Score welfareClaimGold = 0;
    std::array<char16_t, 128> welfareClaimMessage{};

    // Other service areas.
    std::array<std::uint32_t, 2> rechargeValues{};
    std::array<std::uint8_t, 128> redPacketTexts{}; ///< 32, 64 and 32 bytes as received
    Score redPacketScore = 0;
    std::uint16_t levelValue = 0;
    std::array<Score, 9> levelScores{};
    std::uint32_t levelDword = 0;
    std::string levelText; ///< at most 128 bytes

    std::uint16_t taskStatusCount = 0;
    std::array<tagTaskStatus, kMaxTaskStatus> taskStatus{};
    std::vector<tagTaskParameter> tasks;

    CMD_GR_ConfigProperty propertyConfig;
    std::vector<tagGetRankingListResult> ranking;
    std::vector<tagGetBuyScoreResult> scoreGoods;

private:
    static inline CGlobalUserInfo* m_pGlobalUserInfo = nullptr;
};
