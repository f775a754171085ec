/*
 * Checks the helper that shows a web view in a scene, then the plist reader that collects polygon
 * points. A scripted view comes in through the factory, so a test can navigate by hand and see
 * whether the helper allows the address or closes the view. The plist tests write their own files
 * under the fixture's home folder and compare the points in file order.
 */
#include "Classes/Pages/WebViewHelper.h"
#include "tests/pages/PagesFixture.h"

#include <fstream>

namespace test {
namespace {

/// Follows redirects it is told of, as a page would navigate.
class ScriptedWebView : public pages::WebView {
public:
    void loadURL(const std::string& url) override {
        // A refused address leaves m_url as it was and reports no finished load.
        if (!shouldStart(url)) return;
        m_url = url;
        didFinish(url);
    }
    // Hands the decision back to the test and, unlike loadURL, reports no finish.
    bool navigate(const std::string& url) {
        if (!shouldStart(url)) return false;
        m_url = url;
        return true;
    }
};

class WebViewHelperTest : public PagesTest {
protected:
    void SetUp() override {
        // Has to be in place before the helper's first show(), which needs a view to put in the
        // scene.
        pages::setWebViewFactory([] { return engine::Ref<pages::WebView>(engine::make<ScriptedWebView>()); });
    }
    void TearDown() override {
        CGWebViewHelper::destroyInstance();
        pages::setWebViewFactory({});
    }
};

TEST_F(WebViewHelperTest, AnAddressWithMyappClosesTheViewAndOthersLoad) {
    CGWebViewHelper* helper = CGWebViewHelper::getInstance();
    helper->hide(); // nothing shown: nothing happens
    EXPECT_FALSE(helper->isShown());
    helper->show("http://h/page?token=secret", m_scene);
    ASSERT_TRUE(helper->isShown());
    auto* view = dynamic_cast<ScriptedWebView*>(helper->webView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), m_scene.get());
    EXPECT_TRUE(view->scalesPageToFit());
    EXPECT_TRUE(view->navigate("http://h/next"));
    EXPECT_TRUE(helper->isShown());
    // Keeps the view alive after the helper drops it, since navigate() is still running in it and
    // its parent is read afterwards.
    engine::Ref<pages::WebView> kept = view;
    // The word counts anywhere in the address, here inside the query of an ordinary http one.
    EXPECT_FALSE(view->navigate("http://h/back?to=myapp://done"));
    EXPECT_FALSE(helper->isShown());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_TRUE(logged("onWebViewShouldStartLoading, url is http://h/page"));
    EXPECT_FALSE(logged("secret"));
}

TEST_F(WebViewHelperTest, PolygonsGiveTheirFirstFourPointsAndOtherFixturesNothing) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before it is read.
    std::ofstream(m_home.path() / "bodies.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>metadata</key><dict><key>format</key><integer>1</integer></dict>
  <key>bodies</key><dict>
    <key>fish</key><dict><key>fixtures</key><array>
      <dict><key>fixture_type</key><string>CIRCLE</string></dict>
      <dict><key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>
        <array><string>{1,2}</string><string>{3, 4}</string><string>{5,6}</string><string>{7,8}</string>
               <string>{9,10}</string><string>{11,12}</string></array>
        <array><string>{-1.5,2.5}</string><string>bad</string></array>
      </array></dict>
    </array></dict>
  </dict>
</dict></plist>)";
    const auto points = CGPlistHelper::getInstance()->loadPlistFile((m_home.path() / "bodies.plist").string());
    // The circle adds nothing, the six-point polygon gives four, and the short one gives both of
    // its own, with "bad" read as {0, 0}.
    const std::vector<engine::Vec2> expected = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {-1.5f, 2.5f}, {0, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(points[i].y, expected[i].y) << i;
    }
    std::ofstream(m_home.path() / "empty.plist") << "<plist version=\"1.0\"><dict/></plist>";
    EXPECT_TRUE(CGPlistHelper::getInstance()->loadPlistFile((m_home.path() / "empty.plist").string()).empty());
    EXPECT_TRUE(CGPlistHelper::getInstance()->loadPlistFile("missing.plist").empty());
    CGPlistHelper::destroyInstance();
}

} // namespace
} // namespace test
