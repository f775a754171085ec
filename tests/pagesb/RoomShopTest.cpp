// The shop in a room: a purchase for a game ID goes through the room connection to the stand-in's room server.
#include "tests/room/support/RoomFixture.h"

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Services/DialogHelper.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/room/RoomServer.h"
#include "standin/room/TableGames.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/support/LobbyScene.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

/// A table game that never starts: the shop needs only the room.
class IdleGame final : public standin::TableGame {
public:
    std::uint8_t gameStatus() const override { return 0; }
    std::vector<std::uint8_t> scene(ChairId) const override { return {}; }
    void onStart(standin::TableContext&) override {}
    bool onMessage(standin::TableContext&, ChairId, std::uint16_t, std::span<const std::uint8_t>) override {
        return false;
    }
};

// Joins the client side of RoomFixture to a room server running in the same thread, with one
// account and an idle table game. No log-on takes place: the constructor copies the account's IDs
// into the client's user info. run() is for waiting on the network, step() just for letting
// animations pass.
class RoomShop : public RoomFixture {
protected:
    // Members are built in the order of their declarations, so the ledger, the server and the
    // entry exist before the room server that is given them. The entry's IDs are filled in
    // afterwards, but before listen().
    RoomShop()
        : m_ledger({}, {.cheapHashing = true}), m_server(7),
          m_account(m_ledger.createAccount("demo", "演示", std::string(32, 'a'), 50000)),
          m_rooms(
              m_server, m_ledger, [this](std::uint32_t id) { return passwordOf(id); }, m_entry,
              [] { return std::make_unique<IdleGame>(); }, {.tableCount = 2, .chairCount = 4, .robotTables = 0}) {
        engine::files().setRoots(QUENMARIX_TEST_PACK, m_home.path());
        engine::clock().useSteppedTime(engine::Clock::WallTime{});
        m_scene = runEmptyLobbyScene();

        m_entry.serverId = kServerID;
        m_entry.kindId = TestGameEngine::kKind;
        // Pairs of property index and price; the test finds the same values again in the shop.
        m_rooms.setProperties({{5, 1000}, {22, 1000}});
        m_rooms.listen();
        // The client's port is taken from the entry after listen(), not before.
        m_item.m_GameServer.serverPort = m_entry.port;
        CGlobalUserInfo& user = *center().userInfo();
        user.userId = m_account->userId;
        user.gameId = m_account->gameId;
    }
    ~RoomShop() override {
        // The room goes while the socket engine it uses is still there.
        CGPlazaCenter::purge();
        CGShopPage::destroyInstance();
        CGamePropertyManager::destroyInstance();
        // The fixture's reference to the scene is given up here because the members are destroyed
        // after this body, when the engine's singletons are already gone.
        m_scene = nullptr;
        engine::destroySingletons();
    }

    // The room server asks for passwords through the lambda given to it; the account of this
    // fixture is the one ID that gets the fixed text.
    std::string passwordOf(std::uint32_t id) const {
        return id == m_account->userId ? std::string("0123456789abcdef0123456789abcdef") : std::string();
    }

    // Serves server, client and scene in turn until `done` holds. The condition is tested before
    // the wait, so success returns at once. A condition that is never met gives false after 2000
    // rounds of up to 5 ms, about 10 s of waiting.
    bool run(const std::function<bool()>& done) {
        for (int round = 0; round < 2000; ++round) {
            m_server.poll(m_now);
            center().HeartBeat(1 / 60.f);
            engine::director().frame(1 / 60.f, false);
            if (done()) return true;
            CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(5));
        }
        return false;
    }
    // Draws no network traffic: neither the server nor the client's heartbeat is called, so a
    // reply cannot be waited for with this.
    void step(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f)
            engine::director().frame(1 / 60.f, false);
    }
    // Touches the node's centre in world coordinates: a 200 x 80 button is touched at its local
    // point (100, 40). The dispatcher then decides what is hit.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
    }
    engine::Node* find(std::string_view path) { return pages::findPath(engine::director().runningScene(), path); }
    // Gives an empty text while no dialog is found, which the test uses as its waiting condition.
    std::string dialogText() {
        auto* text = dynamic_cast<engine::ui::Text*>(find("Text_content"));
        return text ? text->getString() : std::string();
    }

    TempDir m_home;
    engine::Ref<engine::Scene> m_scene;
    standin::Ledger m_ledger;
    standin::Server m_server;
    standin::Account* m_account;
    standin::RoomEntry m_entry;
    // Declared after the ledger, the server and the entry, so it is also destroyed before them.
    standin::RoomServer m_rooms;
    double m_now = 0;
};

TEST_F(RoomShop, BuyingThreeGiftsForAGameIdByTouchIsPaidInTheRoom) {
    // The shop page is handed over with the request, as it is the one that receives the room's
    // property configuration.
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), CGShopPage::getInstance()));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    // The room's configuration carries the properties it sells, with their prices.
    ASSERT_EQ(CGShopPage::getInstance()->properties().size(), 2u);
    EXPECT_EQ(CGShopPage::getInstance()->properties()[1].index, 22);
    EXPECT_EQ(CGShopPage::getInstance()->properties()[1].propertyGold, 1000);

    CGShopPage::getInstance()->show(false);
    step(1.5f);
    ASSERT_TRUE(find("ShopScene/Button_2")->isVisible());
    tapNode(find("ShopScene/Button_2"));
    step(1.5f);
    // List 0 holds the VIP properties, such as 22, and list 1 the items, such as 5.
    engine::ui::ListView* items = CGShopPage::getInstance()->list(1);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->getItemCount(), 1u); // property 5 alone of the items
    tapNode(pages::findPath(items->getItem(0), "btnBuy"));
    step(0.6f);
    // Despite its name the field takes the game ID of the receiver, here the buyer's own.
    dynamic_cast<engine::ui::TextField*>(find("shopBuy/TextField_nickName"))
        ->setString(std::to_string(m_account->gameId));
    dynamic_cast<engine::ui::TextField*>(find("shopBuy/TextField_num"))->setString("3");
    tapNode(find("shopBuy/btnBuy"));
    ASSERT_TRUE(run([&] { return !dialogText().empty(); }));
    EXPECT_EQ(dialogText().rfind("购买", 0), 0u) << dialogText();
    EXPECT_NE(dialogText().find("啤酒礼物 成功!"), std::string::npos) << dialogText();
    EXPECT_EQ(m_account->gold, 50000 - 3 * 1000);
    // The client's own score is waited for separately, since the dialog alone does not prove that
    // it has been updated.
    ASSERT_TRUE(run([&] { return room().GetMeUserItem()->GetUserScore() == m_account->gold; }));
}

} // namespace
} // namespace test
