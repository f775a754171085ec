#pragma once

#include "Classes/Games/OxTable/CardHand.h"
#include "Classes/Games/OxTable/Messages.h"

#include <array>
#include <functional>
#include <string_view>

namespace DAZEZIRE {

/// The round's cards on the five hands: dealt one card a call, hand after hand from the first one named, then
/// opened areas 1-4 and the banker last, each with its type; the end of the show is reported once.
class CardShow {
public:
    static constexpr std::size_t kHands = 5;
    using Hands = std::array<DaZezireCardCCardControl*, kHands>;

    void attach(Hands hands, std::function<void(std::string_view)> sound, std::function<void(bool animated)> done);
    /// Every hand empty, a show in progress dropped.
    void reset();
    void deal(const TableCards& cards, std::uint8_t firstHand);
    /// Every hand open at once.
    void showOpen(const TableCards& cards);
    bool running() const { return m_running; }

    // The hands' call-backs.
    void onSendCard();
    void onOpenCard();

private:
    void open(std::size_t hand);

    Hands m_hands{};
    TableCards m_cards{};
    std::function<void(std::string_view)> m_sound;
    std::function<void(bool)> m_done;
    std::size_t m_dealIndex = 0;
    std::size_t m_openIndex = 0;
    bool m_running = false;
};

} // namespace DAZEZIRE
