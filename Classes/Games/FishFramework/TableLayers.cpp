#include "Classes/Games/FishFramework/TableLayers.h"

#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/Text.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"

#include "engine/core/Settings.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

namespace fish {

namespace {
constexpr int kTagWave = 1010, kTagShake = 3333;
constexpr const char* kMusic = "imgFishRes/music/";
} // namespace

// ----- background

engine::Ref<C3DBackgroundLayout> C3DBackgroundLayout::create(std::string root) {
    return engine::make<C3DBackgroundLayout>(std::move(root));
}

C3DBackgroundLayout::C3DBackgroundLayout(std::string root) : m_root(std::move(root)) {
    const engine::Size size = gameData().m_screen.visible;
    setContentSize(size);
    auto container = engine::Node::create();
    addChild(container);
    for (int i = 0; i < 3; ++i) {
        auto sea = engine::Sprite::create(fmt::format("{}background/SceneBack{}.jpg", m_root, i));
        const engine::Size picture = sea->getContentSize();
        const float scale = picture.width > 0 ? std::max(size.width / picture.width, size.height / picture.height) : 1;
        sea->setScale(scale);
        m_width = picture.width * scale;
        sea->setPosition({size.width / 2 + float(i) * m_width, size.height / 2});
        container->addChild(sea);
        m_backgrounds[std::size_t(i)] = sea;
    }
    m_wave = engine::Sprite::create(m_root + "background/WaterWave0.png");
    m_wave->setAnchorPoint({0.2f, 0.5f});
    m_wave->setPosition({size.width, size.height / 2});
    m_wave->setVisible(false);
    if (m_wave->getContentSize().height > 0) m_wave->setScale(size.height / m_wave->getContentSize().height);
    addChild(m_wave, 5);
    CGAudioHelper::getInstance()->playMusic(fmt::format("{}bg_01.ogg", kMusic), true);
}

void C3DBackgroundLayout::setBackground(std::int32_t scene) {
    const engine::Size size = gameData().m_screen.visible;
    const int k = nextBackgroundIndex(scene, m_current);
    engine::Sprite& next = *m_backgrounds[std::size_t(k)];
    next.stopAllActions();
    m_wave->stopActionByTag(kTagWave);
    m_wave->setVisible(true);
    next.setLocalZOrder(m_backgrounds[std::size_t(m_current)]->getLocalZOrder() + 1);
    next.setPosition({size.width + m_width / 2, size.height / 2});
    next.runAction(engine::MoveTo::create(5, {size.width / 2, size.height / 2}));
    m_wave->setPosition({size.width, size.height / 2});
    auto wave = engine::Sequence::create(engine::Actions{
        engine::MoveTo::create(5, {size.width / 2 - m_width / 2, size.height / 2}),
        engine::CallFunc::create([this] { endWave(); }),
        engine::MoveTo::create(1, {-m_wave->getContentSize().width * m_wave->getScaleX(), size.height / 2})});
    wave->setTag(kTagWave);
    m_wave->runAction(wave);
    CGAudioHelper::getInstance()->playVoice(fmt::format("{}senceConver.ogg", kMusic));
    CGAudioHelper::getInstance()->playMusic(fmt::format("{}bg_{:02d}.ogg", kMusic, k + 1), true);
    m_current = k;
}

void C3DBackgroundLayout::endWave() {
    C3DGameDataHelper& data = gameData();
    data.m_bSceneChanging = false;
    data.m_bSceneSwitch = false;
    if (m_sink) m_sink->waterWaveActionCallback();
}

std::optional<float> C3DBackgroundLayout::waveX() const {
    if (!m_wave->isVisible()) return std::nullopt;
    return m_wave->getPosition().x;
}

void C3DBackgroundLayout::BackGroundShake(float a) {
    engine::Sprite& sea = *m_backgrounds[std::size_t(m_current)];
    sea.stopActionByTag(kTagShake);
    const engine::Vec2 home = gameData().m_screen.visible.centre();
    engine::Actions steps;
    for (const engine::Vec2 d : {engine::Vec2(a, a), engine::Vec2(-a, 0), engine::Vec2(a, -a), engine::Vec2(-a, a)})
        steps.push_back(engine::MoveTo::create(0.15f, home + d));
    for (const engine::Vec2 d : {engine::Vec2(0, -a), engine::Vec2(-a, 0), engine::Vec2(a, a), engine::Vec2(0, -a),
                                 engine::Vec2(-a, 0), engine::Vec2(0, a), engine::Vec2(-a, 0), engine::Vec2(0, -a),
                                 engine::Vec2(0, 0), engine::Vec2(a, -a), engine::Vec2(0, 0)})
        steps.push_back(engine::MoveTo::create(0.2f, home + d));
    auto shake = engine::Sequence::create(steps);
    shake->setTag(kTagShake);
    sea.runAction(shake);
}

void C3DBackgroundLayout::startIdleWatch(std::function<void()> kick) {
    m_kick = std::move(kick);
    const engine::Size size = gameData().m_screen.visible;
    auto warning = engine::Sprite::create("imgFishLayout/fish_game_tip.png");
    warning->setPosition({size.width / 2, size.height * 4 / 5});
    warning->setVisible(false);
    auto digits = engine::ui::TextAtlas::create("120", "imgFishLayout/game_tip_number.png", 34, 48, "0");
    digits->setName("countdown");
    digits->setPosition({warning->getContentSize().width / 2 + 230, warning->getContentSize().height / 2});
    warning->addChild(digits);
    addChild(warning, 20);
    m_warning = warning;
    schedule("idle", engine::Timing::every(1.0f), [this, digits](float) {
        m_idle.tick(gameData().m_bSceneChanging);
        m_warning->setVisible(m_idle.warning());
        digits->setString(fmt::format("{}", m_idle.left()));
        if (m_idle.expired() && m_kick) m_kick();
    });
}

// ----- water

engine::Ref<C3DWaterLayout> C3DWaterLayout::create(std::string root) {
    return engine::make<C3DWaterLayout>(std::move(root));
}

C3DWaterLayout::C3DWaterLayout(std::string root) {
    const engine::Size size = gameData().m_screen.visible;
    auto water = engine::Sprite::create(root + "background/Water1.png");
    water->setPosition(size.centre());
    if (water->getContentSize().width > 0)
        water->setScale(size.width / water->getContentSize().width, size.height / water->getContentSize().height);
    addChild(water);
    schedule("water", engine::Timing::every(0.05f), [water, root, frame = 1](float) mutable {
        frame = frame % 16 + 1;
        water->setTexture(fmt::format("{}background/Water{}.png", root, frame));
    });
}

// ----- tool panel

engine::Ref<C3DToolsLayout> C3DToolsLayout::create(std::string nickname) {
    auto panel = engine::make<C3DToolsLayout>();
    if (!panel->init(nickname)) return {};
    return panel;
}

bool C3DToolsLayout::init(const std::string& nickname) {
    auto scene = engine::ui::loadLayout("FishLayout.csb");
    if (!scene) return false;
    addChild(scene);
    m_root = scene;
    m_bar = findNode(scene, "PanelButtom");
    m_exit = findNode(scene, "Panel_exit");
    m_setting = findNode(scene, "Panel_setting");
    m_ratio = findNode(scene, "Panel_ratio");
    m_reminder = findNode(scene, "Panel_reminder");
    if (!m_bar || !m_exit || !m_setting || !m_ratio || !m_reminder) return false;
    m_exit->setVisible(false);
    m_setting->setVisible(false);
    m_ratio->setVisible(false);
    if (auto* name = dynamic_cast<engine::ui::Text*>(findNode(m_bar, "nickName"))) name->setString(shortName(nickname));
    m_coins = findNode(m_bar, "currSccoreAtlas");
    m_autoFire = findNode(m_bar, "CheckBox_auto_fire");
    const auto button = [](engine::Node* panel, const char* name, auto&& onTouch) {
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(findNode(panel, name)))
            widget->addTouchEventListener(
                [onTouch](engine::ui::Widget*, engine::ui::TouchEventType type) mutable { onTouch(type); });
    };
    const auto ended = [](auto&& action) {
        return [action](engine::ui::TouchEventType type) mutable {
            if (type == engine::ui::TouchEventType::Ended) action();
        };
    };
    button(m_bar, "Button_exit", ended([this] { m_exit->setVisible(true); }));
    button(m_bar, "Button_ratio", ended([this] { m_ratio->setVisible(true); }));
    button(m_bar, "Button_setting", ended([this] { m_setting->setVisible(true); }));
    button(m_exit, "Button_ok", ended([this] {
               if (m_leave) m_leave();
           }));
    button(m_exit, "Button_cancel", ended([this] { m_exit->setVisible(false); }));
    button(m_setting, "Button_ok", ended([this] { m_setting->setVisible(false); }));
    button(m_reminder, "reminder_ok", ended([this] { m_reminder->setVisible(false); }));
    if (auto* ratio = dynamic_cast<engine::ui::Widget*>(m_ratio)) {
        ratio->setTouchEnabled(true);
        ratio->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) m_ratio->setVisible(false);
        });
    }
    const auto hold = [this](ExchangeHold::Button which) {
        return [this, which](engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began) {
                m_hold.press(which);
                schedule("hold", engine::Timing::every(0.1f), [this](float) {
                    if (const auto e = m_hold.tick(m_coinCount, m_score)) exchangeFishScore(e->increase, e->all);
                });
                return;
            }
            if (type == engine::ui::TouchEventType::Moved) return;
            const auto e = m_hold.lift(which);
            CGAudioHelper::getInstance()->playVoice(which == ExchangeHold::Button::Increase
                                                        ? "imgFishRes/music/jia.ogg"
                                                        : "imgFishRes/music/button_touch.ogg");
            if (e) exchangeFishScore(e->increase, e->all);
        };
    };
    button(m_bar, "Button_ok", hold(ExchangeHold::Button::Increase));
    button(m_bar, "Button_cancel", hold(ExchangeHold::Button::Decrease));
    const auto box = [](engine::Node* panel, const char* name, bool selected, auto&& onChange) {
        auto* check = dynamic_cast<engine::ui::CheckBox*>(findNode(panel, name));
        if (!check) return;
        check->setSelected(selected);
        check->addEventListener([onChange](engine::ui::Widget*, engine::ui::CheckBoxEvent event) mutable {
            onChange(event == engine::ui::CheckBoxEvent::Selected);
        });
    };
    box(m_bar, "CheckBox_lock", false, [](bool on) {
        gameData().m_bLockMode = on;
        C3DFishRender::getInstance()->setFishLockButtonVisible(on);
    });
    box(m_bar, "CheckBox_auto_fire", false, [this](bool on) { setAutoFire(on); });
    CGAudioHelper& audio = *CGAudioHelper::getInstance();
    box(m_setting, "CheckBox_music", !audio.getMusicSilence(),
        [](bool on) { CGAudioHelper::getInstance()->setMusicSilence(!on); });
    box(m_setting, "CheckBox_effect", !audio.getVoiceSilence(),
        [](bool on) { CGAudioHelper::getInstance()->setVoiceSilence(!on); });
    box(m_setting, "CheckBox_water", false, [this](bool on) {
        if (m_water) m_water(on);
    });
    box(m_setting, "CheckBox_shotred", C3DToolsSwitches::bShotRed, [](bool on) { C3DToolsSwitches::bShotRed = on; });
    box(m_setting, "CheckBox_shake", C3DToolsSwitches::bShake, [](bool on) { C3DToolsSwitches::bShake = on; });
    box(m_setting, "CheckBox_autoupscore", C3DToolsSwitches::bAutoUpScore,
        [](bool on) { C3DToolsSwitches::bAutoUpScore = on; });
    button(m_setting, "Button_reduction", ended([this] {
               for (const char* name :
                    {"CheckBox_music", "CheckBox_effect", "CheckBox_shotred", "CheckBox_shake", "CheckBox_autoupscore"})
                   if (auto* check = dynamic_cast<engine::ui::CheckBox*>(findNode(m_setting, name)))
                       check->setSelected(true);
               if (auto* water = dynamic_cast<engine::ui::CheckBox*>(findNode(m_setting, "CheckBox_water")))
                   water->setSelected(false);
               CGAudioHelper::getInstance()->setMusicSilence(false);
               CGAudioHelper::getInstance()->setVoiceSilence(false);
               if (m_water) m_water(false);
               C3DToolsSwitches::bShotRed = C3DToolsSwitches::bShake = C3DToolsSwitches::bAutoUpScore = true;
           }));
    return true;
}

void C3DToolsLayout::setAutoFire(bool on) {
    gameData().m_bContinuousFire = on;
    gameData().m_bAutoFire = on;
    if (auto* check = dynamic_cast<engine::ui::CheckBox*>(m_autoFire)) check->setSelected(on);
}

void C3DToolsLayout::setCoinAndScore(std::int64_t coins, std::int64_t score) {
    m_coinCount = coins;
    m_score = score;
    if (auto* label = dynamic_cast<engine::ui::TextAtlas*>(m_coins)) label->setString(fmt::format("{}", coins));
}

void C3DToolsLayout::setHelpType(std::int32_t type) {
    if (type == -1) {
        // A game without a rate page: its button takes no touch.
        if (auto* rate = dynamic_cast<engine::ui::Widget*>(findNode(m_bar, "Button_ratio"))) rate->setEnabled(false);
        return;
    }
    if (auto* back = dynamic_cast<engine::ui::ImageView*>(findNode(m_ratio, "fl_ratio_back")))
        back->loadTexture(fmt::format("imgFishLayout/fl_ratio_back{}.png", type));
}

void C3DToolsLayout::exchangeFishScore(bool increase, bool all) {
    if (m_sink) m_sink->exchangeFishScore(increase, all);
}

} // namespace fish
