#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A bar that shows a share of its picture, from the left or from the right. Without nine-slice the picture is cut;
/// with it, the picture is drawn whole at the share's width.
class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };

    static Ref<LoadingBar> create() { return make<LoadingBar>(); }
    static Ref<LoadingBar> create(std::string_view picture, float percent = 0);
    LoadingBar();

    void loadTexture(std::string_view picture);
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setScale9Enabled(bool enabled);
    void setCapInsets(Insets insets) { m_bar->setInsets(insets); }
    Scale9Sprite* getRenderer() const { return m_bar; }

protected:
    void onSizeChanged() override;

private:
    void refresh();

    Ref<Scale9Sprite> m_bar;
    Ref<SpriteFrame> m_picture;
    float m_percent = 100;
    Direction m_direction = Direction::Left;
    bool m_scale9 = false;
};

} // namespace engine::ui
