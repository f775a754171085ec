#include "Classes/Pages/PayClient.h"

#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"
#include "engine/net/Form.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

namespace pages {

namespace {

constexpr std::string_view kDefaultWebBase = "http://127.0.0.1:8888";
constexpr std::string_view kKeys = "survnmp";
constexpr const char* kPayTag = "payTag";
constexpr const char* kResultTag = "getOrderResultTag";

void dialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (!length || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

/// The reply parsed as a JSON object; nothing (and a line in the log) when it is not one.
std::optional<engine::Value> parseObject(std::string_view body, std::string_view what) {
    auto value = engine::parseJson(body);
    if (!value || !value->isMap()) {
        engine::log::warning("{} reply is not a JSON object", what);
        return std::nullopt;
    }
    return value;
}

/// "s" as a whole number; a reply without it, or with something else there, is a failure.
std::optional<std::int64_t> status(const engine::Value& reply) {
    const engine::Value& s = reply["s"];
    if (!s.isNumber()) return std::nullopt;
    return s.isInteger() ? s.asInt64() : static_cast<std::int64_t>(s.asDouble());
}

std::string text(const engine::Value& value) {
    if (value.isString()) return value.asString();
    if (value.isInteger()) return fmt::format("{}", value.asInt64());
    return {};
}

} // namespace

std::string payWebBase() {
    return engine::deployment()["web_base"].asString(kDefaultWebBase);
}

std::string addressWithoutQuery(std::string_view address) {
    return std::string(address.substr(0, address.find_first_of("?#")));
}

std::string decode(std::string_view in) {
    std::string out;
    out.reserve(in.size() + 16);
    char previous = '{'; // the last character outside strings that is not blank
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '"') {
            // A double-quoted text is copied as it stands, escapes included.
            std::size_t end = i + 1;
            while (end < in.size() && in[end] != '"')
                end += in[end] == '\\' ? 2 : 1;
            out.append(in.substr(i, end + 1 - i));
            i = end;
            previous = '"';
        } else if (c == '\'') {
            out += '"';
            std::size_t k = i + 1;
            for (; k < in.size() && in[k] != '\''; ++k) {
                if (in[k] == '\\' && k + 1 < in.size()) {
                    if (in[k + 1] != '\'') out += '\\';
                    out += in[++k];
                } else {
                    if (in[k] == '"') out += '\\';
                    out += in[k];
                }
            }
            out += '"';
            i = k;
            previous = '"';
        } else if (kKeys.find(c) != std::string_view::npos && (previous == '{' || previous == ',')) {
            std::size_t colon = i + 1;
            while (colon < in.size() && (in[colon] == ' ' || in[colon] == '\t'))
                ++colon;
            if (colon < in.size() && in[colon] == ':') {
                out += '"';
                out += c;
                out += '"';
            } else {
                out += c;
            }
            previous = c;
        } else {
            out += c;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') previous = c;
        }
    }
    return out;
}

bool checkIsNumber(std::string_view text) {
    int dots = 0;
    for (const char c : text) {
        if (c == '.') {
            if (++dots > 1) return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

PayClient::PayClient(Flavour flavour) : m_flavour(flavour) {
    m_transport = [this](engine::HttpRequest request, Completion done) {
        engine::http().send(*this, std::move(request), std::move(done));
    };
}

void PayClient::send(std::string path, std::string body, std::string tag, Completion done) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = payWebBase() + path;
    request.body = std::move(body);
    request.tag = std::move(tag);
    m_transport(std::move(request), guard(std::move(done)));
}

void PayClient::order(std::string_view usr, std::string_view sum, std::string_view pid) {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    CWaitingHelper::getInstance()->show(kWaitingSeconds);
    const std::string uid = fmt::format("{}", user->userId);
    send("/WS/Validate.ashx/Paid",
         engine::formBody({{"uid", uid}, {"pwd", user->dynamicPassword}, {"usr", usr}, {"sum", sum}, {"pid", pid}}),
         kPayTag, [this](const engine::HttpResponse& response) { onOrderReply(response); });
}

void PayClient::redeemCard(std::string_view usr, std::string_view cardNumber, std::string_view cardPassword) {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    CWaitingHelper::getInstance()->show(kWaitingSeconds);
    const std::string uid = fmt::format("{}", user->userId);
    send("/WS/Validate.ashx/Livcard",
         engine::formBody({{"uid", uid},
                           {"pwd", user->dynamicPassword},
                           {"usr", usr},
                           {"cardno", cardNumber},
                           {"cardpwd", cardPassword}}),
         kPayTag, [this](const engine::HttpResponse& response) { onCardReply(response); });
}

void PayClient::tryGetOrderResult(std::string_view orderId) {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    const std::string uid = fmt::format("{}", user->userId);
    send("/WS/Validate.ashx/Check", engine::formBody({{"uid", uid}, {"pwd", user->dynamicPassword}, {"oid", orderId}}),
         kResultTag, [this](const engine::HttpResponse& response) { onResultReply(response); });
}

std::string PayClient::shownMessage(const std::string& message) const {
    // The older page's service wrote GBK; a text that already is UTF-8 is shown as it came.
    if (m_flavour == Flavour::Store || isUtf8(message)) return message;
    return g2u(message).value_or(std::string());
}

void PayClient::onOrderReply(const engine::HttpResponse& response) {
    if (!response.succeeded) {
        dialog(fmt::format("获取订单失败 错误码: {}  错误信息: {}", response.status, response.error));
        CWaitingHelper::hide();
        return;
    }
    const auto reply = parseObject(response.body, "order");
    if (!reply) return;
    const std::optional<std::int64_t> s = status(*reply);
    if (s == 0) {
        // Only an order that was created is waited for; a refusal's "n" names nothing to wait for.
        if (reply->has("n")) m_pending = text((*reply)["n"]);
        // The two parts are joined as the service sent them: it has encoded the query already.
        engine::director().openUrl(text((*reply)["u"]) + "?" + text((*reply)["v"]));
    } else if (reply->has("m")) {
        const std::string message = shownMessage(text((*reply)["m"]));
        dialog(m_flavour == Flavour::Store ? message : fmt::format("获取订单失败 {}", message));
    } else {
        dialog("获取订单失败");
    }
}

void PayClient::onResultReply(const engine::HttpResponse& response) {
    if (!response.succeeded) {
        dialog(fmt::format("获取订单结果失败 错误码: {}  错误信息: {}", response.status, response.error));
        CWaitingHelper::hide();
        return;
    }
    const auto reply = parseObject(decode(response.body), "order result");
    if (!reply || status(*reply) != 0) return; // the next check asks again
    dialog(shownMessage(text((*reply)["m"])));
    stopGetPayResult(text((*reply)["n"]));
    refreshBank();
}

void PayClient::onCardReply(const engine::HttpResponse& response) {
    CWaitingHelper::hide();
    const auto reply = parseObject(decode(response.body), "recharge card");
    if (!reply) return;
    dialog(text((*reply)["s"]));
    refreshBank();
}

void PayClient::onApplicationResume() {
    CWaitingHelper::hide();
    if (!m_pending.empty()) startGetPayResult();
}

void PayClient::startGetPayResult() {
    dialog("充值正在进行,预计2-3分钟后到账,如若未成功到账,请重新登录查看");
    const std::string orderId = std::exchange(m_pending, {});
    for (const int delay : tryOrderIntervals) {
        engine::scheduler().schedule(*this, fmt::format("{}_{}", orderId, delay),
                                     {.interval = kCheckInterval, .repeats = 0, .delay = static_cast<float>(delay)},
                                     [this, orderId](float) { tryGetOrderResult(orderId); });
    }
}

void PayClient::stopGetPayResult(std::string_view orderId) {
    for (const int delay : tryOrderIntervals)
        engine::scheduler().unschedule(*this, fmt::format("{}_{}", orderId, delay));
}

void PayClient::refreshBank() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    CMissionLogonSink* sink = CMissionLogonSink::share();
    if (user && sink) sink->applyQueryBankInfo(user->userId, user->passwordDigest);
}

} // namespace pages
