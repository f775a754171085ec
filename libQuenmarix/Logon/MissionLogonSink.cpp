#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Storage/UDManager.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include "engine/core/Log.h"

using namespace logon;

namespace {

struct LinkCommand {
    enMissionSink kind;
    std::uint16_t main;
    std::uint16_t sub;
};

/// What each pending request sends when its connection is up. Kinds missing here send nothing: the log-on client
/// sends its own log-on requests, and some requests go out at once on an open connection.
constexpr LinkCommand kLinkCommands[] = {
    {MissionSink_Register, kMainLogon, kSubRegister},
    {MissionSink_Guest, kMainLogon, kSubLogonGuest},
    {MissionSink_BankInfo, kMainUserService, kSubQueryBankInfo},
    {MissionSink_TakeScore, kMainUserService, kSubTakeScore},
    {MissionSink_SaveScore, kMainUserService, kSubSaveScore},
    {MissionSink_RechargeScore, kMainUserService, kSubRechargeScore},
    {MissionSink_Transfer, kMainUserService, kSubTransferScore},
    {MissionSink_OpenRedPacket, kMainUserService, kSubOpenRedPacket},
    {MissionSink_CheckInQuery, kMainUserService, kSubCheckInQuery},
    {MissionSink_CheckInPcQuery, kMainUserService, kSubCheckInPcQuery},
    {MissionSink_CheckIn, kMainUserService, kSubCheckIn},
    {MissionSink_CheckInPc, kMainUserService, kSubCheckInPc},
    {MissionSink_LevelParameter, kMainUserService, kSubLevelParameter},
    {MissionSink_TaskList, kMainUserService, kSubTaskList},
    {MissionSink_TakeTask, kMainUserService, kSubTakeTask},
    {MissionSink_TaskReward, kMainUserService, kSubTaskReward},
    {MissionSink_Lottery, kMainUserService, kSubLottery},
    {MissionSink_LotteryInfo, kMainUserService, kSubQueryLottery},
    {MissionSink_RechargeInfo, kMainUserService, kSubQueryRecharge},
    {MissionSink_WelfareQuery, kMainUserService, kSubQueryWelfare},
    {MissionSink_WelfareClaim, kMainUserService, kSubClaimWelfare},
    {MissionSink_ChangeProfile, kMainUserService, kSubChangeProfile},
    {MissionSink_ChangeLogonPassword, kMainUserService, kSubChangeLogonPassword},
    {MissionSink_ChangeBankPassword, kMainUserService, kSubChangeBankPassword},
    {MissionSink_ExchangeInfo, kMainUserService, kSubExchangeInfo},
    {MissionSink_ExchangeGift, kMainUserService, kSubExchangeGift},
    {MissionSink_ExchangeByIngot, kMainUserService, kSubExchangeByIngot},
    {MissionSink_ExchangeByCharm, kMainUserService, kSubExchangeByCharm},
    {MissionSink_TransferRecords, kMainUserService, kSubQueryTransferRecord},
    {MissionSink_PropertyBuy, kMainPlatform, kSubPropertyBuy},
    {MissionSink_ShareAward, kMainPlatform, kSubShareAward},
    {MissionSink_Ranking, kMainPlatform, kSubQueryRanking},
    {MissionSink_ScoreGoods, kMainPlatform, kSubQueryScoreGoods},
    {MissionSink_PlatformVersion, kMainPlatform, kSubPlatformVersion},
    {MissionSink_BankLogon, kMainUserService, kSubBankLogon},
    {MissionSink_OpenBank, kMainUserService, kSubOpenBank},
};

/// The shut reason of a connect that timed out. The transport here connects at once or fails, so it never reports
/// it; a transport that did would still get its dialog.
constexpr std::uint8_t kShutConnectTimedOut = 3;

} // namespace

CMissionLogonSink::CMissionLogonSink() = default;

CMissionLogonSink::~CMissionLogonSink() {
    if (m_logon && CMissionLogon::GetInstance() == m_logon) m_logon->SetMissionSink(nullptr);
    if (ms_pThis == this) ms_pThis = nullptr;
}

int CMissionLogonSink::init(CMissionLogon* logon, const ServerAddress& address, ILogonMemory& memory) {
    ms_pThis = this;
    m_memory = &memory;
    m_kind = MissionSink_None;
    m_updateNotify = nullptr;
    m_lottery = nullptr;
    m_welfare = nullptr;
    m_check = nullptr;
    m_checkPc = nullptr;
    m_transRecord = nullptr;
    m_exchange = nullptr;
    m_redPacket = nullptr;
    m_level = nullptr;
    m_task = nullptr;
    m_shop = nullptr;
    m_logonDelegate = nullptr;
    m_rank = nullptr;
    m_buyScore = nullptr;
    m_bankLogin = nullptr;
    m_keptDigest.clear();
    m_logon = logon ? logon : CMissionLogon::GetInstance();
    if (m_logon) {
        m_logon->SetMissionSink(this);
        m_logon->SetIPAddr(address.host, address.port);
    }
    CGlobalUnits::shared()->init(CGlobalUnits::kOfferedKinds, CGlobalUnits::kOfferedPlayers,
                                 CGlobalUnits::kPlazaVersion, "", 200);
    return 1;
}

int CMissionLogonSink::conclueMission() {
    return m_logon ? m_logon->conclueMission() : 0;
}

void CMissionLogonSink::showDialog(std::string_view text, std::function<void()> onConfirm) {
    if (m_lobby) m_lobby->showDialog(text, std::move(onConfirm));
}

void CMissionLogonSink::hideWaiting() {
    if (m_lobby) m_lobby->hideWaiting();
}

void CMissionLogonSink::removeWaiting() {
    if (m_lobby) m_lobby->removeWaiting();
}

bool CMissionLogonSink::OnTCPSocketLink(std::uint16_t, int error) {
    if (error != 0) return false;
    for (const LinkCommand& command : kLinkCommands) {
        if (command.kind != m_kind) continue;
        if (m_kind == MissionSink_ExchangeInfo || m_kind == MissionSink_ScoreGoods) {
            sendNow(command.main, command.sub, {});
        } else {
            sendNow(command.main, command.sub, std::span(m_buffer).first(m_length));
        }
        return true;
    }
    return true;
}

int CMissionLogonSink::sendNow(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> body) {
    ITCPSocket* socket = m_logon ? m_logon->getTCPSocket() : nullptr;
    return socket && socket->SendData(main, sub, body) > 0 ? 1 : 0;
}

void CMissionLogonSink::rememberAccount() {
    const std::string account = m_memory->pendingAccount();
    UDManager& store = m_memory->privateData();
    // The log-on scene keeps the password sealed and it is stored as it is; one that is not sealed yet is sealed
    // here, so that no password reaches the file in the clear.
    std::string password = m_memory->pendingPassword();
    if (!password.empty() && !store.openSecret(password)) password = store.sealSecret(password);
    UDValue::Vector accounts = store.getValueByKey(kCfgRememberedAccounts).asVector();
    std::erase_if(accounts, [&](const UDValue& entry) {
        return getMapValue(entry.asMap(), kRememberedAccountKey).asString() == account;
    });
    accounts.push_back(UDValue(UDValue::Map{{kRememberedAccountKey, account}, {kRememberedPasswordKey, password}}));
    store.setValueForKey(kCfgRememberedAccounts, UDValue(std::move(accounts)), true);
}

bool CMissionLogonSink::OnLogonSuccess() {
    if (m_lobby && m_lobby->isWechatLogon()) return true;
    if (!m_memory) return true;
    if (m_kind == MissionSink_Register) {
        m_memory->setSavePassword(true);
        rememberAccount();
    } else if (m_kind == MissionSink_AccountLogon && m_memory->savePassword()) {
        rememberAccount();
    }
    m_memory->clearPending();
    return true;
}

bool CMissionLogonSink::OnLogonFailure(std::string_view text) {
    removeWaiting();
    if (m_logonDelegate) m_logonDelegate->onLogonFailed();
    engine::log::info("{}", text);
    showDialog(text);
    return true;
}

bool CMissionLogonSink::OnUpdateNotify(std::uint8_t, std::string_view text) {
    removeWaiting();
    showDialog(text);
    return true;
}

bool CMissionLogonSink::OnListFinish() {
    hideWaiting();
    if (m_lobby) m_lobby->enterLobbyLoading();
    return true;
}

bool CMissionLogonSink::OnNotifyMsg(std::string_view text, bool show) {
    if (text.data() == nullptr) return false;
    // Texts that reach here arrived as GBK.
    const std::string utf8 = CMUtf8::gbk_utf8(text);
    engine::log::info("OnNotifyMsg ====:{}", utf8);
    if (show) showDialog(utf8);
    return true;
}

bool CMissionLogonSink::OnTCPSocketRead(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) {
    if (main == kMainUserService || main == kMainPlatform) return OnSocketMainUserServiceSink(sub, data);
    return false;
}

bool CMissionLogonSink::OnTCPSocketShut(std::uint8_t reason, bool) {
    removeWaiting();
    switch (reason) {
    case kShutFrameError: showDialog("目前您的网络信号不稳定"); break;
    case kShutConnectFailed: showDialog("连接失败 请重试！"); break;
    case kShutConnectTimedOut: showDialog("连接超时 请重试！"); break;
    default: break;
    }
    return true;
}
