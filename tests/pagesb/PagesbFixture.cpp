#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/ActivityPage.h"
#include "Classes/Pages/BenefitPage.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PageText.h"
#include "Classes/Pages/PersonalPage.h"
#include "Classes/Pages/RankPage.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/SharePage.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Pages/SigninPages.h"
#include "Classes/Pages/TaskPage.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/ToolJni.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"
#include "standin/core/StandinData.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

#include "tests/support/LobbyScene.h"
#include "tests/support/OffscreenWindow.h"

#include <filesystem>
#include <thread>

namespace pagesb_test {

void ShowingLobby::showDialog(std::string_view text, std::function<void()> onConfirm) {
    dialogs.emplace_back(text);
    confirms.push_back(onConfirm);
    // The confirm action is captured by value, because the touch comes long after this call has
    // returned. It runs once the touch ends on the OK button.
    CDialogHelper::getInstance()->show(text, [onConfirm](engine::ui::Widget* button, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended && button->getTag() == CDialogHelper::kOkTag && onConfirm)
            onConfirm();
    });
}

void ShowingLobby::showWaiting(double seconds) {
    CWaitingHelper::getInstance()->show(static_cast<float>(seconds));
}

void ShowingLobby::hideWaiting() {
    CWaitingHelper::hide();
}

void ShowingLobby::removeWaiting() {
    CWaitingHelper::hide();
}

PagesbTest::PagesbTest() {
    engine::files().setRoots(QUENMARIX_TEST_PACK, m_dir.path() / "home");
    std::filesystem::create_directories(m_dir.path() / "home");
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    // The listener holds this fixture, so the destructor has to take it away again.
    engine::log::setListener([this](engine::log::Level, std::string_view line) { m_log.emplace_back(line); });
    m_scene = test::runEmptyLobbyScene();

    std::string error;
    auto data = standin::StandinData::load(standin::StandinData::defaultFile(), error);
    EXPECT_TRUE(data) << error;
    // A failed load is reported above, but the lines below still need a value to work on.
    if (!data) data.emplace();
    standin::ensureDemoAccount(m_ledger, *data);
    // Moves the data away, so the demo account has to be made from it first.
    m_logonServer = std::make_unique<standin::LogonServer>(m_server, m_ledger, std::move(*data));
    // The port is known only once the server listens, and the sink needs it.
    const std::uint16_t port = m_logonServer->listen();
    m_sink->init(m_logon.get(), {"127.0.0.1", port}, m_memory);
    m_sink->setLobby(&m_lobby);
    m_sink->setMissLogon(MissionSink_AccountLogon);
    EXPECT_EQ(m_logon->LoginAccount_Mut("demo", kDemoPassword), 1);
    // Logging on is over when the lobby has been entered and the connection has closed again.
    EXPECT_TRUE(pumpUntil([this] { return m_lobby.lobbyEntered > 0 && !connected(); }));
    settle();
    // Drops what the logon itself had to say, so a test finds only its own dialogs.
    m_lobby.dialogs.clear();
}

PagesbTest::~PagesbTest() {
    // Pages first: they let go of the receiver they registered with.
    CGSettingPage::destroyInstance();
    CGHelpPage::destroyInstance();
    CGHintPage::destroyInstance();
    CGRankPage::destroyInstance();
    CGSharePage::destroyInstance();
    CGShopPage::destroyInstance();
    CGamePropertyManager::destroyInstance();
    CGActivityPage::destroyInstance();
    CGBenefitPage::destroyInstance();
    CGSigninPage::destroyInstance();
    CGSigninPCPage::destroyInstance();
    CGTaskPage::destroyInstance();
    CGPersonalPage::destroyInstance();
    ToolJni::destroy();
    m_logon->conclueMission();
    CServerListData::purge();
    // The sink was given a plain pointer to the logon object, so it goes first.
    m_sink.reset();
    m_logon.reset();
    m_scene = nullptr;
    engine::destroySingletons();
    engine::log::setListener({});
    // Goes last, so the graphics context outlives the scene and the singletons.
    m_window.reset();
}

// Tries at most `rounds` times, so a reply that never comes gives false and not a hang.
bool PagesbTest::pumpUntil(const std::function<bool()>& done, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        m_server.poll(m_now);
        CMSocketEngine::GetInstance()->HeartBeat(0);
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

// No socket at all counts as not connected.
bool PagesbTest::connected() const {
    return m_logon->getTCPSocket() && m_logon->getTCPSocket()->GetSocketStatus() == kSocketConnected;
}

void PagesbTest::settle() {
    pumpUntil([this] { return !connected(); });
    int quiet = 0;
    // The condition turns true on its 301st call, which leaves time for requests made by the last
    // reply.
    pumpUntil([&] { return ++quiet > 300; });
}

void PagesbTest::step(float seconds) {
    // The small slack absorbs rounding in the sum: a step of exactly kFrame runs one frame, not
    // two.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
        // Runs the frame without drawing it, so no window is needed; shoot() is the one that
        // draws.
        engine::director().frame(kFrame, false);
        for (int i = 0; i < 20; ++i) {
            m_server.poll(m_now);
            CMSocketEngine::GetInstance()->HeartBeat(0);
        }
    }
}

engine::Node* PagesbTest::find(std::string_view path) const {
    return pages::findPath(engine::director().runningScene(), path);
}

void PagesbTest::tapAt(engine::Vec2 at) {
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
    // Both phases come at the same point with no frame between them, which makes a tap and not a
    // drag.
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
}

void PagesbTest::tap(std::string_view path) {
    engine::Node* node = find(path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Size size = node->getContentSize();
    // The middle is given in the node's own coordinates, so its position, scale and parents are
    // all taken into account.
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::string PagesbTest::textOf(std::string_view path) const {
    engine::Node* node = find(path);
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) return text->getString();
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) return atlas->getString();
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) return button->getTitleText();
    if (auto* field = dynamic_cast<engine::ui::TextField*>(node)) return field->getString();
    // Stands for a missing node or one without text, and so differs from a text that is empty.
    return "?";
}

std::string PagesbTest::shownDialog() const {
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* dialog = scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    auto* text = dynamic_cast<engine::ui::Text*>(pages::findPath(dialog, "Text_content"));
    return text ? text->getString() : std::string();
}

bool PagesbTest::shown(int tag) const {
    engine::Scene* scene = engine::director().runningScene();
    return scene && scene->getChildByTag(tag) != nullptr;
}

void PagesbTest::openContext() {
    // One window serves all shots of a test, and it is opened only when one is asked for.
    if (m_window) return;
    std::string error;
    m_window = test::openOffscreenWindow("pages", 1920, 1080, error);
}

bool PagesbTest::shoot(const std::string& name) {
    openContext();
    if (!m_window) return false;
    // The frame has to be drawn before the screen is read back.
    engine::director().frame(kFrame, true);
    const engine::Image image = engine::renderer().readScreen();
    std::filesystem::create_directories(QUENMARIX_TEST_SHOTS);
    return image.savePng(std::filesystem::path(QUENMARIX_TEST_SHOTS) / name);
}

} // namespace pagesb_test
