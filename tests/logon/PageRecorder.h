/*
 * Records what the sink reports to the lobby pages, so that tests can pump and then ask what
 * arrived. Each callback raises a counter under its name in one shared map, and several also keep
 * their latest arguments. registerAll hands the sink plain pointers to this object and to its
 * nested member, so the recorder has to stay alive and in place while callbacks can still arrive.
 */
#pragma once

#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include <map>
#include <string>
#include <vector>

namespace logon_test {

/// Every lobby page at once: counts the callbacks by name and keeps their arguments.
struct PageRecorder : IMissionUpdateNotify,
                      IMissionLottery,
                      IMissionWelfare,
                      IMissionCheckSink,
                      IMissionTransRecordSink,
                      IMissionTask,
                      IMissionShop,
                      IMissionRank,
                      IMissionBuyScore,
                      IMissionBankLogin,
                      IMisssionExchange,
                      IMissionRedPacketSink,
                      IMissionLevelSink,
                      LogonSceneDelegate {
    // A separate object because this interface has the same method names as IMissionCheckSink. A
    // class inheriting both would override both with one function, and the two roles could not be
    // told apart. The "pc." prefix keeps their counts separate in the owner's map.
    struct SecondCheckIn : IMissionCheckPCSink {
        explicit SecondCheckIn(PageRecorder& owner) : owner(owner) {}
        void OnDoCheckSuccess() override { ++owner.calls["pc.OnDoCheckSuccess"]; }
        void OnQueryCheckSuccess() override { ++owner.calls["pc.OnQueryCheckSuccess"]; }
        PageRecorder& owner;
    };

    void registerAll(CMissionLogonSink& sink) {
        sink.SetUpdateNotifySink(this);
        sink.SetLotterySink(this);
        sink.SetWelfareSink(this);
        sink.SetCheckSink(this);
        sink.SetCheckPCSink(&secondCheckIn);
        sink.SetTransRecordSink(this);
        sink.SetTaskSink(this);
        sink.SetShopSink(this);
        sink.SetRankListSink(this);
        sink.SetBuyScoreGoodsSink(this);
        sink.SetBankLogin(this);
        sink.SetExchangeSink(this);
        sink.SetRedPacketSink(this);
        sink.SetLevelSink(this);
        sink.SetLogonDelegate(this);
    }

    int count(const std::string& name) const {
        // Uses find because operator[] would insert a zero entry, and tests also check that the
        // map is empty when no callback came.
        const auto found = calls.find(name);
        return found == calls.end() ? 0 : found->second;
    }

    void onUpdateNotify(std::uint8_t mustUpdate, std::uint8_t advise, std::string_view address) override {
        ++calls["onUpdateNotify"];
        update = {mustUpdate, advise};
        // Copied into a string because the view does not own its text.
        downloadAddress = std::string(address);
    }
    void OnLotteryRequest() override { ++calls["OnLotteryRequest"]; }
    void OnLotterySuccess() override { ++calls["OnLotterySuccess"]; }
    void OnGetWelfareSuccess() override { ++calls["OnGetWelfareSuccess"]; }
    void OnQueryWelfareSuccess() override { ++calls["OnQueryWelfareSuccess"]; }
    void OnDoCheckSuccess() override { ++calls["OnDoCheckSuccess"]; }
    void OnQueryCheckSuccess() override { ++calls["OnQueryCheckSuccess"]; }
    void showTransRecord(std::string_view date, std::string_view first, std::string_view second,
                         std::string_view direction, Score amount, Score net) override {
        ++calls["showTransRecord"];
        // Joins the row with single spaces so that a test can compare it as one string: date "d",
        // names "a" and "b", direction "x", amount 10 and net 9 give "d a b x 10 9".
        transfers.push_back(fmt::format("{} {} {} {} {} {}", date, first, second, direction, amount, net));
    }
    void OnTaskRequest() override { ++calls["OnTaskRequest"]; }
    void OnTaskStatus() override { ++calls["OnTaskStatus"]; }
    void onPropertyBuySuccess(std::uint16_t propertyId) override {
        ++calls["onPropertyBuySuccess"];
        boughtProperty = propertyId;
    }
    void onRankCheckSuccess() override { ++calls["onRankCheckSuccess"]; }
    void onGoldBuyGoodsSuccess() override { ++calls["onGoldBuyGoodsSuccess"]; }
    void OnGetBankLogin(bool success, std::string_view message) override {
        // The outcome picks the counter, so no entry is ever made under plain "OnGetBankLogin",
        // and asking for that name gives 0.
        ++calls[success ? "OnGetBankLogin.ok" : "OnGetBankLogin.refused"];
        bankMessage = std::string(message);
    }
    void onExchangeInfo(std::span<const std::uint8_t> payload) override {
        ++calls["onExchangeInfo"];
        // Keeps the payload's length only; its bytes are not stored.
        exchangeBytes = payload.size();
    }
    void onRedPacketOpened(double) override { ++calls["onRedPacketOpened"]; }
    void onLevelInfo() override { ++calls["onLevelInfo"]; }
    void onLogonFailed() override { ++calls["onLogonFailed"]; }

    std::map<std::string, int> calls;
    // The reported flags are unsigned bytes, so -1 can't come from a callback and means that none
    // has arrived, unlike a genuine answer of 0 and 0.
    std::pair<int, int> update{-1, -1};
    std::string downloadAddress;
    std::vector<std::string> transfers;
    std::uint16_t boughtProperty = 0;
    std::string bankMessage;
    std::size_t exchangeBytes = 0;
    // Holds a reference to this recorder, so in a copy of the recorder it would go on counting
    // into the original.
    SecondCheckIn secondCheckIn{*this};
};

} // namespace logon_test
