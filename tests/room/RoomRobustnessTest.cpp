/*
 * Puts a room client through broken traffic from a scripted peer: payloads that are too short,
 * texts longer than their fields, an oversized frame, random messages and connections that vanish
 * midway. The tests drive both ends through `connect()` and `finishLogon()`, add `sitAndStart()`
 * where a game is needed, send one disturbance, then pump until the client reports its network
 * down or shows that it went on. Outcomes are read from the room's state and from the dialogs the
 * lobby collected. Tests that loop close the room before they connect again, so that each turn
 * starts from a fresh connection.
 */
#include "libQuenmarix/Frame/ClientKernelSink.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "support/RoomFixture.h"

#include <random>

using namespace room_cmd;

namespace test {
namespace {

class RoomRobustness : public RoomFixture {
protected:
    bool closed() { return room().GetServiceStatus() == ServiceStatus_NetworkDown; }
};

/// Each message is too short for the numbers it must carry: it changes nothing, is refused, and the refusal closes
/// the connection.
TEST_F(RoomRobustness, TruncatedMessagesChangeNothingAndClose) {
    struct Case {
        std::uint16_t main, sub;
        Bytes payload;
    };
    // Parentheses give a count of zero bytes, braces list the bytes themselves: `Bytes(7)` is
    // seven zeros, `Bytes{2, 0, 0}` is three bytes starting with a 2. The last pair, (7, 1), has
    // no named constants here and must be refused in the same way.
    const std::vector<Case> cases = {
        {kMainLogon, kSubLogonSuccess, Bytes(7)},     {kMainLogon, kSubLogonFailure, Bytes(3)},
        {kMainLogon, kSubLogonRefuse, Bytes(387)},    {kMainLogon, kSubUpdateNotify, Bytes(14)},
        {kMainConfig, kSubConfigServer, Bytes(13)},   {kMainConfig, kSubConfigProperty, Bytes{2, 0, 0}},
        {kMainConfig, kSubConfigUserRight, Bytes(3)}, {kMainUser, kSubUserEnter, Bytes(57)},
        {kMainUser, kSubUserScore, Bytes(55)},        {kMainUser, kSubUserStatus, Bytes(8)},
        {kMainUser, kSubRequestFailure, Bytes(3)},    {kMainUser, kSubUserChat, Bytes(13)},
        {kMainUser, kSubPropertySuccess, Bytes(12)},  {kMainStatus, kSubTableInfo, Bytes{3, 0, 0, 0}},
        {kMainStatus, kSubTableStatus, Bytes(3)},     {kMainMatch, kSubMatchStatus, Bytes(2)},
        {kMainSystem, kSubSystemMessage, Bytes(3)},   {7, 1, Bytes(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.main << ", " << c.sub << ") of " << c.payload.size());
        connect();
        finishLogon();
        // Held by value: a reference would follow the room's own record, and the comparisons below
        // would then compare it with itself.
        const tagServerAttribute before = room().GetServerAttribute();
        m_peer->send(c.main, c.sub, c.payload);
        EXPECT_TRUE(pumpUntil([&] { return closed(); }));
        EXPECT_TRUE(m_peer->closedByClient());
        EXPECT_EQ(room().GetServerAttribute().wTableCount, before.wTableCount);
        EXPECT_EQ(room().GetServerAttribute().dwServerRule, before.dwServerRule);
        // A user known before the message must still be found, so the refusal may not empty the
        // user list.
        EXPECT_NE(room().SearchUserByUserID(kThirdID), nullptr);
        EXPECT_EQ(m_lobby.gamesStarted, 0);
        center().closeGameRoom();
    }
}

TEST_F(RoomRobustness, TextsEndWithThePayloadAndFitTheirFields) {
    connect();
    finishLogon();
    // A nickname of 40 units, and one whose descriptor claims more bytes than there are.
    std::u16string longName(40, u'长');
    // Each of the 40 characters takes three bytes in UTF-8, 120 in all. Ten of them make 30 bytes
    // and an eleventh would make 33, so the cut falls after the tenth and leaves no half
    // character.
    m_peer->send(kMainUser, kSubUserEnter, userEnter(6001, 86001, 0xFFFF, 0xFFFF, 1, longName));
    Bytes lying = userEnter(6002, 86002, 0xFFFF, 0xFFFF, 1, u"名字");
    // The descriptor now claims at least 255 bytes for a name of two characters. The user is still
    // entered, with an empty nickname.
    lying[58] = 0xFF; // the descriptor's size
    m_peer->send(kMainUser, kSubUserEnter, lying);
    // Messages are handled in the order sent, so once 6002 is found, 6001 has been dealt with as
    // well.
    ASSERT_TRUE(pumpUntil([&] { return room().SearchUserByUserID(6002) != nullptr; }));
    EXPECT_STREQ(room().SearchUserByUserID(6001)->GetNickName(), "长长长长长长长长长长") << "cut before the 31st byte";
    EXPECT_STREQ(room().SearchUserByUserID(6002)->GetNickName(), "");
    // A log-on failure of exactly its code gives an empty text and closes.
    m_peer->send(kMainLogon, kSubLogonFailure, ByteWriter().u32(3).take());
    ASSERT_TRUE(pumpUntil([&] { return closed(); }));
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{""}));
}

TEST_F(RoomRobustness, OversizedFramesCloseTheConnection) {
    connect();
    finishLogon();
    // A header announcing 16,385 bytes: the transport refuses it.
    Bytes frame = RoomPeer::frame(kMainUser, kSubUserEnter, Bytes(16376));
    // The length stands low byte first: 0x01 and 0x40 read as 0x4001, which is 16,385. It is
    // patched by hand after framing, and the byte pushed below lengthens the frame itself by one.
    frame[2] = 0x01;
    frame[3] = 0x40;
    frame.push_back(0);
    m_peer->sendRaw(frame);
    EXPECT_TRUE(pumpUntil([&] { return closed(); }));
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{"手机网络中断"})) << "a broken stream is reported";
}

TEST_F(RoomRobustness, RandomMessagesAreHandledOrRefused) {
    // A fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(20261229);
    const std::vector<std::uint16_t> mains = {1, 2, 3, 4, 5, 6, 9, 100, 200, 1000, 7};
    const std::vector<std::uint16_t> subs = {1,   2,   3,   10,  12,  100, 101, 102, 103, 104, 200,
                                             201, 202, 203, 204, 301, 302, 304, 400, 401, 406, 408};
    int connections = 0;
    for (int round = 0; round < 300; ++round) {
        // The first round has no peer yet, and later ones find the connection closed if the
        // message before was refused. Either way a new one is brought up to a running game, so
        // random messages also meet a room with a game in play.
        if (!m_peer || closed()) {
            if (m_peer) center().closeGameRoom();
            connect();
            finishLogon();
            sitAndStart(4, 1);
            ++connections;
        }
        // Between 0 and 95 bytes, the empty payload included.
        Bytes payload(random() % 96);
        for (std::uint8_t& byte : payload)
            byte = static_cast<std::uint8_t>(random());
        const std::uint16_t main = mains[random() % mains.size()];
        const std::uint16_t sub = subs[random() % subs.size()];
        // All draws for the round are made above this line, so a skipped pair does not shift the
        // sequence for later rounds.
        if (main == kMainSystem || (main == kMainUser && sub == kSubUserStatus)) continue;
        if (!m_peer->send(main, sub, payload)) continue;
        // A marker user shows when everything before it was handled.
        const std::uint32_t marker = 100000 + static_cast<std::uint32_t>(round);
        // The id differs in each round (100000, 100001 and so on), so a marker left from an
        // earlier round cannot end the wait too soon.
        m_peer->send(kMainUser, kSubUserEnter, userEnter(marker, marker, 0xFFFF, 0xFFFF, 1, u"标记"));
        pumpUntil([&] { return closed() || room().SearchUserByUserID(marker) != nullptr; });
    }
    EXPECT_GE(connections, 1);
}

/// The server goes away after each step of the conversation; every step ends in a clean close.
TEST_F(RoomRobustness, AServerThatVanishesAtAnyStep) {
    for (int step = 0; step < 5; ++step) {
        for (int way = 0; way < 3; ++way) {
            const bool reset = way == 1;
            const char* const ways[] = {" close", " reset", " mid-frame"};
            SCOPED_TRACE(testing::Message() << "step " << step << ways[way]);
            connect();
            // The steps add up: step 3, for instance, logs on, sits and starts, and then sends a
            // game message.
            if (step >= 1) finishLogon();
            if (step >= 2) sitAndStart(4, 1);
            if (step >= 3) m_peer->send(kMainGameFrame, 101, Bytes{1});
            if (step >= 4) {
                game()->SetGameClock(1, 7, 5);
            }
            if (way == 2) {
                // Half a frame, then nothing more.
                Bytes frame =
                    RoomPeer::frame(kMainUser, kSubUserEnter, userEnter(7001, 7001, 0xFFFF, 0xFFFF, 1, u"半"));
                // The client is left holding the beginning of a message whose rest does not come;
                // the peer then closes as in the plain case.
                frame.resize(frame.size() / 2);
                m_peer->sendRaw(frame);
            }
            if (reset)
                m_peer->reset();
            else
                m_peer->close();
            EXPECT_TRUE(pumpUntil([&] { return closed(); }));
            // Only from step 2 on has a game been started, so `game()` is not touched before that.
            if (step >= 2) {
                EXPECT_FALSE(center().kernelSink()->isStarted()) << "the game hears no more";
                EXPECT_FALSE(game()->SendSocketData(1)) << "the kernel lost the socket";
            }
            // A connection lost before log-on is finished raises no dialog here; from step 1 on
            // there is exactly one, however far the conversation got.
            const std::vector<std::string> expected =
                step == 0 ? std::vector<std::string>{} : std::vector<std::string>{"网络连接失败，请检查网络!"};
            EXPECT_EQ(m_lobby.dialogs, expected);
            center().closeGameClient();
            center().closeGameRoom();
            // The lobby is shared by all fifteen combinations, so its dialogs must be emptied for
            // the exact comparison to hold in the next one.
            m_lobby.dialogs.clear();
        }
    }
}

} // namespace
} // namespace test
