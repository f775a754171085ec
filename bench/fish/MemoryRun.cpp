// Half an hour of play on the engine with a screen that draws nothing, since GL's own allocations would hide the
// game's.

#include "MemoryRun.h"
#include "Guns.h"

#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/PathFish/IGameClientView.h"
#include "Classes/Games/PathFish/Messages.h"
#include "engine/core/Clock.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fishbench {
namespace {

using namespace pathfish;
using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::gameData;

/// A screen that draws nothing: the cost measured is the logic's alone.
class NullView final : public IGameClientView {
public:
    void attach(const GameTable&, ITableEvents&) override {}
    void CloseGameViewWnd() override {}
    bool isClosing() const override { return false; }
    // Not quite empty like its neighbours: a positive multiple is written to the shared game data
    // for that seat, so the bullets' multiple is kept without a real screen. Zero or a negative
    // value leaves the old one.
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
    // Seats 0 to 2 get 150, 180 and 210 degrees, the others 30 degrees a seat around seat 5, so
    // seat 4 gives -30 and seat 6 gives 30.
    float getCannonGunWorldRotation(std::uint16_t seat) const override {
        return seat <= 2 ? 150.0f + seat * 30 : 30.0f * (seat - 5);
    }
    // Seats 0 to 2 stand at x 320, 640 and 960 on y 680; seats 4 to 6 stand at the same three x on
    // y 40.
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

/// A table of the engine alone, for the memory mode.
struct Table {
    std::unique_ptr<PathFishEngine> engine;

    // Old game data goes first, so the run starts from a new instance, and the screen size is in
    // it before the engine is built. That data is shared by the process, so two tables must not
    // live at once.
    explicit Table(const GameTable& game) {
        fish::C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1280, 720};
        engine = std::make_unique<PathFishEngine>(game, std::make_unique<NullView>());
        seatSixGuns();
    }
    // The engine is reset by hand because members are destroyed after this body, which would leave
    // it outliving the game data it works on.
    ~Table() {
        engine.reset();
        fish::C3DGameDataHelper::destroyInstance();
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// The stores under stress for the whole half hour.
    Guns guns{Pace::Refill};

    // The clock moves last, so the shots, the render step and the contact step of one frame all
    // see the same time.
    void frame() {
        guns.fire(*engine);
        engine->runGameRender(kFrame);
        engine->runContactTimer(kFrame);
        engine::clock().advance(kFrame);
    }
};

// Takes the number after the six characters of "VmRSS:"; stol skips the blanks before it and stops
// at the unit. Without such a line the result is 0.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

} // namespace

/// Path fish every 1.5 s, a formation every four minutes, six guns firing.
bool thirtyMinutes() {
    Table table(kVeveredi);
    // Feeds both the fish IDs and the choice of kind and path. It keeps rising, so no ID comes
    // twice in the run.
    std::uint32_t next = 1;
    long afterWarmUp = 0;
    std::size_t poolAfterWarmUp = 0;
    // Thirty minutes of 3600 frames make 108000, which gives 1200 batches of three fish and eight
    // formations, the first of each at frame 0.
    constexpr int kFrames = 30 * 60 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 90 == 0) {
            std::vector<FishRecord> records(3);
            // The braces are evaluated in order, so kind and path see the counter already raised:
            // the first fish has ID 1, kind 2 and path 2. As 32 and 45 share no factor, the 3600
            // fish go through every pairing of the two.
            for (auto& record : records)
                record = {.placement = 9,
                          .pack = {.fishID = std::int32_t(next++),
                                   .kind = std::int32_t(next % 32),
                                   .path = std::int32_t(next % 45)}};
            const auto bytes = encodeFishRecords(Layout::Wide, records);
            table.engine->OnEventGameMessage(61, bytes.data(), bytes.size());
        }
        if (frame % (4 * 60 * 60) == 0) formationThree(*table.engine);
        table.frame();
        // By now two formations have come, at frames 0 and 14400, and 603 single fish have shown
        // every kind and every path at least once. What is made on first use should therefore be
        // in the first reading.
        if (frame == 5 * 60 * 60) {
            afterWarmUp = residentKilobytes();
            // Free and busy bullets are added up, so the figure is the pool's whole size and does
            // not depend on how many happen to fly at this frame.
            poolAfterWarmUp = C3DBulletRender::getInstance()->pool().free().size() +
                              C3DBulletRender::getInstance()->pool().busy().size();
        }
    }
    // Read while the table still lives; its destructor runs after the return and would hide what
    // the game holds.
    const long end = residentKilobytes();
    const std::size_t pool =
        C3DBulletRender::getInstance()->pool().free().size() + C3DBulletRender::getInstance()->pool().busy().size();
    std::printf("30 minutes: resident %ld kB after 5 minutes, %ld kB at the end; bullets pooled %zu then %zu; "
                "%zu fish live, %zu parked\n",
                afterWarmUp, end, poolAfterWarmUp, pool, C3DFishRender::getInstance()->liveCount(),
                C3DFishRender::getInstance()->parkedCount());
    // Memory may shrink or grow by less than 2048 kB: from 50000, an end of 52047 passes and 52048
    // does not. The pool must match exactly, since steady fire should reuse its bullets.
    return end - afterWarmUp < 2048 && pool == poolAfterWarmUp && C3DFishRender::getInstance()->parkedCount() == 0;
}

} // namespace fishbench
