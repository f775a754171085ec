#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class SliderEvent { PercentChanged = 0, SlideBallDown = 1, SlideBallUp = 2, SlideBallCancel = 3 };

/// A track, the filled part of it up to the thumb, and the thumb, from 0 at the left to 100 at the right. A press or
/// a drag anywhere on it moves the thumb there and fires `PercentChanged` when the value changes; `setPercent` from
/// code fires nothing.
class Slider : public Widget {
public:
    using EventCallback = std::function<void(Widget* sender, SliderEvent event)>;

    static Ref<Slider> create() { return make<Slider>(); }
    static Ref<Slider> create(std::string_view track, std::string_view fill, std::string_view thumb);
    Slider();

    void loadBarTexture(std::string_view track);
    void loadProgressBarTexture(std::string_view fill);
    void loadSlidBallTextures(std::string_view thumb);
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return m_maxPercent; }
    void setScale9Enabled(bool enabled);
    void setCapInsets(Insets insets);
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }
    Scale9Sprite* getThumb() const { return m_thumb; }
    LoadingBar* getProgressBar() const { return m_fill; }

protected:
    void onSizeChanged() override;
    bool acceptsTouchAt(Vec2 world) const override;
    void handleTouch(TouchEventType type, const Touch& touch) override;

private:
    void place();
    int percentAt(Vec2 world) const;
    void fire(SliderEvent event);

    Ref<Scale9Sprite> m_track;
    Ref<LoadingBar> m_fill;
    Ref<Scale9Sprite> m_thumb;
    int m_percent = 0;
    int m_maxPercent = 100;
    EventCallback m_eventCallback;
};

} // namespace engine::ui
