#pragma once

// What the recording screens of the betting tables share: a list of what the engine asked, one line a call, and
// the lines of the calls every table's screen has.

#include "libQuenmarix/Wire/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test::tables {

/// A screen `Interface` of the table whose engine is `Engine`, recording the calls every table's screen has.
template <class Interface, class Engine> class RecordingScreen : public Interface {
public:
    std::vector<std::string> calls;
    bool closing = false;
    Engine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }
    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(Engine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void refreshHistory() override { log("history"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

protected:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

/// The same for a screen on the tables' shared screen interface (`BANKER::ITableView`): its phase, banker and chips.
template <class Interface> class RecordingTable : public RecordingScreen<Interface, typename Interface::Engine> {
public:
    void setGameStatus(std::uint8_t status) override { this->log(fmt::format("status {}", status)); }
    void refreshBanker() override { this->log("banker"); }
    void placeUserJetton(std::uint8_t area, Score score) override { this->log(fmt::format("draw {} {}", area, score)); }
    void removeOwnChip(std::uint8_t area, Score score) override { this->log(fmt::format("unchip {} {}", area, score)); }
    void showAreaTotals(std::uint8_t area) override { this->log(fmt::format("totals {}", area)); }
};

} // namespace test::tables
