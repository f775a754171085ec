/*
 * Keeps the hand, the avatar and the user of each seat in step, along with the one detail pop-up
 * that may be open. create must run before most other calls, since they use the hands and avatars
 * unchecked. Users live in the shared CGameData record, which setUser writes and voice and
 * toggleDetail read. touchBegan routes a touch to toggleDetail, while deal and showHands fill the
 * hands with or without the dealing show.
 */
#include "Classes/Games/Landlord/TableSeats.h"

#include "Classes/Games/Landlord/GameData.h"
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/PKCardsView.h"
#include "libQuenmarix/Storage/UserRecords.h"

namespace LANDLORD {

void TableSeats::create(engine::Node* parent, CPKCardsControllerDelegate* delegate) {
    for (std::uint16_t seat = 0; seat < kSeats; ++seat) {
        auto hand = CPKCardsController::createCardsController();
        hand->setWidthAndPosition(800, {0, 10});
        hand->setAbandonPlayerPos(SeatPosition(seat));
        // Only the own hand gets the delegate, and it is drawn at z 10, above the others at 0.
        if (seat == 1) hand->setDelegate(delegate);
        hand->showCardsView(parent, seat == 1 ? 10 : 0, engine::Node::kNoTag);
        m_hands[seat] = std::move(hand);
        auto avatar = CGPlayerView::createPlayerView();
        avatar->setSeatType(seat);
        avatar->loadToGameRender(parent);
        m_avatars[seat] = avatar;
    }
}

void TableSeats::setUser(std::uint16_t seat, const tagUserInfo* user) {
    if (!isSeat(seat)) return;
    // A user whose chair is not at this table counts as nobody, which empties the seat.
    if (user && user->wChairID >= kChairCount) user = nullptr;
    // The record keeps the pointer itself, so the user must outlive its stay at the seat.
    CGameData::shared().m_pUserInfo[seat] = user;
    m_avatars[seat]->setUser(user);
    m_avatars[seat]->resetPlayerInfo();
}

void TableSeats::resetReady() {
    for (auto& avatar : m_avatars) {
        avatar->resetStatus(kStatusReady);
        if (auto* tag = avatar->readyTag()) tag->setVisible(false);
    }
}

void TableSeats::setLord(std::uint16_t seat) {
    for (std::uint16_t each = 0; each < kSeats; ++each) {
        CGPlayerView& avatar = *m_avatars[each];
        // Both flags go first, or the last hand's lord would still carry that sign when turned
        // farmer. With seat 2, seats 0 and 1 become farmers; with 0xFFFF all three end with
        // neither.
        avatar.resetStatus(kStatusLord | kStatusFarmer);
        if (isSeat(seat)) avatar.setStatus(each == seat ? kStatusLord : kStatusFarmer);
        avatar.resetPlayerInfo();
    }
}

Voice TableSeats::voice(std::uint16_t seat) const {
    const tagUserInfo* user = isSeat(seat) ? CGameData::shared().m_pUserInfo[seat] : nullptr;
    return voiceOf(user ? user->cbGender : 1);
}

void TableSeats::toggleDetail(engine::Node* parent, std::uint16_t seat, bool groupingRoom) {
    if (!isSeat(seat)) return;
    // The handle is weak, so a pop-up that went away by other means counts as closed.
    const bool wasOpen = m_detail.get() != nullptr;
    const bool sameSeat = wasOpen && m_detailSeat == seat;
    if (CGPlayerDetail* open = m_detail.get()) {
        // The flags tell a plain open or close from a switch: going from seat 0 to seat 2 unloads
        // with false and loads with false, while closing seat 0 unloads with true.
        open->unloadFromGameRender(sameSeat);
        m_detail = nullptr;
        if (isSeat(m_detailSeat)) m_avatars[m_detailSeat]->headTurnAction(false);
        // 0xFFFF is no seat, so a later call cannot match an old pop-up.
        m_detailSeat = 0xFFFF;
    }
    if (sameSeat) return;
    const tagUserInfo* user = CGameData::shared().m_pUserInfo[seat];
    if (!user || !parent) return;
    auto detail = CGPlayerDetail::makePlayerDetail(*user, groupingRoom, seat == 1);
    detail->loadToGameRender(parent, !wasOpen);
    detail->setSeatType(seat);
    m_detail = detail.get();
    m_detailSeat = seat;
    for (std::uint16_t each = 0; each < kSeats; ++each)
        m_avatars[each]->headTurnAction(each == seat);
}

bool TableSeats::touchBegan(engine::Vec2 point, engine::Node* parent, bool groupingRoom) {
    for (std::uint16_t seat = 0; seat < kSeats; ++seat) {
        CGPlayerView& avatar = *m_avatars[seat];
        // Seats are checked in order, so a turning avatar blocks the touch unless the head of a
        // lower seat was hit first.
        if (avatar.getIsAnimating()) return true;
        if (avatar.getIsShowing() && avatar.getHeadTouchArea().contains(point)) {
            toggleDetail(parent, seat, groupingRoom);
            return false;
        }
    }
    // Toggling the seat that is already open closes it; a touch inside the pop-up leaves it alone.
    if (CGPlayerDetail* open = m_detail.get(); open && !open->getTouchArea().contains(point))
        toggleDetail(parent, m_detailSeat, groupingRoom);
    return false;
}

void TableSeats::deal(std::span<const CardByte> ownCards, bool ownFirst) {
    for (std::uint16_t seat = 0; seat < kSeats; ++seat) {
        CPKCardsController& hand = *m_hands[seat];
        hand.cleanupAbandonCards();
        // The own cards go in as given, unlike in showHands, which sorts them.
        if (seat == 1)
            hand.setHandCards(ownCards);
        else
            hand.setHandCount(kHandCount);
        hand.startAnimHandCards(seat == 1 && ownFirst, true, false);
    }
}

void TableSeats::showHands(std::span<const CardByte> ownCards, std::span<const std::uint8_t> seatCounts) {
    for (std::uint16_t seat = 0; seat < kSeats; ++seat) {
        CPKCardsController& hand = *m_hands[seat];
        if (seat == 1) {
            CardList sorted(ownCards.begin(), ownCards.end());
            CGameLogic::sortCardList(sorted);
            hand.setHandCards(sorted);
        } else {
            // A seat missing from the list gets no cards: with two counts, seat 2 shows 0.
            hand.setHandCount(seat < seatCounts.size() ? seatCounts[seat] : 0);
        }
        hand.startAnimHandCards(false, false, false);
    }
}

void TableSeats::cleanupPKCardsController() {
    for (auto& hand : m_hands) {
        // The test lets this run before create has built the hands.
        if (!hand) continue;
        hand->setIsHandleTouch(false);
        hand->setIsSelfOutCard(false);
        hand->cleanupAbandonCards();
        hand->setHandCards({});
        hand->setHandCount(0);
    }
}

void TableSeats::greyOthers(std::uint16_t seat) {
    // A number that is no seat spares nobody, so all three are greyed.
    for (std::uint16_t other = 0; other < kSeats; ++other)
        if (other != seat && m_hands[other]) m_hands[other]->setAbandonCardsAhpla();
}

void TableSeats::cleanupAllAbandon() {
    for (auto& hand : m_hands)
        if (hand) hand->cleanupAbandonCards();
}

} // namespace LANDLORD
