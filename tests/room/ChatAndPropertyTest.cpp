/*
 * Plays the server's side of a room connection and checks what the client passes on to its chat
 * and shop sinks. Entering hands both recording sinks to the client, accepts its connection and
 * finishes the logon; the tests then send packets from the peer. A sync has to come between
 * sending and checking, because the results arrive through the connection. The sinks turn each
 * callback into a string, so order and content are compared together.
 */
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "support/RoomFixture.h"

using namespace room_cmd;

namespace test {
namespace {

struct RecordingChat final : IChatSink {
    std::vector<std::string> lines;
    void InsertSystemChat(std::string_view text) override { lines.push_back(fmt::format("system {}", text)); }
    void InsertUserChat(std::string_view sender, std::string_view text, std::uint32_t colour) override {
        lines.push_back(fmt::format("chat {} {} {:06x}", sender, text, colour));
    }
    void InsertWhisperChat(std::string_view sender, std::string_view text, std::uint32_t, bool) override {
        lines.push_back(fmt::format("whisper {} {}", sender, text));
    }
};

// The index is appended directly behind the text: "false 余额不足0" is the text 余额不足 with index 0,
// while the space in "购买道具 23" belongs to the text.
struct RecordingShop final : IPropertySink {
    std::vector<std::string> results;
    void OnLoadProperty(const std::uint8_t*, std::size_t size) override {
        results.push_back(fmt::format("load {}", size));
    }
    void OnPropertyBuyResult(bool success, std::string_view text, std::uint16_t index) override {
        results.push_back(fmt::format("{} {}{}", success, text, index));
    }
};

class ChatAndProperty : public RoomFixture {
protected:
    // The order follows the handshake: the client must start connecting before the listener can
    // accept it, and its request is read before the logon is answered.
    void enter() {
        ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), &m_shop, &m_chat));
        m_peer = m_listener.accept();
        ASSERT_TRUE(m_peer);
        m_peer->receiveRequest();
        finishLogon();
    }
    // Builds a chat body: text length, colour, sender, target, then the text. The length counts
    // UTF-16 units, not bytes, so 你好 gives 2.
    Bytes chat(std::uint32_t sender, std::u16string_view text, std::uint32_t target = 0) {
        return ByteWriter()
            .u16(static_cast<std::uint32_t>(text.size()))
            .u32(0x11223344)
            .u32(sender)
            .u32(target)
            .textToEnd(text)
            .take();
    }

    RecordingChat m_chat;
    RecordingShop m_shop;
};

// The two other users get different relations, so the table can tell the modes apart: mode 1 hides
// the detested user but shows the shielded one, and mode 2 hides the shielded one and the sender
// 999999. A whisper from the shielded user is dropped even in mode 0.
TEST_F(ChatAndProperty, TheChatModeFiltersOthersButNeverTheOwnUser) {
    enter();
    room().SearchUserByUserID(kOtherID)->SetUserCompanion(CP_DETEST);
    room().SearchUserByUserID(kThirdID)->SetUserCompanion(CP_SHIELD);
    struct Case {
        std::uint8_t mode;
        std::uint32_t sender;
        std::uint16_t sub;
        bool shown;
    };
    const std::vector<Case> cases = {
        {0, kOtherID, kSubUserChat, true},   {1, kOtherID, kSubUserChat, false}, {1, kThirdID, kSubUserChat, true},
        {2, kThirdID, kSubUserChat, false},  {2, kUserID, kSubUserChat, true},   {0, kThirdID, kSubWisperChat, false},
        {0, kOtherID, kSubWisperChat, true}, {2, 999999, kSubUserChat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " from " << c.sender << " sub " << c.sub);
        CParameterGlobal::shared()->m_cbMessageMode = c.mode;
        // Emptied for each case, so the count below is that of this one message.
        m_chat.lines.clear();
        m_peer->send(kMainUser, c.sub, chat(c.sender, u"你好"));
        sync();
        EXPECT_EQ(m_chat.lines.size(), c.shown ? 1u : 0u);
    }
    // The mode is shared state and the last case leaves it at 2. Mode 0 is one in which the table
    // shows this sender's chat.
    CParameterGlobal::shared()->m_cbMessageMode = 0;
    m_chat.lines.clear();
    m_peer->send(kMainUser, kSubUserChat, chat(kOtherID, u"颜色"));
    sync();
    EXPECT_EQ(m_chat.lines, (std::vector<std::string>{"chat 对手 颜色 552233"})) << "the wire colour is turned";
    // Two 16-bit fields precede the text, and neither appears in the recorded line.
    m_peer->send(kMainSystem, kSubSystemMessage, ByteWriter().u16(1).u16(2).textToEnd(u"公告").take());
    sync();
    EXPECT_EQ(m_chat.lines.back(), "system 公告");
}

// The logon in enter() already causes one load callback, so "load 1" stays the first entry of the
// final list.
TEST_F(ChatAndProperty, PropertyResultsAndTheMemberOrderTheyGive) {
    enter();
    EXPECT_EQ(m_shop.results, (std::vector<std::string>{"load 1"}));
    // The last two fields are the giver and the receiver. Equal IDs read as an own purchase; with
    // kOtherID first, the next message is reported as a gift from 对手.
    m_peer->send(kMainUser, kSubPropertySuccess, ByteWriter().u8(0).u16(0).u16(23).u32(kUserID).u32(kUserID).take());
    m_peer->send(kMainUser, kSubPropertySuccess, ByteWriter().u8(0).u16(0).u16(5).u32(kOtherID).u32(kUserID).take());
    m_peer->send(kMainUser, kSubPropertyFailure, ByteWriter().zeros(6).textToEnd(u"余额不足").take());
    // Leaves no entry in the shop's results; its effect is the member order 4 read from the other
    // user at the end.
    m_peer->send(kMainUser, kSubPropertyEffect, ByteWriter().u32(kOtherID).u8(4).take());
    sync();
    EXPECT_EQ(center().userInfo()->memberOrder, 2) << "property 23 makes the buyer a member of order 2";
    EXPECT_EQ(m_shop.results,
              (std::vector<std::string>{"load 1", "true 购买道具 23", "true 对手 赠送了您道具 5", "false 余额不足0"}));
    EXPECT_EQ(room().SearchUserByUserID(kOtherID)->GetMemberOrder(), 4);
}

} // namespace
} // namespace test
