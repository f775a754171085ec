#pragma once

#include "libQuenmarix/Logon/LogonAddress.h"
#include "libQuenmarix/Logon/LogonLobby.h"
#include "libQuenmarix/Logon/LogonMemory.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

/// The pending request of `CMissionLogonSink`: what its link event sends.
enum enMissionSink : std::uint8_t {
    MissionSink_None = 0,
    MissionSink_Register = 5,
    MissionSink_AccountLogon = 6,
    MissionSink_WeChatLogon = 7,
    MissionSink_Guest = 8,
    MissionSink_BankInfo = 11,
    MissionSink_TakeScore = 12,
    MissionSink_SaveScore = 13,
    MissionSink_RechargeScore = 14,
    MissionSink_Transfer = 15,
    MissionSink_QueryRedPacket = 16,
    MissionSink_OpenRedPacket = 17,
    MissionSink_CheckInQuery = 18,
    MissionSink_CheckInPcQuery = 19,
    MissionSink_CheckIn = 20,
    MissionSink_CheckInPc = 21,
    MissionSink_LevelParameter = 22,
    MissionSink_TaskList = 23,
    MissionSink_TakeTask = 24,
    MissionSink_TaskReward = 25,
    MissionSink_Lottery = 26,
    MissionSink_LotteryInfo = 27,
    MissionSink_RechargeInfo = 28,
    MissionSink_WelfareQuery = 29,
    MissionSink_WelfareClaim = 30,
    MissionSink_ChangeProfile = 31,
    MissionSink_ChangeLogonPassword = 32,
    MissionSink_ChangeBankPassword = 33,
    MissionSink_ExchangeInfo = 34,
    MissionSink_ExchangeGift = 35,
    MissionSink_ExchangeByIngot = 37,
    MissionSink_ExchangeByCharm = 38,
    MissionSink_TransferRecords = 39,
    MissionSink_PropertyBuy = 40,
    MissionSink_ShareAward = 41,
    MissionSink_Ranking = 42,
    MissionSink_ScoreGoods = 43,
    MissionSink_PlatformVersion = 44,
    MissionSink_BankLogon = 45,
    MissionSink_OpenBank = 46,
};

/// The date of a transfer-record query, in calendar terms; the request writes it in its own field order.
struct TransferQueryDate {
    std::uint16_t year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// The application's receiver of the log-on connection and the owner of the one pending lobby request. It loads the
/// server address and the process constants, remembers accounts after a log-on, turns failures and losses into
/// dialogs, moves on to the lobby when the room list is complete, sends the prepared request on each link event, and
/// reads the user services' replies into `CGlobalUserInfo` before it calls the page that asked. Main thread only.
class CMissionLogonSink : public IMissionLogonSink {
public:
    static constexpr std::size_t kBufferSize = 2048;

    CMissionLogonSink();
    ~CMissionLogonSink() override;
    CMissionLogonSink(const CMissionLogonSink&) = delete;
    CMissionLogonSink& operator=(const CMissionLogonSink&) = delete;

    /// Makes this the instance, installs it on the log-on client (`logon`, or the existing one), points that client
    /// at the log-on server and fills `CGlobalUnits`. Returns 1.
    int init(CMissionLogon* logon = nullptr);
    /// The same with a given address and memory.
    int init(CMissionLogon* logon, const logon::ServerAddress& address, ILogonMemory& memory);
    static CMissionLogonSink* share() { return ms_pThis; }

    void setLobby(ILogonLobby* lobby) { m_lobby = lobby; }
    void setMissLogon(enMissionSink kind) { m_kind = kind; }
    enMissionSink getMissLogon() const { return m_kind; }
    int conclueMission();

    // Page registrations: a new value replaces the old one, null unregisters.
    void SetUpdateNotifySink(IMissionUpdateNotify* sink) { m_updateNotify = sink; }
    void SetLotterySink(IMissionLottery* sink) { m_lottery = sink; }
    void SetWelfareSink(IMissionWelfare* sink) { m_welfare = sink; }
    void SetCheckSink(IMissionCheckSink* sink) { m_check = sink; }
    void SetCheckPCSink(IMissionCheckPCSink* sink) { m_checkPc = sink; }
    void SetTransRecordSink(IMissionTransRecordSink* sink) { m_transRecord = sink; }
    void SetExchangeSink(IMisssionExchange* sink) { m_exchange = sink; }
    void SetRedPacketSink(IMissionRedPacketSink* sink) { m_redPacket = sink; }
    void SetLevelSink(IMissionLevelSink* sink) { m_level = sink; }
    void SetTaskSink(IMissionTask* sink) { m_task = sink; }
    void SetShopSink(IMissionShop* sink) { m_shop = sink; }
    void SetLogonDelegate(LogonSceneDelegate* sink) { m_logonDelegate = sink; }
    void SetRankListSink(IMissionRank* sink) { m_rank = sink; }
    void SetBuyScoreGoodsSink(IMissionBuyScore* sink) { m_buyScore = sink; }
    void SetBankLogin(IMissionBankLogin* sink) { m_bankLogin = sink; }

    // Requests. Each prepares its body, connects, and returns 1 when the request went out.
    /// The account is also the nickname; face and gender start at 0.
    int RegisterAccount(std::string_view account, std::string_view password, std::string_view invitationCode,
                        std::string_view mobilePhone, std::string_view identityCard, std::string_view fullName,
                        std::string_view qq);
    int applyVistorLogon();
    int applyQueryBankInfo(std::uint32_t userId, std::string_view digest);
    int applyTakeScore(std::uint32_t userId, Score amount, std::string_view bankPassword);
    int applySaveScore(std::uint32_t userId, Score amount);
    int applyRechargeScore(std::span<const std::uint8_t> data);
    int applyTransferScore(std::uint32_t userId, Score amount, std::uint32_t targetId, std::string_view bankPassword,
                           std::string_view targetText, std::string_view remark);
    int applyQueryRedPackage(std::uint32_t value);
    int applyExcuteRedPackage(std::uint32_t userId, std::string_view text, std::uint32_t value);
    int applyQueryCheckInInfo(std::uint32_t userId, std::string_view digest);
    int applyQueryCheckInPCInfo(std::uint32_t userId, std::string_view digest);
    int excuteCheckIn(std::uint32_t userId, std::string_view digest);
    int excuteCheckInPC(std::uint32_t userId, std::string_view digest);
    int applyGrowLevelParameter(std::uint32_t userId, std::string_view digest);
    int checkTaskInfo(std::uint32_t userId, std::string_view digest);
    int takeTask(std::uint16_t taskId, std::uint32_t userId, std::string_view digest);
    int taskReward(std::uint16_t taskId, std::uint32_t userId, std::string_view digest);
    int applyLottery(std::uint32_t userId);
    int searchLottery(std::uint32_t userId);
    int searchRecharge(std::uint32_t value);
    int applyQueryWelfare(std::uint32_t userId);
    int applyGetWelfare(std::uint32_t userId, std::string_view digest);
    int sendChangeGlobalUserInfo(std::uint32_t userId, std::string_view digest, std::string_view nickName,
                                 std::uint8_t gender, std::uint16_t faceId);
    int sendChangeLoginPasswd(std::uint32_t userId, std::string_view oldPassword, std::string_view newPassword);
    int sendChangeVaultPasswd(std::uint32_t userId, std::string_view oldPassword, std::string_view newPassword);
    int applyExchangeInfo();
    int applyExchangeGift(std::uint32_t userId, std::string_view first, Score amount, std::string_view second);
    int exchangeScoreByIngot(std::uint32_t userId, Score amount);
    int exchangeScoreByCharm(std::uint32_t userId, Score amount);
    int applyQueryTransferRecord(std::uint32_t userId, std::uint8_t type, const TransferQueryDate& date,
                                 std::uint8_t flag, std::uint32_t value);
    int applyPropertyBuy(std::uint8_t first, std::uint8_t kind, std::uint16_t count, std::uint16_t propertyId,
                         std::uint32_t userId);
    int shareSuccess(std::uint32_t userId, std::uint32_t flag, std::uint32_t value, std::uint32_t shareType,
                     std::string_view first, std::string_view second);
    int applyRankInfo(std::uint16_t rankingKind);
    int applyBuyGoodsInfo();
    int applySendPlatformVersion(std::uint32_t version);
    int applyLoginBank(std::uint32_t userId, std::string_view bankPassword);
    int applyOpenBank(std::uint32_t userId, std::string_view bankPassword);

    /// The confirm action of the task-reward dialog: the waiting sign for 0.5 s and the task list again.
    void refreshTaskList();

    bool OnLogonSuccess() override;
    bool OnLogonFailure(std::string_view text) override;
    bool OnLogonFinish() override { return true; }
    bool OnUpdateNotify(std::uint8_t flag, std::string_view text) override;
    bool OnListFinish() override;
    bool OnNotifyMsg(std::string_view text, bool show) override;
    bool OnTCPSocketRead(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) override;
    bool OnTCPSocketShut(std::uint8_t reason, bool flag) override;
    bool OnTCPSocketLink(std::uint16_t socketId, int error) override;

    /// The replies of mains 3 and 200; false only for a message too short for what it must hold.
    bool OnSocketMainUserServiceSink(std::uint16_t sub, std::span<const std::uint8_t> data);

    /// The digest of the new password of the last log-on-password change; applied when the change succeeds.
    const std::string& keptDigest() const { return m_keptDigest; }

private:
    template <class R> int request(enMissionSink kind, const R& body);
    void prepare(enMissionSink kind, std::span<const std::uint8_t> body);
    int requestBytes(enMissionSink kind, std::span<const std::uint8_t> body);
    /// Prepares the body and sends it at once on the connection that is open, without connecting.
    int sendPreparedNow(enMissionSink kind, std::uint16_t sub, std::span<const std::uint8_t> body);
    int connect();
    int sendNow(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> body);
    void rememberAccount();
    void showDialog(std::string_view text, std::function<void()> onConfirm = {});
    void hideWaiting();
    void removeWaiting();

    bool onBankReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled);
    bool onCheckInReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled);
    bool onLotteryReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled);
    bool onTaskReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled);
    bool onPlatformReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled);
    bool onAccountReply(std::uint16_t sub, std::span<const std::uint8_t> data, bool& handled);

    static inline CMissionLogonSink* ms_pThis = nullptr;

    CMissionLogon* m_logon = nullptr;
    ILogonLobby* m_lobby = nullptr;
    ILogonMemory* m_memory = nullptr;
    enMissionSink m_kind = MissionSink_None;
    std::array<std::uint8_t, kBufferSize> m_buffer{};
    std::uint16_t m_length = 0;
    std::string m_keptDigest;

    IMissionUpdateNotify* m_updateNotify = nullptr;
    IMissionLottery* m_lottery = nullptr;
    IMissionWelfare* m_welfare = nullptr;
    IMissionCheckSink* m_check = nullptr;
    IMissionCheckPCSink* m_checkPc = nullptr;
    IMissionTransRecordSink* m_transRecord = nullptr;
    IMisssionExchange* m_exchange = nullptr;
    IMissionRedPacketSink* m_redPacket = nullptr;
    IMissionLevelSink* m_level = nullptr;
    IMissionTask* m_task = nullptr;
    IMissionShop* m_shop = nullptr;
    LogonSceneDelegate* m_logonDelegate = nullptr;
    IMissionRank* m_rank = nullptr;
    IMissionBuyScore* m_buyScore = nullptr;
    IMissionBankLogin* m_bankLogin = nullptr;
};
