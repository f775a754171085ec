#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string_view>

class MBitmapFont;

namespace OXNEWFOUR {

/// The one countdown of the table: a face and two digits, counting down a second at a time, then hidden.
class ClockCtrl : public engine::Layer {
public:
    static engine::Ref<ClockCtrl> create(std::string_view face, std::string_view digits, std::string_view charset);
    ClockCtrl() = default;

    void StartClock(int seconds);
    void CloseClock();
    void SetClockScale(float scale) { setScale(scale); }
    int remaining() const { return m_remaining; }
    /// The face's box around the clock's place, scaled.
    engine::Size faceSize() const;

private:
    bool init(std::string_view face, std::string_view digits, std::string_view charset);
    void show(int seconds);

    engine::Sprite* m_face = nullptr;
    MBitmapFont* m_digits = nullptr;
    int m_total = 0;
    int m_remaining = 0;
};

} // namespace OXNEWFOUR
