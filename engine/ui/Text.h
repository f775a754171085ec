#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A text as a widget. Without a size it is as large as its text. With one it wraps within the width (unless
/// wrapping is off, when its lines keep their length) and aligns within the box. It takes touches only when told.
class Text : public Widget {
public:
    static Ref<Text> create() { return make<Text>(); }
    static Ref<Text> create(std::string_view text, std::string_view font, float size);
    Text();

    void setString(std::string_view text);
    const std::string& getString() const { return m_label->getString(); }
    std::string describeText() const override { return getString(); }
    void setFontName(std::string_view font);
    const std::string& getFontName() const { return m_label->getStyle().font; }
    void setFontSize(float size);
    float getFontSize() const { return m_label->getFontSize(); }
    void setTextColor(Color color) { m_label->setTextColor(color); }
    Color getTextColor() const { return m_label->getTextColor(); }
    void enableOutline(Color color, float width);
    void disableEffect();
    void setTextHorizontalAlignment(HAlign align);
    void setTextVerticalAlignment(VAlign align);
    HAlign getTextHorizontalAlignment() const { return m_hAlign; }
    VAlign getTextVerticalAlignment() const { return m_vAlign; }
    /// With a set size, whether the text wraps within its width.
    void setWrap(bool wrap);
    bool isWrap() const { return m_wrap; }
    /// A box to wrap and align in; a zero height grows with the text.
    void setTextAreaSize(Size size);
    /// The laid-out text's own size.
    Size getAutoRenderSize() const;
    Label* getVirtualRenderer() const { return m_label; }

protected:
    void onSizeChanged() override;

private:
    void placeLabel();

    Ref<Label> m_label;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
    bool m_wrap = true;
    bool m_growHeight = false;
};

} // namespace engine::ui
