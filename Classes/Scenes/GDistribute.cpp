#include "Classes/Scenes/GDistribute.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLayout = "GroupingScene.csb";
constexpr const char* kTimer = "distributeTime";
constexpr int kZOrder = 1;
constexpr engine::Color kOutline{0, 128, 0, 255};
constexpr int kOutlineWidth = 4;

} // namespace

GDistribute* GDistribute::getInstance() {
    return &engine::singleton<GDistribute>();
}

GDistribute* GDistribute::existing() {
    return engine::existingSingleton<GDistribute>();
}

void GDistribute::destroyInstance() {
    engine::destroySingleton<GDistribute>();
}

std::string GDistribute::text() const {
    return fmt::format("{}{}{}", m_regrouping ? "暂无匹配玩家系统重新分组..." : "系统正在进行分组...", m_countdown,
                       "s");
}

void GDistribute::show() {
    m_countdown = kCountdown;
    m_regrouping = false;
    engine::Node* overlay = services::showOverlay(kLayout, kTag, kZOrder);
    m_text = nullptr;
    m_jump = nullptr;
    if (!overlay) return;
    if (auto* group = overlay->getChildByName("Panel_group")) {
        if (auto* text = group->getChildByName<engine::ui::Text>("txt")) {
            // The layout's text only lends its place, size and font to the hopping copy that is shown.
            text->setVisible(false);
            m_text = text;
            auto jump = TextJump::create(text->getString(), static_cast<int>(text->getFontSize()), text->getFontName());
            if (jump) {
                jump->enableOutLine(kOutline, kOutlineWidth);
                jump->setPosition(text->getPosition());
                group->addChild(jump, text->getLocalZOrder());
                m_jump = jump.get();
            }
        }
        if (auto* close = group->getChildByName<engine::ui::Widget>("btnClose"))
            close->addTouchEventListener(
                [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
    }
    showText();
    engine::scheduler().schedule(*this, kTimer, engine::Timing::every(1.0f), [this](float) { distributeTime(); });
}

void GDistribute::distributeTime() {
    engine::ui::Text* text = m_text.get();
    if (!text) {
        closeTimer();
        return;
    }
    if (--m_countdown == -1) {
        m_countdown = kCountdown;
        m_regrouping = true;
    }
    showText();
}

void GDistribute::showText() {
    if (auto* text = m_text.get()) text->setString(this->text());
    if (auto* jump = m_jump.get()) jump->setString(this->text());
}

void GDistribute::closeTimer() {
    engine::scheduler().unschedule(*this, kTimer);
}

void GDistribute::hide() {
    if (engine::Scene* scene = engine::director().runningScene())
        if (engine::Node* overlay = scene->getChildByTag(kTag)) overlay->setVisible(false);
    closeTimer();
    destroyInstance();
}

void GDistribute::closeDistibute() {
    closeTimer();
    services::removeOverlay(kTag);
}

void GDistribute::touchEvent(engine::ui::Widget*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    CGAudioHelper::getInstance()->playVoice("PlazaMusic/button_touch.mp3");
    closeDistibute();
}
