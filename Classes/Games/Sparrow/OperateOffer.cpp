/*
 * Turns an action mask into the buttons the own player sees: a drawn tile's mask is read bit by
 * bit, a discard's is first matched whole against known combinations.
 */
#include "Classes/Games/Sparrow/OperateOffer.h"

#include "Classes/Games/Sparrow/Messages.h"

namespace XZDDSPARROW {
namespace {

std::uint8_t kongCodeOf(std::uint8_t mask) {
    // With both kong bits set, 32 wins over 16.
    return (mask & WIK_GANG) ? WIK_GANG : WIK_FILL;
}

} // namespace

OperateOffer drawnTileOffer(std::uint8_t mask) {
    OperateOffer offer;
    offer.win = (mask & WIK_CHI_HU) != 0;
    offer.kong = (mask & (WIK_FILL | WIK_GANG)) != 0;
    if (offer.kong) offer.kongCode = kongCodeOf(mask);
    offer.pass = offer.any();
    return offer;
}

OperateOffer discardOffer(std::uint8_t mask, bool ownHasWon) {
    OperateOffer offer;
    offer.pass = true;
    // 0x28 lands on its own case, kong and peng with code 32, while 0x68 fits none and is split
    // into its bits by the default.
    switch (mask) {
    case WIK_PENG: offer.peng = !ownHasWon; break;
    case WIK_FILL:
    case WIK_GANG:
        offer.kong = true;
        offer.kongCode = mask;
        break;
    case WIK_GANG | WIK_PENG:
        offer.kong = offer.peng = true;
        offer.kongCode = WIK_GANG;
        break;
    case WIK_CHI_HU: offer.win = true; break;
    case WIK_CHI_HU | WIK_PENG: offer.win = offer.peng = true; break;
    case WIK_CHI_HU | WIK_GANG:
        offer.win = offer.kong = offer.peng = true;
        offer.kongCode = WIK_GANG;
        break;
    default:
        offer.win = (mask & WIK_CHI_HU) != 0;
        offer.kong = (mask & (WIK_FILL | WIK_GANG)) != 0;
        if (offer.kong) offer.kongCode = kongCodeOf(mask);
        offer.peng = (mask & WIK_PENG) != 0 && !ownHasWon;
        break;
    }
    return offer;
}

} // namespace XZDDSPARROW
