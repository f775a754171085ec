// The Java channel in the process: its listener rules, and the desktop's answers on the next frame.
#include "AppFixture.h"

#include "Classes/Services/ToolJni.h"
#include "Classes/Services/WebAddress.h"
#include "engine/core/Log.h"
#include "host/desktop/DesktopJavaSide.h"

#include <optional>

namespace test {
namespace {

struct Recorder final : JniBack {
    // The text is copied into a std::string, so it outlives the call. A null pointer would be
    // undefined here, which is why the channel has to drop such a message first.
    void revBack(const char* text, int type) override { received.emplace_back(text, type); }
    std::vector<std::pair<std::string, int>> received;
};

class JavaChannel : public AppFixture {
protected:
    // The copy callback writes to m_copied, which is declared after m_side and so is not built yet
    // at this point; the callback may run only once construction is over.
    JavaChannel()
        : m_side(m_home.path() / "machine-id", [this](const std::string& text) {
              m_copied.push_back(text);
              return true;
          }) {
        ToolJni::setJavaSide(&m_side);
        engine::log::setListener([this](engine::log::Level, std::string_view line) { m_log.emplace_back(line); });
    }
    // This body runs before the members and the base fixture go, so the log listener and the Java
    // side are taken off while m_log and m_side still exist, and later teardown lines reach
    // neither.
    ~JavaChannel() override {
        engine::log::setListener({});
        ToolJni::setJavaSide(nullptr);
        ToolJni::destroy();
    }

    host::DesktopJavaSide m_side;
    std::vector<std::string> m_copied;
    std::vector<std::string> m_log;
};

TEST_F(JavaChannel, TheDesktopAnswersOnTheNextFrameToWhoeverListensThen) {
    Recorder splash, update;
    ToolJni* channel = ToolJni::init();
    channel->setCallBack(&splash);
    channel->sendMessage(ToolJni::kMachineIdRequest, ToolJni::MachineId);
    // Sending only queues the request; nothing arrives until a frame has run.
    EXPECT_TRUE(splash.received.empty());
    frame();
    ASSERT_EQ(splash.received.size(), 1u);
    const std::string id = splash.received[0].first;
    EXPECT_EQ(splash.received[0].second, ToolJni::MachineId);
    EXPECT_EQ(id.size(), 32u);

    // The answer goes to the listener of the moment.
    channel->sendMessage(ToolJni::kNetworkRequest, ToolJni::NetworkState);
    // The listener changes between the request and the frame. The answer belongs to whoever is set
    // when it is delivered, so update gets it, as its only message.
    channel->setCallBack(&update);
    frame();
    EXPECT_EQ(update.received, (std::vector<std::pair<std::string, int>>{{"1", ToolJni::NetworkState}}));

    channel->sendMessage("复制这段", ToolJni::CopyText);
    frame();
    EXPECT_EQ(m_copied, std::vector<std::string>{"复制这段"});
    // Still 1, the network answer: copying text reaches the clipboard callback but sends nothing
    // back to the listener.
    EXPECT_EQ(update.received.size(), 1u);

    // The identifier is stored: the next run answers the same.
    host::DesktopJavaSide next(m_home.path() / "machine-id", {});
    EXPECT_EQ(next.machineId(), id);
}

// The stored text is not a 32-character identifier, so a new one is made and written over it. The
// file then holds exactly the identifier and a line break.
TEST_F(JavaChannel, AStoredIdentifierThatIsDamagedIsReplaced) {
    m_home.write("machine-id", "../../etc\n");
    const std::string id = m_side.machineId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(m_home.read("machine-id"), id + "\n");
}

TEST_F(JavaChannel, MessagesWithoutAListenerOrTextAreLoggedAndDropped) {
    ToolJni* channel = ToolJni::init();
    channel->revMessage("1", ToolJni::NetworkState);
    EXPECT_EQ(m_log.back(), "ToolJni::revMessage() error! jniback == nullptr");
    // The optional lets the test end the listener's life at a chosen point, before the fixture is
    // torn down.
    std::optional<Recorder> listener{std::in_place};
    channel->setCallBack(&*listener);
    channel->revMessage(nullptr, ToolJni::NetworkState);
    EXPECT_EQ(m_log.back(), "ToolJni::revMessage() error! message == nullptr");
    EXPECT_TRUE(listener->received.empty());

    // A screen that goes away takes itself off the channel, so a late answer finds no freed listener.
    listener.reset();
    // Nobody called setCallBack(nullptr), so it is the listener's own destruction that must clear
    // the pointer.
    EXPECT_EQ(ToolJni::jniback, nullptr);
    channel->revMessage("1", ToolJni::NetworkState);
    EXPECT_EQ(m_log.back(), "ToolJni::revMessage() error! jniback == nullptr");
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
    for (auto [url, allowed] :
         {std::pair{"https://example.org/pay?id=1", true}, std::pair{"HTTP://example.org", true},
          std::pair{"file:///etc/passwd", false}, std::pair{"javascript:alert(1)", false}, std::pair{"https://", false},
          std::pair{"https:///path", false}, std::pair{"https://example.org/a b", false},
          std::pair{"-https://x", false}, std::pair{"https://example.org/\n--flag", false}, std::pair{"", false}}) {
        EXPECT_EQ(isWebAddress(url), allowed) << url;
    }
}

} // namespace
} // namespace test
