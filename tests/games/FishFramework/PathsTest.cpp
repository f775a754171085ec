#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/MathAide.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fish;

namespace {

struct AngleCase {
    engine::Vec2 to;
    float degrees;
};

TEST(FishAngles, CannonAngleIsMeasuredFromStraightUpClockwise) {
    for (const AngleCase& c : {AngleCase{{0, 10}, 0}, AngleCase{{10, 0}, 90}, AngleCase{{-10, 0}, -90},
                               AngleCase{{0, -10}, 180}, AngleCase{{10, 10}, 45}})
        EXPECT_NEAR(C3DGameDataHelper::getC3DAngle({0, 0}, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    // Two equal points would give no number at all, which would then steer guns, bullets and coins.
    EXPECT_EQ(C3DGameDataHelper::getC3DAngle({5, 5}, {5, 5}), 0.0f);
}

TEST(FishState, FactorsAndAFreshRecordAfterTheViewCloses) {
    ScreenFactors screen{{1920, 1080}};
    EXPECT_NEAR(screen.path(), 1.3333f, 1e-4);
    EXPECT_NEAR(screen.object(), 1.4056f, 1e-4);

    auto* data = C3DGameDataHelper::getInstance();
    data->m_wMeSeat = 5;
    data->m_nGameKind = kGameVeveredi;
    data->m_fMovementRate = 40;
    C3DGameDataHelper::destroyInstance();
    data = C3DGameDataHelper::getInstance();
    EXPECT_EQ(data->m_wMeSeat, kNoSeat);
    EXPECT_EQ(data->m_wMeChairID, kNoSeat);
    EXPECT_EQ(data->m_nGameKind, kNoFishGame);
    EXPECT_EQ(data->m_fMovementRate, 60);
}

TEST(FishPaths, TheSwimPathTableHoldsItsKnownRows) {
    const auto& table = C3DGameDataHelper::ms_nPathIndex;
    EXPECT_EQ(table[0][0][0], 50);
    EXPECT_EQ(table[0][0][3], 150);
    EXPECT_EQ(table[26][3][3], 1000060);
    EXPECT_EQ(table[44][0][1], 990);
    EXPECT_EQ(table[44][4][4], 18);
    for (const auto& path : table)
        EXPECT_EQ(path[4][3], 100000000);
}

TEST(FishPaths, StraightRunsEndExactlyOnTheirLastPoint) {
    PointList list{{1, 1, 1}};
    MathAide::BuildLinear(3, 3, 3, 3, list, 1);
    EXPECT_TRUE(list.empty());
    MathAide::BuildLinear(0, 0, 10, 0, list, 0);
    EXPECT_TRUE(list.empty());

    MathAide::BuildLinear(0, 0, 10, 0, list, 3);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_FLOAT_EQ(list[1].x, 3);
    EXPECT_FLOAT_EQ(list.back().x, 10);
    EXPECT_FLOAT_EQ(list.back().y, 0);
    EXPECT_FLOAT_EQ(list[2].angle, 0); // towards +x

    MathAide::BuildLinear(0, 10, 0, 0, list, 5); // downwards: heading -pi/2
    EXPECT_NEAR(list[1].angle, -1.5707963f, 1e-5);
}

TEST(FishPaths, SamplingStopsWhenTheGameCloses) {
    const float x[] = {0, 50, 100};
    const float y[] = {0, 100, 0};
    PointList list;
    MathAide::BuildBezier(x, y, list, 10);
    EXPECT_GT(list.size(), 10u);
    EXPECT_LT(std::hypot(list.back().x - 100, list.back().y), 10.5f);

    MathAide::exit_game_ = true;
    MathAide::BuildBezier(x, y, list, 10);
    MathAide::exit_game_ = false;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].x, 0);
}

TEST(FishPaths, ExitPointsAndAngleRanges) {
    float tx = 0, ty = 0;
    MathAide::GetTargetPoint(800, 600, 100, 200, 0, tx, ty);
    EXPECT_FLOAT_EQ(tx, 1100);
    EXPECT_FLOAT_EQ(ty, 200);
    MathAide::GetTargetPoint(800, 600, 100, 200, 3.1415927f, tx, ty);
    EXPECT_FLOAT_EQ(tx, -300);
    EXPECT_NEAR(ty, 200, 1e-3);
    EXPECT_NEAR(MathAide::angle_range(-7.0f), 5.566f, 1e-3);
    EXPECT_NEAR(MathAide::angle_range(6.2832f), 0.0f, 1e-3);
    EXPECT_EQ(MathAide::Combination(4, 2), 6);
    EXPECT_EQ(MathAide::Factorial(0), 1);
    EXPECT_EQ(MathAide::Factorial(5), 120);
}

TEST(FishFormations, TablesHaveTheirShapeAndBuildingAgainChangesNothing) {
    MathAide::BuildSceneTraces(1366, 768);
    EXPECT_NEAR(MathAide::scene_kind_2_trace_[5][0].x, 13.5f + 5 * 13.39f, 1e-3);
    const auto& one = MathAide::scene_kind_1_trace_;
    const float r = (768 - 240) / 2.0f;
    for (const auto& list : one) {
        ASSERT_FALSE(list.empty());
        EXPECT_FLOAT_EQ(list.back().x, -2 * r);
    }
    for (const auto& point : one[209])
        EXPECT_EQ(point.angle, 0);
    // Formation five circles for its frames, then leaves the screen.
    const auto& five = MathAide::scene_kind_5_trace_;
    EXPECT_GT(five[0].size(), 480u);
    EXPECT_TRUE(five[234].back().x < -299 || five[234].back().x > 1366 + 299);
    // Formation two's big fish wait until the last small fish stands on its line.
    EXPECT_GT(MathAide::scene_kind_2_big_fish_stop_count_, 0);
    EXPECT_GT(MathAide::scene_kind_2_small_fish_stop_count_, 0);

    const auto first1 = MathAide::scene_kind_1_trace_;
    const auto first3 = MathAide::scene_kind_3_trace_;
    const auto first4 = MathAide::scene_kind_4_trace_;
    const auto first5 = MathAide::scene_kind_5_trace_;
    MathAide::BuildSceneTraces(1366, 768);
    const auto same = [](const auto& a, const auto& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].size() != b[i].size()) return false;
            for (std::size_t j = 0; j < a[i].size(); ++j)
                if (a[i][j].x != b[i][j].x || a[i][j].y != b[i][j].y || a[i][j].angle != b[i][j].angle) return false;
        }
        return true;
    };
    EXPECT_TRUE(same(first1, MathAide::scene_kind_1_trace_));
    EXPECT_TRUE(same(first3, MathAide::scene_kind_3_trace_));
    EXPECT_TRUE(same(first4, MathAide::scene_kind_4_trace_));
    EXPECT_TRUE(same(first5, MathAide::scene_kind_5_trace_));
}

} // namespace
