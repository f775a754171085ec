#include "standin/games/TableGameList.h"

#include "standin/games/Landlord/LandlordTable.h"

namespace standin {

void addTableGames() {
    landlord::LandlordTable::add();
}

} // namespace standin
