#pragma once

// A catch's win bar beside its battery: a column of gold slices, one per bullet multiple of the catch, that grows a
// slice every 0.05 s and is topped by the amount; and a seat's row of up to three bars, drawn from the seat's
// `WinBarStack`, where a bar that moves down a slot slides there.

#include "Classes/Games/FishFramework/BatteryRules.h"

#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>

namespace fish {

class C3DFishBar : public engine::Layer {
public:
    static constexpr float kSliceSeconds = 0.05f;
    static constexpr const char* kSlicePicture = "imgFishRes/fish_goldBar_single.png";

    static engine::Ref<C3DFishBar> create(std::int64_t score, std::int32_t count, bool red);

    virtual bool init(std::int64_t score, std::int32_t count, bool red);
    virtual bool getIsRed() const { return m_red; }
    virtual void setIsRed(bool red) { m_red = red; }

    std::int32_t slicesShown() const { return m_shown; }
    bool labelShown() const { return m_label != nullptr; }

private:
    void grow();

    bool m_red = false;
    std::int64_t m_score = 0;
    std::int32_t m_count = 0;
    std::int32_t m_shown = 0;
    float m_age = 0;
    engine::Size m_slice;
    engine::Node* m_label = nullptr;
};

/// The most slices a bar of a seat may have: as many as fit, with its amount, between where the seat's bars stand
/// (`barOrigin`, on the screen) and the middle of the screen that they grow towards, so that the bars of facing
/// seats never meet.
std::int32_t winBarSliceLimit(std::uint16_t seat, engine::Vec2 barOrigin);

/// A seat's win bars on the screen, inside its "goldBarNode".
class WinBarRow {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kTagSlide = 4;

    /// The slot offsets, stacking leftwards.
    static engine::Vec2 slotOffset(std::size_t slot) { return {-30.0f * float(slot), 0}; }

    void attach(engine::Node* barNode) { m_node = barNode; }
    /// Makes the screen match the stack: new bars appear at their slot, bars that moved slide, gone ones go.
    void show(const WinBarStack& stack);
    const C3DFishBar* bar(std::size_t slot) const { return m_bars[slot].get(); }

private:
    engine::Node* m_node = nullptr;
    std::array<engine::Ref<C3DFishBar>, WinBarStack::kSlots> m_bars;
    std::array<std::uint32_t, WinBarStack::kSlots> m_ids{};
};

} // namespace fish
