// The stores as the client uses them: over the engine's writable directory, pack, settings and deployment.
#include "libQuenmarix/Logon/LogonAddress.h"
#include "libQuenmarix/Logon/LogonMemory.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/CMUserDefault.h"
#include "libQuenmarix/Storage/INICache.h"
#include "libQuenmarix/Storage/UDManager.h"
#include "libQuenmarix/Storage/XGFile.h"

#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Singleton.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class EngineStores : public testing::Test {
protected:
    // The first root is the pack that is read, the second the writable directory. Both directories
    // are members, so they exist before this body runs.
    EngineStores() { engine::files().setRoots(m_pack.path(), m_home.path()); }
    ~EngineStores() override {
        engine::setDeployment({});
        // Runs before the members are destroyed, so a store that still writes on its way out finds
        // its directory. It also gives the next test new stores over its own directories.
        engine::destroySingletons();
    }

    test::TempDir m_pack;
    test::TempDir m_home;
};

TEST_F(EngineStores, ThePrivateDataStoreLivesInTheWritableDirectory) {
    UDManager::getInstance()->setValueForKey(kCfgRememberedAccounts, UDValue::Vector{"x"}, true);
    // The file has to be there straight after the call, with no separate flush.
    EXPECT_TRUE(std::filesystem::exists(m_home.path() / UDManager::kFileName));
    // Throws away the copy in memory, so the value read next can only come from the file.
    engine::destroySingleton<UDManager>();
    EXPECT_EQ(UDManager::getInstance()->getValueByKey(kCfgRememberedAccounts).asVector().size(), 1u);
}

TEST_F(EngineStores, TheLogOnScenesSettingsAreTheStoredOnes) {
    StoredLogonMemory& memory = StoredLogonMemory::instance();
    // The values are put into the engine's settings directly and read back through the memory
    // object, while SavePass below goes the other way. Both sides therefore have to use the same
    // keys.
    engine::settings().set("tempAccount", "demo");
    engine::settings().set("tempPassword", "sealed");
    memory.setSavePassword(true);
    EXPECT_TRUE(engine::settings().get("SavePass").asBool());
    EXPECT_EQ(memory.pendingAccount(), "demo");
    EXPECT_EQ(memory.pendingPassword(), "sealed");
    memory.clearPending();
    // The fallback "gone" would come back if the key had been removed, so clearing overwrites the
    // entry and does not delete it.
    EXPECT_EQ(engine::settings().get("tempAccount").asString("gone"), "");
    // A second Settings object reads the file afresh, which shows that the cleared password has
    // also left the disk and not just the memory.
    EXPECT_EQ(engine::Settings(m_home.path() / "settings.json").get("tempPassword").asString("gone"), "");
    EXPECT_EQ(&memory.privateData(), UDManager::getInstance());
}

TEST_F(EngineStores, TheLogOnAddressComesFromTheResourceElseFromTheDeployment) {
    // With neither a resource nor a deployment entry the built-in address applies. Each call looks
    // again, so later changes to either source take effect without a restart.
    EXPECT_EQ(logon::loadLogonAddress().host, "127.0.0.1");
    EXPECT_EQ(logon::loadLogonAddress().port, 3100);
    engine::setDeployment(engine::Value::Map{{"logon_host", "logon.test"}, {"logon_port", 4100}});
    EXPECT_EQ(logon::loadLogonAddress().host, "logon.test");
    EXPECT_EQ(logon::loadLogonAddress().port, 4100);

    m_pack.write("um.bin", XGFile::makeMapText({{"ip", "10.1.2.3"}, {"loginPort", "5100"}}, 0x6B));
    // The deployment entries are still set at this point, so this shows that the resource goes
    // first. Its port is stored as text and has to come out as the number 5100.
    EXPECT_EQ(logon::loadLogonAddress().host, "10.1.2.3");
    EXPECT_EQ(logon::loadLogonAddress().port, 5100);

    CMissionLogon logon;
    CMissionLogonSink sink;
    // init() passes the address found to the log-on object and makes this sink the shared one.
    sink.init(&logon);
    EXPECT_EQ(logon.host(), "10.1.2.3");
    EXPECT_EQ(logon.port(), 5100);
    EXPECT_EQ(CMissionLogonSink::share(), &sink);
}

TEST_F(EngineStores, PerUserSettingsKeepDoublesWhole) {
    CMUserDefault& user = *CMUserDefault::getInstance();
    user.setDoubleForKey("1001", "rate", 1234567.125);
    EXPECT_DOUBLE_EQ(user.getDoubleForKey("1001", "rate"), 1234567.125);
    // The key is the user id, an underscore and the name, and the value is text with six decimals.
    // Six significant digits would have kept only 1.23457e+06.
    EXPECT_EQ(engine::settings().get("1001_rate").asString(), "1234567.125000");
    user.setFloatForKey("1001", "volume", 0.5f);
    EXPECT_FLOAT_EQ(user.getFloatForKey("1001", "volume"), 0.5f);
    user.setStringForKey("1001", "name", "玩家");
    EXPECT_EQ(user.getStringForKey("1001", "name"), "玩家");
    // Another user's id makes another key, so the fallback is returned and not the first user's
    // name.
    EXPECT_EQ(user.getStringForKey("1002", "name", "none"), "none");
    EXPECT_DOUBLE_EQ(user.getDoubleForKey("1001", "missing", 2.5), 2.5);
    user.setStringForKey("1001", "garbage", "abc");
    // Text that is not a number gives the caller's default, here 7, and not 0.
    EXPECT_DOUBLE_EQ(user.getDoubleForKey("1001", "garbage", 7), 7);
    user.setIntegerForKey("1001", "count", 42);
    user.setBoolForKey("1001", "on", true);
    EXPECT_EQ(user.getIntegerForKey("1001", "count"), 42);
    EXPECT_TRUE(user.getBoolForKey("1001", "on"));
}

TEST_F(EngineStores, IniDocumentsFromThePack) {
    m_pack.write("config/game.ini", "[room]\nlimit = 30\n");
    const auto cache = qz::INICache::createFromFile("config/game.ini");
    EXPECT_EQ(cache->getInteger("room", "limit"), 30);
    EXPECT_EQ(cache->path(), "config/game.ini");
    // A file that does not exist still gives a usable cache with no sections, so callers need no
    // null check for it.
    const auto missing = qz::INICache::createFromFile("config/none.ini");
    std::vector<std::string> names;
    missing->getSectionNames(names);
    EXPECT_TRUE(names.empty());
    // Asking for an optional document must not enter it in the engine's list of missing files.
    EXPECT_TRUE(engine::files().missing().empty());

    cache->setString("room", "name", "初级");
    // The changed document is written to the writable directory under a full path, and the pack's
    // file is left alone.
    cache->flush((m_home.path() / "out.ini").string());
    // A separate object is filled from the written text, so the name cannot come from the first
    // cache's memory.
    qz::INICache reread;
    reread.loadFromText(m_home.read("out.ini"));
    EXPECT_EQ(reread.getString("room", "name"), "初级");
}

} // namespace
