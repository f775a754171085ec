/*
 * Turns the JSON text of a layout into a tree of scene nodes. The free helpers at the top read
 * loosely typed fields and fall back when a value is absent or has the wrong shape, so one bad
 * field does not stop a load. The loader checks the document's header, loads its atlases and then
 * builds from the root: for each map it makes the node its type calls for, applies the fields
 * common to all types, and builds and attaches the children by recursion. The layout's name is
 * kept in m_file before any node is built, because reports and warnings read it from there.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

#include <fmt/format.h>

namespace engine::ui {
namespace {

// Both constants must match the document exactly: loadFromText refuses any other version, lower or
// higher, and a document without one.
constexpr std::string_view kFormat = "quenmarix-layout";
constexpr int kVersion = 1;

// A single number stands for both halves, so a scale of 0.5 reads as {0.5, 0.5}. A list needs at
// least two entries, and those past the second are ignored; anything else gives the whole
// fallback.
Vec2 pairOf(const Value& value, Vec2 fallback) {
    if (value.isNumber()) return {value.asFloat(), value.asFloat()};
    if (!value.isList() || value.asList().size() < 2) return fallback;
    return {value[0].asFloat(fallback.x), value[1].asFloat(fallback.y)};
}

// An absent or malformed size comes out as zero by zero, which applyCommon takes to mean that no
// size was given.
Size sizeOf(const Value& value) {
    const Vec2 pair = pairOf(value, {});
    return {pair.x, pair.y};
}

// Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast would wrap 300
// round to 44.
std::uint8_t byteOf(const Value& value, int fallback) {
    return static_cast<std::uint8_t>(std::clamp(value.asInt(fallback), 0, 255));
}

// No value, rather than a default colour, lets a caller tell "not given" apart and leave the
// widget's own colour alone. Entries past the third are ignored, so an alpha in the list has no
// effect.
std::optional<Color> colorOf(const Value& value) {
    if (!value.isList() || value.asList().size() < 3) return std::nullopt;
    return Color{byteOf(value[0], 255), byteOf(value[1], 255), byteOf(value[2], 255)};
}

// All four numbers or nothing. The callers switch nine-slice on only when this gives a value, so a
// list of three leaves the widget unsliced.
std::optional<Insets> insetsOf(const Value& value) {
    if (!value.isList() || value.asList().size() < 4) return std::nullopt;
    return Insets{value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat()};
}

// The words are matched exactly, case included; an unknown word counts as an absent one and gives
// the fallback.
HAlign hAlignOf(const Value& value, HAlign fallback) {
    const std::string text = value.asString();
    if (text == "left") return HAlign::Left;
    if (text == "centre" || text == "center") return HAlign::Centre;
    if (text == "right") return HAlign::Right;
    return fallback;
}

VAlign vAlignOf(const Value& value, VAlign fallback) {
    const std::string text = value.asString();
    if (text == "top") return VAlign::Top;
    if (text == "middle" || text == "centre" || text == "center") return VAlign::Middle;
    if (text == "bottom") return VAlign::Bottom;
    return fallback;
}

// The caller chooses what an absent or unknown word means; makeScrolling passes the view's present
// direction, so that each kind keeps its own.
ScrollDirection directionOf(const Value& value, ScrollDirection fallback) {
    const std::string text = value.asString();
    if (text == "vertical") return ScrollDirection::Vertical;
    if (text == "horizontal") return ScrollDirection::Horizontal;
    if (text == "both") return ScrollDirection::Both;
    return fallback;
}

// Takes the setter as a callback because buttons and texts name their outline methods differently.
// The width decides: it defaults to 0, so an outline with only a colour is not applied, while one
// with only a width is drawn in black.
void outlineOf(const Value& node, const std::function<void(Color, float)>& apply) {
    const Value& outline = node["outline"];
    if (!outline.isMap()) return;
    const float width = outline["width"].asFloat(0);
    if (width > 0) apply(colorOf(outline["color"]).value_or(kBlack), width);
}

Ref<Node> makeButton(const Value& node) {
    Ref<Button> button =
        Button::create(node["normal"].asString(), node["pressed"].asString(), node["disabled"].asString());
    if (const auto insets = insetsOf(node["scale9"])) {
        button->setScale9Enabled(true);
        button->setCapInsets(*insets);
    }
    // Font and size are set only when the layout has them, which leaves the button's own defaults
    // in force otherwise. The 24 here serves only a fontSize that is present but not a number.
    if (node.has("font")) button->setTitleFontName(node["font"].asString());
    if (node.has("fontSize")) button->setTitleFontSize(node["fontSize"].asFloat(24));
    if (const auto color = colorOf(node["textColor"])) button->setTitleColor(*color);
    outlineOf(node, [&](Color color, float width) { button->enableTitleOutline(color, width); });
    button->setTitleText(node["text"].asString());
    // Set even when the field is absent, so a button from a layout has a zoom of 0 unless the file
    // asks for one.
    button->setZoomScale(node["zoom"].asFloat(0));
    return button;
}

// The colour is read here as the text colour; applyCommon leaves it out for this type, so that it
// is not applied a second time as the node's tint.
Ref<Node> makeText(const Value& node) {
    Ref<Text> text = Text::create(node["text"].asString(), node["font"].asString(), node["fontSize"].asFloat(24));
    if (const auto color = colorOf(node["color"])) text->setTextColor(*color);
    text->setTextHorizontalAlignment(hAlignOf(node["align"], HAlign::Left));
    text->setTextVerticalAlignment(vAlignOf(node["valign"], VAlign::Top));
    text->setWrap(node["wrap"].asBool(false));
    outlineOf(node, [&](Color color, float width) { text->enableOutline(color, width); });
    return text;
}

Ref<Node> makeTextField(const Value& node) {
    Ref<TextField> field =
        TextField::create(node["placeholder"].asString(), node["font"].asString(), node["fontSize"].asFloat(24));
    // The negative values go before the cast, since -1 as an unsigned size would become an
    // enormous limit.
    field->setMaxLength(static_cast<std::size_t>(std::max(0, node["maxLength"].asInt(0))));
    field->setPasswordEnabled(node["password"].asBool(false));
    field->setString(node["text"].asString());
    return field;
}

// An image takes precedence: when the background names one, its colour and opacity are not read at
// all.
Ref<Node> makePanel(const Value& node) {
    Ref<Layout> panel = Layout::create();
    const Value& background = node["background"];
    if (background.has("image")) {
        panel->setBackGroundImage(background["image"].asString());
        if (const auto insets = insetsOf(background["scale9"])) {
            panel->setBackGroundImageScale9Enabled(true);
            panel->setBackGroundImageCapInsets(*insets);
        }
    } else if (background.isMap()) {
        panel->setBackGroundColor(colorOf(background["color"]).value_or(kBlack));
        // A background colour without an opacity gets opacity 0, so a layout has to state the
        // opacity for the colour to show.
        panel->setBackGroundColorOpacity(byteOf(background["opacity"], 0));
    }
    panel->setClippingEnabled(node["clip"].asBool(false));
    return panel;
}

Ref<Node> makeImage(const Value& node) {
    Ref<ImageView> image = ImageView::create(node["image"].asString());
    if (const auto insets = insetsOf(node["scale9"])) {
        image->setScale9Enabled(true);
        image->setCapInsets(*insets);
    }
    return image;
}

// A frame of a loaded atlas wins over a picture file of the same name. This relies on loadFromText
// having loaded the atlases before the first node is made.
Ref<Node> makeSprite(const Value& node) {
    const std::string picture = node["image"].asString();
    if (spriteFrameCache().hasSpriteFrame(picture)) return Sprite::createWithSpriteFrameName(picture);
    return Sprite::create(picture);
}

Ref<Node> makeScrolling(const Value& node, const std::string& type) {
    Ref<ScrollView> view;
    if (type == "ListView")
        view = ListView::create();
    else if (type == "PageView")
        view = PageView::create();
    else
        view = ScrollView::create();
    // The fallback is the direction the constructor chose: vertical for a list, horizontal for a
    // page view. Neither scrolls both ways, so "both" turns into vertical for a list and
    // horizontal for a page view.
    view->setDirection(directionOf(node["direction"], view->getDirection()));
    view->setBounceEnabled(node["bounce"].asBool(true));
    if (auto* list = dynamic_cast<ListView*>(view.get())) list->setItemsMargin(node["gap"].asFloat(0));
    return view;
}

} // namespace

// One shared reader, so a skeleton factory installed on it also serves loadLayout.
LayoutReader& layoutReader() {
    return singleton<LayoutReader>();
}

Ref<Node> loadLayout(std::string_view file) {
    return layoutReader().load(file);
}

Ref<Node> LayoutReader::load(std::string_view file) {
    const std::optional<std::string> text = files().read(file);
    if (!text) return nullptr;
    return loadFromText(*text, file);
}

// Joins the subject and the current layout into one name, as in "Gauge in menu.csb" for an unknown
// type Gauge.
void LayoutReader::reportUnknown(std::string_view what) {
    files().reportMissing(fmt::format("{} in {}", what, m_file), "unknown node type");
}

// Every node is built while the parsed document is still alive in this function, since build and
// its helpers work on references into it.
Ref<Node> LayoutReader::loadFromText(std::string_view json, std::string_view name) {
    m_file = name;
    const std::optional<Value> document = parseJson(json);
    // The order of the tests matters: the later ones look inside the document and may run only
    // once it is known to exist and to be a map. A missing version reads as 0 and fails.
    if (!document || !document->isMap() || (*document)["format"].asString() != kFormat ||
        (*document)["version"].asInt(0) != kVersion || !(*document)["root"].isMap()) {
        files().reportMissing(name, "not a layout of this version");
        return nullptr;
    }
    // Atlases come before the nodes because a picture in the tree may be a frame name. One that is
    // already loaded is skipped, so layouts can share an atlas without loading it again.
    for (const Value& atlas : (*document)["atlases"].asList()) {
        const std::string plist = atlas.asString();
        if (!plist.empty() && !spriteFrameCache().isSpriteFramesWithFileLoaded(plist))
            spriteFrameCache().addSpriteFramesWithFile(plist);
    }
    Ref<Node> root = build((*document)["root"]);
    // A root that still has no size takes the document's: a plain Node root without a size, in a
    // document of [960, 640], becomes 960 by 640. A root with a size of its own keeps it.
    if (root && root->getContentSize() == Size{}) root->setContentSize(sizeOf((*document)["size"]));
    return root;
}

// Only creates the node and reads the fields peculiar to its type; applyCommon does the rest. Type
// names are matched exactly. build uses the result without a null check, so a new branch has to
// return a node, as the fallback at the end does.
Ref<Node> LayoutReader::make(const Value& node, const std::string& type) {
    if (type == "Node") return Node::create();
    if (type == "Layer") return Layer::create();
    if (type == "Panel") return makePanel(node);
    if (type == "Image") return makeImage(node);
    if (type == "Button") return makeButton(node);
    if (type == "Text") return makeText(node);
    if (type == "TextField") return makeTextField(node);
    if (type == "TextAtlas")
        return TextAtlas::create(node["text"].asString(), node["image"].asString(), node["itemWidth"].asFloat(0),
                                 node["itemHeight"].asFloat(0), node["startChar"].asString("0"));
    if (type == "CheckBox") {
        Ref<CheckBox> box = CheckBox::create(node["off"].asString(), node["on"].asString());
        box->setSelected(node["selected"].asBool(false));
        return box;
    }
    if (type == "Slider") {
        Ref<Slider> slider =
            Slider::create(node["track"].asString(), node["fill"].asString(), node["thumb"].asString());
        slider->setPercent(node["percent"].asInt(0));
        return slider;
    }
    if (type == "LoadingBar") {
        Ref<LoadingBar> bar = LoadingBar::create(node["image"].asString(), node["percent"].asFloat(0));
        // Any other word leaves the bar growing from the left, its initial direction.
        if (node["direction"].asString() == "right") bar->setDirection(LoadingBar::Direction::Right);
        if (const auto insets = insetsOf(node["scale9"])) {
            bar->setScale9Enabled(true);
            bar->setCapInsets(*insets);
        }
        return bar;
    }
    if (type == "ScrollView" || type == "ListView" || type == "PageView") return makeScrolling(node, type);
    if (type == "Sprite") return makeSprite(node);
    // The factory may decline by returning null, which gives a plain node without a report here.
    // Only the lack of a factory is reported. In both cases the name, position and children from
    // the layout still have a node to go to.
    if (type == "Skeleton") {
        if (m_skeletons) {
            if (Ref<Node> skeleton = m_skeletons(node["file"].asString(), node["animation"].asString()))
                return skeleton;
            return Node::create();
        }
        reportUnknown("Skeleton (no skeletal animation loader)");
        return Node::create();
    }
    reportUnknown(type.empty() ? std::string("a node without a type") : type);
    return Node::create();
}

// Runs after make and before the children are attached. Most fields are written even when absent,
// so the defaults given here replace whatever the node was created with, including a node that
// came from the skeleton factory.
void LayoutReader::applyCommon(Node& target, const Value& node, const std::string& type) {
    target.setName(node["name"].asString());
    target.setTag(node["tag"].asInt(Node::kNoTag));
    target.setCascadeOpacityEnabled(true);
    target.setCascadeColorEnabled(true);
    // Set only when given, so that each kind of node keeps its own default anchor. The centre
    // serves for a field that is present but malformed.
    if (node.has("anchor")) target.setAnchorPoint(pairOf(node["anchor"], {0.5f, 0.5f}));
    // A sprite's size is its picture's; elsewhere a zero size means the content's own, and so does a size that only
    // repeats it, so that a widget given another picture later takes that picture's size.
    const Size size = sizeOf(node["size"]);
    // Both sides must be above zero, so a size of [200, 0] changes nothing.
    if (type != "Sprite" && type != "Skeleton" && size.width > 0 && size.height > 0 && size != target.getContentSize())
        target.setContentSize(size);
    target.setPosition(pairOf(node["position"], {}));
    const Vec2 scale = pairOf(node["scale"], {1, 1});
    target.setScale(scale.x, scale.y);
    target.setRotation(node["rotation"].asFloat(0));
    target.setVisible(node["visible"].asBool(true));
    target.setOpacity(byteOf(node["opacity"], 255));
    // A text's colour is its text colour, given with its own fields.
    if (type != "Text") {
        if (const auto color = colorOf(node["color"])) target.setColor(*color);
    }
    target.setLocalZOrder(node["z"].asInt(0));
    // Without the flag a widget keeps its own way: buttons and their kin take touches, panels, texts and pictures not.
    if (auto* widget = dynamic_cast<Widget*>(&target); widget && node.has("touch"))
        widget->setTouchEnabled(node["touch"].asBool(false));
    // Lasting only for a plain scroll view: a list or page view works out its inner size again
    // whenever an item or page is added.
    if (auto* view = dynamic_cast<ScrollView*>(&target); view && node.has("innerSize"))
        view->setInnerContainerSize(sizeOf(node["innerSize"]));
}

// Each child is complete, with its own subtree, before it is attached. Where it goes depends on
// the parent's class.
void LayoutReader::addChildren(Node& parent, const Value& node) {
    if (!node.has("children")) return;
    const Value& children = node["children"];
    if (!children.isList()) {
        // A damaged list would otherwise leave the node empty without a word; say so and keep the node bare.
        log::warning("{}: the children of {} \"{}\" are not a list; none are built", m_file, node["type"].asString(),
                     node["name"].asString());
        return;
    }
    for (const Value& childValue : children.asList()) {
        Ref<Node> child = build(childValue);
        // An entry that is not a map builds to null and is skipped; its siblings are still built.
        if (!child) continue;
        // applyCommon stored the order on the child before it had a parent; it is read back here
        // to be handed to addChild.
        const int z = child->getLocalZOrder();
        // Page views and lists are scroll views too, so they have to be tested first. Under the
        // plain scroll view branch their children would enter the container without being recorded
        // as pages or items, and would not be laid out. A page view's child that is not a widget
        // does take that branch: it sits in the container but is no page.
        if (auto* page = dynamic_cast<PageView*>(&parent); page && dynamic_cast<Widget*>(child.get())) {
            page->addPage(static_cast<Widget*>(child.get()));
        } else if (auto* list = dynamic_cast<ListView*>(&parent)) {
            list->pushBackCustomItem(child);
        } else if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
            view->getInnerContainer()->addChild(child, z);
        } else {
            parent.addChild(child, z);
        }
    }
}

// The node's own fields, its size among them, are set before its children arrive, so that a list
// or page view places them against the size the layout gave it.
Ref<Node> LayoutReader::build(const Value& node) {
    // The JSON reader bounds the depth, so this recursion is bounded too.
    if (!node.isMap()) return nullptr;
    const std::string type = node["type"].asString();
    Ref<Node> target = make(node, type);
    applyCommon(*target, node, type);
    addChildren(*target, node);
    return target;
}

} // namespace engine::ui
