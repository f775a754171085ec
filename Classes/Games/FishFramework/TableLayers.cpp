/*
 * Builds the screen side of a fish table: the sliding seas with their wave, the animated water,
 * and the panel of buttons and boxes. The background reports the end of a scene change through the
 * shared flags and its sink, and tells the frame where the wave stands. The panel finds its
 * widgets by name, gives them tags, and lets two handlers turn those tags into shared flags, sound
 * settings, callbacks or exchange requests. Sinks and callbacks are optional and are checked
 * before use, so the layers can be built before a game connects itself.
 */
#include "Classes/Games/FishFramework/TableLayers.h"

#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/Text.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include "engine/core/Settings.h"
#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace fish {

namespace {
// The wave runs its foam and its slide at the same time; the tag lets the slide be stopped while
// the foam goes on.
constexpr int kTagWave = 1010, kTagShake = 3333;
constexpr const char* kMusic = "imgFishRes/music/";
} // namespace

// ----- background

engine::Ref<C3DBackgroundLayout> C3DBackgroundLayout::create(std::string root) {
    return engine::make<C3DBackgroundLayout>(std::move(root));
}

// Lays the three seas side by side, the first centred on the screen. With a 1280x720 screen and
// 1024x768 pictures the scale is max(1.25, 0.9375) = 1.25, each sea is 1280 wide, and the centres
// are at x 640, 1920 and 3200.
C3DBackgroundLayout::C3DBackgroundLayout(std::string root) : m_root(std::move(root)) {
    const engine::Size size = gameData().m_screen.visible;
    setContentSize(size);
    auto container = engine::Node::create();
    addChild(container);
    for (int i = 0; i < 3; ++i) {
        auto sea = engine::Sprite::create(fmt::format("{}background/SceneBack{}.jpg", m_root, i));
        const engine::Size picture = sea->getContentSize();
        // The larger ratio covers the screen in both directions and keeps the proportions; a
        // picture without a size stays at 1 instead of dividing by zero.
        const float scale = picture.width > 0 ? std::max(size.width / picture.width, size.height / picture.height) : 1;
        sea->setScale(scale);
        m_scales[std::size_t(i)] = scale;
        // After the loop this is the third sea's width, and setBackground uses it for whichever
        // sea slides in, so the three pictures need the same proportions.
        m_width = picture.width * scale;
        sea->setPosition({size.width / 2 + float(i) * m_width, size.height / 2});
        container->addChild(sea);
        m_backgrounds[std::size_t(i)] = sea;
    }
    m_wave = engine::Sprite::create(m_root + "background/WaterWave0.png");
    m_wave->setName("WaterWave");
    // The wave's position is a point one fifth in from its left edge, not its middle; the slide's
    // end points and waveX() are all measured at that point.
    m_wave->setAnchorPoint({0.2f, 0.5f});
    m_wave->setPosition({size.width, size.height / 2});
    m_wave->setVisible(false);
    if (m_wave->getContentSize().height > 0) m_wave->setScale(size.height / m_wave->getContentSize().height);
    // The wave foams on its two pictures for as long as the layout lives; it shows only during a scene change.
    auto foam = engine::Animation::create({}, 0.1f);
    for (int i = 0; i < 2; ++i)
        foam->addSpriteFrameWithFile(fmt::format("{}background/WaterWave{}.png", m_root, i));
    if (!foam->getFrames().empty()) m_wave->runAction(engine::RepeatForever::create(engine::Animate::create(foam)));
    addChild(m_wave, 5);
    CGAudioHelper::getInstance()->playMusic(fmt::format("{}bg_01.ogg", kMusic), true);
}

// Starts the slide and returns at once; the scene flags are cleared five seconds later by endWave.
// A call during a running slide replaces the wave's sequence, and the earlier endWave, if still
// pending, goes with it, so the sink hears only of the later change.
void C3DBackgroundLayout::setBackground(std::int32_t scene) {
    const engine::Size size = gameData().m_screen.visible;
    const int k = nextBackgroundIndex(scene, m_current);
    engine::Sprite& next = *m_backgrounds[std::size_t(k)];
    next.stopAllActions();
    m_wave->stopActionByTag(kTagWave);
    m_wave->setVisible(true);
    // One above the current sea, so the newcomer covers it; the order rises by one from sea to sea
    // and is not reset.
    next.setLocalZOrder(m_backgrounds[std::size_t(m_current)]->getLocalZOrder() + 1);
    // The sea's left edge starts exactly at the right edge of the screen: the centre is half a sea
    // width beyond it.
    next.setPosition({size.width + m_width / 2, size.height / 2});
    next.runAction(engine::MoveTo::create(5, {size.width / 2, size.height / 2}));
    m_wave->setPosition({size.width, size.height / 2});
    // The first move takes the same five seconds as the sea and follows its left edge, which hides
    // the seam. On a 1280 screen with a sea 1400 wide, both go from 1280 to 640 - 700 = -60. Only
    // then does endWave run, and the last second carries the wave off to the left. Its end is a
    // full scaled width below zero, and as 0.8 of the width lies right of the anchor, nothing
    // remains on the screen.
    auto wave = engine::Sequence::create(engine::Actions{
        engine::MoveTo::create(5, {size.width / 2 - m_width / 2, size.height / 2}),
        engine::CallFunc::create([this] { endWave(); }),
        engine::MoveTo::create(1, {-m_wave->getContentSize().width * m_wave->getScaleX(), size.height / 2}),
        // Off the screen it is put away, not drawn there until the next change.
        engine::CallFunc::create([this] { m_wave->setVisible(false); })});
    wave->setTag(kTagWave);
    m_wave->runAction(wave);
    CGAudioHelper::getInstance()->playVoice(fmt::format("{}senceConver.ogg", kMusic));
    // Tracks are numbered from one: index 0 plays bg_01.ogg and index 2 plays bg_03.ogg.
    CGAudioHelper::getInstance()->playMusic(fmt::format("{}bg_{:02d}.ogg", kMusic, k + 1), true);
    m_current = k;
}

// The flags are cleared before the sink is called, so the receiver already finds the change
// finished and may start the next one.
void C3DBackgroundLayout::endWave() {
    C3DGameDataHelper& data = gameData();
    data.m_bSceneChanging = false;
    data.m_bSceneSwitch = false;
    if (m_sink) m_sink->waterWaveActionCallback();
}

// Empty means that there is no wave to measure the fish against. The wave still gives a position
// in its last second, after endWave, because it is hidden only when it has left the screen.
std::optional<float> C3DBackgroundLayout::waveX() const {
    if (!m_wave->isVisible()) return std::nullopt;
    return m_wave->getPosition().x;
}

// Shakes the current sea about the screen's centre for 2.8 seconds: four moves of 0.15 s and
// eleven of 0.2 s. The last offset is zero, so the sea ends at home.
void C3DBackgroundLayout::BackGroundShake(float a) {
    engine::Sprite& sea = *m_backgrounds[std::size_t(m_current)];
    // An earlier shake is dropped before the new one starts, or two sequences would pull the sea
    // at once. The size is then taken from m_scales and not from the sprite, so a repeated shake
    // does not grow on top of the last.
    sea.stopActionByTag(kTagShake);
    const engine::Size screen = gameData().m_screen.visible;
    const engine::Vec2 home = screen.centre();
    // The sea just covers the screen: for the shake it grows by the amplitude on every side, or its edges would
    // bare a black strip, and it is back to its size when it stands still at home again.
    const float scale = m_scales[std::size_t(m_current)];
    const engine::Size covered{sea.getContentSize().width * scale, sea.getContentSize().height * scale};
    // Offsets reach at most the amplitude on either axis, hence twice the amplitude in each
    // direction. For a = 10 on a sea of 1280x720 the ratios are 1300/1280 = 1.016 and 740/720 =
    // 1.028, and the larger one is used for both axes.
    const float grow = covered.width > 0 && covered.height > 0
                           ? std::max((covered.width + 2 * std::abs(a)) / covered.width,
                                      (covered.height + 2 * std::abs(a)) / covered.height)
                           : 1;
    sea.setScale(scale * grow);
    engine::Actions steps;
    for (const engine::Vec2 d : {engine::Vec2(a, a), engine::Vec2(-a, 0), engine::Vec2(a, -a), engine::Vec2(-a, a)})
        steps.push_back(engine::MoveTo::create(0.15f, home + d));
    for (const engine::Vec2 d : {engine::Vec2(0, -a), engine::Vec2(-a, 0), engine::Vec2(a, a), engine::Vec2(0, -a),
                                 engine::Vec2(-a, 0), engine::Vec2(0, a), engine::Vec2(-a, 0), engine::Vec2(0, -a),
                                 engine::Vec2(0, 0), engine::Vec2(a, -a), engine::Vec2(0, 0)})
        steps.push_back(engine::MoveTo::create(0.2f, home + d));
    // The reference holds because the layout owns the sea and the action runs on that same sea.
    steps.push_back(engine::CallFunc::create([&sea, scale] { sea.setScale(scale); }));
    auto shake = engine::Sequence::create(steps);
    shake->setTag(kTagShake);
    sea.runAction(shake);
}

// Without the picture the timer is not scheduled either, so `kick` is stored but this timer never
// calls it. The caller must add the returned node to the scene; the layout keeps its own reference
// to switch it on and off.
engine::Ref<engine::Node> C3DBackgroundLayout::createOutTimerLayer(std::function<void()> kick) {
    m_kick = std::move(kick);
    const engine::Size size = gameData().m_screen.visible;
    auto warning = engine::Sprite::create("imgFishLayout/fish_game_tip.png");
    if (warning->getContentSize().width <= 0) return {};
    warning->setPosition({size.width / 2, size.height * 4 / 5});
    warning->setScale(1.5f);
    warning->setVisible(false);
    auto digits = engine::ui::TextAtlas::create(fmt::format("{}", m_idle.left()), "imgFishLayout/game_tip_number.png",
                                                34, 48, "0");
    digits->setName("countdown");
    digits->setPosition({warning->getContentSize().width / 2 + 120, 30});
    digits->setVisible(false);
    warning->addChild(digits);
    m_warning = warning;
    // A plain pointer is enough: the digits are a child of the warning, which m_warning keeps
    // alive.
    m_countdown = digits;
    schedule("runMustOutTimer", engine::Timing::every(1.0f), [this](float dt) { runMustOutTimer(dt); });
    return warning;
}

void C3DBackgroundLayout::runMustOutTimer(float) {
    // The watch is told about a running scene change, and it is ticked before it is asked, so the
    // warning and the number shown are those of this second.
    m_idle.tick(gameData().m_bSceneChanging);
    const bool warn = m_idle.warning();
    if (m_warning) m_warning->setVisible(warn);
    if (m_countdown) {
        m_countdown->setVisible(warn);
        if (warn) m_countdown->setString(fmt::format("{}", m_idle.left()));
    }
    // Nothing here remembers that the kick was made, so it must bear being called again on the
    // next second.
    if (m_idle.expired() && m_kick) m_kick();
}

// ----- water

engine::Ref<C3DWaterLayout> C3DWaterLayout::create(std::string root) {
    return engine::make<C3DWaterLayout>(std::move(root));
}

// Stretches the picture to the screen on each axis separately, unlike the seas, which keep their
// proportions.
C3DWaterLayout::C3DWaterLayout(std::string root) {
    const engine::Size size = gameData().m_screen.visible;
    auto water = engine::Sprite::create(root + "background/Water1.png");
    water->setPosition(size.centre());
    if (water->getContentSize().width > 0)
        water->setScale(size.width / water->getContentSize().width, size.height / water->getContentSize().height);
    addChild(water);
    // The closure carries its own root and frame number, so the layout needs no fields. Frames run
    // 1, 2 and so on to 16 and then 1 again, as 16 % 16 + 1 = 1; a full round takes 0.8 s.
    schedule("water", engine::Timing::every(0.05f), [water, root, frame = 1](float) mutable {
        frame = frame % 16 + 1;
        water->setTexture(fmt::format("{}background/Water{}.png", root, frame));
    });
}

// ----- tool panel

namespace {

constexpr int kZOverlay = 100;

// One row ties a named node to its tag. The panel is part of the key because the layout uses names
// such as Button_ok and Button_cancel in more than one panel.
struct Widget {
    enum Panel { Bar, Exit, Setting, Reminder } panel;
    const char* name;
    ToolsTag tag;
};

constexpr Widget kButtons[] = {
    {Widget::Bar, "Button_exit", TOOLS_EXIT},
    {Widget::Bar, "Button_ratio", TOOLS_RATIO},
    {Widget::Bar, "Button_setting", TOOLS_SETTING},
    {Widget::Bar, "Button_cancel", TOOLS_SCORE_OUT},
    {Widget::Bar, "Button_ok", TOOLS_SCORE_IN},
    {Widget::Exit, "Button_ok", TOOLS_LEAVE},
    {Widget::Exit, "Button_cancel", TOOLS_STAY},
    {Widget::Setting, "Button_ok", TOOLS_SETTING_CLOSE},
    {Widget::Setting, "Button_reduction", TOOLS_DEFAULTS},
    {Widget::Reminder, "reminder_ok", TOOLS_REMINDER_OK},
};

constexpr Widget kBoxes[] = {
    {Widget::Bar, "CheckBox_lock", TOOLS_LOCK},
    {Widget::Bar, "CheckBox_auto_fire", TOOLS_AUTO_FIRE},
    {Widget::Setting, "CheckBox_music", TOOLS_MUSIC},
    {Widget::Setting, "CheckBox_effect", TOOLS_EFFECT},
    {Widget::Setting, "CheckBox_shotred", TOOLS_SHOT_RED},
    {Widget::Setting, "CheckBox_shake", TOOLS_SHAKE},
    {Widget::Setting, "CheckBox_autoupscore", TOOLS_AUTO_SCORE},
    {Widget::Setting, "CheckBox_water", TOOLS_WATER},
};

bool storedFlag(std::string_view key) {
    return engine::settings().get(key).asBool(false);
}

} // namespace

// Gives an empty reference when init fails, so the caller must check it.
engine::Ref<C3DToolsLayout> C3DToolsLayout::create(std::string nickname) {
    auto panel = engine::make<C3DToolsLayout>();
    if (!panel->init(nickname)) return {};
    return panel;
}

// Needs the layout and all five panels, since the handlers use those without checking. A single
// button, box or label may be missing: it is skipped, and the rest of the panel works.
bool C3DToolsLayout::init(const std::string& nickname) {
    auto scene = engine::ui::loadLayout("FishLayout.csb");
    if (!scene) return false;
    addChild(scene);
    m_bar = findNode(scene, "PanelButtom");
    m_exit = findNode(scene, "Panel_exit");
    m_setting = findNode(scene, "Panel_setting");
    m_ratio = findNode(scene, "Panel_ratio");
    m_reminder = findNode(scene, "Panel_reminder");
    if (!m_bar || !m_exit || !m_setting || !m_ratio || !m_reminder) return false;
    m_exit->setVisible(false);
    m_setting->setVisible(false);
    m_ratio->setVisible(false);
    // An open panel covers the screen: the sea under it fires nothing and the bar's buttons open nothing over it.
    for (engine::Node* panel : {m_exit, m_setting, m_reminder})
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(panel)) widget->setTouchEnabled(true);
    const auto panelOf = [this](Widget::Panel panel) {
        return panel == Widget::Bar       ? m_bar
               : panel == Widget::Exit    ? m_exit
               : panel == Widget::Setting ? m_setting
                                          : m_reminder;
    };
    for (const Widget& w : kButtons) {
        auto* button = dynamic_cast<engine::ui::Widget*>(findNode(panelOf(w.panel), w.name));
        if (!button) continue;
        button->setTag(w.tag);
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
    }
    for (const Widget& w : kBoxes) {
        auto* check = dynamic_cast<engine::ui::CheckBox*>(findNode(panelOf(w.panel), w.name));
        if (!check) continue;
        check->setTag(w.tag);
        check->addEventListener([this](engine::ui::Widget* sender, engine::ui::CheckBoxEvent event) {
            checkboxSelectedEvent(sender, event);
        });
        // Plain pointers into the loaded layout, which is a child of this panel and so lives as
        // long as it does.
        m_boxes[w.tag] = check;
    }
    m_autoFire = box(TOOLS_AUTO_FIRE);
    m_lock = box(TOOLS_LOCK);
    refreshSoundBoxes();
    // The three switches are static and outlive a panel, so a new table shows them as the player
    // left them; the water box starts unticked.
    const std::pair<ToolsTag, bool> initial[] = {{TOOLS_SHOT_RED, C3DToolsSwitches::bShotRed},
                                                 {TOOLS_SHAKE, C3DToolsSwitches::bShake},
                                                 {TOOLS_AUTO_SCORE, C3DToolsSwitches::bAutoUpScore},
                                                 {TOOLS_WATER, false}};
    for (const auto& [tag, selected] : initial)
        if (auto* check = box(tag)) check->setSelected(selected);
    // Until a game hands a water switch there is no water to switch.
    SetWaterLayoutVisible({});
    if (auto* name = dynamic_cast<engine::ui::Text*>(findNode(m_bar, "nickName"))) name->setString(shortName(nickname));
    m_coins = findNode(m_bar, "currSccoreAtlas");
    // Above everything: the first touch anywhere closes the rate help; while the help shows it takes the touch.
    auto overlay = engine::Layer::create();
    addChild(overlay, kZOverlay);
    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(false);
    // Returning true claims the touch, without which the ended callback would not come. The
    // release of Button_ratio turns swallowing on, the next touch hides the help and is kept from
    // the widgets below, and its end turns swallowing off again.
    m_listener->onTouchBegan = [this](const engine::Touch&) {
        m_ratio->setVisible(false);
        return true;
    };
    m_listener->onTouchEnded = [this](const engine::Touch&) { m_listener->setSwallowTouches(false); };
    m_listener->onTouchCancelled = m_listener->onTouchEnded;
    // The listener is the overlay's: it hears only while the panel is on the running scene, and goes with it.
    engine::eventDispatcher().addListener(m_listener, overlay.get());
    return true;
}

// Null when the layout lacks the box, so callers check the result.
engine::ui::CheckBox* C3DToolsLayout::box(std::int32_t tag) const {
    const auto found = m_boxes.find(tag);
    return found == m_boxes.end() ? nullptr : found->second;
}

// The settings store silence while the boxes show sound, hence the negation; a flag that was never
// stored reads as false and gives a ticked box.
void C3DToolsLayout::refreshSoundBoxes() {
    if (auto* music = box(TOOLS_MUSIC)) music->setSelected(!storedFlag(CGAudioHelper::kMusicSilenceKey));
    if (auto* effect = box(TOOLS_EFFECT)) effect->setSelected(!storedFlag(CGAudioHelper::kVoiceSilenceKey));
}

// Most buttons act on release; the two exchange buttons also start a hold when touched. The press
// goes to m_hold, pressLongUpdate asks it every 0.1 s whether to exchange, and the release asks it
// once more.
void C3DToolsLayout::touchEvent(engine::ui::Widget* widget, engine::ui::TouchEventType type) {
    using engine::ui::TouchEventType;
    if (!widget) return;
    const int tag = widget->getTag();
    if (type == TouchEventType::Began) {
        if (tag != TOOLS_SCORE_OUT && tag != TOOLS_SCORE_IN) return;
        m_hold.press(tag == TOOLS_SCORE_IN ? ExchangeHold::Button::Increase : ExchangeHold::Button::Decrease);
        // The release does not take this schedule down; whether a later tick exchanges anything is
        // decided by m_hold alone.
        schedule("pressLongUpdate", engine::Timing::every(kHoldSeconds), [this](float dt) { pressLongUpdate(dt); });
        return;
    }
    if (type == TouchEventType::Moved) return;
    if (type == TouchEventType::Canceled) {
        // A touch taken away is no press: the repeat stops, and nothing is exchanged or opened.
        (void)m_hold.lift(ExchangeHold::Button::Decrease);
        return;
    }
    // Only a completed press gets this far: the other touch types have returned above.
    switch (tag) {
    case TOOLS_EXIT: m_exit->setVisible(true); break;
    case TOOLS_RATIO:
        m_ratio->setVisible(true);
        if (m_listener) m_listener->setSwallowTouches(true);
        break;
    case TOOLS_SETTING:
        // Read again at each opening, so the boxes agree with what is stored now and not with what
        // was stored at init.
        refreshSoundBoxes();
        m_setting->setVisible(true);
        break;
    case TOOLS_LEAVE:
        if (m_leave) m_leave();
        break;
    case TOOLS_STAY:
        m_exit->setVisible(false);
        if (m_listener) m_listener->setSwallowTouches(false);
        break;
    case TOOLS_SCORE_OUT:
    case TOOLS_SCORE_IN: {
        const bool in = tag == TOOLS_SCORE_IN;
        CGAudioHelper::getInstance()->playVoice(in ? "imgFishRes/music/jia.ogg" : "imgFishRes/music/button_touch.ogg");
        if (const auto e = m_hold.lift(in ? ExchangeHold::Button::Increase : ExchangeHold::Button::Decrease))
            exchangeFishScore(e->increase, e->all);
        break;
    }
    case TOOLS_SETTING_CLOSE:
        m_setting->setVisible(false);
        if (m_listener) m_listener->setSwallowTouches(false);
        break;
    // Sets the boxes and, separately, the state behind each of them, so the two must be kept in
    // step when a setting is added. Lock and auto fire belong to play and are left alone.
    case TOOLS_DEFAULTS: {
        for (const ToolsTag on : {TOOLS_MUSIC, TOOLS_EFFECT, TOOLS_SHOT_RED, TOOLS_SHAKE, TOOLS_AUTO_SCORE})
            if (auto* check = box(on)) check->setSelected(true);
        if (auto* water = box(TOOLS_WATER)) water->setSelected(false);
        CGAudioHelper::getInstance()->setMusicSilence(false);
        CGAudioHelper::getInstance()->setVoiceSilence(false);
        if (m_water) m_water(false);
        C3DToolsSwitches::bShotRed = C3DToolsSwitches::bShake = C3DToolsSwitches::bAutoUpScore = true;
        break;
    }
    case TOOLS_REMINDER_OK: m_reminder->setVisible(false); break;
    default: break;
    }
}

void C3DToolsLayout::checkboxSelectedEvent(engine::ui::Widget* widget, engine::ui::CheckBoxEvent event) {
    if (!widget) return;
    const bool on = event == engine::ui::CheckBoxEvent::Selected;
    switch (widget->getTag()) {
    case TOOLS_LOCK:
        // The flag serves the game's own decisions, while the store shows or hides the lock
        // buttons on the fish; both have to change together.
        gameData().m_bLockMode = on;
        C3DFishRender::getInstance()->setFishLockButtonVisible(on);
        break;
    case TOOLS_AUTO_FIRE:
        // The background goes under the "on" picture and comes back with "off", or an unticked box shows nothing.
        setCheckBoxBg(!on);
        setAutoFire(on);
        break;
    case TOOLS_MUSIC: CGAudioHelper::getInstance()->setMusicSilence(!on); break;
    case TOOLS_EFFECT: CGAudioHelper::getInstance()->setVoiceSilence(!on); break;
    case TOOLS_WATER:
        if (m_water) m_water(on);
        break;
    case TOOLS_SHOT_RED: C3DToolsSwitches::bShotRed = on; break;
    case TOOLS_SHAKE: C3DToolsSwitches::bShake = on; break;
    case TOOLS_AUTO_SCORE: C3DToolsSwitches::bAutoUpScore = on; break;
    default: break;
    }
}

// Works with the amounts last given to setCoinAndScore, so a held button is only as current as
// that call.
void C3DToolsLayout::pressLongUpdate(float) {
    if (const auto e = m_hold.tick(m_coinCount, m_score)) exchangeFishScore(e->increase, e->all);
}

// An empty function hides the setting, which is how init leaves it; a game with water must
// therefore hand its switch after create.
void C3DToolsLayout::SetWaterLayoutVisible(std::function<void(bool)> water) {
    m_water = std::move(water);
    engine::ui::CheckBox* check = box(TOOLS_WATER);
    if (!check) return;
    // The setting's whole row goes with it where the layout groups one.
    engine::Node* row = check->getParent();
    engine::Node* shown = row && row->getName() == "CheckBox_water_row" ? row : check;
    shown->setVisible(m_water != nullptr);
}

// m_bContinuousFire is the flag stepContinuousFire reads each frame. The box's background is not
// touched here, so a caller that changes the state from code sets it as well, as stopAutoFire
// does.
void C3DToolsLayout::setAutoFire(bool on) {
    gameData().m_bContinuousFire = on;
    gameData().m_bAutoFire = on;
    if (m_autoFire) m_autoFire->setSelected(on);
}

void C3DToolsLayout::setCheckBoxBg(bool show) {
    if (m_autoFire && m_autoFire->getRendererBackground()) m_autoFire->getRendererBackground()->setVisible(show);
}

void C3DToolsLayout::stopAutoFire() {
    // The overlay does not start swallowing here: the player who ran out of fish score reaches for "上分" next,
    // and that first tap must exchange. A tap on the sea meanwhile fires nothing anyway.
    setAutoFire(false);
    setCheckBoxBg(true);
}

void C3DToolsLayout::setCoinAndScore(std::int64_t coins, std::int64_t score) {
    // Stored before the label is looked at, because the held exchange needs the amounts even where
    // the layout has no label.
    m_coinCount = coins;
    m_score = score;
    auto* label = dynamic_cast<engine::ui::TextAtlas*>(m_coins);
    if (!label) return;
    label->setString(fmt::format("{}", coins));
    // A long amount is narrowed to its strip rather than reaching over the seats beside it.
    const engine::Node* strip = label->getParent();
    // For a strip 200 wide the limit is 184: a label of 230 is scaled to 0.8 and one of 150 stays
    // at 1. The width is the unscaled one, so repeated calls do not shrink it further. Without a
    // strip the limit is 0 and the scale stays 1.
    const float limit = 0.92f * (strip ? strip->getContentSize().width : 0);
    const float width = label->getContentSize().width;
    label->setScale(limit > 0 && width > limit ? limit / width : 1.0f);
}

void C3DToolsLayout::setHelpType(std::int32_t type) {
    if (type == -1) {
        // A game without a rate page: its button takes no touch.
        if (auto* rate = dynamic_cast<engine::ui::Widget*>(findNode(m_bar, "Button_ratio"))) rate->setEnabled(false);
        return;
    }
    // Any other type picks the help picture by its number: type 3 loads fl_ratio_back3.png.
    if (auto* back = dynamic_cast<engine::ui::ImageView*>(findNode(m_ratio, "fl_ratio_back")))
        back->loadTexture(fmt::format("imgFishLayout/fl_ratio_back{}.png", type));
}

// The sink is told first in every game; the request below follows only for the trace games, and
// only while an engine exists.
void C3DToolsLayout::exchangeFishScore(bool increase, bool all) {
    if (m_sink) m_sink->exchangeFishScore(increase, all);
    // The trace games' servers take the request from the panel; the path-table games send their own.
    if (!isTraceGame(gameData().m_nGameKind)) return;
    CGameFrameEngine* engine = CGameFrameEngine::m_pGameFrameEngine;
    if (!engine) return;
    // Four zero bytes, then one byte for the direction and one for the whole amount: an increase
    // by a single step is 0 0 0 0 1 0.
    const std::array<std::uint8_t, kExchangeSize> request{0, 0, 0, 0, std::uint8_t(increase), std::uint8_t(all)};
    engine->SendSocketData(kSubExchange, request.data(), request.size());
}

} // namespace fish
