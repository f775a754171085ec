#include "libQuenmarix/Storage/INICache.h"
#include "libQuenmarix/Storage/UDManager.h"
#include "libQuenmarix/Storage/XGFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

UDValue account(const char* name, const char* password) {
    return UDValue(UDValue::Map{{"logonCount", name}, {"logonPassWord", password}});
}

TEST(PrivateData, EveryTypeWritesAndReadsBackEqual) {
    test::TempDir dir;
    const auto file = dir.path() / UDManager::kFileName;
    {
        UDManager store(file);
        store.setValueForKey(1, UDValue::Vector{account("second", "b"), account("first", "a")});
        store.setValueForKey(2, UDValue::Vector{UDValue::byte(200), std::int32_t{-7}, 1.5f, 2.25, true, "", "中文",
                                                UDValue::IntKeyMap{{-3, "x"}, {9, UDValue::Vector{}}}});
        store.setValueForKey(300, "high key"); // the file keeps the low 8 bits: 44
        EXPECT_TRUE(store.isDirty());
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.isDirty());
    }
    UDManager reread(file);
    const auto accounts = reread.getValueByKey(1).asVector();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(getMapValue(accounts[0].asMap(), "logonCount").asString(), "second");
    EXPECT_EQ(getMapValue(accounts[1].asMap(), "logonCount").asString(), "first");
    EXPECT_TRUE(getMapValue(accounts[1].asMap(), "missing").isNull());
    std::size_t walked = 0;
    for (const UDValue& entry : reread.getValueByKey(1).asVector())
        walked += entry.asMap().size(); // a temporary
    EXPECT_EQ(walked, 4u);
    const auto mixed = reread.getValueByKey(2).asVector();
    ASSERT_EQ(mixed.size(), 8u);
    EXPECT_EQ(mixed[0].getType(), UDValue::Type::Byte);
    EXPECT_EQ(mixed[0].asInt(), 200);
    EXPECT_EQ(mixed[1], UDValue(std::int32_t{-7}));
    EXPECT_EQ(mixed[2], UDValue(1.5f));
    EXPECT_EQ(mixed[3], UDValue(2.25));
    EXPECT_EQ(mixed[4], UDValue(true));
    EXPECT_EQ(mixed[5], UDValue(""));
    EXPECT_EQ(mixed[6], UDValue("中文"));
    EXPECT_EQ(getMapValue(mixed[7].asIntKeyMap(), -3).asString(), "x");
    EXPECT_EQ(reread.getValueByKey(44).asString(), "high key");
    EXPECT_TRUE(reread.getValueByKey(300).isNull());
    EXPECT_EQ(reread.getValueByKey(5, UDValue(std::int32_t{3})).asInt(), 3);
}

TEST(PrivateData, TextsAndNumbersAreMaskedInTheFile) {
    UDManager store("/nonexistent/never-written");
    store.setValueForKey(1, "plainword");
    const std::string bytes = store.encode();
    EXPECT_EQ(bytes.find("plainword"), std::string::npos);
    // count, key, type, length, nine text bytes
    EXPECT_EQ(bytes.size(), 4u + 1 + 1 + 4 + 9);
}

TEST(PrivateData, DamagedFilesGiveTheEntriesBeforeTheDamage) {
    UDManager source("/nonexistent/never-written");
    source.setValueForKey(1, "kept");
    source.setValueForKey(2, UDValue::Vector{"a", "b"});
    const std::string whole = source.encode();

    UDManager store("/nonexistent/never-written");
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        store.decode(std::string_view(whole).substr(0, cut));
        EXPECT_TRUE(store.getValueByKey(2).isNull()) << cut;
    }
    store.decode(whole);
    EXPECT_EQ(store.getValueByKey(2).asVector().size(), 2u);

    // A count or length far beyond the bytes left is refused without allocating for it.
    XGFile::Writer huge;
    huge.saveInt(1);
    huge.saveByte(1);
    huge.saveByte(static_cast<std::uint8_t>(UDValue::Type::Vector));
    huge.saveInt(0x7FFFFFFF);
    store.decode(huge.bytes());
    EXPECT_TRUE(store.getValueByKey(1).isNull());
    XGFile::Writer longText;
    longText.saveInt(1);
    longText.saveByte(1);
    longText.saveByte(static_cast<std::uint8_t>(UDValue::Type::String));
    longText.saveInt(1 << 30);
    store.decode(longText.bytes());
    EXPECT_TRUE(store.getValueByKey(1).isNull());

    // Nesting deeper than the limit is damage, not recursion without end.
    XGFile::Writer deep;
    deep.saveInt(1);
    deep.saveByte(1);
    for (int level = 0; level < 10000; ++level) {
        deep.saveByte(static_cast<std::uint8_t>(UDValue::Type::Vector));
        deep.saveInt(1);
    }
    store.decode(deep.bytes());
    EXPECT_TRUE(store.getValueByKey(1).isNull());

    // An unknown type byte ends reading too.
    XGFile::Writer unknown;
    unknown.saveInt(2);
    unknown.saveByte(1);
    unknown.saveValue("first");
    unknown.saveByte(2);
    unknown.saveByte(77);
    store.decode(unknown.bytes());
    EXPECT_EQ(store.getValueByKey(1).asString(), "first");
    EXPECT_TRUE(store.getValueByKey(2).isNull());
}

TEST(PrivateData, FlushReplacesTheFileAtomicallyAndOnlyTheOwnerMayReadIt) {
    test::TempDir dir;
    const auto file = dir.path() / UDManager::kFileName;
    UDManager store(file);
    store.setValueForKey(1, "old", true);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // When the new file cannot be made, the old one stays whole and the store stays dirty.
    std::filesystem::create_directory(file.string() + ".new");
    store.setValueForKey(1, "new");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.isDirty());
    EXPECT_EQ(UDManager(file).getValueByKey(1).asString(), "old");
    std::filesystem::remove(file.string() + ".new");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UDManager(file).getValueByKey(1).asString(), "new");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST(PrivateData, SealedSecretsOpenOnlyWithThisInstallationsKey) {
    test::TempDir dir;
    UDManager store(dir.path() / UDManager::kFileName);
    const std::string sealed = store.sealSecret("hunter2密码");
    EXPECT_EQ(sealed.find("hunter2"), std::string::npos);
    EXPECT_NE(store.sealSecret("hunter2密码"), sealed); // a fresh nonce each time
    EXPECT_EQ(store.openSecret(sealed), "hunter2密码");
    EXPECT_EQ(UDManager(dir.path() / UDManager::kFileName).openSecret(sealed), "hunter2密码");

    struct stat info {};
    ASSERT_EQ(::stat((dir.path() / UDManager::kKeyFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::string changed = sealed;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(store.openSecret(changed), std::nullopt);
    EXPECT_EQ(store.openSecret("hunter2"), std::nullopt);
    EXPECT_EQ(store.openSecret("s1:"), std::nullopt);
    test::TempDir other;
    EXPECT_EQ(UDManager(other.path() / UDManager::kFileName).openSecret(sealed), std::nullopt);
}

TEST(MapFile, KeyValueLinesUnderAOneByteMask) {
    const struct {
        std::string plain;
        UDValue::Map expected;
    } cases[] = {
        {"ip:logon.example\nloginPort:3100\n", {{"ip", "logon.example"}, {"loginPort", "3100"}}},
        {"ip:host\nloginPort:3100", {{"ip", "host"}, {"loginPort", "3100"}}},
        {"nocolon\nip:a:b\n:empty\nkey:\n", {{"ip", "ab"}}},
        {"ip:host\r\n", {{"ip", "host\r"}}},
        {"", {}},
    };
    for (const auto& item : cases) {
        std::string bytes(1, '\x5C');
        for (const char c : item.plain)
            bytes.push_back(static_cast<char>(c ^ 0x5C));
        EXPECT_EQ(XGFile::parseMapText(bytes), item.expected) << item.plain;
    }
    EXPECT_TRUE(XGFile::parseMapText("").empty());
    EXPECT_EQ(XGFile::parseMapText(XGFile::makeMapText({{"ip", "h"}, {"loginPort", "1"}}, 0x33)).size(), 2u);
}

TEST(IniCache, ReadsSectionsEntriesAndCommentsAsTheFormatSays) {
    std::istringstream in("y0=dropped\n[a]\nx = 1\n# comment\n[ b ]\ny=2=3\n[]\nz=4\n[unclosed\nw=5\n%c=1\n");
    const auto cache = qz::INICache::createFromStream(in);
    std::vector<std::string> names{"stale"};
    cache->getSectionNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(cache->getInteger("a", "x"), 1);
    EXPECT_EQ(cache->getString("b", "y"), "2=3");
    EXPECT_EQ(cache->getInteger("b", "z"), 4);
    EXPECT_EQ(cache->getInteger("b", "w"), 5);
    EXPECT_EQ(cache->getString("a", "y0", "none"), "none");
    EXPECT_EQ(cache->getString("", "x", "none"), "none");
}

TEST(IniCache, TypedValuesBooleansAndRoundTrip) {
    qz::INICache cache;
    using namespace std::string_view_literals;
    cache.loadFromText(
        "[s]\r\nbig=2\r\nupper=TRUE\r\nlower=true\r\nneg=-1\r\nword=false\r\nnum= 42abc\r\nreal=0.1\0[t]\nk=v"sv);
    EXPECT_TRUE(cache.getBoolean("s", "big"));
    EXPECT_FALSE(cache.getBoolean("s", "upper", true));
    EXPECT_TRUE(cache.getBoolean("s", "lower"));
    EXPECT_FALSE(cache.getBoolean("s", "neg", true));
    EXPECT_FALSE(cache.getBoolean("s", "word", true));
    EXPECT_TRUE(cache.getBoolean("s", "absent", true));
    EXPECT_EQ(cache.getInteger("s", "num"), 42);
    EXPECT_EQ(cache.getInteger("s", "word", 9), 9);
    EXPECT_DOUBLE_EQ(cache.getDouble("s", "real"), 0.1);

    cache.setDouble("s", "pi", 3.14159, 3);
    cache.setBoolean("s", "flag", true);
    cache.setString("", "k", "ignored");
    EXPECT_EQ(cache.getString("s", "pi"), "3.14");
    EXPECT_EQ(cache.getString("s", "flag"), "1");
    EXPECT_EQ(cache.deleteSection("absent"), 0);
    EXPECT_EQ(cache.deleteSection("t"), 1);
    EXPECT_FALSE(cache.isSectionExist("t"));

    qz::INICache reread;
    reread.loadFromText(cache.toText());
    EXPECT_EQ(reread.toText(), cache.toText());
    EXPECT_EQ(qz::INICache::trimString("xxaxx", "x", false), "xax");
    EXPECT_EQ(qz::INICache::parseSection("a<b>c", "<", ">"), "b");
    EXPECT_EQ(qz::INICache::parseSection("a<b", "<", ">"), "");
}

} // namespace
