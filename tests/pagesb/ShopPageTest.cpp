// The property shop in the lobby and in a room, and its mended limits.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Services/DialogHelper.h"
#include "libQuenmarix/Logon/LogonCommands.h"
#include "libQuenmarix/Wire/Record.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"

namespace pagesb_test {
namespace {

using namespace logon;

class ShopPageTest : public PagesbTest {
protected:
    engine::ui::ListView* vipList() { return CGShopPage::getInstance()->list(0); }

    /// Opens the purchase dialog of the VIP row `row` and types into it.
    void typeOrder(std::size_t row, std::string_view gameId, std::string_view count) {
        engine::ui::ListView* list = vipList();
        ASSERT_NE(list, nullptr);
        ASSERT_LT(row, list->getItemCount());
        auto* buy = dynamic_cast<engine::ui::Widget*>(pages::findPath(list->getItem(row), "btnBuy"));
        ASSERT_NE(buy, nullptr);
        const engine::Size size = buy->getContentSize();
        // The rows share the button's name, so the button is looked up within its row and touched
        // by position instead of by a path from the scene.
        tapAt(buy->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.6f);
        // The dialog stands in the middle of the screen, over the whole page.
        engine::Node* frame = find("ShopScene/shopBuy/bg");
        ASSERT_NE(frame, nullptr);
        const engine::Size box = frame->getContentSize();
        const engine::Vec2 middle = frame->convertToWorldSpace({box.width / 2, box.height / 2});
        EXPECT_NEAR(middle.x, 960, 1);
        EXPECT_NEAR(middle.y, 540, 1);
        auto* id = dynamic_cast<engine::ui::TextField*>(find("ShopScene/shopBuy/TextField_nickName"));
        auto* number = dynamic_cast<engine::ui::TextField*>(find("ShopScene/shopBuy/TextField_num"));
        ASSERT_NE(id, nullptr);
        ASSERT_NE(number, nullptr);
        id->setString(gameId);
        number->setString(count);
    }
};

TEST_F(ShopPageTest, ALobbyPurchaseIsPaidAndTheBalancesAreReadAgain) {
    CGShopPage::getInstance()->show(true);
    step(1.5f);
    EXPECT_FALSE(find("ShopScene/Button_2")->isVisible());
    EXPECT_FALSE(find("ShopScene/Button_3")->isVisible());
    EXPECT_EQ(textOf("ShopScene/coin"), std::to_string(m_user.gold));
    ASSERT_EQ(vipList()->getItemCount(), 4u); // properties 22 to 25

    // Read before the order, as account() refers to the live ledger entry that the purchase
    // changes.
    const Score gold = account().gold;
    typeOrder(0, std::to_string(m_user.gameId), "1");
    tap("ShopScene/shopBuy/btnBuy");
    settle();
    EXPECT_EQ(shownDialog(), "购买道具 红钻道具 成功!");
    EXPECT_EQ(m_logonServer->requests(kMainPlatform, kSubPropertyBuy), 1u);
    EXPECT_LT(account().gold, gold);
    // The paid purchase is followed by exactly one balance query, and its reply makes the client's
    // gold and bank gold equal to the ledger's.
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubQueryBankInfo), 1u);
    EXPECT_EQ(m_user.gold, account().gold);
    EXPECT_EQ(m_user.bankGold, account().bankGold);
    // The label is read after some frames, not straight after the reply.
    step(0.6f);
    EXPECT_EQ(textOf("ShopScene/coin"), std::to_string(account().gold));
}

TEST_F(ShopPageTest, OrdersThatAreRefusedBeforeAnythingIsSent) {
    CGShopPage::getInstance()->show(true);
    step(1.5f);
    struct Case {
        std::string gameId, count, dialog;
    };
    const std::string own = std::to_string(m_user.gameId);
    // Each case breaks one rule and keeps the others. A count such as "abc" is treated like zero.
    // The next game ID after the own one is well formed but belongs to somebody else, which the
    // lobby refuses with a pointer to the room's shop.
    for (const Case& c : {Case{"", "1", "请输入玩家id !"}, Case{own, "abc", "购买数目应当大于零 !"},
                          Case{own, "0", "购买数目应当大于零 !"},
                          // 16 bits would make these 1 and 0.
                          Case{own, "65537", "购买数目不能超过65535 !"}, Case{own, "65536", "购买数目不能超过65535 !"},
                          Case{std::to_string(m_user.gameId + 1), "1", "赠送他人礼物请移步游戏房间中的商城!"},
                          // 32 bits would make this the own game ID.
                          Case{std::to_string((std::uint64_t{1} << 32) + m_user.gameId), "1", "输入ID格式错误!"}}) {
        typeOrder(1, c.gameId, c.count);
        tap("ShopScene/shopBuy/btnBuy");
        EXPECT_EQ(shownDialog(), c.dialog) << c.gameId << " x " << c.count;
        CDialogHelper::getInstance()->hide();
        // Hiding the message leaves the purchase dialog open, so it is closed too, and the next
        // pass starts from the list.
        tap("ShopScene/shopBuy/btnClose");
        step(kFrame);
    }
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainPlatform, kSubPropertyBuy), 0u);
}

TEST_F(ShopPageTest, AConfigurationGivesAtMost128PropertiesWhateverItsCountSays) {
    CGShopPage* shop = CGShopPage::getInstance();
    // First the decoded record: its count says 255, but its array has fewer places, and 128
    // properties are kept.
    CMD_GR_ConfigProperty config;
    config.propertyCount = 255;
    for (std::size_t i = 0; i < config.properties.size(); ++i)
        config.properties[i].index = static_cast<std::uint16_t>(i + 1);
    shop->OnLoadProperty(config);
    EXPECT_EQ(shop->properties().size(), 128u);

    struct Case {
        std::uint8_t count;
        std::size_t records;
        std::size_t expected;
    };
    // The result is the smallest of the count byte, the records present and 128: a count of 5 with
    // 2 records gives 2, and 255 with 130 records gives 128. Each load replaces the one before, so
    // the last case ends with none.
    for (const Case& c : {Case{3, 3, 3}, Case{5, 2, 2}, Case{255, 130, 128}, Case{0, 4, 0}}) {
        // The raw form is one count byte followed by records of kSize bytes, so record i begins at
        // 1 + i * kSize. The first byte of a record is the low byte of its index.
        std::vector<std::uint8_t> bytes(1 + c.records * tagPropertyInfo::kSize);
        bytes[0] = c.count;
        for (std::size_t i = 0; i < c.records; ++i)
            bytes[1 + i * tagPropertyInfo::kSize] = 23;
        shop->OnLoadProperty(bytes.data(), bytes.size());
        EXPECT_EQ(shop->properties().size(), c.expected) << int(c.count) << " of " << c.records;
    }
}

TEST_F(ShopPageTest, AConfigurationWithoutProperty23ShowsTheOtherThreeCards) {
    std::vector<std::uint8_t> bytes(1 + 3 * tagPropertyInfo::kSize);
    bytes[0] = 3;
    for (std::size_t i = 0; i < 3; ++i)
        bytes[1 + i * tagPropertyInfo::kSize] = std::array<std::uint8_t, 3>{22, 24, 25}[i];
    // The configuration arrives while the page is open, and the page is then shown again with it.
    CGShopPage::getInstance()->show(false);
    CGShopPage::getInstance()->OnLoadProperty(bytes.data(), bytes.size());
    CGShopPage::getInstance()->show(false);
    step(1.5f);
    EXPECT_TRUE(find("ShopScene/Button_2")->isVisible());
    EXPECT_EQ(vipList()->getItemCount(), 3u);
    // Indexes 14 and 15 share one name.
    EXPECT_EQ(CGamePropertyManager::GetInstance()->GetPropertyName(14),
              CGamePropertyManager::GetInstance()->GetPropertyName(15));
    EXPECT_EQ(CGamePropertyManager::GetInstance()->GetPropertyName(99), "");
}

TEST_F(ShopPageTest, RoomResultsShowTheirTextAndAnAcceptedOneReadsTheBalancesAgain) {
    CGShopPage::getInstance()->show(false);
    step(1.0f);
    // The result is handed in as the room would do it, with no order before it. A refusal shows
    // the room's text unchanged and asks for no balances.
    CGShopPage::getInstance()->OnPropertyBuyResult(false, "金币不足", 5);
    EXPECT_EQ(shownDialog(), "金币不足");
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubQueryBankInfo), 0u);
    // On success the room's text is just the beginning: the page adds the name of property 5 and
    // the word for success.
    CGShopPage::getInstance()->OnPropertyBuyResult(true, "购买", 5);
    EXPECT_EQ(shownDialog(), "购买啤酒礼物 成功!");
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubQueryBankInfo), 1u);
    EXPECT_EQ(m_user.gold, account().gold);
}

} // namespace
} // namespace pagesb_test
