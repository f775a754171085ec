/*
 * Sets up the table games by calling the static add() of each table class in turn, so a class
 * whose add() is not called here gets no table from this function.
 */
#include "standin/games/TableGameList.h"

#include "standin/games/Baccarat/BaccaratTable.h"
#include "standin/games/BumperCar/BumperCarTable.h"
#include "standin/games/ForestKingdom/ForestTable.h"
#include "standin/games/FowlsBeasts/FowlsBeastsTable.h"
#include "standin/games/GoBang/GoBangTable.h"
#include "standin/games/GoldenFlower/GoldenFlowerTable.h"
#include "standin/games/Landlord/LandlordTable.h"
#include "standin/games/OxBankerGrab/BankerGrabTable.h"
#include "standin/games/OxCompareAll/CompareAllTable.h"
#include "standin/games/OxTable/OxTable.h"
#include "standin/games/PaiGow/PaiGowTable.h"
#include "standin/games/PathFish/PathFishTable.h"
#include "standin/games/SlotMachine/SlotMachineTable.h"
#include "standin/games/Sparrow/SparrowTable.h"
#include "standin/games/SuitTable/SuitTable.h"
#include "standin/games/TraceFish/TraceFishTable.h"
#include "standin/games/TwoEightBar/TwoEightBarTable.h"

namespace standin {

// The calls run from top to bottom, and that order can matter.
void addTableGames() {
    landlord::LandlordTable::add();
    goldenflower::GoldenFlowerTable::add();
    oxbanker::BankerGrabTable::add();
    oxcompare::CompareAllTable::add();
    ox::OxTable::add();
    paigow::PaiGowTable::add();
    fowlsbeasts::FowlsBeastsTable::add();
    bumpercar::BumperCarTable::add();
    pathfish::PathFishTable::add();
    // This one call covers two games. It passes over a kind that TableGames::shared() already has,
    // so a class registered for one of those kinds further up keeps it.
    tracefish::TraceFishTable::add();
    slotmachine::SlotMachineTable::add();
    gobang::GoBangTable::add();
    baccarat::BaccaratTable::add();
    twoeightbar::TwoEightBarTable::add();
    suit::SuitTable::add();
    forest::ForestTable::add();
    sparrow::SparrowTable::add();
}

} // namespace standin
