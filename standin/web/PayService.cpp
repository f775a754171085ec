/*
 * Answers the HTTP requests for top-ups, card redemption, bank-password resets and the withdrawal
 * page, working on the same ledger as the game. `handle` locks the ledger, merges query and body
 * into one form and picks a handler by path; handlers that need a logged-on user go through
 * `caller`. A top-up takes steps that share `m_orders`: `paid` records an unpaid order,
 * `orderPage` shows it, `confirm` credits it and marks it paid, and `check` reports how it stands.
 * Orders and cards are kept in this object, while account changes go into the ledger, which is
 * saved after each one.
 */
#include "standin/web/PayService.h"

#include "libQuenmarix/Wire/Md5.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace standin {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

// The digit's value in either case, or -1 for any other character, which `decodeComponent` tests
// before it combines two digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes URL encoding in one pass: "a%2Bb+c" becomes "a+b c", since %2B gives 2 * 16 + 11 = 43, a
// plus sign that is not looked at again. A "%" without two hex digits after it stays as it is.
std::string decodeComponent(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A missing field and an empty one both come back as an empty string, so handlers need a single
// test for either.
std::string value(const std::map<std::string, std::string>& form, const std::string& name) {
    const auto found = form.find(name);
    return found == form.end() ? std::string() : found->second;
}

/// A sum in yuan: digits with at most one ".", above 0 and not absurd.
std::optional<double> parseSum(std::string_view text) {
    // The length cap comes before the conversion and keeps the number far inside the range of a
    // double.
    if (text.empty() || text.size() > 12) return std::nullopt;
    int dots = 0;
    // `std::stod` would also take signs, exponents and "inf", so the characters are checked first.
    // "1.2.3" fails at its second dot, where `dots` reaches 2.
    for (const char c : text)
        if (c == '.' ? ++dots > 1 : (c < '0' || c > '9')) return std::nullopt;
    const double sum = std::stod(std::string(text));
    if (!(sum > 0) || sum > PayService::kLargestSum) return std::nullopt;
    return sum;
}

// Failures go out with status 200 as well; the client reads the outcome from the body.
WebReply json(std::string body) {
    return {200, "application/json; charset=utf-8", std::move(body)};
}

// The title is escaped here, but `content` goes in as markup, so callers must escape whatever text
// they put into it.
WebReply page(std::string_view title, std::string_view content) {
    return {200, kHtml,
            fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{}</title></head>"
                        "<body style=\"background:#120d33;color:#ffe296;font-family:sans-serif;text-align:center\">"
                        "<h1>{}</h1>{}</body></html>",
                        escapeHtml(title), escapeHtml(title), content)};
}

} // namespace

// Splits before decoding, so an encoded "&" or "=" stays part of its name or value. "a=1&b&a=2"
// gives a = "2" and b = "": the last duplicate wins, a name without "=" gets an empty value, and
// empty pairs are skipped.
std::map<std::string, std::string> parseForm(std::string_view text) {
    std::map<std::string, std::string> form;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (eq != std::string_view::npos)
            form[decodeComponent(pair.substr(0, eq))] = decodeComponent(pair.substr(eq + 1));
        else if (!pair.empty())
            form[decodeComponent(pair)] = "";
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
    }
    return form;
}

std::string escapeHtml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// For text inside the quoted strings of the script-style replies: quotes and backslashes get a
// backslash, and control characters such as line breaks are dropped.
std::string escapeQuoted(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '\'' || c == '"') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out;
}

PayService::PayService(Ledger& ledger, DynamicPassword dynamicPassword, std::vector<GoodsEntry> goods, std::string base)
    : m_ledger(ledger), m_dynamicPassword(std::move(dynamicPassword)), m_goods(std::move(goods)),
      m_base(std::move(base)) {
    // Every new service object starts with this one card, which can be redeemed once.
    m_cards.push_back({"QM2026", "888888", 100000});
}

std::optional<WebReply> PayService::handle(std::string_view method, std::string_view path, std::string_view query,
                                           std::string_view body) {
    // The web thread calls this while the stand-in's thread serves the same accounts.
    const std::lock_guard lock(m_ledger.mutex());
    // Body fields are written over query fields of the same name. An unknown path, or a POST path
    // asked for with another method, ends in `nullopt`.
    Form form = parseForm(query);
    for (auto& [name, text] : parseForm(body))
        form[name] = text;
    const bool post = method == "POST";
    if (path == "/WS/Validate.ashx/Paid" && post) return paid(form);
    if (path == "/WS/Validate.ashx/Check" && post) return check(form);
    if (path == "/WS/Validate.ashx/Livcard" && post) return card(form);
    if (path == "/pay/order.html") return orderPage(form);
    if (path == "/pay/confirm" && post) return confirm(form);
    if (path == "/mobile/reset.html") return resetPage(form);
    if (path == "/mobile/reset" && post) return reset(form);
    if (path == "/mobile/withdraw.html") return withdrawPage(form);
    return std::nullopt;
}

// Identifies the user by `uid` and the dynamic password in `pwd`; null means not logged on or no
// such account. The whole `uid` must be a number that fits 32 bits: "12x", "-1" and an empty
// string are refused.
Account* PayService::caller(const Form& form) {
    const std::string uid = value(form, "uid");
    std::uint32_t userId = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), userId);
    if (error != std::errc() || end != uid.data() + uid.size()) return nullptr;
    const std::string expected = m_dynamicPassword ? m_dynamicPassword(userId) : std::string();
    // A user without a dynamic password is refused before the comparison, as a request lacking
    // `pwd` would otherwise match the empty string.
    if (expected.empty() || value(form, "pwd") != expected) return nullptr;
    return m_ledger.findUser(userId);
}

WebReply PayService::paid(const Form& form) {
    const Account* payer = caller(form);
    if (!payer) return json(R"({"s":1,"m":"登录已失效，请重新登录"})");
    // The older page lets the payer name the account to credit.
    Account* receiver = m_ledger.findAccount(value(form, "usr"));
    if (!receiver) return json(R"({"s":2,"m":"充值账号不存在"})");
    const std::optional<double> sum = parseSum(value(form, "sum"));
    if (!sum) return json(R"({"s":3,"m":"充值金额不正确"})");
    const std::string pid = value(form, "pid");
    if (pid != "WeChat" && pid != "Alipay") return json(R"({"s":4,"m":"不支持的支付方式"})");
    // A sum equal to the price of a goods entry buys that entry, gift included, instead of the
    // plain rate. With a price of 30, gold 300 and gift 20, "30.00" yields 320.
    Score gold = static_cast<Score>(std::llround(*sum * kGoldPerYuan));
    for (const GoodsEntry& goods : m_goods)
        if (static_cast<double>(goods.price) == *sum) gold = goods.gold + goods.gift;
    const std::string orderId = fmt::format("QM{:06}", m_nextOrder++);
    // Nothing is credited yet; the order keeps the receiver's ID, not the payer's, and `confirm`
    // looks the account up again.
    m_orders[orderId] = {receiver->userId, gold, false};
    return json(fmt::format(R"({{"s":0,"u":"{}/pay/order.html","v":"oid={}&sum={}&pid={}","n":"{}","r":""}})", m_base,
                            orderId, value(form, "sum"), pid, orderId));
}

WebReply PayService::check(const Form& form) {
    if (!caller(form)) return json("{s:5,m:'登录已失效',n:'',p:0}");
    const std::string orderId = value(form, "oid");
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return json(fmt::format("{{s:2,m:'订单不存在',n:'{}',p:0}}", escapeQuoted(orderId)));
    // An ID found in `m_orders` was made by `paid`, so it needs no escaping here, unlike the
    // unknown one above.
    if (!found->second.paid) return json(fmt::format("{{s:1,m:'订单尚未支付',n:'{}',p:0}}", orderId));
    return json(
        fmt::format("{{s:0,m:'充值成功，{}金币已到账',n:'{}',p:{}}}", found->second.gold, orderId, found->second.gold));
}

WebReply PayService::card(const Form& form) {
    Account* account = caller(form);
    if (!account) return json("{s:'登录已失效，请重新登录'}");
    const std::string number = value(form, "cardno");
    const std::string password = value(form, "cardpwd");
    for (auto it = m_cards.begin(); it != m_cards.end(); ++it) {
        if (it->number != number || it->password != password) continue;
        account->gold += it->gold;
        // Copied because the erase below invalidates `it`, and the reply still needs the amount.
        // Returning straight after also keeps the loop off the dead iterator.
        const Score gold = it->gold;
        m_cards.erase(it);
        m_ledger.save();
        return json(fmt::format("{{s:'兑换成功，获得{}金币'}}", gold));
    }
    return json("{s:'卡号或密码错误'}");
}

WebReply PayService::orderPage(const Form& form) const {
    const std::string orderId = value(form, "oid");
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return page("订单不存在", "");
    if (found->second.paid) return page("订单已支付", "");
    return page("演示支付",
                fmt::format("<p>订单 {}：{} 金币（演示金币，不收取任何费用）</p>"
                            "<form method=\"post\" action=\"/pay/confirm\">"
                            "<input type=\"hidden\" name=\"oid\" value=\"{}\"><button>确认支付</button></form>",
                            escapeHtml(orderId), found->second.gold, escapeHtml(orderId)));
}

WebReply PayService::confirm(const Form& form) {
    const auto found = m_orders.find(value(form, "oid"));
    if (found == m_orders.end()) return page("订单不存在", "");
    Order& order = found->second;
    // A repeated confirmation, such as a reloaded page, skips the credit and still shows success.
    // When the account is gone the order stays unpaid.
    if (!order.paid) {
        Account* account = m_ledger.findUser(order.userId);
        if (!account) return page("账号不存在", "");
        order.paid = true;
        account->gold += order.gold;
        m_ledger.save();
    }
    return page("支付成功", "<p>请返回游戏查看到账金币</p>");
}

// The form carries `uid` and `pwd` along as hidden fields, because `reset` checks the caller
// afresh.
WebReply PayService::resetPage(const Form& form) {
    if (!caller(form)) return page("登录已失效", "<p>请重新登录游戏后再试</p>");
    return page("找回银行密码", fmt::format("<form method=\"post\" action=\"/mobile/reset\">"
                                            "<input type=\"hidden\" name=\"uid\" value=\"{}\">"
                                            "<input type=\"hidden\" name=\"pwd\" value=\"{}\">"
                                            "<p><input type=\"password\" name=\"pass\" placeholder=\"新银行密码\"></p>"
                                            "<p><input type=\"password\" name=\"pass2\" placeholder=\"确认新密码\"></p>"
                                            "<button>重设</button></form>",
                                            escapeHtml(value(form, "uid")), escapeHtml(value(form, "pwd"))));
}

WebReply PayService::reset(const Form& form) {
    Account* account = caller(form);
    if (!account) return page("登录已失效", "");
    const std::string pass = value(form, "pass");
    // Without the test for empty, two blank fields would count as a match.
    if (pass.empty() || pass != value(form, "pass2")) return page("两次密码不一致", "");
    m_ledger.setBankPassword(*account, md5(pass));
    m_ledger.save();
    return page("银行密码已重设", "<p>请返回游戏使用新密码</p>");
}

// Shows the bank gold and changes nothing; the nickname is escaped because it goes into the
// markup.
WebReply PayService::withdrawPage(const Form& form) {
    const Account* account = caller(form);
    if (!account) return page("登录已失效", "<p>请重新登录游戏后再试</p>");
    return page("兑换提现", fmt::format("<p>{}，您的银行金币：{}</p><p>演示金币不能兑换或提现。</p>",
                                        escapeHtml(account->nickName), account->bankGold));
}

} // namespace standin
