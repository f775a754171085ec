#pragma once

#include "Classes/Pages/SettingPages.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>

/// The welfare page: relief gold the server grants, with the time to the next claim counted down second by second
/// in the user record, so that the count goes on from there when the page opens again.
class CGBenefitPage : public IMissionWelfare {
public:
    enum Tag : int { kClose = 0, kClaim = 1 };
    static constexpr const char* kTickKey = "benefit_tick";

    static CGBenefitPage* getInstance();
    static void destroyInstance();
    ~CGBenefitPage() override;

    void show();
    void touchEvent(engine::ui::Widget* sender);
    void updateTimeNumber(float elapsed);
    void unscheduleUpdateTime();
    void OnGetWelfareSuccess() override;
    void OnQueryWelfareSuccess() override;

    /// The six clock digits (hours, minutes, seconds, two each) of `seconds`; more than 99 hours puts a two-digit
    /// number in the first.
    static std::array<int, 6> clockDigits(std::uint32_t seconds);
    const pages::PageScreen& screen() const { return m_screen; }

private:
    void loadBenefitLayout(engine::Node* layout);

    pages::PageScreen m_screen{"BenefitScene.csb", pages::kBenefitPageTag};
};
