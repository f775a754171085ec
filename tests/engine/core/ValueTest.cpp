/*
 * Pins how a dynamic value converts between kinds and how JSON text, property lists and deployment
 * files become such values. Conversions and lookups do not fail: they give a fallback or null,
 * which lets callers chain them without checks. The parsers are strict and return nothing for
 * damaged or too deeply nested input. The loading tests go through the shared file and deployment
 * singletons, so they destroy them at the end to leave nothing for the next test.
 */
#include "engine/core/Value.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using engine::parseJson;
using engine::parsePropertyList;
using engine::Value;

TEST(Value, ConvertsBetweenKindsAndFallsBack) {
    EXPECT_EQ(Value("42").asInt(-1), 42);
    // Spaces around a number in text are ignored.
    EXPECT_EQ(Value(" 7 ").asInt(-1), 7);
    EXPECT_EQ(Value("4.9").asInt(-1), 4);
    // Text without a number gives the fallback, as null and lists do; a list is not unwrapped even
    // when it holds a single number.
    EXPECT_EQ(Value("many").asInt(-1), -1);
    EXPECT_EQ(Value().asInt(-1), -1);
    EXPECT_EQ(Value(Value::List{1}).asInt(-1), -1);
    EXPECT_EQ(Value(true).asInt(), 1);
    EXPECT_EQ(Value(3.99).asInt(), 3);
    // Numbers beyond the target type clamp to its nearest limit; a plain cast from such a double
    // would be undefined behaviour.
    EXPECT_EQ(Value(1e30).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(std::int64_t{1} << 40).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(-1e300).asInt64(), std::numeric_limits<std::int64_t>::min());
    // NaN has no nearest integer, so it takes the fallback and does not clamp.
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).asInt(5), 5);
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through one would
    // give 9007199254740992.
    EXPECT_EQ(Value("9007199254740993").asInt64(), 9007199254740993); // exact, not through a double
    // Stays 65535; read as a signed 16-bit number it would be -1.
    EXPECT_EQ(Value(std::uint16_t{0xFFFF}).asInt(), 0xFFFF);
    // 2^63 is one more than the largest signed 64-bit number, so it clamps and does not wrap to a
    // negative.
    EXPECT_EQ(Value(std::uint64_t{1} << 63).asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_FLOAT_EQ(Value(0.3f).asFloat(), 0.3f);
    EXPECT_TRUE(Value(std::string_view("x")).isString());
    enum Plain { Zero, One, Two };
    EXPECT_EQ(Value(Two).asInt(), 2);

    EXPECT_TRUE(Value("true").asBool());
    // The fallbacks here are true, so a false result can only come from the value itself.
    EXPECT_FALSE(Value("false").asBool(true));
    EXPECT_FALSE(Value("0").asBool(true));
    EXPECT_TRUE(Value("maybe").asBool(true));
    EXPECT_FALSE(Value(0.0).asBool(true));

    EXPECT_FLOAT_EQ(Value("0.3").asFloat(), 0.3f);
    EXPECT_EQ(Value(12).asString(), "12");
    EXPECT_EQ(Value(0.5).asString(), "0.5");
    EXPECT_EQ(Value(false).asString(), "false");
    EXPECT_EQ(Value().asString("none"), "none");
}

TEST(Value, MissingMembersAndElementsAreNull) {
    const auto value = parseJson(R"({"a": [1, {"b": "x"}], "n": null})");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["a"][1]["b"].asString(), "x");
    // Index 7 is past the end and gives null, and looking further into null gives null again, so
    // the whole chain is allowed.
    EXPECT_TRUE((*value)["a"][7]["b"][0].isNull());
    EXPECT_TRUE((*value)["zz"].isNull());
    EXPECT_TRUE((*value)["a"]["b"].isNull()) << "a list has no members";
    EXPECT_TRUE((*value)[std::size_t{0}].isNull()) << "a map has no elements";
    // Only has() tells a member that is present but null from one that is absent; the index
    // operator gives null for both.
    EXPECT_TRUE(value->has("n"));
    EXPECT_FALSE(value->has("zz"));
}

TEST(Json, ReadsWritesAndRefusesBadText) {
    // The first number is 2^64 - 1, too large for a signed 64-bit integer, so it is read back as a
    // double below.
    const std::string text = R"({"big":18446744073709551615,"list":[true,false,null,-3,2.5,"中文\u0000x"],"s":"q\""})";
    const auto value = parseJson(text);
    ASSERT_TRUE(value);
    EXPECT_TRUE((*value)["list"][3].isInteger());
    EXPECT_FALSE((*value)["list"][4].isInteger());
    // Two characters of three bytes each, the zero byte and the x make 8 bytes. The length is
    // passed because the constructor would otherwise stop at the zero.
    EXPECT_EQ((*value)["list"][5].asString(), std::string("中文\0x", 8));
    EXPECT_DOUBLE_EQ((*value)["big"].asDouble(), 18446744073709551615.0);
    // The round trip compares values and not text, so the writer is free in its spacing.
    const auto again = parseJson(engine::toJson(*value));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *value);
    // JSON has no way to write infinity, so it goes out as null.
    EXPECT_EQ(engine::toJson(Value(std::numeric_limits<double>::infinity())), "null");

    for (const std::string bad : {"", "{", "[1,]", "{\"a\":1} x", "nul", "{'a':1}"}) {
        EXPECT_FALSE(parseJson(bad)) << bad;
    }
    // Servers send GBK inside JSON strings; the bytes pass through for the caller to convert.
    EXPECT_EQ(parseJson("[\"\xc4\xe3\xba\xc3\"]")->asList().at(0).asString(), "\xc4\xe3\xba\xc3");

    // The brackets balance, so only the depth can be the reason to refuse: 100 levels are too
    // many, 20 are allowed.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_FALSE(parseJson(deep));
    const std::string shallow = std::string(20, '[') + std::string(20, ']');
    EXPECT_TRUE(parseJson(shallow));
}

TEST(PropertyList, ReadsEveryKind) {
    const auto value = parsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>GameList</key>
    <array><integer>2001</integer><integer>-7</integer></array>
    <key>frames</key>
    <dict>
        <key>card.png</key>
        <dict><key>frame</key><string>{{2,2},{80,120}}</string><key>rotated</key><false/></dict>
    </dict>
    <key>scale</key><real>0.5</real>
    <key>on</key><true/>
    <key>blob</key><data>AAEC/w==</data>
    <key>empty</key><string></string>
    <key>名字</key><string>斗地主</string>
</dict>
</plist>)");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["GameList"][0].asInt(), 2001);
    EXPECT_EQ((*value)["GameList"][1].asInt(), -7);
    // Geometry stays plain text here; the parser does not take the braces apart.
    EXPECT_EQ((*value)["frames"]["card.png"]["frame"].asString(), "{{2,2},{80,120}}");
    EXPECT_FALSE((*value)["frames"]["card.png"]["rotated"].asBool(true));
    EXPECT_DOUBLE_EQ((*value)["scale"].asDouble(), 0.5);
    EXPECT_TRUE((*value)["on"].asBool());
    // Data elements arrive already decoded from base64, as raw bytes. The explicit length keeps
    // the leading zero byte.
    EXPECT_EQ((*value)["blob"].asString(), std::string("\x00\x01\x02\xff", 4));
    // An empty string element is still a string, not null.
    EXPECT_TRUE((*value)["empty"].isString());
    EXPECT_EQ((*value)["名字"].asString(), "斗地主");
}

TEST(PropertyList, RefusesDamage) {
    for (const char* bad : {
             "<plist><dict><key>a</key></dict></plist>",            // a key without a value
             "<plist><dict><string>a</string></dict></plist>",      // a value without a key
             "<plist><integer>twelve</integer></plist>",            //
             "<plist><data>@@@</data></plist>",                     //
             "<plist><dict><key>a</key><string>b</string></plist>", // not well formed
             "<plist><frobnicate/></plist>",                        //
         }) {
        EXPECT_FALSE(parsePropertyList(bad)) << bad;
    }
    // Ninety arrays, each properly closed, so the refusal is about depth alone.
    std::string deep = "<plist>";
    for (int i = 0; i < 90; ++i)
        deep += "<array>";
    for (int i = 0; i < 90; ++i)
        deep += "</array>";
    EXPECT_FALSE(parsePropertyList(deep + "</plist>"));
}

TEST(LoadValue, ChoosesTheFormatByContentAndReportsDamage) {
    test::TempDir pack;
    // A byte order mark and a space come before the first tag, and the loader must look past both.
    // The next file has the same extension but holds JSON.
    pack.write("a.plist", "\xEF\xBB\xBF <plist><dict><key>k</key><integer>1</integer></dict></plist>");
    pack.write("b.plist", R"({"k": 2})");
    pack.write("bad.json", R"({"k": )");
    engine::Files& files = engine::files();
    files.setRoots(pack.path(), {});
    EXPECT_EQ(engine::loadValue("a.plist")["k"].asInt(), 1);
    EXPECT_EQ(engine::loadValue("b.plist")["k"].asInt(), 2);
    EXPECT_TRUE(engine::loadValue("bad.json").isNull());
    EXPECT_TRUE(engine::loadValue("none.json").isNull());
    // A file that is there but damaged is recorded as missing just like an absent one; the two
    // good files are not, hence the count of 2.
    EXPECT_TRUE(files.missing().contains("bad.json"));
    EXPECT_TRUE(files.missing().contains("none.json"));
    EXPECT_EQ(files.missing().size(), 2u);
    engine::destroySingleton<engine::Files>();
}

TEST(Deployment, TakesAJsonObjectOrSaysWhatIsWrong) {
    test::TempDir dir;
    EXPECT_NE(engine::loadDeployment(dir.path() / "absent.json").find("cannot read"), std::string::npos);
    EXPECT_NE(engine::loadDeployment(dir.write("list.json", "[1]")).find("not a JSON object"), std::string::npos);
    EXPECT_NE(engine::loadDeployment(dir.write("bad.json", "{")).find("not a JSON object"), std::string::npos);
    // The failed loads have left no port behind, so the fallback answers; after the good file the
    // same call gives 4000.
    EXPECT_EQ(engine::deployment()["logon_port"].asInt(3100), 3100);
    // An empty message means success.
    EXPECT_EQ(engine::loadDeployment(dir.write("good.json", R"({"logon_port": 4000})")), "");
    EXPECT_EQ(engine::deployment()["logon_port"].asInt(3100), 4000);
    engine::destroySingletons();
}

} // namespace
