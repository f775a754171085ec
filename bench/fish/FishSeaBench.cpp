// The fish sea's main-thread cost with no drawing: the 402-fish formation with six guns firing (72 bullets in
// flight) must take at most 2 ms a frame, a bomb that takes 300 fish at most 8 ms in any frame, and 30 minutes of
// play on the stepped clock must leave the stores where they were (fish, bullets and memory).

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/PathFish/GameClientEngine.h"

#include "engine/core/Clock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

using namespace pathfish;
using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::gameData;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kFrameLimitMs = 2;
constexpr double kBombLimitMs = 8;
constexpr std::array<std::uint16_t, 6> kGunSeats{0, 1, 2, 4, 5, 6};

/// A screen that draws nothing: the cost measured is the logic's alone.
class NullView final : public IGameClientView {
public:
    void attach(const GameTable&, ITableEvents&) override {}
    void CloseGameViewWnd() override {}
    bool isClosing() const override { return false; }
    void setBulletScore(std::uint16_t seat, std::int64_t multiple) override {
        if (multiple > 0) gameData().m_nBulletMultiple[seat] = std::int32_t(multiple);
    }
    void setExchangeScore(std::uint16_t, std::int64_t) override {}
    void setCannonBulletKind(std::uint16_t, std::int32_t, bool) override {}
    std::int32_t cannonBulletKind(std::uint16_t) const override { return 0; }
    void excuteBatteryEvent(std::uint16_t, fish::enBatteryEvent, bool) override {}
    void setBatterysVisible(bool, std::uint16_t) override {}
    void setCannonGunRotation(std::uint16_t, engine::Vec2) override {}
    void setCannonGunNodeRotation(std::uint16_t, float) override {}
    float getCannonGunWorldRotation(std::uint16_t seat) const override {
        return seat <= 2 ? 150.0f + seat * 30 : 30.0f * (seat - 5);
    }
    engine::Vec2 getCannonFirePosition(std::uint16_t seat) const override {
        const float x = 320.0f + 320.0f * float(seat <= 2 ? seat : seat - 4);
        return {x, seat <= 2 ? 680.0f : 40.0f};
    }
    void playCannonGunAnimation(std::uint16_t) override {}
    void followLock(std::uint16_t, const fish::C3DFish&) override {}
    void SetBingoInfo(std::uint16_t, std::int64_t) override {}
    void addGolds(std::uint16_t, std::int64_t, engine::Vec2, std::int32_t) override {}
    void addBar(std::uint16_t, std::int64_t) override {}
    void setCoinAndScore(std::int64_t, std::int64_t) override {}
    void stopAutoFire() override {}
    void exchangeFromPanel(bool, bool) override {}
    void setBackground(std::int32_t) override {}
    void BackGroundShake(float) override {}
    std::optional<float> waveX() const override { return std::nullopt; }
    void refreshAllGold(float) override {}
    void restartIdleCountdown() override {}
    void showNet(engine::Vec2, std::int32_t) override {}
    void showLabel(engine::Vec2, const std::string&) override {}
    void showEffect(std::int32_t, engine::Vec2) override {}
    void showMessage(int) override {}
    void showSystemMessage(const std::string&) override {}
    void playSound(std::string_view) override {}
};

struct Table {
    std::unique_ptr<PathFishEngine> engine;

    explicit Table(const GameTable& game) {
        fish::C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1280, 720};
        engine = std::make_unique<PathFishEngine>(game, std::make_unique<NullView>());
        gameData().m_wMeChairID = 1;
        gameData().m_wMeSeat = 5;
        for (const std::uint16_t seat : kGunSeats) {
            gameData().m_nBulletMultiple[seat] = 10;
            gameData().m_lFishScore[seat] = 1'000'000'000;
        }
        gameData().m_fBulletSpeed.fill(12 * gameData().m_screen.path());
    }
    ~Table() {
        engine.reset();
        fish::C3DGameDataHelper::destroyInstance();
    }

    /// Every gun fires until twelve of its bullets fly.
    void fire() {
        for (const std::uint16_t seat : kGunSeats)
            while (gameData().m_nLiveBullets[seat] < 12)
                engine->UserShoot(seat, seat, 1, false, false);
    }
    double frameMs() {
        const auto start = std::chrono::steady_clock::now();
        fire();
        engine->runGameRender(kFrame);
        engine->runContactTimer(kFrame);
        engine::clock().advance(kFrame);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void formationThree() {
        for (std::int32_t slot = 0; slot < 402; ++slot)
            engine->placer().CreatRegFishThree({.fishID = 1000 + slot, .kind = 34 + slot % 8, .code = slot},
                                               slot == 401 ? 20 : 0);
    }
};

double g_worstFrameMs = 0;
std::vector<double> g_frames;
double g_worstBombMs = 0;
bool g_memoryFlat = false;

void BM_FormationWithSixGuns(benchmark::State& state) {
    Table table(kVeveredi);
    table.formationThree();
    for (int i = 0; i < 30; ++i)
        table.frameMs();
    for (auto _ : state) {
        // Fish that were caught or left come back, so the sea stays full.
        if (C3DFishRender::getInstance()->liveCount() < 380) table.formationThree();
        const double ms = table.frameMs();
        g_worstFrameMs = std::max(g_worstFrameMs, ms);
        g_frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["fish"] = double(C3DFishRender::getInstance()->liveCount());
    state.counters["bullets"] = double(C3DBulletRender::getInstance()->pool().busy().size());
}
BENCHMARK(BM_FormationWithSixGuns)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_BombTakesThreeHundredFish(benchmark::State& state) {
    for (auto _ : state) {
        Table table(kDuzoredi);
        gameData().m_nBombRangeWidth = 4000;
        gameData().m_nBombRangeHeight = 4000;
        for (int i = 0; i < 320; ++i)
            C3DFishRender::getInstance()->addFish(
                70, 70, 10 + i, {float(60 + (i % 32) * 36), float(80 + (i / 32) * 56)}, 0, 0, true, -1, -1);
        C3DFishRender::getInstance()->addFish(22, 90, 1, {40, 40}, 0, 0, true, -1, -1);
        table.frameMs();
        const auto hit = bytesOf(CMD_S_HitBomb{.chair = 1, .bombID = 1});
        auto start = std::chrono::steady_clock::now();
        table.engine->OnEventGameMessage(84, hit.data(), hit.size());
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() +
                    table.frameMs();
        // The server's answer: every fish caught at once.
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < 300; ++i) {
            const auto capture =
                bytesOf(CMD_S_CaptureFishWide{.chair = 1, .fishID = 10 + i, .multiple = 2, .score = 20});
            table.engine->OnEventGameMessage(63, capture.data(), capture.size());
        }
        const double captureMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() +
            table.frameMs();
        double worst = std::max(ms, captureMs);
        for (int i = 0; i < 200; ++i)
            worst = std::max(worst, table.frameMs());
        g_worstBombMs = std::max(g_worstBombMs, worst);
        state.SetIterationTime(worst / 1000);
    }
}
BENCHMARK(BM_BombTakesThreeHundredFish)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

/// Thirty minutes of play: path fish every 1.5 s, a formation every four minutes, six guns firing.
void thirtyMinutes() {
    Table table(kVeveredi);
    std::uint32_t next = 1;
    long afterWarmUp = 0;
    std::size_t poolAfterWarmUp = 0;
    constexpr int kFrames = 30 * 60 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 90 == 0) {
            std::vector<FishRecord> records(3);
            for (auto& record : records)
                record = {.placement = 9,
                          .pack = {.fishID = std::int32_t(next++),
                                   .kind = std::int32_t(next % 32),
                                   .path = std::int32_t(next % 45)}};
            const auto bytes = encodeFishRecords(Layout::Wide, records);
            table.engine->OnEventGameMessage(61, bytes.data(), bytes.size());
        }
        if (frame % (4 * 60 * 60) == 0) table.formationThree();
        table.frameMs();
        if (frame == 5 * 60 * 60) {
            afterWarmUp = residentKilobytes();
            poolAfterWarmUp = C3DBulletRender::getInstance()->pool().free().size() +
                              C3DBulletRender::getInstance()->pool().busy().size();
        }
    }
    const long end = residentKilobytes();
    const std::size_t pool =
        C3DBulletRender::getInstance()->pool().free().size() + C3DBulletRender::getInstance()->pool().busy().size();
    std::printf("30 minutes: resident %ld kB after 5 minutes, %ld kB at the end; bullets pooled %zu then %zu; "
                "%zu fish live, %zu parked\n",
                afterWarmUp, end, poolAfterWarmUp, pool, C3DFishRender::getInstance()->liveCount(),
                C3DFishRender::getInstance()->parkedCount());
    g_memoryFlat =
        end - afterWarmUp < 2048 && pool == poolAfterWarmUp && C3DFishRender::getInstance()->parkedCount() == 0;
}

} // namespace

int main(int argc, char** argv) {
    engine::clock().useSteppedTime(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    thirtyMinutes();
    std::sort(g_frames.begin(), g_frames.end());
    if (!g_frames.empty())
        std::printf("formation frames: median %.3f ms, 99th %.3f ms\n", g_frames[g_frames.size() / 2],
                    g_frames[g_frames.size() * 99 / 100]);
    std::printf("formation with six guns: worst %.3f ms a frame (limit %.0f ms); bomb of 300 fish: worst %.3f ms "
                "(limit %.0f ms); memory %s\n",
                g_worstFrameMs, kFrameLimitMs, g_worstBombMs, kBombLimitMs, g_memoryFlat ? "flat" : "growing");
    return g_worstFrameMs <= kFrameLimitMs && g_worstBombMs <= kBombLimitMs && g_memoryFlat ? 0 : 1;
}
