// The stand-in's core: its timers on the injected clock, its ledger file, and its data file.
#include "standin/Standin.h"
#include "standin/core/Ledger.h"
#include "standin/core/StandinData.h"
#include "standin/core/Timers.h"
#include "standin/room/TableGames.h"

#include "libQuenmarix/Wire/Md5.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(StandinTimers, RunInTimeOrderOnlyWhenTheClockIsAdvanced) {
    standin::Timers timers;
    std::vector<std::string> ran;
    timers.after(2, [&] { ran.push_back("b"); });
    timers.after(1, [&] { ran.push_back("a"); });
    timers.after(2, [&] { ran.push_back("c"); }); // same moment: in the order set
    const auto cancelled = timers.after(1.5, [&] { ran.push_back("never"); });
    timers.cancel(cancelled);
    int ticks = 0;
    // Declared ahead of the timer because the callback captures it by reference: the id is known
    // only once every() has returned, before any tick can run.
    standin::Timers::Id repeating = 0;
    repeating = timers.every(0.5, [&] {
        // The timer cancels itself from inside its own callback, on the third tick at 1.5.
        if (++ticks == 3) timers.cancel(repeating);
    });
    auto owner = std::make_shared<int>();
    timers.after(1, owner, [&] { ran.push_back("owned"); });
    // With the last reference gone the timer bound to this owner must not run, so "owned" does not
    // appear in ran.
    owner.reset();

    // Far enough for the tick at 0.5 and short of the first one-shot timer at 1.
    timers.advance(0.9);
    EXPECT_TRUE(ran.empty());
    // The argument is a moment on the clock and not a step: from 0.9 it moves on to 5, as now()
    // shows below. On the way come "a" at 1, "b" and "c" at 2, and the ticks at 1 and 1.5.
    timers.advance(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timers.pending(), 0u);
    timers.advance(1); // never backwards
    EXPECT_EQ(timers.now(), 5);
}

TEST(StandinLedger, KeepsAccountsInOneOwnerOnlyFileWithPasswordsHashed) {
    test::TempDir home;
    const auto file = home.path() / "ledger.json";
    std::uint32_t userId = 0;
    {
        standin::Ledger ledger(file, {.cheapHashing = true});
        standin::Account* account = ledger.createAccount("alice", "爱丽丝", md5("pw"), 500);
        ASSERT_NE(account, nullptr);
        userId = account->userId;
        ledger.setBankPassword(*account, md5("bank"));
        account->transfers.push_back({1, 2, "a", "b", 30, 99});
        // A name already taken and an empty name both give null and add no account.
        EXPECT_EQ(ledger.createAccount("alice", "", md5("x"), 0), nullptr);
        EXPECT_EQ(ledger.createAccount("", "", md5("x"), 0), nullptr);
        ASSERT_TRUE(ledger.save());
    }
    const std::string content = home.read("ledger.json");
    // Even the digest that the client sends must not be found in the file, since whoever holds it
    // could log on with it.
    EXPECT_EQ(content.find(md5("pw")), std::string::npos);
    EXPECT_EQ(content.find(md5("bank")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; what remains is reading and writing for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    standin::Ledger reread(file, {.cheapHashing = true});
    const standin::Account* account = reread.findUser(userId);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->nickName, "爱丽丝");
    EXPECT_EQ(account->gold, 500);
    EXPECT_TRUE(reread.checkPassword(*account, md5("pw")));
    EXPECT_FALSE(reread.checkPassword(*account, md5("PW")));
    EXPECT_TRUE(reread.checkBankPassword(*account, md5("bank")));
    ASSERT_EQ(account->transfers.size(), 1u);
    EXPECT_EQ(account->transfers[0].amount, 30);
    // Numbering goes on from the file, and the two refused creations used up no id.
    EXPECT_EQ(reread.createAccount("bob", "", md5("x"), 0)->userId, userId + 1);

    // A damaged ledger is reported and the stand-in starts afresh rather than crash.
    home.write("ledger.json", "{\"accounts\": [");
    standin::Ledger damaged(file, {.cheapHashing = true});
    EXPECT_TRUE(damaged.accounts().empty());
}

TEST(StandinData, TheShippedDataFileHasTheDemoAccountAndRoomsTheClientCanEnter) {
    std::string error;
    const auto data = standin::StandinData::load(standin::StandinData::defaultFile(), error);
    ASSERT_TRUE(data) << error;
    EXPECT_FALSE(data->demoAccount.empty());
    ASSERT_FALSE(data->rooms.empty());
    for (const auto& room : data->rooms) {
        EXPECT_NE(room.serverId, 0);
        // At least one of the bits 1, 2 and 8 must be set; a type of 4 alone would fail.
        EXPECT_NE(room.serverType & 0x0B, 0);
    }
    standin::Ledger ledger({}, {.cheapHashing = true});
    // The result tells whether the account had to be made, so the second call on the same ledger
    // answers false.
    EXPECT_TRUE(standin::ensureDemoAccount(ledger, *data));
    EXPECT_FALSE(standin::ensureDemoAccount(ledger, *data));
    EXPECT_TRUE(ledger.checkPassword(*ledger.findAccount(data->demoAccount), md5(data->demoPassword)));

    test::TempDir dir;
    dir.write("bad.json", "[1, 2");
    // Broken JSON and a missing file both give an empty result instead of an exception.
    EXPECT_FALSE(standin::StandinData::load(dir.path() / "bad.json", error));
    EXPECT_FALSE(standin::StandinData::load(dir.path() / "none.json", error));
}

} // namespace

namespace {

TEST(Standin, StartsFromItsDataFileAndNamesItsPorts) {
    test::TempDir home;
    std::string error;
    const auto standin = standin::Standin::start({.home = home.path(), .seed = 3, .cheapHashing = true}, error);
    ASSERT_TRUE(standin) << error;
    EXPECT_NE(standin->logon().port(), 0);
    // The port is asked of the running server, so the settings must name the one it really listens
    // on.
    EXPECT_NE(standin->clientSettings().toJson().find(fmt::format("\"logon_port\": {}", standin->logon().port())),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(home.path() / "ledger.json")); // the demo account was made
    // Only kinds with tables of their own are listed, each room with a server of its own.
    ASSERT_FALSE(standin->logon().rooms().empty());
    ASSERT_EQ(standin->rooms().size(), standin->logon().rooms().size());
    for (const auto& room : standin->logon().rooms())
        EXPECT_TRUE(standin::TableGames::shared().has(room.kindId)) << room.kindId;
    EXPECT_FALSE(standin::Standin::start({.dataFile = home.path() / "none.json"}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
