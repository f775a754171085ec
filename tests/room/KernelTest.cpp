/*
 * Tests the game kernel without a room: messages go straight into OnProcessControlData(), and the
 * effects are read back from a recording engine, its view and a socket that stores outgoing
 * frames. seat() has to precede checks that involve chairs, because it supplies the chair count,
 * the own user's ID and that user's enter record, in this order. From there users, relayed game
 * messages and clock pulses pass through the kernel to the engine and its view. A few tests build
 * the pulse engine, the sink or bare engines themselves, to reach states that the fixture has
 * already left behind.
 */
#include "libQuenmarix/Frame/ClientKernelSink.h"
#include "libQuenmarix/Frame/TimerPulseEngine.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/ZNetwork/TCPSocket.h"
#include "support/RoomPeer.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using namespace ipc_cmd;

namespace test {
namespace {

/// Keeps what the kernel sends instead of writing it to a connection.
class CapturingSocket final : public ITCPSocket {
public:
    ~CapturingSocket() override = default;
    int SetTCPSocketSink(ITCPSocketSink*) override { return 1; }
    std::uint8_t GetSocketStatus() const override { return kSocketConnected; }
    int CloseSocket() override { return 1; }
    int CloseSocket(std::uint8_t) override { return 1; }
    int Connect(std::string_view, std::uint16_t) override { return 1; }
    std::uint16_t SendData(std::uint16_t main, std::uint16_t sub) override { return SendData(main, sub, {}); }
    std::uint16_t SendData(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) override {
        // An oversized payload returns 0 and is not stored, so a refused send also shows up as a
        // missing entry in sent.
        if (data.size() > kMaxFramePayload) return 0;
        sent.push_back({{main, sub}, Bytes(data.begin(), data.end())});
        // The result is 8 more than the payload size: an empty message gives 8, which keeps
        // success distinct from the 0 of a refusal.
        return static_cast<std::uint16_t>(8 + data.size());
    }
    std::vector<ReceivedFrame> sent;
};

/// The kernel's user-enter record, written out field by field.
Bytes kernelUser(std::uint32_t userID, std::uint16_t chair, std::uint8_t status, std::u16string_view nick = u"甲") {
    // The fixed part, up to the last i64, is 88 bytes. A descriptor follows: the size of the
    // nickname in bytes, its type 10, then the text, so the one-character default name is
    // announced as 2 bytes.
    ByteWriter writer;
    writer.u8(0).u32(userID + 1).u32(userID).u32(0).u16(1).u32(0).u8(0).u8(1).u8(0).u8(0);
    writer.u16(0).u16(chair).u8(status).i64(100).i64(0).i64(0).i64(0);
    writer.u32(0).u32(0).u32(0).u32(0).u32(0).i64(0);
    writer.u16(static_cast<std::uint32_t>(nick.size() * 2)).u16(10).textToEnd(nick);
    return writer.take();
}

// The fields add up to 96 bytes, 64 of them the block of zeros; the size test below offers 95 and
// expects a refusal.
Bytes serverInfo(std::uint32_t userID, std::uint16_t chair) {
    return ByteWriter()
        .u16(0)
        .u16(chair)
        .u32(userID)
        .u32(0)
        .u32(0)
        .u16(2001)
        .u16(7)
        .u16(1)
        .u32(0x80)
        .zeros(64)
        .u16(0)
        .u32(0)
        .take();
}

/// A kernel with its sink, a current game and a capturing socket, started as the lobby would, with no room.
class Kernel : public testing::Test {
protected:
    static constexpr std::uint32_t kOwnID = 1001;

    // CreateGameFrameService() is the start: without it the sink would swallow relayed messages,
    // as the KernelSink test shows. The engine is tied to the sink before that call.
    Kernel() : m_engine(std::make_unique<TestGameEngine>()) {
        m_engine->setClientKernelSink(&m_sink);
        m_sink.CreateGameFrameService();
        kernel().SetTCPSocket(&m_socket);
    }

    CClientKernel& kernel() { return *m_sink.kernel(); }
    bool process(std::uint16_t main, std::uint16_t sub, const Bytes& payload = {}) {
        return kernel().OnProcessControlData(main, sub, payload.data(), payload.size());
    }
    /// A room message relayed as (1, 2).
    bool relay(std::uint16_t main, std::uint16_t sub, const Bytes& payload = {}) {
        // The inner command travels as the first four bytes of the payload, low byte first:
        // relay(200, 1, {1}) hands the kernel C8 00 01 00 01.
        return process(kMainSocket, kSubSocketPackage, ByteWriter().u16(main).u16(sub).bytes(payload).take());
    }
    /// The own user on `chair` of a table of `chairs`.
    void seat(std::uint16_t chair, std::uint16_t chairs = TestGameEngine::kChairs, std::uint8_t status = 2) {
        // The server information names the own user ID, so it has to arrive before the enter
        // record with that ID. A failed ASSERT_TRUE leaves only this helper, and the calling test
        // carries on.
        kernel().SetGameAttribute(TestGameEngine::kKind, chairs, 1, "测试");
        ASSERT_TRUE(process(kMainConfig, kSubServerInfo, serverInfo(kOwnID, chair)));
        ASSERT_TRUE(process(kMainUser, kSubUserEnter, kernelUser(kOwnID, chair, status)));
    }

    // Members are destroyed in reverse order, so the engine goes first, while the sink and the
    // socket it was connected to still exist. Keep the engine last.
    CapturingSocket m_socket;
    ClientKernelSink m_sink;
    std::unique_ptr<TestGameEngine> m_engine;
};

TEST_F(Kernel, ViewSeatsTurnTheTableSoThatTheOwnChairIsFixed) {
    struct Case {
        std::uint16_t chairs, own;
        std::vector<std::uint16_t> seats;
    };
    // The expected seats follow (chair + chairs / 2 - own) mod chairs, with whole-number division.
    // For 4 chairs and own chair 1, chair 0 gives 0 + 2 - 1 = 1 and chair 3 gives 4 mod 4 = 0. The
    // own chair therefore lands on seat chairs / 2: 1, 2 and 1 in the three cases.
    for (const Case& c : {Case{3, 1, {0, 1, 2}}, Case{4, 1, {1, 2, 3, 0}}, Case{2, 0, {1, 0}}}) {
        seat(c.own, c.chairs);
        std::vector<std::uint16_t> seats;
        for (std::uint16_t chair = 0; chair < c.chairs; ++chair)
            seats.push_back(kernel().SwitchViewChairID(chair));
        EXPECT_EQ(seats, c.seats) << c.chairs << " chairs, own " << c.own;
        EXPECT_EQ(kernel().SwitchViewChairID(0xFFFF), 0xFFFF);
        // Table and chair 0xFFFF take the own user off the table, so that the next case can seat
        // it afresh with another chair count.
        process(kMainUser, kSubUserStatus, ByteWriter().u32(kOwnID).u16(0xFFFF).u16(0xFFFF).u8(1).take());
    }
    kernel().SetGameAttribute(1, 0, 1, "");
    EXPECT_EQ(kernel().SwitchViewChairID(1), 0xFFFF) << "no chairs yet";
}

TEST_F(Kernel, InProcessMessagesOfTheWrongSizeAreRefused) {
    seat(1);
    // Cutting at 84 splits the last i64 of the fixed part, which occupies bytes 80 to 87. Cutting
    // at 88 drops just the nickname descriptor.
    Bytes user = kernelUser(2002, 2, 2);
    EXPECT_FALSE(process(kMainUser, kSubUserEnter, Bytes(user.begin(), user.begin() + 84))) << "88 bytes are read";
    EXPECT_EQ(kernel().SearchUserByUserID(2002), nullptr);
    EXPECT_TRUE(process(kMainUser, kSubUserEnter, Bytes(user.begin(), user.begin() + 88)));
    EXPECT_STREQ(kernel().SearchUserByUserID(2002)->GetNickName(), "") << "the descriptors are optional";
    // Several sizes are a single byte short: 95 against the 96 of serverInfo(), 8 against the 9
    // bytes of a status message (ID, table, chair, status). The last row is a command the kernel
    // does not know.
    for (auto [main, sub, size] : {std::tuple{kMainConfig, kSubServerInfo, 95},
                                   {kMainUser, kSubUserScore, 59},
                                   {kMainUser, kSubUserStatus, 8},
                                   {kMainUser, kSubUserAttrib, 4},
                                   {kMainUser, kSubCustomFace, 9227},
                                   {kMainConfig, kSubPropertyInfo, 38},
                                   {kMainProperty, std::uint16_t{101}, 75},
                                   {std::uint16_t{9}, std::uint16_t{1}, 0}})
        EXPECT_FALSE(process(main, sub, Bytes(static_cast<std::size_t>(size)))) << main << ", " << sub;
    EXPECT_EQ(kernel().GetUserAttribute().dwUserID, kOwnID) << "nothing changed";
}

TEST_F(Kernel, UsersReachTheEngineAndTheViewSeats) {
    seat(1);
    process(kMainUser, kSubUserEnter, kernelUser(2002, 2, 2));
    // Status 4 marks a watcher, so this user is listed among the look-on users and reported to the
    // engine with true, although the record names chair 3.
    process(kMainUser, kSubUserEnter, kernelUser(3003, 3, 4));
    TestGameView& view = *m_engine->view;
    EXPECT_EQ(view.GetClientUserItem(kernel().SwitchViewChairID(2))->GetUserID(), 2002u);
    EXPECT_EQ(view.GetClientUserItem(kernel().SwitchViewChairID(3)), nullptr) << "a watcher takes no seat";
    EXPECT_EQ(m_engine->entered.back(), (std::pair<std::uint32_t, bool>{3003, true}));
    EXPECT_EQ(kernel().EnumLookonUserItem(0)->GetUserID(), 3003u);
    process(kMainUser, kSubUserStatus, ByteWriter().u32(2002).u16(0xFFFF).u16(0xFFFF).u8(1).take());
    EXPECT_EQ(view.GetClientUserItem(kernel().SwitchViewChairID(2)), nullptr);
    EXPECT_EQ(m_engine->left.back(), (std::pair<std::uint32_t, bool>{2002, false}));
    // The own user leaves the table: the kernel forgets it and resets the game.
    process(kMainUser, kSubUserStatus, ByteWriter().u32(kOwnID).u16(0xFFFF).u16(0xFFFF).u8(1).take());
    EXPECT_EQ(kernel().GetMeUserItem(), nullptr);
    EXPECT_EQ(m_engine->resets, 1);
    // The watcher was never told to leave; it is gone because the own user's departure empties the
    // kernel's whole user list.
    EXPECT_EQ(kernel().SearchUserByUserID(3003), nullptr);
}

TEST_F(Kernel, TheClockCountsDownOnThePulseAndExpires) {
    seat(1);
    TestGameView& view = *m_engine->view;
    EXPECT_TRUE(kernel().SetGameClock(2, 9, 3));
    EXPECT_EQ(view.GetUserClock(kernel().SwitchViewChairID(2)), 3);
    // Starting the clock already made one report, with 3 seconds left, and 0.97 s is not enough
    // for a pulse, so the count stays at 1.
    kernel().advanceClock(0.97f);
    EXPECT_EQ(m_engine->clocks.size(), 1u) << "0.98 s to a pulse";
    // Time left over from the previous call counts: 0.97 + 0.01 + 1.96 = 2.94 s, which is three
    // pulses of 0.98 s. They all fall in this one call and take the clock from 3 to 0.
    kernel().advanceClock(0.01f + 0.98f * 2);
    EXPECT_EQ(m_engine->clocks, (std::vector<ClockReport>{{2, 3, 9}, {2, 2, 9}, {2, 1, 9}, {2, 0, 9}}));
    EXPECT_EQ(m_engine->killed, (std::vector<std::uint16_t>{2}));
    EXPECT_EQ(kernel().GetClockID(), 0);
    EXPECT_EQ(view.GetUserClock(kernel().SwitchViewChairID(2)), 0);
    kernel().advanceClock(5);
    EXPECT_EQ(m_engine->clocks.size(), 4u) << "no pulse without a clock";

    // A handler that says stop ends the clock; zero seconds or a chair off the table start none.
    m_engine->keepClock = false;
    kernel().SetGameClock(0, 4, 10);
    kernel().advanceClock(0.98f);
    EXPECT_EQ(kernel().GetClockID(), 0);
    m_engine->keepClock = true;
    kernel().SetGameClock(0, 4, 10);
    // A refused start still has an effect: the clock with ID 4 is killed before the zero seconds
    // are turned down.
    EXPECT_FALSE(kernel().SetGameClock(0, 5, 0));
    EXPECT_EQ(kernel().GetClockID(), 0) << "the running clock was killed first";
    // Chairs count from 0, so kChairs is the first number off the table.
    EXPECT_FALSE(kernel().SetGameClock(TestGameEngine::kChairs, 5, 3));
    EXPECT_FALSE(kernel().KillGameClock(5));
}

/// The pulse walks a copy of its list: a clock that ends inside its pulse removes its ID without upsetting the walk.
TEST(TimerPulse, AnIDRemovedDuringAPulseIsSkippedAndTheRestStillPulse) {
    struct Sink : ITimerPulseSink {
        CTimerPulseEngine* pulse = nullptr;
        std::uint16_t removeOnFirst = 0;
        std::vector<std::uint16_t> heard;
        void OnNotifyTimer(std::uint16_t id) override {
            heard.push_back(id);
            // Removal happens during the first notification alone, while the pulse is still
            // walking its list.
            if (heard.size() == 1) pulse->StopTimerPulse(removeOnFirst);
        }
    };
    // When ID 1 removes itself it has already been heard, so all three appear. When it removes ID
    // 2, that one is skipped, although it was in the list when the pulse began.
    for (auto [remove, expected] :
         {std::pair{std::uint16_t{1}, std::vector<std::uint16_t>{1, 2, 3}}, {std::uint16_t{2}, {1, 3}}}) {
        CTimerPulseEngine pulse;
        Sink sink;
        sink.pulse = &pulse;
        sink.removeOnFirst = remove;
        pulse.SetTimerPulseSink(&sink);
        for (std::uint16_t id : {1, 2, 3})
            pulse.StartTimerPulse(id);
        pulse.advance(0.98f);
        EXPECT_EQ(sink.heard, expected);
        EXPECT_FALSE(pulse.isScheduled()) << "stopping one stops the pulse of all";
        pulse.advance(5);
        EXPECT_EQ(sink.heard, expected);
    }
}

TEST_F(Kernel, MessagesReachTheGameOnlyWhileStarted) {
    seat(1);
    // The status goes ahead of the scene, the order in which the server sends them; its first byte
    // is what GetGameStatus() returns.
    EXPECT_TRUE(relay(room_cmd::kMainGameFrame, frame_cmd::kSubGameStatus, Bytes{2, 1}));
    EXPECT_TRUE(relay(room_cmd::kMainGameFrame, frame_cmd::kSubGameScene, Bytes{5}));
    EXPECT_EQ(kernel().GetGameStatus(), 2);
    ASSERT_EQ(m_engine->scenes.size(), 1u);
    EXPECT_TRUE(relay(room_cmd::kMainGameFrame, frame_cmd::kSubSystemMessage,
                      ByteWriter().u16(2).u16(2).textToEnd(u"注意").take()));
    EXPECT_EQ(m_engine->view->notices, (std::vector<std::pair<std::uint16_t, std::string>>{{2, "注意"}}));

    // A message the game refuses ends the delivery once; later ones are dropped.
    m_engine->acceptMessages = false;
    // The result true means that the kernel handled the relay, not that the game accepted it. The
    // refusal shows in isStarted() instead, and the refused message is still the one entry in
    // messages.
    EXPECT_TRUE(relay(room_cmd::kMainGame, 1, Bytes{1}));
    EXPECT_FALSE(m_sink.isStarted());
    EXPECT_TRUE(relay(room_cmd::kMainGame, 2, Bytes{2}));
    EXPECT_TRUE(relay(room_cmd::kMainGameFrame, frame_cmd::kSubGameScene, Bytes{6}));
    EXPECT_EQ(m_engine->messages.size(), 1u);
    EXPECT_EQ(m_engine->scenes.size(), 1u);
}

TEST(KernelSink, BeforeTheStartEveryRelayedMessageIsSwallowed) {
    ClientKernelSink sink;
    TestGameEngine engine;
    // The sink is attached but CreateGameFrameService() is not called, which leaves it in the
    // state before the start. The status message carries 3, yet GetGameStatus() has to stay 0.
    engine.setClientKernelSink(&sink);
    const Bytes status = ByteWriter().u16(100).u16(frame_cmd::kSubGameStatus).u8(3).u8(1).take();
    const Bytes message = ByteWriter().u16(200).u16(4).u8(9).take();
    EXPECT_TRUE(sink.kernel()->OnProcessControlData(kMainSocket, kSubSocketPackage, status.data(), status.size()));
    EXPECT_TRUE(sink.kernel()->OnProcessControlData(kMainSocket, kSubSocketPackage, message.data(), message.size()));
    EXPECT_EQ(sink.kernel()->GetGameStatus(), 0);
    EXPECT_TRUE(engine.messages.empty());
}

TEST_F(Kernel, ReadyChatAndExpressionAsBytes) {
    seat(1);
    relay(room_cmd::kMainGameFrame, frame_cmd::kSubUserReady);
    ASSERT_EQ(m_socket.sent.size(), 1u);
    EXPECT_EQ(m_socket.sent[0].command, (TCP_Command{100, 2}));
    // Status 5 is a player in a running game. The kernel then ignores the server's ready prompt,
    // so the socket still holds the single request from before.
    process(kMainUser, kSubUserStatus, ByteWriter().u32(kOwnID).u16(0).u16(1).u8(5).take());
    relay(room_cmd::kMainGameFrame, frame_cmd::kSubUserReady);
    EXPECT_EQ(m_socket.sent.size(), 1u) << "a player in a game is not made ready again";

    m_socket.sent.clear();
    // The last argument goes out rotated left by 8 bits: 0x11223344 becomes 0x22334411. Ahead of
    // it stands the text length in UTF-16 units, 2 for this text.
    EXPECT_TRUE(kernel().SendUserChatMessage(2002, "你好", 0x11223344));
    EXPECT_TRUE(kernel().SendUserExpression(2002, 7));
    // 16376 bytes is the largest game payload that gets through. One more is refused and leaves no
    // frame, hence three entries in sent.
    EXPECT_TRUE(m_engine->SendSocketData(9, Bytes(16376).data(), 16376));
    EXPECT_FALSE(m_engine->SendSocketData(9, Bytes(16377).data(), 16377));
    ASSERT_EQ(m_socket.sent.size(), 3u);
    EXPECT_EQ(m_socket.sent[0].command, (TCP_Command{100, 10}));
    EXPECT_EQ(m_socket.sent[0].payload, ByteWriter().u8(2).u32(0x22334411).u32(2002).textToEnd(u"你好").take());
    EXPECT_EQ(m_socket.sent[1].payload, ByteWriter().u16(7).u32(2002).take());
    EXPECT_EQ(m_socket.sent[2].command, (TCP_Command{200, 9}));

    m_socket.sent.clear();
    // Before the text come 1 + 4 + 4 = 9 bytes, so the cut payload is 9 + 502 = 511 bytes. The
    // limit of 251 also fits the one-byte length.
    kernel().SendUserChatMessage(0, std::string(300, 'a'), 0);
    EXPECT_EQ(m_socket.sent[0].payload.size(), 9u + 2 * 251) << "chat is cut at 251 units";
}

TEST_F(Kernel, RandomInProcessMessagesAreTakenOrRefused) {
    seat(1);
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(1229);
    const std::array<std::uint16_t, 6> mains = {1, 2, 3, 4, 5, 6};
    const std::array<std::uint16_t, 10> subs = {2, 100, 101, 102, 103, 104, 107, 200, 201, 404};
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 119, which covers both sides of the 88-byte user record and the
        // 96-byte server information.
        Bytes payload(random() % 120);
        for (std::uint8_t& byte : payload)
            byte = static_cast<std::uint8_t>(random());
        // At least four bytes are needed, because the main and sub commands are written over the
        // first four.
        if (round % 3 == 0 && payload.size() >= 4) {
            // A relayed game-frame message with a random sub.
            payload[0] = 100, payload[1] = 0, payload[2] = static_cast<std::uint8_t>(subs[random() % subs.size()]);
            // With the high byte zero, sub 404 arrives as its low byte, 148.
            payload[3] = 0;
            process(kMainSocket, kSubSocketPackage, payload);
        } else {
            process(mains[random() % mains.size()], subs[random() % subs.size()], payload);
        }
        // Half a second per round lets pulses fall between messages if a clock is running.
        kernel().advanceClock(0.5f);
    }
    // Whatever it went through, the kernel still takes a well-formed user.
    EXPECT_TRUE(process(kMainUser, kSubUserEnter, kernelUser(7777, 3, 2)));
    EXPECT_NE(kernel().SearchUserByUserID(7777), nullptr);
}

TEST(GameFrame, ANewerEngineOrViewStaysCurrentWhenAnOlderOneGoes) {
    auto first = std::make_unique<TestGameEngine>();
    auto second = std::make_unique<TestGameEngine>();
    // The older engine goes after the newer one has become current, so its end may clear the
    // shared pointers only if they still point to itself.
    first.reset();
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, second.get());
    EXPECT_EQ(CGameFrameView::m_pGameFrameView, second->view.get());
    EXPECT_EQ(second->GetMeChairID(), 0) << "no kernel";
    EXPECT_EQ(second->SwitchViewChairID(1), 0xFFFF);
    EXPECT_TRUE(second->IsLookonMode());
    // Chair 0xFFFF addresses all seats, so seat 99, the last valid one, reads 4 afterwards. Seat
    // 100 is outside: setting it has no effect and reading it gives 0.
    second->view->SetUserClock(0xFFFF, 4);
    EXPECT_EQ(second->view->GetUserClock(99), 4);
    second->view->SetUserClock(100, 5);
    EXPECT_EQ(second->view->GetUserClock(100), 0);
    second.reset();
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, nullptr);
    EXPECT_EQ(CGameFrameView::m_pGameFrameView, nullptr);
}

TEST_F(Kernel, AfterCloseGameAGoneViewIsNotTouched) {
    seat(1);
    process(kMainUser, kSubUserEnter, kernelUser(2002, 2, 2));
    kernel().SetGameClock(2, 3, 5);
    // CloseGame() ends the engine's role as the current one, but the object lives on in the
    // fixture and the kernel keeps its users and its clock.
    m_engine->CloseGame();
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, nullptr);
    EXPECT_EQ(m_engine->closes, 1);
    EXPECT_FALSE(m_engine->view->SendSocketData(1)) << "no engine is current";
    m_engine->view.reset(); // a node view goes with its scene
    process(kMainUser, kSubUserStatus, ByteWriter().u32(2002).u16(0xFFFF).u16(0xFFFF).u8(1).take());
    process(kMainUser, kSubUserEnter, kernelUser(4004, 3, 2));
    kernel().SetGameClock(1, 3, 5);
    // With the view destroyed, a user leaving, a user entering, a clock start and now a pulse have
    // each gone through the kernel. Any of them would normally update a seat, so a view pointer
    // kept too long would be used here.
    kernel().advanceClock(1);
    EXPECT_EQ(kernel().SearchUserByUserID(2002), nullptr);
}

} // namespace
} // namespace test
