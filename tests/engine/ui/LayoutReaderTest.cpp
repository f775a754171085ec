/*
 * Writes layouts as JSON text into the test's pack, loads them and checks the tree of widgets that
 * comes out. The first test uses one large screen to cover names, tags, sizes, atlases, touch
 * flags and inherited colour and opacity. The other two feed damaged layouts: a bad field or node
 * must leave the rest of the tree standing, while a bad document gives a null root. Problems are
 * read back from the list of missing names or from the log's warnings.
 */
#include "engine/ui/LayoutReader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutReaderTest : public test::UiTest {
protected:
    LayoutReaderTest() {
        // Ten digits of 10 x 14 side by side, to fit the itemWidth and itemHeight of the TextAtlas
        // in kScreen.
        picture("digits.png", 100, 14);
        // An atlas of two frames side by side, 20 x 10 each.
        picture("ui.png", 40, 10);
        m_pack.write("ui.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>texture</key><string>ui.png</string><key>density</key><real>1</real>
<key>frames</key><dict>
<key>ok.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>w</key><integer>20</integer>
<key>h</key><integer>10</integer><key>ox</key><integer>0</integer><key>oy</key><integer>0</integer>
<key>sw</key><integer>20</integer><key>sh</key><integer>10</integer></dict>
<key>frame.png</key><dict><key>x</key><integer>20</integer><key>y</key><integer>0</integer><key>w</key><integer>20</integer>
<key>h</key><integer>10</integer><key>ox</key><integer>0</integer><key>oy</key><integer>0</integer>
<key>sw</key><integer>20</integer><key>sh</key><integer>10</integer></dict>
</dict></dict></plist>)");
    }

    Ref<Node> load(std::string_view json) {
        // Each load overwrites the same file, and its name is what the reports about a bad layout
        // contain.
        m_pack.write("screen.csb", json);
        return loadLayout("screen.csb");
    }
};

// Some values clash on purpose with the lookups in mind. Two buttons are called Button_ok, and the
// nested one comes first in the tree; tag 5 belongs both to that nested button and to Text_title.
// Image_logo states a size of 20 x 10, exactly that of its picture, while the outer button's 200 x
// 80 differs from its picture's.
constexpr std::string_view kScreen = R"({"format": "quenmarix-layout", "version": 1, "size": [960, 640],
  "atlases": ["ui.plist"],
  "root": {"type": "Panel", "name": "Panel_root", "size": [960, 640], "anchor": [0, 0], "opacity": 128,
    "background": {"color": [10, 20, 30], "opacity": 200}, "children": [
    {"type": "Panel", "name": "Panel_inner", "tag": 7, "position": [100, 100], "size": [300, 300], "clip": true,
     "background": {"image": "frame.png", "scale9": [4, 4, 4, 4]}, "children": [
       {"type": "Button", "name": "Button_ok", "tag": 5, "normal": "ok.png", "text": "确定", "fontSize": 30,
        "zoom": -0.05}]},
    {"type": "Button", "name": "Button_ok", "tag": 6, "position": [500, 100], "size": [200, 80], "normal": "ok.png",
     "scale9": [5, 3, 5, 3], "text": "取消"},
    {"type": "Button", "name": "Button_dead", "normal": "ok.png", "touch": false},
    {"type": "Text", "name": "Text_title", "tag": 5, "position": [480, 600], "size": [400, 60], "text": "大厅",
     "color": [255, 220, 0], "align": "centre", "valign": "middle", "touch": true},
    {"type": "Image", "name": "Image_logo", "image": "frame.png", "size": [20, 10], "position": [10, 10],
     "visible": false},
    {"type": "TextAtlas", "name": "AtlasLabel_gold", "text": "1234", "image": "digits.png", "itemWidth": 10,
     "itemHeight": 14, "startChar": "0"},
    {"type": "TextField", "name": "TextField_account", "placeholder": "账号", "maxLength": 8, "password": true,
     "size": [300, 40]},
    {"type": "ListView", "name": "ListView_rooms", "size": [200, 100], "innerSize": [200, 100], "gap": 5,
     "children": [{"type": "Image", "name": "row", "image": "ok.png"}, {"type": "Image", "name": "row",
                   "image": "ok.png"}]}]}})";

} // namespace

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsNamesTagsAndFields) {
    addFonts();
    Ref<Node> root = load(kScreen);
    ASSERT_TRUE(root);
    // Nothing reported missing means that each picture was found, either as a file or as a frame
    // of the atlas.
    EXPECT_TRUE(files().missing().empty());
    EXPECT_TRUE(spriteFrameCache().hasSpriteFrame("ok.png")) << "the layout's atlases are loaded first";

    // The direct child wins over the deeper one of the same name; tags see direct children only.
    auto* outer = root->getChildByName<Button>("Button_ok");
    ASSERT_NE(outer, nullptr);
    // A plain depth-first search would meet the nested button, tag 5, before this one.
    EXPECT_EQ(outer->getTag(), 6);
    EXPECT_EQ(outer->getContentSize(), (Size{200, 80}));
    EXPECT_TRUE(outer->isScale9Enabled());
    EXPECT_EQ(outer->getTitleText(), "取消");
    // The nested button has tag 5 too, but it is a grandchild and so is passed over.
    EXPECT_EQ(root->getChildByTag(5), root->getChildByName("Text_title"));
    EXPECT_EQ(root->getChildByTag(99), nullptr);
    auto* inner = root->getChildByTag<Layout>(7);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->isClippingEnabled());
    auto* innerButton = inner->getChildByName<Button>("Button_ok");
    ASSERT_NE(innerButton, nullptr);
    EXPECT_EQ(innerButton->getContentSize(), (Size{20, 10})) << "a button without a size takes its picture's";
    EXPECT_FLOAT_EQ(innerButton->getZoomScale(), -0.05f);
    // The button shows the atlas frame's texture, not one loaded from a file called ok.png, which
    // the pack does not hold.
    EXPECT_EQ(innerButton->getRendererNormal()->getTexture(),
              spriteFrameCache().getSpriteFrameByName("ok.png")->getTexture());

    auto* title = root->getChildByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTextColor(), (Color{255, 220, 0}));
    EXPECT_EQ(title->getColor(), kWhite) << "a text's colour is its text's, not a tint";
    EXPECT_TRUE(title->isTouchEnabled());
    EXPECT_FALSE(inner->isTouchEnabled());
    EXPECT_TRUE(outer->isTouchEnabled()) << "without the flag a button takes touches";
    EXPECT_FALSE(root->getChildByName<Button>("Button_dead")->isTouchEnabled());
    auto* logo = root->getChildByName<ImageView>("Image_logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->isVisible());
    // The new picture is 100 x 14. Had the layout's 20 x 10 been kept as a fixed size, the image
    // would stay small.
    logo->loadTexture("digits.png");
    EXPECT_EQ(logo->getContentSize(), (Size{100, 14})) << "a size that only repeated the picture's does not stick";

    auto* gold = root->getChildByName<TextAtlas>("AtlasLabel_gold");
    ASSERT_NE(gold, nullptr);
    // The size follows the text: four digits of 10 make 40, and the two digits set next make 20.
    EXPECT_EQ(gold->getContentSize(), (Size{40, 14}));
    gold->setString("56");
    EXPECT_EQ(gold->getContentSize(), (Size{20, 14}));

    auto* field = root->getChildByName<TextField>("TextField_account");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getMaxLength(), 8u);
    EXPECT_TRUE(field->isPasswordEnabled());
    auto* list = root->getChildByName<ListView>("ListView_rooms");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 2u);
    // The rows need 10 + 5 + 10 = 25, less than the view's 100, and the inner container does not
    // shrink below the view.
    EXPECT_EQ(list->getInnerContainerSize().height, 100) << "two rows of 10 and a gap fit";

    // What a driver reads off the screen.
    EXPECT_EQ(shownText(*outer), "取消");
    EXPECT_EQ(shownText(*title), "大厅");
    // The field is empty, so its placeholder is what shows.
    EXPECT_EQ(shownText(*field), "账号");
    // A panel has no text of its own and gives no value; it does not pass on its children's.
    EXPECT_EQ(shownText(*root), std::nullopt);
    EXPECT_EQ(shownPicture(*logo), "digits.png");
    EXPECT_EQ(shownPicture(*outer), "ok.png");

    // Every node of a layout cascades: the root's opacity reaches the deepest button's title.
    EXPECT_EQ(innerButton->getTitleRenderer()->getDisplayedOpacity(), 128);
    root->setColor({0, 255, 0});
    // Colours multiply channel by channel down the tree, so white under green shows as green.
    EXPECT_EQ(innerButton->getDisplayedColor(), (Color{0, 255, 0}));
}

TEST_F(LayoutReaderTest, BadInputIsReportedOnceByNameAndNeverCrashes) {
    // Nearly each node here carries a wrong type, an out-of-range number or a picture that does
    // not exist. An itemWidth of 0, a negative size and a size of 1e30 must get through the
    // arithmetic, and the children include a number and an empty object.
    Ref<Node> root = load(R"({"format": "quenmarix-layout", "version": 1, "size": [10, 10], "root":
      {"type": "Node", "name": "root", "children": [
        {"type": "Gizmo", "name": "odd", "children": [{"type": "Node", "name": "kept"}]},
        {"type": "Gizmo", "name": "odd2"},
        {"type": "Image", "name": "Image_a", "image": "nowhere.png"},
        {"type": "Button", "name": "Button_b", "normal": "nowhere.png"},
        {"type": "Text", "name": "Text_c", "fontSize": "big", "align": 3, "children": 5},
        {"type": "Slider", "track": "nowhere.png", "fill": "", "thumb": "nowhere.png", "percent": 900},
        {"type": "CheckBox", "off": "nowhere.png", "on": "nowhere.png", "selected": "yes"},
        {"type": "TextAtlas", "text": "12", "image": "nowhere.png", "itemWidth": 0, "startChar": ""},
        {"type": "LoadingBar", "image": "nowhere.png", "percent": -5, "direction": "up"},
        {"type": "PageView", "size": [10, 10], "children": [{"type": "Sprite", "image": "nowhere.png"}, 7]},
        {"type": "ListView", "size": [-10, 1e30], "innerSize": "wide", "gap": -3, "children": [{}]},
        {"type": "Panel", "background": {"image": "nowhere.png", "scale9": [1, 2]}, "clip": 1}]}})");
    ASSERT_TRUE(root);
    EXPECT_NE(root->getChildByName("odd"), nullptr) << "an unknown type still holds its place and children";
    // Found from the root although it lies one level down, inside the unknown node.
    EXPECT_NE(root->getChildByName("kept"), nullptr);
    EXPECT_NE(root->getChildByName("Image_a"), nullptr);
    // Two nodes of type Gizmo and many uses of nowhere.png leave one entry each, since the names
    // are kept in a set. The second entry comes from the empty object in the ListView. Wrongly
    // typed fields add nothing here.
    EXPECT_EQ(files().missing(), (std::set<std::string, std::less<>>{
                                     "Gizmo in screen.csb", "a node without a type in screen.csb", "nowhere.png"}));

    // Documents refused as a whole: broken JSON, a foreign format name, a version above the known
    // one, and a root that is a list and not a node.
    const struct {
        const char* what;
        const char* text;
    } damaged[] = {
        {"cut short", R"({"format": "quenmarix-layout", "version": 1, "root": {"type": "Node")"},
        {"another format", R"({"format": "something", "version": 1, "root": {"type": "Node"}})"},
        {"a later version", R"({"format": "quenmarix-layout", "version": 2, "root": {"type": "Node"}})"},
        {"no root", R"({"format": "quenmarix-layout", "version": 1, "root": []})"},
    };
    for (const auto& d : damaged) {
        // Names the case in a failure message, since the four share one assertion.
        SCOPED_TRACE(d.what);
        // The second argument is the name to report; no file called bad.csb is read.
        EXPECT_EQ(layoutReader().loadFromText(d.text, "bad.csb"), nullptr);
    }
    EXPECT_EQ(loadLayout("absent.csb"), nullptr);
    EXPECT_TRUE(files().missing().contains("bad.csb"));
    EXPECT_TRUE(files().missing().contains("absent.csb"));
    // Three names from the first layout, plus bad.csb, entered once for its four failures, and
    // absent.csb.
    EXPECT_EQ(files().missing().size(), 5u);
}

TEST_F(LayoutReaderTest, ChildrenThatAreNotAListAreRefusedAloud) {
    std::vector<std::string> warnings;
    // The listener holds a reference to the local vector, so it must be removed before the test
    // ends.
    log::setListener([&warnings](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    // A map where the list belongs, as a hand-edited layout may hold: its entries look like nodes but are none.
    Ref<Node> root = load(R"({"format": "quenmarix-layout", "version": 1, "size": [10, 10], "root":
      {"type": "Node", "name": "root", "children": [
        {"type": "Panel", "name": "Panel_bad", "children": {"type": "Node", "name": "inside"}},
        {"type": "Panel", "name": "Panel_good", "children": [{"type": "Node", "name": "kept"}]}]}})");
    // Removed before the first ASSERT, which could leave the test early and keep a listener with a
    // dangling reference.
    log::setListener({});
    ASSERT_TRUE(root);
    Node* bad = root->getChildByName("Panel_bad");
    ASSERT_NE(bad, nullptr) << "the node itself stays";
    EXPECT_TRUE(bad->getChildren().empty());
    // The entries of the map were not turned into nodes elsewhere in the tree either.
    EXPECT_EQ(root->getChildByName("inside"), nullptr);
    // The sibling after the bad panel is still built, with its children.
    EXPECT_NE(root->getChildByName("Panel_good")->getChildByName("kept"), nullptr);
    // One bad list gives one warning, not one for each entry of the map, and it names both the
    // file and the node so that the place can be found.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("screen.csb"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Panel_bad"), std::string::npos) << warnings[0];
}
