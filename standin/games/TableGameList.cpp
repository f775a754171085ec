#include "standin/games/TableGameList.h"

#include "standin/games/Landlord/LandlordTable.h"
#include "standin/games/PathFish/PathFishTable.h"

namespace standin {

void addTableGames() {
    landlord::LandlordTable::add();
    pathfish::PathFishTable::add();
}

} // namespace standin
