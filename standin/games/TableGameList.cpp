#include "standin/games/TableGameList.h"

#include "standin/games/Landlord/LandlordTable.h"
#include "standin/games/OxBankerGrab/BankerGrabTable.h"

namespace standin {

void addTableGames() {
    landlord::LandlordTable::add();
    oxbanker::BankerGrabTable::add();
}

} // namespace standin
