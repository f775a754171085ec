#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Events.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One piece of a `RichTextEx`.
class RichElementEx : public engine::Counted {
public:
    enum class Type { Text = 0, Image = 1, CustomNode = 2 };

    explicit RichElementEx(Type type) : m_type(type) {}
    Type getType() const { return m_type; }
    const std::string& getTag() const { return m_tag; }
    void setTag(std::string_view tag) { m_tag = tag; }

private:
    Type m_type;
    std::string m_tag;
};

/// A run of text in its own look. A link makes it answer touches with its URL.
class RichElementTextEx : public RichElementEx {
public:
    using TouchCallBack = std::function<void(const std::string& tag)>;

    static engine::Ref<RichElementTextEx> create(std::string_view text, std::string_view fontName, float fontSize);
    RichElementTextEx() : RichElementEx(Type::Text) {}

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text) { m_text = text; }
    const std::string& getFontName() const { return m_fontName; }
    void setFontName(std::string_view font) { m_fontName = font; }
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size; }
    engine::Color getColor() const { return m_color; }
    void setColor(engine::Color color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    engine::Color getTextColor() const { return m_textColor; }
    void setTextColor(engine::Color color) { m_textColor = color; }
    int getOutLine() const { return m_outline; }
    void setOutLine(int size) { m_outline = size; }
    engine::Color getOutLineColor() const { return m_outlineColor; }
    void setOutLineColor(engine::Color color) { m_outlineColor = color; }
    bool getShadow() const { return m_shadow; }
    void setShadow(bool shadow) { m_shadow = shadow; }
    int getUnderLineSize() const { return m_underline; }
    void setUnderLineSize(int size) { m_underline = size; }
    /// Alpha 0 means the text colour.
    engine::Color getUnderLineColor() const { return m_underlineColor; }
    void setUnderLineColor(engine::Color color) { m_underlineColor = color; }
    const std::string& getLinkUrl() const { return m_link; }
    /// Makes the run a link whose touch does nothing more than to be taken.
    void setLinkUrl(std::string_view url);
    const TouchCallBack& getTouchCallBack() const { return m_callback; }
    void setTouchCallBack(TouchCallBack callback, std::string_view tag);

    static void linkCallback(const std::string&) {}

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    engine::Color m_color = engine::kWhite;
    std::uint8_t m_opacity = 255;
    engine::Color m_textColor = engine::kWhite;
    int m_outline = -1;
    engine::Color m_outlineColor = engine::kBlack;
    bool m_shadow = false;
    std::string m_link;
    int m_underline = -1;
    engine::Color m_underlineColor{0, 0, 0, 0};
    TouchCallBack m_callback;
};

/// A picture in the line. The mark-up makes pictures as custom nodes instead.
class RichElementImageEx : public RichElementEx {
public:
    static engine::Ref<RichElementImageEx> create(std::string_view file);
    RichElementImageEx() : RichElementEx(Type::Image) {}

    const std::string& getFile() const { return m_file; }
    engine::Color getColor() const { return m_color; }
    void setColor(engine::Color color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

private:
    std::string m_file;
    engine::Color m_color = engine::kWhite;
    std::uint8_t m_opacity = 255;
};

/// Any node in the line.
class RichElementCustomNodeEx : public RichElementEx {
public:
    static engine::Ref<RichElementCustomNodeEx> create(engine::Node* node);
    RichElementCustomNodeEx() : RichElementEx(Type::CustomNode) {}

    engine::Node* getCustomNode() const { return m_node; }

private:
    engine::Ref<engine::Node> m_node;
};

/// A line of mark-up (`markup::parse`) laid out in a box of fixed size: runs of text with their own size, font,
/// colour, outline, shadow, underline and link, pictures, and line breaks. Lines break by width; a fresh line always
/// takes at least one character, so a run wider than the box still ends. The layout is rebuilt on the first draw
/// after a change, or by `formatText`.
class RichTextEx : public engine::ui::Widget {
public:
    static constexpr float kUnderlineOffset = 1;
    static constexpr int kUnderlineSize = 2;

    static engine::Ref<RichTextEx> create();
    static engine::Ref<RichTextEx> create(std::string_view text, std::string_view fontName, float fontSize,
                                          engine::Size box);
    RichTextEx();
    ~RichTextEx() override;

    void pushBackElement(RichElementEx* element);
    void insertElement(RichElementEx* element, std::size_t index);
    void removeElement(std::size_t index);
    void removeElement(RichElementEx* element);
    const std::vector<engine::Ref<RichElementEx>>& elements() const { return m_elements; }

    void setVerticalSpace(float space);
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    int getTouchPriority() const { return m_touchPriority; }
    std::string getDescription() const { return "RichTextEx"; }

    /// Lays the elements out now when anything changed since the last time.
    void formatText();
    /// The node that holds the laid-out renderers; each text renderer is a label, each underline a colour layer.
    engine::Node* container() const { return m_container; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    struct Line {
        std::vector<engine::Ref<engine::Node>> renderers;
    };
    struct Link {
        engine::Node* renderer;
        RichElementTextEx::TouchCallBack callback;
        std::string url;
    };

    void layoutText(const RichElementTextEx& element);
    void addRenderer(engine::Ref<engine::Node> renderer, const RichElementTextEx* source);
    void addCustomNode(engine::Node* node);
    void newLine();
    void placeLines();
    engine::Ref<engine::Node> makeLabel(const RichElementTextEx& element, std::string_view text) const;
    const Link* linkAt(engine::Vec2 world) const;

    std::vector<engine::Ref<RichElementEx>> m_elements;
    std::vector<Line> m_lines;
    std::map<const engine::Node*, engine::Ref<engine::Node>> m_underlines;
    std::vector<Link> m_links;
    engine::Size m_box;
    float m_leftSpace = 0;
    float m_verticalSpace = 0;
    engine::Ref<engine::Node> m_container;
    bool m_layoutNeeded = true;
    int m_touchPriority = -1;
    engine::Ref<engine::TouchListener> m_listener;
};
