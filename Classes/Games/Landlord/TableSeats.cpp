#include "Classes/Games/Landlord/TableSeats.h"

#include "Classes/Kit/PKCardsView.h"

namespace LANDLORD {

void TableSeats::create(engine::Node* parent, CPKCardsControllerDelegate* delegate) {
    for (std::uint16_t seat = 0; seat < kSeats; ++seat) {
        auto hand = CPKCardsController::createCardsController();
        hand->setWidthAndPosition(800, {0, 10});
        hand->setAbandonPlayerPos(SeatPosition(seat));
        if (seat == 1) hand->setDelegate(delegate);
        hand->showCardsView(parent, seat == 1 ? 10 : 0, engine::Node::kNoTag);
        m_hands[seat] = std::move(hand);
        auto avatar = CGPlayerView::createPlayerView();
        avatar->setSeatType(seat);
        avatar->loadToGameRender(parent);
        m_avatars[seat] = avatar;
    }
}

void TableSeats::cleanupPKCardsController() {
    for (auto& hand : m_hands) {
        if (!hand) continue;
        hand->setIsHandleTouch(false);
        hand->setIsSelfOutCard(false);
        hand->cleanupAbandonCards();
        hand->setHandCards({});
        hand->setHandCount(0);
    }
}

void TableSeats::greyOthers(std::uint16_t seat) {
    for (std::uint16_t other = 0; other < kSeats; ++other)
        if (other != seat && m_hands[other]) m_hands[other]->setAbandonCardsAhpla();
}

void TableSeats::cleanupAllAbandon() {
    for (auto& hand : m_hands)
        if (hand) hand->cleanupAbandonCards();
}

} // namespace LANDLORD
