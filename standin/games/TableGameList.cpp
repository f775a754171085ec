#include "standin/games/TableGameList.h"

#include "standin/games/Landlord/LandlordTable.h"
#include "standin/games/OxTable/OxTable.h"

namespace standin {

void addTableGames() {
    landlord::LandlordTable::add();
    ox::OxTable::add();
}

} // namespace standin
