#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine::ui {

/// A container: children placed where they are told, over an optional background of one colour or of a picture
/// (optionally nine-slice), and optionally clipped to its box. It takes touches only when told to; then it
/// swallows them, which is how a panel keeps taps from what lies under it.
class Layout : public Widget {
public:
    static Ref<Layout> create() { return make<Layout>(); }
    Layout();

    void setBackGroundColor(Color color);
    /// Opacity of the colour background only; zero (the default) means no colour background.
    void setBackGroundColorOpacity(std::uint8_t opacity);
    Color getBackGroundColor() const { return m_backgroundColor; }
    std::uint8_t getBackGroundColorOpacity() const { return m_backgroundOpacity; }
    /// An empty name removes the picture.
    void setBackGroundImage(std::string_view picture);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(Insets insets);
    Scale9Sprite* getBackGroundImage() const { return m_backgroundImage; }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const override { return m_clipping; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

protected:
    void onSizeChanged() override;

private:
    Ref<Scale9Sprite> m_backgroundImage;
    Color m_backgroundColor{0, 0, 0};
    std::uint8_t m_backgroundOpacity = 0;
    bool m_clipping = false;
};

/// The editor's name for a layout.
using Panel = Layout;

} // namespace engine::ui
