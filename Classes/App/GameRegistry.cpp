/*
 * Fills the game catalogue in three passes: the lobby's names, the preload lists, then the engine
 * factories. The application calls registerGames while launching, before it makes the navigator.
 * The helpers turn a game's name and its fish numbers into atlas paths, so that a fish game takes
 * one line. The lists hold just paths, and the factories are lambdas that build an engine, mostly
 * together with its view, when they are called. The kind number ties the passes together: 2007 has
 * both a preload list and an engine under the same number.
 */
#include "Classes/App/Registration.h"
#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "Classes/Games/Baccarat/GameClientView.h"
#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "Classes/Games/BumperCar/GameClientView.h"
#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "Classes/Games/ForestKingdom/GameClientView.h"
#include "Classes/Games/FowlsBeasts/AnimalBattleView.h"
#include "Classes/Games/FowlsBeasts/GameClientEngine.h"
#include "Classes/Games/GoBang/GameClientEngine.h"
#include "Classes/Games/GoBang/GameClientView.h"
#include "Classes/Games/GoldenFlower/GameClientEngine.h"
#include "Classes/Games/GoldenFlower/GameClientView.h"
#include "Classes/Games/Landlord/GameClientEngine.h"
#include "Classes/Games/Landlord/GameClientView.h"
#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "Classes/Games/OxCompareAll/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "Classes/Games/PaiGow/GameClientView.h"
#include "Classes/Games/PathFish/GameClientView.h"
#include "Classes/Games/PathFish/Games.h"
#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "Classes/Games/SuitTable/GameClientEngine.h"
#include "Classes/Games/SuitTable/GameClientView.h"
#include "Classes/Games/TraceFish/GameClientView.h"
#include "Classes/Games/TraceFish/Games.h"
#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "Classes/Games/TwoEightBar/GameClientView.h"

#include <string>
#include <vector>

namespace {

using Root = PreloadAtlas::Root;

/// The effect atlases and the numbered fish atlases of one fish game.
std::vector<PreloadAtlas> fishAtlases(const std::string& name, std::vector<int> fish, const char* fishExtension) {
    // The effect atlases are the part that depends on the game's name: "duzoredi" gives
    // "duzoredi_res/effect/effect_5.png".
    const std::string effect = name + "_res/effect/";
    std::vector<PreloadAtlas> atlases{{effect + "effect_5.png", effect + "effect_5.plist", Root::Writable},
                                      {effect + "GOLD.pvr.ccz", effect + "GOLD.plist", Root::Writable}};
    // An empty list leaves just the two effect atlases; the 32 numbers from 66 to 97 give 34
    // atlases in all.
    for (int number : fish) {
        // The folder is common to the fish games, so number 66 with ".png" becomes
        // "fish_texture/FISH_66.png" and "fish_texture/FISH_66.plist" whichever game asks. The
        // extension applies to the texture alone; the frame list ends in ".plist" for ".pvr.ccz"
        // textures too.
        const std::string base = "fish_texture/FISH_" + std::to_string(number);
        atlases.push_back({base + fishExtension, base + ".plist", Root::SearchPath});
    }
    return atlases;
}

// Both ends are included: range(66, 97) gives 32 numbers, range(5, 5) gives one, and a `first`
// above `last` gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

// Sets both preload lists of a kind and carries over the other fields of its entry. Leaving
// `animations` out sets an empty list, so a later call for the same kind does not extend the lists
// of an earlier one.
void addPreloads(GameCatalogue& catalogue, int kind, std::vector<PreloadAtlas> atlases,
                 std::vector<std::string> animations = {}) {
    const GameKindEntry* found = catalogue.find(kind);
    // The change is made on a copy, since `found` gives read-only access. A kind that is not found
    // starts from an entry with just its number set, so preloads do not depend on the kind having
    // a name.
    GameKindEntry entry = found ? *found : GameKindEntry{.kindID = kind};
    entry.atlases = std::move(atlases);
    entry.animations = std::move(animations);
    catalogue.add(std::move(entry));
}

} // namespace

void registerGames(GameCatalogue& catalogue) {
    // The names come first because addPreloads copies the entry it finds: what is registered here
    // travels along into the entry that is added back.
    addLobbyGameNames(catalogue);

    addPreloads(catalogue, 20, {{"twobeef_res/pm/ox.png", "twobeef_res/pm/ox.plist", Root::Writable}});
    addPreloads(catalogue, 2009, fishAtlases("duzoredi", range(66, 97), ".png"));
    // Fish 0 to 25 are listed for 2007 as well, but with ".pvr.ccz" textures; the two kinds name
    // the same ".plist" files, so a change to those frame lists touches both.
    addPreloads(catalogue, 2043, fishAtlases("ravivuru", range(0, 25), ".png"));
    addPreloads(catalogue, 2010, fishAtlases("veveredi", range(34, 65), ".pvr.ccz"));
    // This game has one fish outside its run: 0 to 25 and 33 make 27 fish atlases, 29 with the
    // effects.
    std::vector<int> derovezo = range(0, 25);
    derovezo.push_back(33);
    addPreloads(catalogue, 2007, fishAtlases("derovezo", derovezo, ".pvr.ccz"));
    addPreloads(catalogue, 2013, fishAtlases("zadaduzi", range(0, 32), ".png"));
    // No atlases here, just five skeleton files; the empty list is passed to reach the
    // `animations` parameter.
    addPreloads(catalogue, 2030, {},
                {"DavudavorevPartOneAnim/DavudavorevPartOneAnim.ExportJson",
                 "DavudAvorevShakeKuang/DavudAvorevShakeKuang.ExportJson",
                 "DavudAvorevRightFat/DavudAvorevRightFat.ExportJson",
                 "DavudAvorevLeftThin/DavudAvorevLeftThin.ExportJson", "DavudAvorevBoss/DavudAvorevBoss.ExportJson"});

    // Each game adds its engine here as it is built, one line a kind:
    //   catalogue.setEngine(6, [] { return std::make_unique<SANSHUN::CGameClientEngine>(); });
    catalogue.setEngine(27, [] { return OXNEWFOUR::createFourSeatEngine(); });
    // Kinds 27 and 20 share a namespace and differ in the function that builds the engine,
    // four-seat or twin, so the number and the function must be kept in step.
    catalogue.setEngine(20, [] { return OXNEWFOUR::createTwinEngine(); });
    catalogue.setEngine(OXTB::kKindID, [] { return OXTB::createCompareAllEngine(); });
    // 2007, 2009 and 2010 take their view from pathfish, 2013 and 2043 from tracefish. The view is
    // created inside the lambda, so it is made anew for each engine and not at registration.
    catalogue.setEngine(2007,
                        [] { return std::make_unique<DEROVEZO::CGameClientEngine>(pathfish::createGameClientView()); });
    catalogue.setEngine(2009,
                        [] { return std::make_unique<DUZOREDI::CGameClientEngine>(pathfish::createGameClientView()); });
    catalogue.setEngine(2010,
                        [] { return std::make_unique<VEVEREDI::CGameClientEngine>(pathfish::createGameClientView()); });
    catalogue.setEngine(
        2013, [] { return std::make_unique<ZADADUZI::CGameClientEngine>(tracefish::createGameClientView()); });
    catalogue.setEngine(
        2043, [] { return std::make_unique<RAVIVURU::CGameClientEngine>(tracefish::createGameClientView()); });
    // From here on the number is the game's own kKindID, so a registration follows that constant
    // if it changes. Engine and view come from the same namespace in each pair.
    catalogue.setEngine(LANDLORD::kKindID,
                        [] { return std::make_unique<LANDLORD::CGameClientEngine>(LANDLORD::createGameClientView()); });
    catalogue.setEngine(SANSHUN::kKindID,
                        [] { return std::make_unique<SANSHUN::CGameClientEngine>(SANSHUN::createGameClientView()); });
    catalogue.setEngine(DAZEZIRE::kKindID,
                        [] { return std::make_unique<DAZEZIRE::CGameClientEngine>(DAZEZIRE::createGameClientView()); });
    catalogue.setEngine(FORESETKINGDOM::kKindID, [] {
        return std::make_unique<FORESETKINGDOM::CGameClientEngine>(FORESETKINGDOM::createGameClientView());
    });
    catalogue.setEngine(WENZHOUTWO::kKindID, [] {
        return std::make_unique<WENZHOUTWO::CGameClientEngine>(WENZHOUTWO::createGameClientView());
    });
    catalogue.setEngine(DAVUDAVOREV::kKindID, [] {
        return std::make_unique<DAVUDAVOREV::CGameClientEngine>(DAVUDAVOREV::createGameClientView());
    });
    catalogue.setEngine(BACCARATNEW::kKindID, [] {
        return std::make_unique<BACCARATNEW::CGameClientEngine>(BACCARATNEW::createGameClientView());
    });
    catalogue.setEngine(GANGBATTLE28::kKindID, [] {
        return std::make_unique<GANGBATTLE28::CGameClientEngine>(GANGBATTLE28::createGameClientView());
    });
    catalogue.setEngine(RAZADIDUDOVOZA::kKindID, [] {
        return std::make_unique<RAZADIDUDOVOZA::CGameClientEngine>(RAZADIDUDOVOZA::createGameClientView());
    });
    catalogue.setEngine(PENGPENGCAR::kKindID, [] {
        return std::make_unique<PENGPENGCAR::CGameClientEngine>(PENGPENGCAR::createGameClientView());
    });
    catalogue.setEngine(GOBANG::kKindID,
                        [] { return std::make_unique<GOBANG::CGameClientEngine>(GOBANG::createGameClientView()); });
    catalogue.setEngine(FIVESTARS::kKindID, [] {
        return std::make_unique<FIVESTARS::CGameClientEngine>(FIVESTARS::createGameClientView());
    });
}
