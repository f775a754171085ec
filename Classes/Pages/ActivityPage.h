#pragma once

#include "Classes/Pages/SettingPages.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

/// The lottery wheel: play time and draws left, and a spin whose prize the server has already decided. The wheel
/// stops at a random angle; its sectors do not say the prize.
class CGActivityPage : public IMissionLottery {
public:
    enum Tag : int { kClose = 0, kInfo = 1, kDraw = 2 };
    static constexpr float kBaseTurn = 1440; ///< four full turns before the random part
    static constexpr float kSpinSeconds = 4.0f;

    static CGActivityPage* getInstance();
    static void destroyInstance();
    ~CGActivityPage() override;

    void show();
    void touchEvent(engine::ui::Widget* sender);
    void OnLotteryRequest() override;
    void OnLotterySuccess() override;

    /// Where the random part of each spin comes from: a value in [0, 2^31). Tests set their own.
    static void setRandomSource(std::function<std::uint32_t()> source);
    const pages::PageScreen& screen() const { return m_screen; }

private:
    void showTexts();

    pages::PageScreen m_screen{"ActivityScene.csb", pages::kActivityPageTag};
    engine::ui::Widget* m_spin = nullptr;
    std::vector<engine::Ref<engine::Node>> m_labels;
    float m_baseTurn = kBaseTurn;
};
