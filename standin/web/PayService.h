#pragma once

#include "standin/core/Ledger.h"
#include "standin/core/StandinData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// One HTTP answer of the stand-in's web server.
struct WebReply {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
};

/// A recharge card that the pay service accepts once.
struct RechargeCard {
    std::string number;
    std::string password;
    Score gold = 0;
};

/// The pay web service, with play coins only: recharge orders that a stand-in payment page settles, their results,
/// recharge cards, and the bank password reset and withdraw pages. Every request names the user and the dynamic
/// password of his log-on; a paid order or a redeemed card credits his gold in the ledger. It knows no transport:
/// the web server hands it each request and sends back what it answers.
class PayService {
public:
    using DynamicPassword = std::function<std::string(std::uint32_t userId)>;

    /// One yuan buys this much gold; a sum that is a goods entry's price brings its gift as well.
    static constexpr Score kGoldPerYuan = 10000;
    static constexpr double kLargestSum = 100000;

    /// `base` is the service's own address (scheme, host and port), for the payment page it sends clients to.
    PayService(Ledger& ledger, DynamicPassword dynamicPassword, std::vector<GoodsEntry> goods, std::string base);

    /// The answer to a request of the pay service; nothing when the path is not one of its own. `query` is the text
    /// after "?", `body` a form. Safe on any thread: it holds the ledger's lock while it answers.
    std::optional<WebReply> handle(std::string_view method, std::string_view path, std::string_view query,
                                   std::string_view body);

    void setBase(std::string base) {
        const std::lock_guard lock(m_ledger.mutex());
        m_base = std::move(base);
    }
    void addCard(RechargeCard card) { m_cards.push_back(std::move(card)); }

    struct Order {
        std::uint32_t userId = 0;
        Score gold = 0;
        bool paid = false;
    };
    /// Read it on the thread that calls `handle`, or while holding the ledger's lock.
    const std::map<std::string, Order>& orders() const { return m_orders; }

private:
    using Form = std::map<std::string, std::string>;

    Account* caller(const Form& form);
    WebReply paid(const Form& form);
    WebReply check(const Form& form);
    WebReply card(const Form& form);
    WebReply orderPage(const Form& form) const;
    WebReply confirm(const Form& form);
    WebReply resetPage(const Form& form);
    WebReply reset(const Form& form);
    WebReply withdrawPage(const Form& form);

    Ledger& m_ledger;
    DynamicPassword m_dynamicPassword;
    std::vector<GoodsEntry> m_goods;
    std::string m_base;
    std::vector<RechargeCard> m_cards;
    std::map<std::string, Order> m_orders;
    std::uint64_t m_nextOrder = 1;
};

/// "name=value&..." with "+" and "%XX" decoded; a later name replaces an earlier one.
std::map<std::string, std::string> parseForm(std::string_view text);
/// Text put into HTML: "<", ">", "&", quotes escaped.
std::string escapeHtml(std::string_view text);
/// Text put into a JavaScript or relaxed-JSON single-quoted string.
std::string escapeQuoted(std::string_view text);

} // namespace standin
