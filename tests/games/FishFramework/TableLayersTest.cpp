// The fish table's layers on the built pack: the tool panel, the background with its idle watch, the win bars, and
// the effect and message stores.

#include "Classes/Games/FishFramework/TableLayers.h"
#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/ComponentHelper.h"
#include "Classes/Games/FishFramework/EffectRender.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/WinBar.h"
#include "Classes/Services/AudioHelper.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace fish {
namespace {

using engine::ui::TouchEventType;

// Takes the place of the game behind the tool panel and keeps the exchanges it is asked for, in
// order.
struct Exchanges : C3DToolsLayoutSink {
    struct Exchange {
        bool increase, all;
    };
    std::vector<Exchange> made;
    void exchangeFishScore(bool increase, bool all) override { made.push_back({increase, all}); }
    // How many of them asked for the whole amount.
    int alls() const {
        int n = 0;
        for (const auto& e : made)
            n += e.all;
        return n;
    }
};

// Counts how often the background reports that its wave has crossed.
struct Waves : C3DBackgroundLayoutSink {
    int crossed = 0;
    void waterWaveActionCallback() override { ++crossed; }
};

// The layers under test hang in the kit's scene, while the effect store, the message store and the
// game record are singletons that the destructor resets.
class FishLayers : public test::KitTest {
protected:
    FishLayers() {
        C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1366, 768};
        gameData().m_szResourceRoot = "veveredi_res/";
    }
    ~FishLayers() override {
        // The layers leave the scene before the stores behind them are destroyed.
        m_scene->removeAllChildren(true);
        C3DEffectRender::destroyInstance();
        C3DMessageRender::destroyInstance();
        C3DGameDataHelper::destroyInstance();
        // The switches are static and tests untick them, so they go back to on for the next test.
        C3DToolsSwitches::bShotRed = C3DToolsSwitches::bShake = C3DToolsSwitches::bAutoUpScore = true;
    }

    engine::Ref<C3DToolsLayout> panel() {
        auto tools = C3DToolsLayout::create("渔夫");
        // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(tools);
        tools->setSink(&m_exchanges);
        m_scene->addChild(tools);
        return tools;
    }
    // Button names repeat between panels (Button_ok is in more than one), so the search starts
    // inside the named panel. The result is null when the node has another type than T.
    template <class T = engine::ui::Widget> static T* widget(engine::Node* root, const char* panel, const char* name) {
        return dynamic_cast<T*>(findNode(panel ? findNode(root, panel) : root, name));
    }
    /// Presses a panel button as a finger would: down, held for `held` seconds, then up (or taken away).
    void press(C3DToolsLayout& tools, engine::ui::Widget* button, float held = 0,
               TouchEventType end = TouchEventType::Ended) {
        ASSERT_NE(button, nullptr);
        // The event goes straight to the panel's handler, without hit testing. The time run before
        // the lift is what lets the hold's repeat tick.
        tools.touchEvent(button, TouchEventType::Began);
        run(held);
        tools.touchEvent(button, end);
    }

    Exchanges m_exchanges;
};

TEST_F(FishLayers, TheExchangeButtonsRepeatWhileHeldAndACancelledTouchExchangesNothing) {
    auto tools = panel();
    auto* in = widget(tools, "PanelButtom", "Button_ok");
    auto* out = widget(tools, "PanelButtom", "Button_cancel");
    ASSERT_TRUE(in && out);
    // The hold repeats only while there are coins to exchange.
    tools->setCoinAndScore(1000, 0);

    // A short tap has no tick: its one exchange comes from the lift and is not for the whole
    // amount.
    press(*tools, in);
    ASSERT_EQ(m_exchanges.made.size(), 1u);
    EXPECT_TRUE(m_exchanges.made[0].increase);
    EXPECT_FALSE(m_exchanges.made[0].all);

    // Held 1.25 s: twelve ticks, the eleventh exchanging all, then the lift.
    m_exchanges.made.clear();
    press(*tools, in, 1.25f);
    EXPECT_EQ(m_exchanges.made.size(), 13u);
    EXPECT_EQ(m_exchanges.alls(), 1);
    // A further second adds nothing, so the lift has ended the repeat.
    run(1);
    EXPECT_EQ(m_exchanges.made.size(), 13u) << "the repeat idles once the button is up";

    // Without coins the hold repeats nothing; the lift still reports one exchange.
    m_exchanges.made.clear();
    tools->setCoinAndScore(0, 0);
    press(*tools, in, 0.55f);
    EXPECT_EQ(m_exchanges.made.size(), 1u);

    // Giving fish score back repeats while there is some.
    m_exchanges.made.clear();
    // The other button looks at the fish score, not at the coins: with no coins and a score of 50,
    // 0.35 s gives three ticks, and the lift makes four.
    tools->setCoinAndScore(0, 50);
    press(*tools, out, 0.35f);
    EXPECT_EQ(m_exchanges.made.size(), 4u);
    EXPECT_FALSE(m_exchanges.made.back().increase);

    // A touch taken away stops the repeat and makes no exchange of its own.
    m_exchanges.made.clear();
    tools->setCoinAndScore(1000, 0);
    // 0.22 s holds two ticks. A cancelled touch adds no exchange for the lift, so the count stays
    // at 2.
    press(*tools, in, 0.22f, TouchEventType::Canceled);
    const std::size_t held = m_exchanges.made.size();
    EXPECT_EQ(held, 2u);
    run(0.5f);
    EXPECT_EQ(m_exchanges.made.size(), held);
}

TEST_F(FishLayers, TheRateHelpClosesOnTheNextTouchAnywhere) {
    auto tools = panel();
    auto* ratio = findNode(tools, "Panel_ratio");
    ASSERT_NE(ratio, nullptr);
    // Opening the help makes the panel swallow touches, which is how it hears the next one
    // wherever it lands.
    press(*tools, widget(tools, "PanelButtom", "Button_ratio"));
    EXPECT_TRUE(ratio->isVisible());
    EXPECT_TRUE(tools->swallowing());
    // This tap goes through the event dispatcher, not to a button, at a point away from the
    // panel's controls.
    tap({40, 40});
    EXPECT_FALSE(ratio->isVisible());
    EXPECT_FALSE(tools->swallowing());
    // Out of the rate help, touches pass on to the sea.
    tap({40, 40});
    EXPECT_FALSE(tools->swallowing());
}

TEST_F(FishLayers, AnOpenPanelKeepsTouchesFromTheSeaUnderIt) {
    auto sea = engine::Layer::create();
    m_scene->addChild(sea);
    int seaTouches = 0;
    auto listener = engine::TouchListener::create();
    // Counts the touch and claims it by returning true.
    listener->onTouchBegan = [&](const engine::Touch&) { return ++seaTouches, true; };
    engine::eventDispatcher().addListener(listener, sea.get());
    auto tools = panel();
    tap({400, 300});
    EXPECT_EQ(seaTouches, 1);
    // Neither panel is closed inside the loop, so during the second pass both are open. The sea's
    // count stays at 1 throughout.
    for (const char* name : {"Button_exit", "Button_setting"}) {
        press(*tools, widget(tools, "PanelButtom", name));
        tap({400, 300});
        EXPECT_EQ(seaTouches, 1) << name;
    }
    // Both panels have to go before a touch gets through to the sea again.
    press(*tools, widget(tools, "Panel_setting", "Button_ok"));
    press(*tools, widget(tools, "Panel_exit", "Button_cancel"));
    tap({400, 300});
    EXPECT_EQ(seaTouches, 2);
}

TEST_F(FishLayers, SettingsShowTheStoredSoundSwitchesAndDefaultsTurnEverythingBackOn) {
    auto tools = panel();
    std::vector<bool> water;
    // Collects each value the water switch is called with, in order.
    tools->SetWaterLayoutVisible([&](bool on) { water.push_back(on); });
    auto* music = widget<engine::ui::CheckBox>(tools, "Panel_setting", "CheckBox_music");
    auto* autoScore = widget<engine::ui::CheckBox>(tools, "Panel_setting", "CheckBox_autoupscore");
    ASSERT_TRUE(music && autoScore);
    EXPECT_TRUE(music->isSelected());
    // Muted elsewhere while the table runs: the box shows it when the settings open.
    CGAudioHelper::getInstance()->setMusicSilence(true);
    press(*tools, widget(tools, "PanelButtom", "Button_setting"));
    EXPECT_TRUE(findNode(tools, "Panel_setting")->isVisible());
    EXPECT_FALSE(music->isSelected());

    // Calls the box's handler directly; it must carry the choice into the static switch.
    tools->checkboxSelectedEvent(autoScore, engine::ui::CheckBoxEvent::Unselected);
    EXPECT_FALSE(C3DToolsSwitches::bAutoUpScore);
    // The defaults reach all three places: the static switches, the ticks of the boxes and the
    // audio helper's mute.
    press(*tools, widget(tools, "Panel_setting", "Button_reduction"));
    EXPECT_TRUE(C3DToolsSwitches::bAutoUpScore);
    EXPECT_TRUE(autoScore->isSelected());
    EXPECT_TRUE(music->isSelected());
    EXPECT_FALSE(CGAudioHelper::getInstance()->getMusicSilence());
    // The water is the exception: the defaults call its switch once, with false.
    EXPECT_EQ(water, std::vector<bool>{false});
    press(*tools, widget(tools, "Panel_setting", "Button_ok"));
    EXPECT_FALSE(findNode(tools, "Panel_setting")->isVisible());
}

TEST_F(FishLayers, TheWaterSettingShowsOnlyWhereTheGameHandsASwitch) {
    auto tools = panel();
    auto* row = findNode(tools, "CheckBox_water_row");
    ASSERT_NE(row, nullptr);
    // The row stays hidden until a game passes in a function, since there would be nothing for the
    // box to switch.
    EXPECT_FALSE(row->isVisible());
    bool shown = false;
    tools->SetWaterLayoutVisible([&](bool on) { shown = on; });
    EXPECT_TRUE(row->isVisible());
    // The box's event goes on to the function that was handed in.
    tools->checkboxSelectedEvent(widget(tools, "Panel_setting", "CheckBox_water"), engine::ui::CheckBoxEvent::Selected);
    EXPECT_TRUE(shown);
}

TEST_F(FishLayers, AutoFireHidesTheBoxBackgroundAndALackOfScoreStopsItButNotTheNextTap) {
    auto tools = panel();
    auto* box = widget<engine::ui::CheckBox>(tools, "PanelButtom", "CheckBox_auto_fire");
    ASSERT_NE(box, nullptr);
    // Ticking sets the flag in the game record and hides the box's background; unticking undoes
    // both.
    tools->checkboxSelectedEvent(box, engine::ui::CheckBoxEvent::Selected);
    EXPECT_TRUE(gameData().m_bContinuousFire);
    EXPECT_FALSE(box->getRendererBackground()->isVisible());
    tools->checkboxSelectedEvent(box, engine::ui::CheckBoxEvent::Unselected);
    EXPECT_FALSE(gameData().m_bContinuousFire);
    EXPECT_TRUE(box->getRendererBackground()->isVisible()) << "an unticked box still shows";
    tools->checkboxSelectedEvent(box, engine::ui::CheckBoxEvent::Selected);
    // Stopped from code and not by a finger, so the panel itself must clear the flag, untick the
    // box and bring the background back.
    tools->stopAutoFire();
    EXPECT_FALSE(gameData().m_bContinuousFire);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(box->getRendererBackground()->isVisible());
    // Out of fish score, the player's very next tap on the exchange button exchanges.
    EXPECT_FALSE(tools->swallowing());
    auto* in = widget(tools, "PanelButtom", "Button_ok");
    ASSERT_NE(in, nullptr);
    // A real tap on the middle of the button, in world coordinates. It goes through the
    // dispatcher, so a layer that still swallowed touches would fail this where a direct handler
    // call would not.
    tap(in->convertToWorldSpace(in->getContentSize().centre()));
    ASSERT_EQ(m_exchanges.made.size(), 1u);
    EXPECT_TRUE(m_exchanges.made[0].increase);
}

/// The least of a game engine, for what the panel sends through the current one.
class Engine final : public CGameFrameEngine {
public:
    // Accepts every message and does nothing with it: the panel needs an engine only as a way to
    // the kernel.
    bool OnInitGameEngine() override { return true; }
    bool OnEventGameMessage(std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t*, std::size_t) override { return true; }
    void OnCloseGame() override {}
};

TEST_F(FishLayers, OnlyTheTraceGamesPanelSendsTheExchangeItself) {
    test::FakeKernel kernel;
    Engine engine;
    // Ties the engine to the fake kernel, which keeps what is sent, before the panel makes any
    // exchange.
    engine.CreateGameFrameEngine(&kernel);
    auto tools = panel();
    // In these three games the panel only tells its sink and sends no message.
    for (const std::int32_t game : {kGameVeveredi, kGameDerovezo, kGameDuzoredi})
        gameData().m_nGameKind = game, tools->exchangeFishScore(true, false);
    EXPECT_TRUE(kernel.sent.empty());
    EXPECT_EQ(m_exchanges.made.size(), 3u);
    // In the other two games tried here, the panel sends the message and tells its sink as well.
    gameData().m_nGameKind = kGameRavivuru;
    tools->exchangeFishScore(true, true);
    gameData().m_nGameKind = kGameZadaduzi;
    tools->exchangeFishScore(false, false);
    ASSERT_EQ(kernel.sent.size(), 2u);
    EXPECT_EQ(kernel.sent[0].main, 200);
    EXPECT_EQ(kernel.sent[0].sub, 1);
    // The last two bytes follow the two flags, both 1 here and both 0 in the next message; the
    // four before them are 0 in both.
    EXPECT_EQ(kernel.sent[0].data, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(kernel.sent[1].data, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0}));
    // Three from the first group of games and two from the second: the sink hears of an exchange
    // in all five.
    EXPECT_EQ(m_exchanges.made.size(), 5u);
}

TEST_F(FishLayers, TheIdleWarningCountsDownFromAMinuteAndTheKickRepeatsEverySecond) {
    auto sea = C3DBackgroundLayout::create("veveredi_res/");
    m_scene->addChild(sea);
    int kicks = 0;
    // The callback is the kick; here it is only counted.
    auto warning = sea->createOutTimerLayer([&] { ++kicks; });
    ASSERT_TRUE(warning);
    m_scene->addChild(warning);
    EXPECT_FLOAT_EQ(warning->getScale(), 1.5f);
    auto* digits = dynamic_cast<engine::ui::TextAtlas*>(findNode(warning, "countdown"));
    ASSERT_NE(digits, nullptr);
    EXPECT_FLOAT_EQ(digits->getPosition().x, warning->getContentSize().width / 2 + 120);
    EXPECT_FLOAT_EQ(digits->getPosition().y, 30);
    // The watch runs for 120 s and warns in its last 60, so at 59.5 s nothing shows yet. One
    // second later the warning is up, reading 60.
    run(59.5f);
    EXPECT_FALSE(warning->isVisible());
    run(1);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(digits->getString(), "60");
    run(1);
    EXPECT_EQ(digits->getString(), "59");
    // A shot restarts the watch; the warning goes at the next tick.
    sea->restartIdleCountdown();
    // One tick after the restart the count stands at 119, which is above the warning's range.
    run(1);
    EXPECT_FALSE(warning->isVisible());
    // A scene change holds it.
    gameData().m_bSceneChanging = true;
    // Thirty seconds pass without a tick being counted, so 119 are still left.
    run(30);
    EXPECT_EQ(sea->idleSecondsLeft(), 119);
    gameData().m_bSceneChanging = false;
    // The remaining 119 ticks bring the count to zero and cause the first kick.
    run(119);
    EXPECT_EQ(kicks, 1);
    // At zero it goes on kicking once a second: 1 + 3 = 4.
    run(3);
    EXPECT_EQ(kicks, 4);
}

TEST_F(FishLayers, ASceneChangeSlidesTheNextSeaInBehindTheWaveAndAShakeEndsAtHome) {
    auto sea = C3DBackgroundLayout::create("veveredi_res/");
    Waves waves;
    sea->setSink(&waves);
    m_scene->addChild(sea);
    // Both flags are set as for a running scene change; the end of the wave has to clear them.
    gameData().m_bSceneChanging = gameData().m_bSceneSwitch = true;
    sea->setBackground(0);
    // The index moves on as soon as the change is asked for, while the wave is still to cross.
    EXPECT_EQ(sea->currentIndex(), 1);
    ASSERT_TRUE(sea->waveX());
    const float start = *sea->waveX();
    // Partway through, the wave has moved towards the left.
    run(2.5f);
    EXPECT_LT(*sea->waveX(), start);
    // After 5.1 s in all the crossing is over: one callback, and both flags are cleared.
    run(2.6f);
    EXPECT_EQ(waves.crossed, 1);
    EXPECT_FALSE(gameData().m_bSceneChanging);
    EXPECT_FALSE(gameData().m_bSceneSwitch);
    sea->setBackground(-1);
    EXPECT_EQ(sea->currentIndex(), 2);
    // Lets the second change finish, so that its wave and sliding sea do not mix with the shake.
    run(6);

    // The sea on show is the one with the highest z order; between equals the first is kept.
    const engine::Node* shown = nullptr;
    for (const auto& child : sea->getChildren().front()->getChildren())
        if (!shown || child->getLocalZOrder() > shown->getLocalZOrder()) shown = child;
    ASSERT_NE(shown, nullptr);
    const float scale = shown->getScaleX();
    // Wherever the shake takes it, the sea still covers the whole screen.
    const auto covers = [&] {
        const engine::Rect box = shown->getBoundingBox();
        return box.x <= 0 && box.y <= 0 && box.right() >= 1366 && box.top() >= 768;
    };
    // The shake moves the picture, so it has to cover the 1366 x 768 screen in each frame, or a
    // bare edge would show.
    sea->BackGroundShake(10);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_TRUE(covers()) << "frame " << frame;
    }
    // Starts again after 60 frames without waiting for the first shake to be over. What the first
    // did to place and size must not add up, which the checks after 180 more frames show.
    sea->BackGroundShake(10);
    for (int frame = 0; frame < 180; ++frame) {
        step();
        ASSERT_TRUE(covers()) << "frame " << frame;
    }
    // Home is the middle of the screen: 1366 / 2 and 768 / 2.
    EXPECT_FLOAT_EQ(shown->getPosition().x, 683);
    EXPECT_FLOAT_EQ(shown->getPosition().y, 384);
    EXPECT_FLOAT_EQ(shown->getScaleX(), scale) << "back to its size at home";
    EXPECT_FALSE(sea->waveX()) << "off the screen the wave is put away";
}

TEST_F(FishLayers, AWinBarGrowsASliceEveryTwentiethOfASecondAndThenShowsItsAmount) {
    auto bar = C3DFishBar::create(500, 50, true);
    m_scene->addChild(bar);
    // The first slice is there from the start, so after 1 s there are 1 + 20 = 21.
    EXPECT_EQ(bar->slicesShown(), 1);
    run(1);
    EXPECT_EQ(bar->slicesShown(), 21);
    // At 2.4 s the bar has 49 of its 50 slices, and the amount waits for the last one, due at 2.45
    // s.
    run(1.4f);
    EXPECT_FALSE(bar->labelShown());
    run(0.1f);
    EXPECT_EQ(bar->slicesShown(), 50);
    EXPECT_TRUE(bar->labelShown());
    EXPECT_TRUE(bar->getIsRed());
    // An empty bar shows its amount at once; a long amount is drawn no wider than the distance between two bars.
    EXPECT_TRUE(C3DFishBar::create(0, 0, false)->labelShown());
    // Nine digits are wider than a slot, so the label has to be scaled down. Slot offsets are
    // negative because the row grows to the left; the minus sign makes the slot's width positive.
    const auto wide = C3DFishBar::create(123456789, 0, false);
    for (const auto& child : wide->getChildren()) {
        if (dynamic_cast<engine::ui::TextAtlas*>(child.get())) {
            EXPECT_LT(child->getContentSize().width * child->getScale(), -WinBarRow::slotOffset(1).x);
        }
    }
    // Slices of 4: from 30 above the bottom edge (or below the top one) to the middle, less the amount's room.
    EXPECT_EQ(winBarSliceLimit(5, {683, 30}), 82);
    // The top seat mirrors the bottom one: 768 - 738 = 30 from its edge. From there to the middle
    // is 354, or 88 slices of 4, and the amount's room takes 6 of them.
    EXPECT_EQ(winBarSliceLimit(1, {683, 738}), 82);
    // A seat at the side measures across instead: 683 - 50 = 633 is 158 slices, less the same 6.
    EXPECT_EQ(winBarSliceLimit(7, {50, 384}), 152);
    // Only 4 remain to the middle, less than the amount needs. The limit stops at 0 and does not
    // turn negative.
    EXPECT_EQ(winBarSliceLimit(5, {683, 380}), 0);
}

TEST_F(FishLayers, ABarThatMovesDownASlotSlidesThere) {
    auto node = engine::Node::create();
    m_scene->addChild(node);
    // The stack holds the bars' data and their ages, the row the nodes; show brings the nodes in
    // line with the stack.
    WinBarRow row;
    row.attach(node, false);
    WinBarStack stack;
    stack.add(10, 1);
    row.show(stack);
    // Makes the first bar a second older than the second, so that they do not expire together.
    stack.step(1);
    stack.add(20, 2);
    row.show(stack);
    const C3DFishBar* second = row.bar(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getPosition().x, -30);
    // The first goes after its three seconds; the second slides to its place in half a second.
    stack.step(2.1f);
    // The first bar is now 3.1 s old and goes, while the second, at 2.1 s, stays and moves up.
    row.show(stack);
    // It is the same node in a new slot, not a new bar, which is what lets it slide.
    EXPECT_EQ(row.bar(0), second);
    EXPECT_EQ(row.bar(1), nullptr);
    // Halfway through the slide it must be between the two slots, not already at its place.
    run(0.25f);
    EXPECT_GT(second->getPosition().x, -30);
    EXPECT_LT(second->getPosition().x, 0);
    run(0.3f);
    EXPECT_FLOAT_EQ(second->getPosition().x, 0);
    // The expired bar's node has left the parent as well.
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

TEST_F(FishLayers, EffectsScaleWithTheirKindAndTheFirstEffectShowsAnother) {
    C3DEffectRender& effects = *C3DEffectRender::getInstance();
    m_scene->addChild(effects.layer());
    effects.showEffect(0, {300, 300});
    // Effect 0 adds two particle systems in one call, both at scale 4.
    ASSERT_EQ(effects.layer()->getChildrenCount(), 2u);
    for (const auto& child : effects.layer()->getChildren()) {
        EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(child.get()), nullptr);
        EXPECT_FLOAT_EQ(child->getScale(), 4);
    }
    // This one adds a single child at scale 1, which makes three in the layer.
    effects.showEffect(2, {300, 300});
    EXPECT_FLOAT_EQ(effects.layer()->getChildren().back()->getScale(), 1);
    // Kinds outside the range, above or below, add nothing and must do no harm.
    effects.showEffect(7, {300, 300});
    effects.showEffect(-1, {300, 300});
    EXPECT_EQ(effects.layer()->getChildrenCount(), 3u);
    run(5);
    EXPECT_EQ(effects.layer()->getChildrenCount(), 0u) << "effects remove themselves";
    // The store that goes empties the effects' name in the named pool, and only that name.
    struct Kept : engine::Counted {};
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    // One entry under the effects' name and one under a foreign name, to see which of them the
    // store's end removes.
    pool.addComponent("C3D_EFFECT_KIND", engine::make<Kept>().get());
    pool.addComponent("C3D_BODY_KIND_1", engine::make<Kept>().get());
    C3DEffectRender::destroyInstance();
    EXPECT_TRUE(pool.getFreeComponents("C3D_EFFECT_KIND").empty());
    EXPECT_EQ(pool.getFreeComponents("C3D_BODY_KIND_1").size(), 1u);
    // The pool is a singleton too and the fixture does not reset it, so the entry left in it goes
    // here.
    C3DComponentHelper::destroyInstance();
}

TEST_F(FishLayers, BannersAndTheSystemLineShowForFiveSecondsAfterTheLastCall) {
    C3DMessageRender& messages = *C3DMessageRender::getInstance();
    messages.initMessage();
    m_scene->addChild(messages.layer());
    // A number with no banner behind it shows none of them.
    messages.showMessage(4);
    for (std::size_t i = 0; i < C3DMessageRender::kBannerCount; ++i)
        EXPECT_FALSE(messages.bannerShown(i));
    messages.showMessage(1);
    // The second banner replaces the first: they do not stand side by side.
    messages.showMessage(2);
    EXPECT_FALSE(messages.bannerShown(1));
    EXPECT_TRUE(messages.bannerShown(2));
    run(5.1f);
    EXPECT_FALSE(messages.bannerShown(2));

    messages.showSystemMessage("一");
    run(3);
    // The second text comes at 3 s and starts the five seconds again. At 7.9 s, when the first
    // one's time would long be over, it still shows; at 8.1 s it is gone.
    messages.showSystemMessage("二");
    run(4.9f);
    EXPECT_EQ(messages.systemText(), "二");
    run(0.2f);
    EXPECT_EQ(messages.systemText(), "");
    messages.showSystemMessage("三");
    // Hiding clears the line at once, without waiting for its time to run out.
    messages.hideAllMessage();
    EXPECT_EQ(messages.systemText(), "");
}

} // namespace
} // namespace fish
