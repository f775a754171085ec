#include "Classes/Pages/PayClient.h"
#include "Classes/Pages/GoldPayStore.h"

#include "engine/core/Value.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(PayDecode, RelaxedRepliesBecomeJsonAndStringsStayAsTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {"{s:0,m:'充值成功',n:'Q1',p:6}", R"({"s":0,"m":"充值成功","n":"Q1","p":6})"},
        {"{ s : 1 , m:'x' }", R"({ "s" : 1 , "m":"x" })"},
        // Already standard: untouched.
        {R"({"s":0,"m":"ok"})", R"({"s":0,"m":"ok"})"},
        // The "p:" of an address and the "s:" inside a message are text, not keys.
        {"{s:0,m:'see http://host/pay: s:1',n:'Q2'}", R"({"s":0,"m":"see http://host/pay: s:1","n":"Q2"})"},
        // An apostrophe inside a double-quoted text stays; a double quote inside a single-quoted one is escaped.
        {R"({"m":"it's paid",s:0})", R"({"m":"it's paid","s":0})"},
        {R"({m:'say "hi"',s:0})", R"({"m":"say \"hi\"","s":0})"},
        {R"({m:'it\'s',s:0})", R"({"m":"it's","s":0})"},
    };
    for (const auto& [relaxed, json] : cases) {
        EXPECT_EQ(pages::decode(relaxed), json) << relaxed;
        EXPECT_TRUE(engine::parseJson(pages::decode(relaxed))) << relaxed;
    }
    // Broken input stays broken but never reads past its end.
    for (const char* broken : {"{m:'unterminated", "{\"m\":\"open", "'", "\"\\", "s:"})
        (void)pages::decode(broken);
}

TEST(PayDecode, AmountsAreDigitsWithOnePointAtMost) {
    const std::pair<const char*, bool> cases[] = {{"12", true},   {"12.5", true}, {".5", true},   {"1.2.3", false},
                                                  {"12a", false}, {"-1", false},  {"1e3", false}, {" 1", false}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(pages::checkIsNumber(text), number) << text;
}

TEST(PayDecode, AddressesAreLoggedWithoutTheirQuery) {
    EXPECT_EQ(pages::addressWithoutQuery("http://h:1/mobile/reset.html?uid=1&pwd=secret"),
              "http://h:1/mobile/reset.html");
    EXPECT_EQ(pages::addressWithoutQuery("http://h/a#x?y"), "http://h/a");
    EXPECT_EQ(pages::addressWithoutQuery("http://h/a"), "http://h/a");
}

TEST(PayDecode, TheGoodsTextSaysZeroPercentForGoodsWithoutGold) {
    EXPECT_EQ(pages::goodsGoldText(100000, 10000), "10万赠10%(1.0万)");
    EXPECT_EQ(pages::goodsGoldText(0, 5000), "0万赠0%(0.5万)");
}

} // namespace
} // namespace test
