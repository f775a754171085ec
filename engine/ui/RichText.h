#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine::ui {

/// One piece of a rich text.
class RichElement : public Counted {
public:
    enum class Type { Text, Image, NewLine };

    Type type() const { return m_type; }
    int getTag() const { return m_tag; }
    Color getColor() const { return m_color; }
    std::uint8_t getOpacity() const { return m_opacity; }

protected:
    RichElement(Type type, int tag, Color color, std::uint8_t opacity)
        : m_type(type), m_tag(tag), m_color(color), m_opacity(opacity) {}

private:
    Type m_type;
    int m_tag;
    Color m_color;
    std::uint8_t m_opacity;
};

/// Text in its own font, size, colour and optional outline.
class RichElementText : public RichElement {
public:
    static Ref<RichElementText> create(int tag, Color color, std::uint8_t opacity, std::string_view text,
                                       std::string_view font, float size) {
        return make<RichElementText>(tag, color, opacity, text, font, size);
    }
    RichElementText(int tag, Color color, std::uint8_t opacity, std::string_view text, std::string_view font,
                    float size)
        : RichElement(Type::Text, tag, color, opacity), m_text(text), m_font(font), m_size(size) {}

    void enableOutline(Color color, float width) {
        m_outlineColor = color;
        m_outlineWidth = width;
    }
    const std::string& getText() const { return m_text; }
    const std::string& getFont() const { return m_font; }
    float getFontSize() const { return m_size; }
    Color getOutlineColor() const { return m_outlineColor; }
    float getOutlineWidth() const { return m_outlineWidth; }

private:
    std::string m_text;
    std::string m_font;
    float m_size;
    Color m_outlineColor = kBlack;
    float m_outlineWidth = 0;
};

/// A picture (a frame or a file) in the line, at its own size or at the one set.
class RichElementImage : public RichElement {
public:
    static Ref<RichElementImage> create(int tag, Color color, std::uint8_t opacity, std::string_view picture) {
        return make<RichElementImage>(tag, color, opacity, picture);
    }
    RichElementImage(int tag, Color color, std::uint8_t opacity, std::string_view picture)
        : RichElement(Type::Image, tag, color, opacity), m_picture(picture) {}

    const std::string& getPicture() const { return m_picture; }
    void setWidth(float width) { m_width = width; }
    void setHeight(float height) { m_height = height; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }

private:
    std::string m_picture;
    float m_width = 0;
    float m_height = 0;
};

/// Ends the line.
class RichElementNewLine : public RichElement {
public:
    static Ref<RichElementNewLine> create(int tag, Color color = kWhite, std::uint8_t opacity = 255) {
        return make<RichElementNewLine>(tag, color, opacity);
    }
    RichElementNewLine(int tag, Color color, std::uint8_t opacity) : RichElement(Type::NewLine, tag, color, opacity) {}
};

/// Runs of styled text and pictures, laid out in lines from the top. With a set width (an explicit size) the lines
/// wrap within it, at spaces and between Chinese characters, and the height follows the lines; without one there
/// are no breaks but the new lines, and the size is what the lines need. The pieces of a line sit on a common
/// bottom. Laid out again at each change.
class RichText : public Widget {
public:
    static Ref<RichText> create() { return make<RichText>(); }
    RichText();

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, std::size_t index);
    void removeElement(std::size_t index);
    void removeElement(RichElement* element);
    void removeAllElements();
    const std::vector<Ref<RichElement>>& getElements() const { return m_elements; }
    /// Space between lines.
    void setVerticalSpace(float space);
    /// A wrapping width; zero means none.
    void setWrapWidth(float width);
    float getWrapWidth() const { return m_wrapWidth; }
    void formatText();
    std::size_t getLineCount() const { return m_lineCount; }

protected:
    void onSizeChanged() override;

private:
    struct Line {
        std::vector<Ref<Node>> nodes;
        float width = 0;
    };

    void addText(const RichElementText& element, std::vector<Line>& lines);
    void addImage(const RichElementImage& element, std::vector<Line>& lines);
    void place(std::vector<Line>& lines);

    Ref<Node> m_holder;
    std::vector<Ref<RichElement>> m_elements;
    float m_verticalSpace = 0;
    float m_wrapWidth = 0;
    std::size_t m_lineCount = 0;
    bool m_formatting = false;
};

} // namespace engine::ui
