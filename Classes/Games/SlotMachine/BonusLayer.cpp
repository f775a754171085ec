/*
 * Shows the bonus round over the reels: a ring of lamps, a row of centre cells and a countdown to
 * the first spin. Results and totals come from the engine's BonusGame, reached through m_reels;
 * the layer itself holds widgets, the lit lamp and the countdown. A spin is requested in
 * onMaLiStart(), animated by DrawingBonus() and CaiDengScedule(), settled in onMaLiOver() and
 * closed in afterSpin(), which starts the next spin or returns to the reels. Named timers link
 * these steps, so the names in schedule and unschedule have to match.
 */
#include "Classes/Games/SlotMachine/BonusLayer.h"

#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "Classes/Games/SlotMachine/GameClientView.h"
#include "Classes/Games/SlotMachine/IconClips.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

namespace DAVUDAVOREV {
namespace {

constexpr float kTileScale = 1.35f;
constexpr float kFirstTileY = 570;
constexpr float kScrollSpeed = 40;
const char* const kCountdownText = "秒后自动开始";

} // namespace

engine::Ref<SHZClientGame3> SHZClientGame3::create(SHZClientView* reels) {
    auto layer = engine::make<SHZClientGame3>(reels);
    layer->init();
    return layer;
}

void SHZClientGame3::init() {
    setContentSize(SHZClientView::kDesign);
    auto root = engine::ui::loadLayout("DavudAvorevGame3Layer.csb");
    // Without its layout the layer stays empty, and neither the scroll nor its timer is set up.
    if (!root) return;
    m_root = root.get();
    addChild(root);
    if (engine::Node* panel = root->getChildByName("Panel_Anim"))
        for (std::size_t k = 0; k < m_centre.size(); ++k) {
            // The layout counts from 1 and the array from 0, so m_centre[0] is ArmatureNode1.
            m_centre[k] = panel->getChildByName(fmt::format("ArmatureNode{}", k + 1));
            if (auto* armature = dynamic_cast<engine::Armature*>(m_centre[k]))
                armature->getAnimation()->setMovementEventCallFunc(
                    *this, [this, k](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
                        // A winning cell shakes, then celebrates.
                        if (type == engine::MovementEventType::Complete && movement.ends_with("Lottery1"))
                            playIconClip(m_centre[k], kArmatureLottery2, m_reels->engine().bonus().centre()[k]);
                    });
            playIconClip(m_centre[k], kArmatureGray, kWild);
        }
    if (engine::Node* bg = root->getChildByName("Bg")) {
        m_rounds = bg->getChildByName<engine::ui::Text>("Times");
        m_loaded = bg->getChildByName<engine::ui::Text>("score");
        m_win = bg->getChildByName<engine::ui::Text>("scoreWin");
        m_stake = bg->getChildByName<engine::ui::Text>("scoreBet");
        m_winAtlas = bg->getChildByName<engine::ui::TextAtlas>("WinAtlas");
        if (m_winAtlas) m_winAtlas->setVisible(false);
        if (engine::Node* ring = bg->getChildByName("Panel_CaiDeng"))
            for (std::size_t i = 0; i < m_lamps.size(); ++i) {
                m_lamps[i] = ring->getChildByName(fmt::format("CaiDeng{}", i + 1));
                if (m_lamps[i]) m_lamps[i]->setVisible(false);
            }
    }
    m_startPanel = root->getChildByName("Panel_Start");
    if (m_startPanel) {
        m_warning = m_startPanel->getChildByName<engine::ui::Text>("TextWarning");
        if (auto* start = m_startPanel->getChildByName<engine::ui::Button>("Start"))
            start->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
                if (type != engine::ui::TouchEventType::Ended) return;
                playGameSound("btn");
                // The countdown has to stop before the spin starts, or it would run out later and
                // request a second one.
                unschedule("bonus.countdown");
                onMaLiStart();
            });
    }
    buildScroll();
    schedule("bonus.scroll", engine::Timing::everyFrame(), [this](float) { m_scroll.move(kScrollSpeed, 20); });
}

// Needs m_root, so it may run only after init() has loaded the layout.
void SHZClientGame3::buildScroll() {
    m_scroll.build(m_root->getChildByName("Panel_Scroll"), m_root, {507, 809, 1111, 1413}, kFirstTileY, kTileScale);
}

void SHZClientGame3::EnterGame3Init() {
    refreshTexts();
    m_countdown = kBonusCountdown;
    // The first number is written here because countdownTick() lowers the counter before it
    // writes: a start of 10 would otherwise first appear as 9.
    if (m_warning) m_warning->setString(fmt::format("{}{}", m_countdown, kCountdownText));
    schedule("bonus.countdown", engine::Timing::every(1), [this](float) { countdownTick(); });
}

void SHZClientGame3::countdownTick() {
    --m_countdown;
    if (m_warning) m_warning->setString(fmt::format("{}{}", std::max(m_countdown, 0), kCountdownText));
    if (m_countdown > 0) return;
    // Stopping the timer first keeps a further tick from starting another spin.
    unschedule("bonus.countdown");
    onMaLiStart();
}

void SHZClientGame3::refreshTexts() {
    const BonusGame& bonus = m_reels->engine().bonus();
    if (m_rounds) m_rounds->setString(fmt::format("{}", bonus.rounds()));
    if (m_loaded) m_loaded->setString(fmt::format("{}", bonus.loaded()));
    if (m_win) m_win->setString(fmt::format("{}", bonus.win()));
    if (m_stake) m_stake->setString(fmt::format("{}", bonus.lineBet()));
}

void SHZClientGame3::onMaLiStart() {
    if (m_startPanel) m_startPanel->setVisible(false);
    if (m_winAtlas) m_winAtlas->setVisible(false);
    m_reels->engine().bonusSpin();
}

void SHZClientGame3::DrawingBonus() {
    const BonusGame& bonus = m_reels->engine().bonus();
    // Spreads the steps over about two seconds: 40 steps give 0.05 seconds each. The lower bound
    // of 1 avoids dividing by zero when there are no steps.
    const float interval = 2.0f / float(std::max(bonus.steps(), 1));
    schedule("bonus.light", {.interval = interval, .repeats = bonus.steps(), .delay = 0.1f},
             [this](float) { CaiDengScedule(); });
    for (std::size_t k = 0; k < m_centre.size(); ++k) {
        if (!m_centre[k]) continue;
        m_centre[k]->setVisible(false);
        // Cells appear one after another, at 0.2, 0.4, 0.6 seconds and so on. Each needs its own
        // timer name, as they are all pending at once.
        scheduleOnce(fmt::format("bonus.cell{}", k), 0.2f * float(k + 1),
                     [this, k] { playIconClip(m_centre[k], kArmatureReveal, m_reels->engine().bonus().centre()[k]); });
    }
}

void SHZClientGame3::CaiDengScedule() {
    BonusGame& bonus = m_reels->engine().bonus();
    // A tick that arrives when no draw is running must not move the light.
    if (!bonus.drawing()) return;
    if (musicOn()) CGAudioHelper::getInstance()->playVoice("DavudAvorevSound_RunCircle.mp3");
    const BonusGame::Step step = bonus.stepLight();
    // A negative m_lit means no lamp has been lit yet. The old lamp goes dark before the new one
    // lights, so the light seems to run round the ring.
    if (m_lit >= 0 && m_lamps[std::size_t(m_lit)]) m_lamps[std::size_t(m_lit)]->setVisible(false);
    m_lit = step.lit;
    if (m_lamps[std::size_t(m_lit)]) m_lamps[std::size_t(m_lit)]->setVisible(true);
    if (!step.stopped) return;
    // The timer ends with the stopping step, so onMaLiOver() settles the spin only once.
    unschedule("bonus.light");
    onMaLiOver();
}

void SHZClientGame3::onMaLiOver() {
    BonusGame& bonus = m_reels->engine().bonus();
    // Settling comes first, because the texts and the win shown below are read from the bonus
    // afterwards.
    bonus.settle();
    const GameIcon lamp = bonus.lamp();
    // The lamp pays when its icon is not the wild and stands in at least one centre cell; then
    // every cell with that icon plays its clip, so two matches animate two cells.
    const bool lampPays = lamp != kWild && std::ranges::count(bonus.centre(), lamp) > 0;
    if (lampPays) {
        if (m_lit >= 0 && m_lamps[std::size_t(m_lit)])
            m_lamps[std::size_t(m_lit)]->runAction(engine::Blink::create(1, 4));
        for (std::size_t k = 0; k < m_centre.size(); ++k)
            if (bonus.centre()[k] == lamp) playIconClip(m_centre[k], kArmatureLottery1, lamp);
    }
    refreshTexts();
    // This goes by the multiple and not by lampPays, so a win does not depend on the lamp to be
    // shown.
    if (bonus.multiple() != 0 && m_winAtlas) {
        m_winAtlas->setString(fmt::format("{}", bonus.spinWin()));
        m_winAtlas->setVisible(true);
    }
    scheduleOnce("bonus.next", kSpinPause, [this] { afterSpin(); });
}

void SHZClientGame3::afterSpin() {
    if (m_lit >= 0 && m_lamps[std::size_t(m_lit)]) {
        // A blink cut short can leave the lamp hidden, so it is made visible again after the stop.
        m_lamps[std::size_t(m_lit)]->stopAllActions();
        m_lamps[std::size_t(m_lit)]->setVisible(true);
    }
    // The call closes the spin and tells whether the bonus is over. In that case nothing may touch
    // the members after ReturnToGame1(), since the layer may be gone by then.
    if (m_reels->engine().finishBonusSpin()) {
        if (m_winAtlas) m_winAtlas->setVisible(false);
        // The reel screen removes this layer.
        m_reels->ReturnToGame1();
        return;
    }
    refreshTexts();
    // Later spins start by themselves, without the start panel or a countdown.
    onMaLiStart();
}

} // namespace DAVUDAVOREV
