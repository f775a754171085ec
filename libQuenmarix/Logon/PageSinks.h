#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <span>
#include <string_view>

// The callback interfaces through which lobby pages hear the replies to their requests. A page registers itself with
// the matching `Set...Sink` of `CMissionLogonSink`; the reply has updated `CGlobalUserInfo` before the page is called.

class IMissionUpdateNotify {
public:
    virtual void onUpdateNotify(std::uint8_t mustUpdate, std::uint8_t advise, std::string_view downloadAddress) = 0;

protected:
    virtual ~IMissionUpdateNotify() = default;
};

class IMissionLottery {
public:
    virtual void OnLotteryRequest() = 0;
    virtual void OnLotterySuccess() = 0;

protected:
    virtual ~IMissionLottery() = default;
};

class IMissionWelfare {
public:
    virtual void OnGetWelfareSuccess() = 0;
    virtual void OnQueryWelfareSuccess() = 0;

protected:
    virtual ~IMissionWelfare() = default;
};

class IMissionCheckSink {
public:
    virtual void OnDoCheckSuccess() = 0;
    virtual void OnQueryCheckSuccess() = 0;

protected:
    virtual ~IMissionCheckSink() = default;
};

class IMissionCheckPCSink {
public:
    virtual void OnDoCheckSuccess() = 0;
    virtual void OnQueryCheckSuccess() = 0;

protected:
    virtual ~IMissionCheckPCSink() = default;
};

class IMissionTransRecordSink {
public:
    /// `net` is the amount less the record's fee.
    virtual void showTransRecord(std::string_view date, std::string_view firstName, std::string_view secondName,
                                 std::string_view direction, Score amount, Score net) = 0;

protected:
    virtual ~IMissionTransRecordSink() = default;
};

class IMissionTask {
public:
    virtual void OnTaskRequest() = 0;
    virtual void OnTaskStatus() = 0;

protected:
    virtual ~IMissionTask() = default;
};

class IMissionShop {
public:
    virtual void onPropertyBuySuccess(std::uint16_t propertyId) = 0;

protected:
    virtual ~IMissionShop() = default;
};

class IMissionRank {
public:
    virtual void onRankCheckSuccess() = 0;

protected:
    virtual ~IMissionRank() = default;
};

class IMissionBuyScore {
public:
    virtual void onGoldBuyGoodsSuccess() = 0;

protected:
    virtual ~IMissionBuyScore() = default;
};

class IMissionBankLogin {
public:
    virtual void OnGetBankLogin(bool success, std::string_view message) = 0;

protected:
    virtual ~IMissionBankLogin() = default;
};

class IMisssionExchange {
public:
    virtual void onExchangeInfo(std::span<const std::uint8_t> payload) = 0;

protected:
    virtual ~IMisssionExchange() = default;
};

class IMissionRedPacketSink {
public:
    virtual void onRedPacketOpened(double amount) = 0;

protected:
    virtual ~IMissionRedPacketSink() = default;
};

class IMissionLevelSink {
public:
    virtual void onLevelInfo() = 0;

protected:
    virtual ~IMissionLevelSink() = default;
};

class LogonSceneDelegate {
public:
    virtual void onLogonFailed() = 0;

protected:
    virtual ~LogonSceneDelegate() = default;
};
