// The settings, help and reward pages, the ranking and the share page.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/RankPage.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/SharePage.h"
#include "Classes/Services/AudioHelper.h"

#include "Classes/Pages/PageBase.h"
#include "Classes/Services/DialogHelper.h"
#include "libQuenmarix/Logon/LogonCommands.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

#include "engine/scene/Events.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include <set>

namespace pagesb_test {
namespace {

using namespace logon;

using SmallPages = PagesbTest;

// The boxes show sound, not silence: with music muted beforehand its box starts unselected, and a
// touch brings the music back. The effects box works the other way round here, since its touch
// mutes them.
TEST_F(SmallPages, SettingsMuteByTouchAndLogOutOnlyWhereAllowed) {
    CGAudioHelper::getInstance()->setMusicSilence(true);
    CGSettingPage::getInstance()->show(true, 1.0f);
    step(0.6f);
    auto* music = dynamic_cast<engine::ui::CheckBox*>(find("SettingScene/CheckBox_music"));
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isSelected());
    EXPECT_EQ(music->getTag(), CGSettingPage::kMusic);
    EXPECT_EQ(textOf("SettingScene/Text_nickname"), m_user.nickName);
    tap("SettingScene/CheckBox_music");
    EXPECT_FALSE(CGAudioHelper::getInstance()->getMusicSilence());
    tap("SettingScene/CheckBox_effect");
    EXPECT_TRUE(CGAudioHelper::getInstance()->getVoiceSilence());
    auto* logout = dynamic_cast<engine::ui::Button*>(find("SettingScene/Button_logout"));
    ASSERT_NE(logout, nullptr);
    EXPECT_TRUE(logout->isEnabled());

    // A game opens it without log-out: the button is there but dead and not popped in.
    CGSettingPage::getInstance()->show(false, 0.45f);
    // Looked up again, because the pointer from above belongs to the page as it was first opened.
    logout = dynamic_cast<engine::ui::Button*>(find("SettingScene/Button_logout"));
    ASSERT_NE(logout, nullptr);
    EXPECT_FALSE(logout->isEnabled());
    // Checked before any frame has passed, when a button that is being popped in would not yet
    // have its full size.
    EXPECT_FLOAT_EQ(logout->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(find("SettingScene")->getScale(), 0.45f);
    step(0.6f);
    tap("SettingScene/Button_close");
    EXPECT_FALSE(shown(pages::kSettingPageTag));
}

TEST_F(SmallPages, LoggingOutLeavesNoTouchListenerOfTheOldScreens) {
    CGSettingPage::getInstance()->show(true, 1.0f);
    step(0.6f);
    // Makes sure there are listeners to lose; otherwise the zero below would prove nothing.
    ASSERT_GT(engine::eventDispatcher().listenerCount(), 0u);
    tap("SettingScene/Button_logout");
    EXPECT_EQ(engine::eventDispatcher().listenerCount(), 0u);
}

TEST_F(SmallPages, HelpClosesAndASecondRewardReplacesTheFirstUntilAnyTouch) {
    CGHelpPage::getInstance()->show();
    step(0.6f);
    EXPECT_TRUE(shown(pages::kHelpPageTag));
    tap("HelpScene/Button_close");
    EXPECT_FALSE(shown(pages::kHelpPageTag));

    CGHintPage::getInstance()->show(5000);
    // The second reward comes without a frame in between, so the first page is still there when it
    // is replaced.
    CGHintPage::getInstance()->show(1234567);
    step(0.6f);
    EXPECT_EQ(textOf("HintScene/coin"), "1234567");
    // Counted by tag, because shown() would be just as true with two hint pages on top of each
    // other.
    int hints = 0;
    for (const auto& child : engine::director().runningScene()->getChildren())
        hints += child->getTag() == pages::kHintPageTag;
    EXPECT_EQ(hints, 1);
    // A point in the corner, away from the page's middle, stands for a touch anywhere.
    tapAt({100, 100});
    step(kFrame);
    EXPECT_FALSE(shown(pages::kHintPageTag));
}

TEST_F(SmallPages, RankingFillsFromTheStandInAndALateReplyIsIgnored) {
    CGRankPage::getInstance()->show();
    settle();
    auto* list = dynamic_cast<engine::ui::ListView*>(find("PlazaRankScene/rank_listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), m_user.ranking.size());
    ASSERT_GE(list->getItemCount(), 1u);
    EXPECT_EQ(m_user.ranking[0].rank, 1);
    // Places below 4 show a medal and keep the text of the layout; the score is the stand-in's gold.
    auto* first = list->getItem(0);
    EXPECT_EQ(pages::findPath(first, "list_name") != nullptr, true);
    const Score gold = m_ledger.findUser(m_user.userId)->gold;
    // The 64-bit score travels as two 32-bit words, low word in `second` and high word in `third`:
    // 50000 would be 50000 and 0, while 4294967301 would be 5 and 1.
    EXPECT_EQ(m_user.ranking[0].second, static_cast<std::uint32_t>(gold));
    EXPECT_EQ(m_user.ranking[0].third, static_cast<std::uint32_t>(static_cast<std::uint64_t>(gold) >> 32));
    auto* goldText = dynamic_cast<engine::ui::Text*>(pages::findPath(first, "Panel/list_gold"));
    ASSERT_NE(goldText, nullptr);
    EXPECT_EQ(goldText->getString(), std::to_string(gold));
    // The last column is the charm that the stand-in sends as the further value, and its title says so.
    EXPECT_EQ(textOf("PlazaRankScene/rank_head_3"), "魅力");
    auto* further = dynamic_cast<engine::ui::Button*>(pages::findPath(first, "Panel/list_button"));
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(further->getTitleText(), std::to_string(m_ledger.findUser(m_user.userId)->charm));

    tap("PlazaRankScene/btn_back");
    EXPECT_FALSE(shown(pages::kRankPageTag));
    // The page object is a singleton that outlives its closed scene node, so the reply can still
    // reach it and must not open the page again.
    CGRankPage::getInstance()->onRankCheckSuccess(); // a reply after the page closed
    EXPECT_FALSE(shown(pages::kRankPageTag));
}

TEST_F(SmallPages, RankRowsAlternateAndTheFirstThreeGetMedals) {
    struct Case {
        std::uint16_t place;
        bool medal;
        bool dark;
        std::string placeText;
    };
    // Even places have the dark background, so 2 and 4 are dark while 1 and 5 are not. Place 4 is
    // the first that shows its number instead of a medal.
    for (const Case& c :
         {Case{1, true, false, ""}, Case{2, true, true, ""}, Case{4, false, true, "4"}, Case{5, false, false, "5"}}) {
        // The score is 64-bit, low word first; the further value comes before it.
        tagGetRankingListResult entry{c.place, "玩家", 7, 4294967295u, 1};
        // The row is never added to a scene, so this reference is what keeps it alive during the
        // checks.
        engine::Ref<RankListItem> row = RankListItem::create(entry);
        ASSERT_TRUE(row);
        engine::Node* panel = pages::findPath(row.get(), "Panel");
        const auto* background = dynamic_cast<engine::Sprite*>(pages::findPath(panel, "Sprite_Bg"));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getFileName() == "imgRankScene/PlazaRank_blackBg.png", c.dark) << c.place;
        // The medal is recognised as an additional child: a panel without one has at most five.
        const bool medal = panel->getChildrenCount() > 5;
        EXPECT_EQ(medal, c.medal) << c.place;
        auto* place = dynamic_cast<engine::ui::Text*>(pages::findPath(panel, "list_rank"));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->getString(), c.placeText) << c.place;
        auto* gold = dynamic_cast<engine::ui::Text*>(pages::findPath(panel, "list_gold"));
        // High word 1 and low word 4294967295 give 1 x 4294967296 + 4294967295. The further value
        // 7 takes no part, so words read from the wrong fields would show here.
        EXPECT_EQ(gold->getString(), "8589934591");
    }
}

/// A sharing SDK whose clients, authorisation and results the test chooses.
struct TestShareSdk : IShareSdk {
    void registerAppAndSetPlatformConfig(std::string_view, const PlatformTable&) override {}
    bool isClientInstalled(int platform) const override { return installed.contains(platform); }
    bool hasAuthorized(int platform) const override { return authorised.contains(platform); }
    // Calls the handler before returning, so whatever the page does after an authorisation happens
    // within the same touch. It succeeds whatever `outcome` says, and the token is a text the log
    // can be searched for.
    void authorize(int platform, ResultHandler handler) override {
        authorised.insert(platform);
        handler(1, State::Success, platform, {{"access_token", "token-0123"}});
    }
    void getUserInfo(int, ResultHandler) override {}
    // The share is recorded before its result is given, so a cancelled one is in the list as well.
    void shareContent(int platform, const Dictionary& content, ResultHandler handler) override {
        shares.push_back({platform, content});
        handler(2, outcome, platform, {{"error", "none"}});
    }
    void showShareEditor(int platform, const Dictionary& content, ResultHandler handler) override {
        editors.push_back(platform);
        handler(3, outcome, platform, {});
        (void)content;
    }

    // Both sets start empty: without a test's help no client is installed and no platform is
    // authorised.
    std::set<int> installed, authorised;
    State outcome = State::Success;
    std::vector<std::pair<int, Dictionary>> shares;
    std::vector<int> editors;
};

class SharePageTest : public PagesbTest {
protected:
    // The SDK is installed as a plain pointer to a member. The destructor's body removes it before
    // m_sdk is destroyed.
    SharePageTest() { IShareSdk::install(&m_sdk); }
    ~SharePageTest() override { IShareSdk::install(nullptr); }
    TestShareSdk m_sdk;
};

TEST_F(SharePageTest, AShareIsReportedAndAwardedOnlyWhenItSucceeds) {
    // WeChat alone is installed, which is why the QQ button below ends in a dialog and shares
    // nothing.
    m_sdk.installed = {IShareSdk::WeChat};
    CGSharePage::getInstance()->show(true, 1.0f);
    step(0.6f);
    const Score bank = account().bankGold;

    tap("ShareScene/Button_qq");
    EXPECT_EQ(shownDialog(), "检测到当前手机没有安装QQ客户端,尝试安装QQ后分享");
    EXPECT_TRUE(m_sdk.shares.empty());
    CDialogHelper::getInstance()->hide();

    tap("ShareScene/Button_weichatmoment");
    ASSERT_EQ(m_sdk.shares.size(), 1u);
    // Moments goes through although just WeChat is in the installed set, so its button does not
    // ask for a client of its own.
    EXPECT_EQ(m_sdk.shares[0].first, IShareSdk::WeChatMoments);
    EXPECT_EQ(m_sdk.shares[0].second.at("type"), "4");
    EXPECT_EQ(m_sdk.shares[0].second.at("title"), "一起来玩牌");
    EXPECT_EQ(CGSharePage::sharTypeId(), 5);
    settle();
    EXPECT_GE(m_logonServer->requests(kMainPlatform, kSubShareAward), 1u);
    // The award is paid into the bank, and the client's bank gold has to follow the ledger's.
    EXPECT_EQ(m_user.bankGold, account().bankGold);
    EXPECT_GE(account().bankGold, bank);
    EXPECT_EQ(lastDialog().rfind("分享领取奖励成功!", 0), 0u);
    CDialogHelper::getInstance()->hide();
    step(0.2f);

    m_sdk.outcome = IShareSdk::State::Cancelled;
    // The count so far is remembered, because the successful share has already been reported; the
    // cancelled one must not add to it.
    const std::size_t reports = m_logonServer->requests(kMainPlatform, kSubShareAward);
    tap("ShareScene/Button_weichat");
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainPlatform, kSubShareAward), reports);
    step(0.2f);
    EXPECT_TRUE(std::ranges::any_of(m_log, [](const std::string& line) { return line == "Cancel"; }));
}

// No platform is authorised yet, so one touch runs through authorize(), its handler and
// showShareEditor(). The test SDK answers at once, so the editor can be checked without a step. No
// Sina client is installed, and the share goes ahead without one.
TEST_F(SharePageTest, AFirstSinaShareGoesThroughAuthorisationThenTheEditor) {
    CGSharePage::getInstance()->show(true, 1.0f);
    step(0.6f);
    tap("ShareScene/Button_sina");
    EXPECT_EQ(m_sdk.editors, (std::vector<int>{IShareSdk::SinaWeibo}));
    EXPECT_EQ(CGSharePage::sharTypeId(), 3);
    settle();
    // One report for two successful results: the authorisation's success is not counted as a
    // share.
    EXPECT_EQ(m_logonServer->requests(kMainPlatform, kSubShareAward), 1u);
    // The authorisation's credentials stay out of the log.
    EXPECT_TRUE(std::ranges::none_of(
        m_log, [](const std::string& line) { return line.find("token-0123") != std::string::npos; }));
    // The key's name is logged while its value is not, which shows that the result was logged at
    // all and that the check above had something to search.
    EXPECT_TRUE(std::ranges::any_of(m_log, [](const std::string& line) { return line == "key = access_token"; }));
    // The icon copy is made once in the writable directory.
    EXPECT_TRUE(CGSharePage::getInstance()->iconPath().ends_with("platicon.jpg"));
}

} // namespace
} // namespace pagesb_test
