#pragma once

#include "engine/core/Owner.h"
#include "engine/net/HttpClient.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace pages {

/// Seconds after a resume at which the result of the pending order is asked for, once each.
inline constexpr std::array<int, 8> tryOrderIntervals = {5, 10, 15, 25, 40, 60, 90, 120};

/// The pay web service's base address (scheme, host and port), a deployment setting.
std::string payWebBase();

/// An address as it may be logged or shown: without its query, which carries the dynamic password.
std::string addressWithoutQuery(std::string_view address);

/// Rewrites the service's relaxed reply form (bare keys s, u, r, v, n, m, p; strings in single quotes) into JSON.
/// Only what stands outside strings is rewritten: the "p:" of "http:" in a message and an apostrophe in a
/// double-quoted text stay as they are.
std::string decode(std::string_view text);

/// True when the text is digits and at most one "." (an empty text passes; callers test that first).
bool checkIsNumber(std::string_view text);

/// The client of the pay web service that the recharge store and the older pay page share: orders, their results,
/// recharge cards, and the checks of the one pending order after the application comes back to the foreground.
/// It lives as long as its page object, not its screen, so that checks started go on after the screen closes.
class PayClient : public engine::Owner {
public:
    using Completion = std::function<void(const engine::HttpResponse&)>;
    /// How a request leaves; the engine's HTTP client unless a test puts another in.
    using Transport = std::function<void(engine::HttpRequest request, Completion done)>;

    /// How the service's messages are shown: the store shows them as sent; the older pay page takes them as GBK
    /// text and says that an order was refused.
    enum class Flavour { Store, PayPage };

    static constexpr float kWaitingSeconds = 10;
    static constexpr float kCheckInterval = 5;

    explicit PayClient(Flavour flavour);

    /// Asks for a recharge order of `sum` yuan for the account `usr` through `pid` ("WeChat" or "Alipay").
    void order(std::string_view usr, std::string_view sum, std::string_view pid);
    /// Redeems a recharge card.
    void redeemCard(std::string_view usr, std::string_view cardNumber, std::string_view cardPassword);
    /// Sends one result request (no waiting sign).
    void tryGetOrderResult(std::string_view orderId);

    void onOrderReply(const engine::HttpResponse& response);
    void onCardReply(const engine::HttpResponse& response);

    /// The application is in the foreground again: the checks of the pending order start.
    void onApplicationResume();
    void startGetPayResult();
    void stopGetPayResult(std::string_view orderId);

    const std::string& pendingOrder() const { return m_pending; }
    void setTransport(Transport transport) { m_transport = std::move(transport); }

private:
    void send(std::string path, std::string body, std::string tag, Completion done);
    void onResultReply(const engine::HttpResponse& response);
    std::string shownMessage(const std::string& message) const;
    static void refreshBank();

    Flavour m_flavour;
    std::string m_pending;
    Transport m_transport;
};

} // namespace pages
