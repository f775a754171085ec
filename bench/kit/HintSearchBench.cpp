// The hint search runs when the player taps the tip button, so it must stay far below a frame: at most 1 ms on the
// worst hand of 20 cards. The hands here are the worst found among shapes that make the search work hardest: many
// triples and fours (every body tried with every wing), long runs (every top tried) and both jokers.
#include "Classes/Games/Landlord/GameLogic.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using LANDLORD::CardByte;
using LANDLORD::CGameLogic;

struct Case {
    const char* name;
    std::vector<CardByte> hand;
    std::vector<CardByte> turn;
};

std::vector<CardByte> ranks(std::initializer_list<int> values) {
    std::array<int, 16> used{};
    std::vector<CardByte> cards;
    for (const int value : values) {
        if (value == 14)
            cards.push_back(LANDLORD::kSmallJoker);
        else if (value == 15)
            cards.push_back(LANDLORD::kBigJoker);
        else
            cards.push_back(CardByte((used[std::size_t(value)]++ << 4) | value));
    }
    return cards;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // Five fours: every triple with one is built from a four and tried with every wing.
        {"fours, triple with one", ranks({3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7}),
         ranks({3, 3, 3, 9})},
        {"fours, two triples with wings", ranks({3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7}),
         ranks({3, 3, 3, 4, 4, 4, 9, 10})},
        {"triples, two triples with pairs", ranks({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9}),
         ranks({3, 3, 3, 4, 4, 4, 10, 10, 11, 11})},
        {"triples, triple with one", ranks({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 14, 15}),
         ranks({3, 3, 3, 9})},
        {"triples, three triples with one", ranks({3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 14, 15}),
         ranks({3, 3, 3, 4, 4, 4, 5, 5, 5, 9, 10, 11})},
        {"long runs, straight", ranks({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 3, 4, 5, 6, 7, 8, 14, 15}),
         ranks({3, 4, 5, 6, 7})},
        {"leading", ranks({3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 8, 9, 14, 15}), {}},
    };
    return all;
}

void hintSearch(benchmark::State& state) {
    const Case& c = cases()[std::size_t(state.range(0))];
    state.SetLabel(c.name);
    std::array<LANDLORD::tagOutCardResult, LANDLORD::kMaxHints> results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CGameLogic::searchOutCard(c.hand, c.turn, results));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(hintSearch)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

/// Random hands against every shape of turn, to look for worse hands than the chosen ones.
void randomHands(benchmark::State& state) {
    std::mt19937 random(7);
    std::vector<CardByte> deck(CGameLogic::m_cbCardData.begin(), CGameLogic::m_cbCardData.end());
    const std::vector<std::vector<CardByte>> turns = {{},
                                                      ranks({3}),
                                                      ranks({3, 3}),
                                                      ranks({3, 3, 3, 4}),
                                                      ranks({3, 3, 3, 4, 4}),
                                                      ranks({3, 4, 5, 6, 7}),
                                                      ranks({3, 3, 4, 4, 5, 5}),
                                                      ranks({3, 3, 3, 4, 4, 4, 9, 10})};
    std::array<LANDLORD::tagOutCardResult, LANDLORD::kMaxHints> results;
    for (auto _ : state) {
        std::shuffle(deck.begin(), deck.end(), random);
        const std::span<const CardByte> hand(deck.data(), 20);
        for (const auto& turn : turns)
            benchmark::DoNotOptimize(CGameLogic::searchOutCard(hand, turn, results));
    }
}
BENCHMARK(randomHands)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
