// The lobby's service requests: each prepares one body and opens the log-on connection; the link event sends it.
#include "libQuenmarix/Logon/MissionLogonSink.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/Md5.h"

#include "engine/core/Log.h"

using namespace logon;

namespace {

std::string dynamicPassword() {
    const CGlobalUserInfo* info = CGlobalUserInfo::GetInstance();
    return info ? info->dynamicPassword : std::string();
}

std::string passwordDigest() {
    const CGlobalUserInfo* info = CGlobalUserInfo::GetInstance();
    return info ? info->passwordDigest : std::string();
}

const std::string& machineId() {
    return CGlobalUnits::shared()->GetMachineID();
}

} // namespace

template <class R> int CMissionLogonSink::request(enMissionSink kind, const R& body) {
    return requestBytes(kind, encodeRecord(body));
}

void CMissionLogonSink::prepare(enMissionSink kind, std::span<const std::uint8_t> body) {
    m_kind = kind;
    m_buffer.fill(0);
    std::copy(body.begin(), body.end(), m_buffer.begin());
    m_length = static_cast<std::uint16_t>(body.size());
}

int CMissionLogonSink::requestBytes(enMissionSink kind, std::span<const std::uint8_t> body) {
    prepare(kind, body);
    return connect();
}

int CMissionLogonSink::sendPreparedNow(enMissionSink kind, std::uint16_t sub, std::span<const std::uint8_t> body) {
    // Prepared like any request, so that a later link event of this kind sends this body and no earlier one.
    prepare(kind, body);
    return sendNow(kMainUserService, sub, std::span(m_buffer).first(m_length));
}

int CMissionLogonSink::connect() {
    if (!m_logon) return 0;
    // The version check repeats every few seconds on its own; a failed connect of it shows no dialog.
    const enMissionSink kind = m_kind;
    const int result = m_logon->activeConnect(kind != MissionSink_PlatformVersion);
    m_kind = kind;
    return result;
}

int CMissionLogonSink::RegisterAccount(std::string_view account, std::string_view password,
                                       std::string_view invitationCode, std::string_view mobilePhone,
                                       std::string_view identityCard, std::string_view fullName, std::string_view qq) {
    CGlobalUnits& units = *CGlobalUnits::shared();
    engine::log::info("CMissionLogonSink::RegisterAccount() szMachineID = {}", units.GetMachineID());
    const std::string digest = md5(password);
    if (m_logon) m_logon->setKeptDigest(digest);
    CMD_GP_RegisterAccounts body;
    body.kindIds = units.GetGameKindIDs();
    body.plazaVersion = units.GetPlazaVersion();
    body.deviceType = units.GetDeviceType();
    body.password = digest;
    body.faceId = 0;
    body.gender = 0;
    body.account = std::string(account);
    body.nickName = std::string(account);
    body.invitationCode = std::string(invitationCode);
    body.machineId = units.GetMachineID();
    body.mobilePhone = std::string(mobilePhone);
    body.identityCard = std::string(identityCard);
    body.fullName = std::string(fullName);
    body.qq = std::string(qq);
    return request(MissionSink_Register, body);
}

int CMissionLogonSink::applyVistorLogon() {
    const CGlobalUnits& units = *CGlobalUnits::shared();
    return request(MissionSink_Guest,
                   CMD_GP_LogonGuest{units.GetGameKindID(), units.GetPlazaVersion(), units.GetDeviceType()});
}

int CMissionLogonSink::applyQueryBankInfo(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_BankInfo, CMD_GP_UserDigest{userId, std::string(digest)});
}

int CMissionLogonSink::applyTakeScore(std::uint32_t userId, Score amount, std::string_view bankPassword) {
    return request(MissionSink_TakeScore,
                   CMD_GP_TakeScore{userId, amount, md5(bankPassword), dynamicPassword(), machineId()});
}

int CMissionLogonSink::applySaveScore(std::uint32_t userId, Score amount) {
    return request(MissionSink_SaveScore, CMD_GP_SaveScore{userId, amount, dynamicPassword(), machineId()});
}

int CMissionLogonSink::applyRechargeScore(std::span<const std::uint8_t> data) {
    if (data.size() != kRechargeScoreSize) {
        engine::log::warning("{} fail -- {}, {}", "applyRechargeScore", data.size(), kRechargeScoreSize);
        return 0;
    }
    return requestBytes(MissionSink_RechargeScore, data);
}

int CMissionLogonSink::applyTransferScore(std::uint32_t userId, Score amount, std::uint32_t targetId,
                                          std::string_view bankPassword, std::string_view targetText,
                                          std::string_view remark) {
    CMD_GP_TransferScore body;
    body.userId = userId;
    body.amount = amount;
    body.targetId = targetId;
    body.bankPassword = md5(bankPassword);
    body.targetText = std::string(targetText);
    body.dynamicPassword = dynamicPassword();
    body.machineId = machineId();
    body.remark = std::string(remark);
    return request(MissionSink_Transfer, body);
}

int CMissionLogonSink::applyQueryRedPackage(std::uint32_t value) {
    return sendPreparedNow(MissionSink_QueryRedPacket, kSubQueryRedPacket, encodeRecord(CMD_GP_UserID{value}));
}

int CMissionLogonSink::applyExcuteRedPackage(std::uint32_t userId, std::string_view text, std::uint32_t value) {
    return request(MissionSink_OpenRedPacket, CMD_GP_OpenRedPacket{userId, std::string(text), value, {}});
}

int CMissionLogonSink::applyQueryCheckInInfo(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_CheckInQuery, CMD_GP_UserDigest{userId, std::string(digest)});
}

int CMissionLogonSink::applyQueryCheckInPCInfo(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_CheckInPcQuery, CMD_GP_UserDigest{userId, std::string(digest)});
}

int CMissionLogonSink::excuteCheckIn(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_CheckIn, CMD_GP_UserDigestMachine{userId, std::string(digest), machineId()});
}

int CMissionLogonSink::excuteCheckInPC(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_CheckInPc, CMD_GP_UserDigestMachine{userId, std::string(digest), machineId()});
}

int CMissionLogonSink::applyGrowLevelParameter(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_LevelParameter, CMD_GP_UserDigestMachine{userId, std::string(digest), machineId()});
}

int CMissionLogonSink::checkTaskInfo(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_TaskList, CMD_GP_UserDigest{userId, std::string(digest)});
}

int CMissionLogonSink::takeTask(std::uint16_t taskId, std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_TakeTask, CMD_GP_TaskAction{taskId, userId, std::string(digest), machineId()});
}

int CMissionLogonSink::taskReward(std::uint16_t taskId, std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_TaskReward, CMD_GP_TaskAction{taskId, userId, std::string(digest), machineId()});
}

int CMissionLogonSink::applyLottery(std::uint32_t userId) {
    return request(MissionSink_Lottery, CMD_GP_UserID{userId});
}

int CMissionLogonSink::searchLottery(std::uint32_t userId) {
    return request(MissionSink_LotteryInfo, CMD_GP_UserID{userId});
}

int CMissionLogonSink::searchRecharge(std::uint32_t value) {
    return sendPreparedNow(MissionSink_RechargeInfo, kSubQueryRecharge, encodeRecord(CMD_GP_UserID{value}));
}

int CMissionLogonSink::applyQueryWelfare(std::uint32_t userId) {
    return request(MissionSink_WelfareQuery, CMD_GP_UserID{userId});
}

int CMissionLogonSink::applyGetWelfare(std::uint32_t userId, std::string_view digest) {
    return request(MissionSink_WelfareClaim, CMD_GP_UserDigest{userId, std::string(digest)});
}

int CMissionLogonSink::sendChangeGlobalUserInfo(std::uint32_t userId, std::string_view digest,
                                                std::string_view nickName, std::uint8_t gender, std::uint16_t faceId) {
    return request(MissionSink_ChangeProfile,
                   CMD_GP_ChangeProfile{userId, std::string(digest), std::string(nickName), gender, faceId});
}

int CMissionLogonSink::sendChangeLoginPasswd(std::uint32_t userId, std::string_view oldPassword,
                                             std::string_view newPassword) {
    m_keptDigest = md5(newPassword);
    return request(MissionSink_ChangeLogonPassword, CMD_GP_ChangePassword{userId, md5(oldPassword), m_keptDigest});
}

int CMissionLogonSink::sendChangeVaultPasswd(std::uint32_t userId, std::string_view oldPassword,
                                             std::string_view newPassword) {
    // The kept digest belongs to a log-on-password change; a bank-password change must never install it.
    m_keptDigest.clear();
    return request(MissionSink_ChangeBankPassword, CMD_GP_ChangePassword{userId, md5(oldPassword), md5(newPassword)});
}

int CMissionLogonSink::applyExchangeInfo() {
    return requestBytes(MissionSink_ExchangeInfo, {});
}

int CMissionLogonSink::applyExchangeGift(std::uint32_t userId, std::string_view first, Score amount,
                                         std::string_view second) {
    return request(MissionSink_ExchangeGift,
                   CMD_GP_ExchangeGift{userId, std::string(first), amount, std::string(second)});
}

int CMissionLogonSink::exchangeScoreByIngot(std::uint32_t userId, Score amount) {
    return request(MissionSink_ExchangeByIngot, CMD_GP_ExchangeScore{userId, amount, machineId()});
}

int CMissionLogonSink::exchangeScoreByCharm(std::uint32_t userId, Score amount) {
    return request(MissionSink_ExchangeByCharm, CMD_GP_ExchangeScore{userId, amount, machineId()});
}

int CMissionLogonSink::applyQueryTransferRecord(std::uint32_t userId, std::uint8_t type, const TransferQueryDate& date,
                                                std::uint8_t flag, std::uint32_t) {
    CMD_GP_QueryTransferRecord body;
    body.userId = userId;
    body.type = type;
    body.date = {date.day,    date.dayOfWeek, date.hour,   date.millisecond,
                 date.minute, date.month,     date.second, date.year};
    body.flag = flag;
    body.userIdAgain = userId;
    return request(MissionSink_TransferRecords, body);
}

int CMissionLogonSink::applyPropertyBuy(std::uint8_t first, std::uint8_t kind, std::uint16_t count,
                                        std::uint16_t propertyId, std::uint32_t userId) {
    return request(MissionSink_PropertyBuy, CMD_GP_PropertyBuy{first, kind, 0, count, propertyId, userId, machineId()});
}

int CMissionLogonSink::shareSuccess(std::uint32_t userId, std::uint32_t flag, std::uint32_t value,
                                    std::uint32_t shareType, std::string_view first, std::string_view second) {
    return request(MissionSink_ShareAward,
                   CMD_GP_ShareAward{userId, flag, value, shareType, std::string(first), std::string(second)});
}

int CMissionLogonSink::applyRankInfo(std::uint16_t rankingKind) {
    return request(MissionSink_Ranking, CMD_GP_QueryRanking{rankingKind});
}

int CMissionLogonSink::applyBuyGoodsInfo() {
    m_kind = MissionSink_ScoreGoods;
    m_length = 0;
    return connect();
}

int CMissionLogonSink::applySendPlatformVersion(std::uint32_t version) {
    conclueMission();
    return request(MissionSink_PlatformVersion, CMD_GP_PlatformVersion{version});
}

int CMissionLogonSink::applyLoginBank(std::uint32_t userId, std::string_view bankPassword) {
    return request(MissionSink_BankLogon, CMD_GP_BankLogon{userId, md5(bankPassword), machineId(), dynamicPassword()});
}

int CMissionLogonSink::applyOpenBank(std::uint32_t userId, std::string_view bankPassword) {
    return request(MissionSink_OpenBank, CMD_GP_OpenBank{userId, passwordDigest(), md5(bankPassword), machineId()});
}

void CMissionLogonSink::refreshTaskList() {
    if (m_lobby) m_lobby->showWaiting(0.5);
    const CGlobalUserInfo* info = CGlobalUserInfo::GetInstance();
    checkTaskInfo(info ? info->userId : 0, passwordDigest());
}
