#include "standin/games/TableGameList.h"

#include "standin/games/GoldenFlower/GoldenFlowerTable.h"
#include "standin/games/Landlord/LandlordTable.h"

namespace standin {

void addTableGames() {
    landlord::LandlordTable::add();
    goldenflower::GoldenFlowerTable::add();
}

} // namespace standin
