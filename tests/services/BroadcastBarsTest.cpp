/*
 * Drives two bars of scrolling text frame by frame and checks which texts move, in what order, and
 * when more are asked for. For the first bar the fixture replaces the transport: a request is
 * recorded, its completion is kept, and reply() answers it when the test chooses. The second bar
 * gets its texts directly from the test. Both fixtures find the moving text among the strip's
 * children and read its words from the labels that its layout makes.
 */
#include "Classes/Services/Overlay.h"
#include "Classes/Services/RichMarkup.h"
#include "Classes/Services/RichTextEx.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/TrumPetHelper.h"
#include "engine/core/Deployment.h"
#include "engine/render/Text.h"
#include "engine/scene/Label.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "tests/services/ServicesFixture.h"

namespace test {
namespace {

/// The moving texts in a strip.
std::vector<RichTextEx*> movingIn(const engine::Node* strip) {
    // The pointers are borrowed from the strip, so do not keep using one after a step() that may
    // remove its text.
    std::vector<RichTextEx*> found;
    for (const auto& child : strip->getChildren())
        if (auto* text = dynamic_cast<RichTextEx*>(child.get())) found.push_back(text);
    return found;
}

/// The text of the labels of a laid-out rich text.
std::string shown(RichTextEx* text) {
    // The labels read below come from the layout, so it is brought up to date first.
    text->formatText();
    std::string words;
    for (const auto& child : text->container()->getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) words += label->getString();
    return words;
}

class TrumpetTest : public ServicesTest {
protected:
    TrumpetTest() {
        engine::Value::Map settings;
        settings["web_base"] = "http://127.0.0.1:9";
        engine::setDeployment(engine::Value(settings));
        m_lobby = engine::Node::create();
        m_scene->addChild(m_lobby);
        // Nothing goes out on the network. A second request made before reply() overwrites the
        // completion of the first.
        bar()->setTransport([this](engine::HttpRequest request, TrumPetHelper::Completion done) {
            m_requests.push_back(std::move(request));
            m_pending = std::move(done);
        });
    }
    // Clears the deployment settings, which are global, so that the next test does not see this
    // address.
    ~TrumpetTest() override { engine::setDeployment({}); }

    static TrumPetHelper* bar() { return TrumPetHelper::getInstance(); }
    void reply(std::string body, bool succeeded = true) {
        engine::HttpResponse response;
        response.tag = "requestPost";
        response.succeeded = succeeded;
        response.status = succeeded ? 200 : 0;
        response.body = std::move(body);
        response.error = succeeded ? "" : "Couldn't connect to server";
        ASSERT_TRUE(m_pending);
        // The completion is moved out and the member cleared before the call, because the call may
        // ask again at once and store a new completion. Clearing afterwards would lose that one.
        const auto done = std::move(m_pending);
        m_pending = nullptr;
        done(response);
    }
    /// Runs frames until the moving text has gone, and returns the words of each text that moved.
    std::vector<std::string> watch(std::size_t texts) {
        std::vector<std::string> seen;
        // At most 3600 frames, so a bar that stalls gives a short list instead of a hang.
        for (int frame = 0; frame < 60 * 60 && seen.size() < texts; ++frame) {
            const auto moving = movingIn(bar()->strip());
            EXPECT_LE(moving.size(), 1u);
            // A different pointer counts as the next text. The first text found is counted in any
            // case, because m_current may hold an address from an earlier call that a new text now
            // has.
            if (!moving.empty() && (seen.empty() || m_current != moving[0])) {
                m_current = moving[0];
                seen.push_back(shown(moving[0]));
            }
            step(kFrame);
        }
        // Waits for the last text to leave as well, since the bar asks for more when its list has
        // run out.
        for (int frame = 0; frame < 60 * 60 && !movingIn(bar()->strip()).empty(); ++frame)
            step(kFrame);
        return seen;
    }

    engine::Ref<engine::Node> m_lobby;
    std::vector<engine::HttpRequest> m_requests;
    TrumPetHelper::Completion m_pending;
    const RichTextEx* m_current = nullptr;
};

TEST_F(TrumpetTest, ShowsTheRepliedTextsOneAfterAnotherThenAsksAgain) {
    // Without a parent the bar logs and sends no request.
    bar()->show({960, 900}, nullptr);
    EXPECT_TRUE(logged("TrumPetHelper parent is null"));
    EXPECT_TRUE(m_requests.empty());

    bar()->show({960, 900}, m_lobby);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].url, "http://127.0.0.1:9/WS/Validate.ashx/Info");
    EXPECT_EQ(m_requests[0].method, engine::HttpMethod::Post);
    EXPECT_EQ(m_requests[0].body, "hall");
    EXPECT_EQ(m_requests[0].tag, "requestPost");
    ASSERT_EQ(m_lobby->getChildByTag(services::kTrumpetTag), bar()->root());

    // The reply is GBK and the words read back are UTF-8, so this covers the conversion too.
    reply(CMUtf8::utf8_gbk(R"([{"c": "一号"}, {"c": "二号"}, {"c": "三号"}])"));
    EXPECT_TRUE(logged("TrumPetHelper::onHttpRequestCompleted() requestPost completed"));
    EXPECT_EQ(watch(3), (std::vector<std::string>{"一号", "二号", "三号"}));
    EXPECT_EQ(m_requests.size(), 2u);

    // A reply whose second entry lacks "c" shows the first alone, then asks again.
    reply(CMUtf8::utf8_gbk(R"([{"c": "只有我"}, {"x": 1}, {"c": "不来"}])"));
    EXPECT_TRUE(logged("dict don't hasMember 'c'"));
    EXPECT_EQ(watch(1), (std::vector<std::string>{"只有我"}));
    EXPECT_EQ(m_requests.size(), 3u);
}

TEST_F(TrumpetTest, AReplyReplacesTheListAndStartsOneConvertedText) {
    bar()->show({960, 900}, m_lobby);
    // The service sends GBK; escapes stand for the mark-up's brackets and quotes.
    const std::string gbk = CMUtf8::utf8_gbk("&lt;color=FF0000FF&gt;你好&lt;/color&gt;");
    // Doubled braces are literal ones to fmt, so the body reads as an array of two objects with
    // the GBK text in the first.
    reply(fmt::format(R"([{{"c": "{}"}}, {{"c": "a&gt;b"}}])", gbk));
    // The second entry keeps its &gt; because replaceEscapes() leaves one that has no &lt; before
    // it.
    ASSERT_EQ(bar()->texts(), (std::vector<std::string>{"<color=FF0000FF>你好</color>", "a&gt;b"}));
    const auto moving = movingIn(bar()->strip());
    ASSERT_EQ(moving.size(), 1u);
    EXPECT_EQ(shown(moving[0]), "你好");
    const auto* label = dynamic_cast<const engine::Label*>(moving[0]->container()->getChildren().front().get());
    // FF0000FF is read as red, green, blue, alpha, which gives 255, 0, 0, 255. Read with alpha
    // first it would be blue.
    EXPECT_EQ(label->getTextColor(), (engine::Color{255, 0, 0, 255}));

    // The lobby comes back and asks again while a text moves: the list is replaced, not added to.
    bar()->show({960, 900}, m_lobby);
    reply(CMUtf8::utf8_gbk(R"([{"c": "新的"}])"));
    EXPECT_EQ(bar()->texts(), std::vector<std::string>{"新的"});
    EXPECT_EQ(movingIn(bar()->strip()).size(), 1u);
    // The text under way finishes its run although its list has been replaced, and the new list
    // follows it.
    EXPECT_EQ(watch(2), (std::vector<std::string>{"你好", "新的"}));
}

TEST_F(TrumpetTest, TheNextTextsGlyphsAreMadeAFewAFrameWhileOneMoves) {
    bar()->show({960, 900}, m_lobby);
    // Taken before the reply, so that the check below sees whether preparing the second text
    // changed the shared style.
    const int carried = markup::sharedStyle().outlineSize;
    // The second text leaves its outline open, which would carry over to the text after it.
    reply(CMUtf8::utf8_gbk(R"([{"c": "一号"}, {"c": "&lt;outline=3=000000FF&gt;甲乙丙丁戊"}])"));
    ASSERT_EQ(movingIn(bar()->strip()).size(), 1u);
    EXPECT_EQ(markup::sharedStyle().outlineSize, carried) << "looking ahead moves no carried style";
    // Measured plain, then drawn with an outline: the fill and the outline of each character.
    const std::size_t queued = engine::rasterisePreparedGlyphs(0);
    // Five characters with a fill and an outline each make 10. A budget of 0 draws nothing here,
    // so the call serves as a count of what still waits.
    EXPECT_EQ(queued, 10u);
    step(kFrame);
    // One frame must draw some of the 10 but not all of them, which spreads the cost over the
    // frames while the first text moves.
    EXPECT_LT(engine::rasterisePreparedGlyphs(0), queued);
    EXPECT_GT(engine::rasterisePreparedGlyphs(0), 0u) << "a few a frame";
    step(kFrame * 10);
    EXPECT_EQ(engine::rasterisePreparedGlyphs(0), 0u);
    EXPECT_EQ(watch(2), (std::vector<std::string>{"一号", "甲乙丙丁戊"}));
}

TEST_F(TrumpetTest, MalformedRepliesAreLoggedAndLeaveTheBarEmpty) {
    bar()->show({960, 900}, m_lobby);
    // In order: no JSON, an object, a string, an array whose first entry is a number, a "c" that
    // is a number, a "c" that is null, and an empty array. In the fourth the good second entry is
    // not used either, because reading stops at the first bad one.
    for (const char* body : {"not json", R"({"c": "an object"})", R"("text")", R"([1, {"c": "x"}])", R"([{"c": 5}])",
                             R"([{"c": null}])", "[]"}) {
        reply(body);
        EXPECT_TRUE(bar()->texts().empty()) << body;
        EXPECT_TRUE(movingIn(bar()->strip()).empty()) << body;
        // reply() has used up the completion, so the bar must ask again before the next body. The
        // last pass leaves one for the failed response below.
        bar()->requestNetWorld();
    }
    EXPECT_TRUE(logged("GetParseError code"));
    EXPECT_TRUE(logged("dict is null"));
    reply("", false);
    EXPECT_TRUE(logged("response failed"));
    EXPECT_TRUE(logged("error buffer: Couldn't connect to server"));
}

TEST_F(TrumpetTest, HidingPausesTheBarAndARemovedBarIgnoresALateReply) {
    bar()->show({960, 900}, m_lobby);
    reply(CMUtf8::utf8_gbk(R"([{"c": "停一下"}])"));
    // at() throws when no text moves, which fails the test instead of reading past the end.
    RichTextEx* moving = movingIn(bar()->strip()).at(0);
    bar()->setVisible(false);
    const float x = moving->getPositionX();
    // A whole second passes while hidden, yet the text stays where it was. Shown again, it moves
    // to the left, so x falls.
    step(1);
    EXPECT_FLOAT_EQ(moving->getPositionX(), x);
    bar()->setVisible(true);
    step(kFrame * 2);
    EXPECT_LT(moving->getPositionX(), x);

    bar()->requestNetWorld();
    // Holding the completion here stands for a reply still on its way while the bar is removed.
    auto late = std::move(m_pending);
    bar()->removeTrumpet();
    EXPECT_EQ(m_lobby->getChildByTag(services::kTrumpetTag), nullptr);
    EXPECT_TRUE(bar()->texts().empty());
    // The lobby comes again: the bar is built anew on its new node.
    const auto again = engine::Node::create();
    m_scene->addChild(again);
    bar()->show({960, 900}, again);
    EXPECT_EQ(again->getChildByTag(services::kTrumpetTag), bar()->root());
    bar()->removeTrumpet();
    // From here the kept completion outlives the bar that made it. The body below is a well-formed
    // list, so the completion has to notice by itself that the bar is gone.
    TrumPetHelper::destroyInstance();
    engine::HttpResponse response;
    response.succeeded = true;
    response.body = R"([{"c": "太晚"}])";
    late(response); // nothing happens
    step(1);
}

TEST_F(TrumpetTest, EscapesAreReplacedInPairsAndQuotesTwoAtATime) {
    EXPECT_EQ(TrumPetHelper::replaceEscapes("&lt;a&gt;&lt;b&gt;"), "<a><b>");
    // A lone &gt; stays, while the lone &lt; in the next check is replaced.
    EXPECT_EQ(TrumPetHelper::replaceEscapes("x&gt;y"), "x&gt;y");
    EXPECT_EQ(TrumPetHelper::replaceEscapes("&lt;only"), "<only");
    // Of three quotes the first two are replaced as a pair, and the odd third stays as &quot;.
    EXPECT_EQ(TrumPetHelper::replaceEscapes("&quot;a&quot; &quot;b"), "\"a\" \"b");
}

class SystemBarTest : public ServicesTest {
protected:
    static SystemMessageroll* bar() { return SystemMessageroll::getInstance(); }
    // Looked up in the current scene on every call, so it follows restart(). It gives null when
    // the scene has no bar, and movingIn() needs a strip.
    engine::Node* strip() const {
        engine::Node* root = m_scene->getChildByTag(services::kSystemMessageTag);
        return root ? root->getChildByName("lanbaPanel") : nullptr;
    }
    /// Runs frames until the bar has no moving text, and returns the words of each text that moved.
    std::vector<std::string> watch() {
        std::vector<std::string> seen;
        const RichTextEx* current = nullptr;
        // Ends at the first frame without a moving text, so call it while one moves; otherwise the
        // list is empty. The 7200 frames are only an upper bound.
        for (int frame = 0; frame < 60 * 120; ++frame) {
            const auto moving = movingIn(strip());
            EXPECT_LE(moving.size(), 1u);
            if (moving.empty()) break;
            if (moving[0] != current) {
                current = moving[0];
                seen.push_back(shown(moving[0]));
            }
            step(kFrame);
        }
        return seen;
    }
};

TEST_F(SystemBarTest, TextsArrivingWhileOneScrollsFollowItAndTheEmptyBarHides) {
    bar()->show({960, 1000});
    engine::Node* root = m_scene->getChildByTag(services::kSystemMessageTag);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getLocalZOrder(), 1);
    EXPECT_FALSE(root->getChildByName("mMessage")->isVisible());
    EXPECT_FALSE(root->isVisible()) << "an empty bar is not shown";
    bar()->requestNetWorld("第一条");
    EXPECT_TRUE(root->isVisible());
    step(0.5f);
    bar()->requestNetWorld("第二条");
    bar()->InsertSystemChat("第三条");
    // The user's chat is answered with true, yet it is not among the texts that scroll below.
    EXPECT_TRUE(bar()->InsertUserChat("某人", "聊天", 0xFFFFFFFF));
    EXPECT_EQ(bar()->queue().size(), 3u);
    EXPECT_EQ(watch(), (std::vector<std::string>{"第一条", "第二条", "第三条"}));
    EXPECT_TRUE(bar()->queue().empty());
    EXPECT_FALSE(root->isVisible());

    // An empty bar that has hidden itself comes back with the next text, without another show().
    bar()->requestNetWorld("又来了");
    EXPECT_TRUE(root->isVisible());
}

TEST_F(SystemBarTest, ATextWithoutABarWaitsForTheNextShow) {
    bar()->requestNetWorld("<color=FF0000FF>等待</color>");
    EXPECT_EQ(bar()->queue().size(), 1u);
    step(1);
    bar()->show({960, 1000});
    // show() starts the waiting text at once; no frame has passed since.
    ASSERT_EQ(movingIn(strip()).size(), 1u);
    EXPECT_EQ(shown(movingIn(strip())[0]), "等待");

    // A new game scene builds its own bar; the old one goes with its scene, and ClearPointer drops the waiting.
    bar()->ClearPointer();
    restart({1920, 1080});
    // Queued while the new scene has no bar yet. Without the ClearPointer() after it, show() would
    // start this text as it did above.
    bar()->requestNetWorld("不显示");
    bar()->ClearPointer();
    bar()->show({960, 1000});
    EXPECT_TRUE(movingIn(strip()).empty());
    step(1);
}

} // namespace
} // namespace test
