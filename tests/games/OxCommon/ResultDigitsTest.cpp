#include "Classes/Games/OxCommon/ResultDigits.h"
#include "engine/core/Files.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace test {
namespace {

class ResultDigitsTest : public SceneTest {
protected:
    ResultDigitsTest() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    /// What a label shows, read back from the cells of its strip that its glyphs cut.
    static std::string shown(const MBitmapFont& label, std::string_view charset) {
        std::string text;
        if (!label.isVisible()) return text;
        for (const auto& glyph : label.glyphs())
            if (glyph->isVisible()) text += charset[std::size_t(glyph->getTextureRect().x / label.glyphWidth() + 0.5f)];
        return text;
    }
};

TEST_F(ResultDigitsTest, ShowsEachChangeOnItsStripAndStopsAtTheLimitsOfAScore) {
    auto digits = ox::ResultDigits::create("frnn_chip_num.png", "frnn_lose_num.png", 1, BitmapFontAlignment::Centre);
    ASSERT_TRUE(digits);
    struct Case {
        Score change;
        bool zeroAsLoss;
        const char* win;
        const char* loss;
    };
    const Case cases[] = {
        {30, true, "+30", ""},
        {-5, true, "", "-5"},
        {0, true, "", "-0"},
        {0, false, "", ""},
        // The magnitude of the most negative score does not fit a score: it shows as the largest.
        {std::numeric_limits<Score>::min(), true, "", "-9223372036854775807"},
        {std::numeric_limits<Score>::max(), true, "+9223372036854775807", ""},
    };
    for (const Case& c : cases) {
        digits->show(c.change, c.zeroAsLoss);
        EXPECT_EQ(shown(*digits->win(), "+0123456789."), c.win) << c.change;
        EXPECT_EQ(shown(*digits->loss(), "-0123456789."), c.loss) << c.change;
    }
}

} // namespace
} // namespace test
