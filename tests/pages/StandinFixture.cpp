#include "tests/pages/StandinFixture.h"

#include "Classes/Pages/BankPasswordPages.h"
#include "Classes/Pages/GoldPayStore.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PayPage.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"
#include "libQuenmarix/ZNetwork/TCPSocket.h"
#include "standin/core/StandinData.h"

#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <cmath>
#include <thread>

namespace test {

// The dialog gets an empty action in place of the caller's, so confirming it runs nothing further.
void PagesLobby::showDialog(std::string_view text, std::function<void()>) {
    CDialogHelper::getInstance()->show(text, {});
}
void PagesLobby::showWaiting(double seconds) {
    CWaitingHelper::getInstance()->show(static_cast<float>(seconds));
}
void PagesLobby::hideWaiting() {
    CWaitingHelper::hide();
}
void PagesLobby::bankOpened(bool success) {
    pages::onBankOpened(success);
}

StandinPagesTest::StandinPagesTest() {
    std::string error;
    auto data = standin::StandinData::load(standin::StandinData::defaultFile(), error);
    EXPECT_TRUE(data) << error;
    // A constructor cannot use gtest's ASSERT macros, so after a failed load it goes on with
    // default data, and the lines below still have a value to work on.
    if (!data) data.emplace();
    standin::ensureDemoAccount(m_ledger, *data);
    // Copied out before the data is moved into the log-on server, because the pay service needs
    // the goods too.
    const auto goods = data->scoreGoods;
    m_logonServer = std::make_unique<standin::LogonServer>(m_server, m_ledger, std::move(*data));
    // The sink is given the port that listen returns, so the server must be listening before init.
    const std::uint16_t port = m_logonServer->listen();
    m_pay = std::make_unique<standin::PayService>(
        m_ledger, [this](std::uint32_t id) { return m_logonServer->dynamicPassword(id); }, goods, kWebBase);
    m_sink.init(&m_logon, {"127.0.0.1", port}, m_memory);
    m_sink.setLobby(&m_lobby);
    // The deployment names the same base address that sendToService strips, which turns the pages'
    // requests into plain paths.
    engine::setDeployment(engine::Value(engine::Value::Map{{"web_base", engine::Value(kWebBase)}}));
    engine::director().setUrlOpener([this](const std::string& url) { m_opened.push_back(url); });
    const auto transport = [this](engine::HttpRequest request, pages::PayClient::Completion done) {
        sendToService(std::move(request), std::move(done));
    };
    // The store and the pay page have a pay client each; one transport for both puts their
    // requests into the single list m_sent.
    GGoldPayStore::getInstance()->payClient().setTransport(transport);
    CGPayPage::getInstance()->payClient().setTransport(transport);
}

// This body runs before the members and the base class go. The page objects and the URL opener,
// whose callbacks point at this fixture, are therefore let go while it is still whole.
StandinPagesTest::~StandinPagesTest() {
    m_logon.conclueMission();
    GGoldPayStore::destroyInstance();
    CGPayPage::destroyInstance();
    engine::director().setUrlOpener({});
    engine::setDeployment(engine::Value());
    CServerListData::purge();
}

// Every request is recorded first, even one that gets no answer. Then the switches apply in a
// fixed order: m_webSilent, m_webBroken, m_webReply, and last the real service. A m_webReply that
// returns nullopt lets the request through to the service.
void StandinPagesTest::sendToService(engine::HttpRequest request,
                                     std::function<void(const engine::HttpResponse&)> done) {
    const std::string url = request.url;
    const std::string rest = url.rfind(kWebBase, 0) == 0 ? url.substr(std::string_view(kWebBase).size()) : url;
    const std::size_t q = rest.find('?');
    Sent sent{rest.substr(0, q), request.body};
    m_sent.push_back(sent);
    if (m_webSilent) return;
    engine::HttpResponse response;
    response.tag = request.tag;
    if (m_webBroken) {
        response.status = 500;
        response.error = "Internal Server Error";
    } else if (auto replaced = m_webReply ? m_webReply(sent) : std::nullopt) {
        response.succeeded = true;
        response.status = 200;
        response.body = *replaced;
    } else {
        const auto reply =
            m_pay->handle("POST", sent.path, q == std::string::npos ? "" : rest.substr(q + 1), request.body);
        response.status = reply ? reply->status : 404;
        // Any 2xx status counts as success, and a request without a reply becomes a failed 404.
        response.succeeded = reply && reply->status / 100 == 2;
        if (reply) response.body = reply->body;
    }
    // Posted as a job instead of called here, so the caller returns before its completion runs.
    // Both values are captured by copy because the locals are gone by then.
    engine::jobs().post(lifetime(), [done, response] { done(response); });
}

// Each frame gives both ends 20 turns, so a request and its answer can cross within few frames.
// The condition is tested after the frame, so at least one frame runs even if it held from the
// start.
bool StandinPagesTest::pumpUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (int round = 0; round < 20; ++round) {
            m_server.poll(engine::clock().seconds());
            CMSocketEngine::GetInstance()->HeartBeat(0);
            std::this_thread::yield();
        }
        engine::director().frame(kFrame, false);
        if (done()) return true;
    }
    return false;
}

void StandinPagesTest::pump(float seconds) {
    // pump(0.1f) rounds to 6 frames, and the countdown stops on the sixth. The bound of 1 << 20
    // frames is only there to exceed what a test asks for.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    pumpUntil([&] { return --frames <= 0; }, 1 << 20);
}

void StandinPagesTest::logOn(std::string_view account, std::string_view password) {
    m_sink.setMissLogon(MissionSink_AccountLogon);
    ASSERT_EQ(m_logon.LoginAccount_Mut(account, password), 1);
    // lobbyEntered only counts up, so this waits for the first entry of the test.
    ASSERT_TRUE(pumpUntil([this] { return m_lobby.lobbyEntered > 0; }));
    pump(0.5f);
    // As the lobby does on entering: the bank information says whether a bank password exists.
    m_sink.applyQueryBankInfo(m_user.userId, m_user.passwordDigest);
    settle();
}

// A missing socket counts as ended, just like one that is no longer connected.
void StandinPagesTest::settle() {
    // The conversation ends when its reply closes the connection.
    ASSERT_TRUE(pumpUntil([this] {
        const ITCPSocket* socket = m_logon.getTCPSocket();
        return !socket || socket->GetSocketStatus() != kSocketConnected;
    }));
    pump(0.1f);
}

// After a failed lookup the caller still gets a valid reference, to an empty account kept for the
// process, and the test is marked as failed.
standin::Account& StandinPagesTest::me() {
    standin::Account* account = m_ledger.findUser(m_user.userId);
    EXPECT_NE(account, nullptr);
    static standin::Account none;
    return account ? *account : none;
}

std::string StandinPagesTest::dialogText() const {
    engine::Node* dialog = m_scene->getChildByTag(services::kDialogTag);
    if (!dialog) return {};
    auto* text = dialog->getChildByName<engine::ui::Text>("Text_content");
    return text ? text->getString() : std::string();
}

void StandinPagesTest::closeDialog() {
    CDialogHelper::getInstance()->hide();
}

void StandinPagesTest::tapPath(engine::Node* root, std::string_view path) {
    engine::Node* node = pages::findPath(root, path);
    ASSERT_NE(node, nullptr) << path;
    // The touch mask of the last tap would take this one.
    pump(0.25f);
    tap(node);
    // One more frame lets the page act on the touch before the caller looks at the result.
    engine::director().frame(kFrame, false);
}

// Replaces the field's whole text directly, without touch or keyboard. It takes a TextField; an
// EditBox is set through its own setText.
void StandinPagesTest::type(engine::Node* root, std::string_view path, std::string_view text) {
    auto* field = dynamic_cast<engine::ui::TextField*>(pages::findPath(root, path));
    ASSERT_NE(field, nullptr) << path;
    field->setString(text);
}

} // namespace test
