/*
 * Keeps the game kinds in one vector, searched linearly by kind number, with at most one entry per
 * number. Names and engine factories may arrive in either order: add, setEngine and
 * addLobbyGameNames each look for an existing entry first and keep what the other side supplied.
 * For example, setEngine(200) on an empty catalogue makes a nameless entry, which
 * addLobbyGameNames later names "landlord" without losing its factory.
 */
#include "Classes/Services/GameCatalogue.h"

#include "engine/core/Singleton.h"

#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <algorithm>
#include <array>
#include <utility>

GameCatalogue& GameCatalogue::instance() {
    return engine::singleton<GameCatalogue>();
}

// The pointer goes into the vector, so it holds only until an entry is added or removed.
GameKindEntry* GameCatalogue::findMutable(int kindID) {
    auto it = std::ranges::find(m_entries, kindID, &GameKindEntry::kindID);
    return it == m_entries.end() ? nullptr : &*it;
}

const GameKindEntry* GameCatalogue::find(int kindID) const {
    auto it = std::ranges::find(m_entries, kindID, &GameKindEntry::kindID);
    return it == m_entries.end() ? nullptr : &*it;
}

void GameCatalogue::add(GameKindEntry entry) {
    if (GameKindEntry* existing = findMutable(entry.kindID)) {
        // A game that adds itself without a name keeps the lobby's.
        if (entry.name.empty()) entry.name = std::move(existing->name);
        *existing = std::move(entry);
        return;
    }
    m_entries.push_back(std::move(entry));
}

void GameCatalogue::setEngine(int kindID, std::function<std::unique_ptr<CGameFrameEngine>()> factory) {
    if (GameKindEntry* existing = findMutable(kindID)) {
        // Only the factory changes; the name and preload lists stay.
        existing->createEngine = std::move(factory);
        return;
    }
    m_entries.push_back(GameKindEntry{.kindID = kindID, .createEngine = std::move(factory)});
}

void GameCatalogue::remove(int kindID) {
    std::erase_if(m_entries, [&](auto& e) { return e.kindID == kindID; });
}

void GameCatalogue::clear() {
    m_entries.clear();
}

std::string_view GameCatalogue::nameOf(int kindID) const {
    const GameKindEntry* entry = find(kindID);
    // The view points into the entry's own string, so copy it before changing the catalogue.
    return entry ? std::string_view(entry->name) : std::string_view();
}

std::unique_ptr<CGameFrameEngine> GameCatalogue::createEngine(int kindID) const {
    const GameKindEntry* entry = find(kindID);
    // Calling an empty std::function would throw, so a kind without a factory gives null here.
    if (!entry || !entry->createEngine) return nullptr;
    return entry->createEngine();
}

std::vector<int> GameCatalogue::startableKinds() const {
    std::vector<int> kinds;
    for (const auto& entry : m_entries) {
        if (entry.startable()) kinds.push_back(entry.kindID);
    }
    return kinds;
}

void addLobbyGameNames(GameCatalogue& catalogue) {
    struct Name {
        int kind;
        const char* name;
    };
    static constexpr std::array kNames{
        Name{3, "dzshowhand"},     Name{6, "sanshun"},         Name{7, "zhang13"},       Name{11, "fivestars"},
        Name{14, "wenzhoutwo"},    Name{20, "twobeef"},        Name{27, "oxnewfour"},    Name{104, "dazezire"},
        Name{108, "pengpengcar"},  Name{120, "gangbattle28"},  Name{122, "baccaratnew"}, Name{123, "razadidudovoza"},
        Name{200, "landlord"},     Name{301, "xzddsparrow"},   Name{303, "ersparrow"},   Name{401, "gobang"},
        Name{501, "xlchsparrow"},  Name{614, "forestkingdom"}, Name{1003, "oxtb"},       Name{2005, "lgnhfish"},
        Name{2007, "derovezo"},    Name{2009, "duzoredi"},     Name{2010, "veveredi"},   Name{2013, "zadaduzi"},
        Name{2030, "davudavorev"}, Name{2043, "ravivuru"},
    };
    for (const Name& name : kNames) {
        // A name that a game gave itself stays.
        const GameKindEntry* found = catalogue.find(name.kind);
        if (found && !found->name.empty()) continue;
        // Starts from a copy of the whole entry, since add would otherwise replace its factory and
        // preload lists with empty ones.
        GameKindEntry entry = found ? *found : GameKindEntry{.kindID = name.kind};
        entry.name = name.name;
        catalogue.add(std::move(entry));
    }
}
