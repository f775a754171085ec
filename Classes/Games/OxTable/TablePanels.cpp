/*
 * Builds the table's three popups from layout files: the round result, the history grid and the
 * back menu. Each create makes a layer and returns null when init cannot load its layout or find a
 * widget it needs, so a layer handed out has its widgets. The result panel is kept and toggled
 * between visible and hidden, while the history and the menu remove themselves from their parent
 * when closed. Leaving the game goes from the menu through a confirmation dialog to the callback
 * given by the caller.
 */
#include "Classes/Games/OxTable/TablePanels.h"

#include "Classes/Games/OxTable/GameClientView.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "engine/scene/Events.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

constexpr engine::Color kWon{90, 220, 90};
constexpr engine::Color kLost{240, 80, 70};
// The history shows at most this many rounds, one to a column.
constexpr std::size_t kHistoryColumns = 16;

void clickSound() {
    CGAudioHelper::getInstance()->playVoice("Sound/button.mp3");
}

/// A listener that claims every touch and closes `layer` when one ends, unless it ends on `keep`.
void closeOnTouch(engine::Node& layer, engine::Node* keep) {
    auto touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](const engine::Touch&) { return true; };
    touches->onTouchEnded = [&layer, keep](const engine::Touch& touch) {
        // The bounding box of `keep` is in its parent's coordinates, so the touch is converted to
        // the parent's space before the test. With a null `keep`, a touch ending anywhere closes
        // the layer.
        if (keep && keep->getBoundingBox().contains(keep->getParent()->convertToNodeSpace(touch.location))) return;
        layer.removeFromParent(true);
    };
    engine::eventDispatcher().addListener(touches, &layer);
}

} // namespace

engine::Ref<GameResultLayer> GameResultLayer::create() {
    auto layer = engine::make<GameResultLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool GameResultLayer::init() {
    auto root = engine::ui::loadLayout("dazezireResultLayer.csb");
    if (!root) return false;
    m_panel = root->getChildByName("ResultPanel");
    m_texts = {root->getChildByName<engine::ui::Text>("selfJetton"), root->getChildByName<engine::ui::Text>("selfWin"),
               root->getChildByName<engine::ui::Text>("bankerWin")};
    auto* close = root->getChildByName<engine::ui::Button>("btnClose");
    // Checked once here, so that setScores, show, hide and shown can use the pointers without
    // testing them. The first hide below relies on this too.
    if (!m_panel || !close || !m_texts[0] || !m_texts[1] || !m_texts[2]) return false;
    close->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType) {
        clickSound();
        hide();
    });
    // The panel and the texts are raw pointers into this tree, so the root has to stay a child for
    // as long as they are used.
    addChild(root);
    hide();
    return true;
}

void GameResultLayer::setScores(Score bets, Score player, Score banker) {
    const std::array<Score, 3> values{bets, player, banker};
    for (std::size_t index = 0; index < values.size(); ++index) {
        m_texts[index]->setString(fmt::format("{}", values[index]));
        // The bets at index 0 are a stake and not a result, so they keep the layout's colour.
        if (index == 0) continue;
        // A score of 0 is drawn white, which also clears the colour left by the round before.
        m_texts[index]->setTextColor(values[index] > 0 ? kWon : values[index] < 0 ? kLost : engine::kWhite);
    }
}

void GameResultLayer::show() {
    m_panel->setVisible(true);
}

void GameResultLayer::hide() {
    m_panel->setVisible(false);
}

bool GameResultLayer::shown() const {
    return m_panel->isVisible();
}

engine::Ref<HistoryLayer> HistoryLayer::create() {
    auto layer = engine::make<HistoryLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool HistoryLayer::init() {
    auto root = engine::ui::loadLayout("dazezire_hitstoryLayer.csb");
    if (!root) return false;
    m_scroll = root->getChildByName<engine::ui::ScrollView>("mScorllView");
    auto* panel = root->getChildByName<engine::ui::Widget>("hitstoryPanel");
    if (!m_scroll || !panel) return false;
    // The dimmed panel takes every touch; any of them closes the popup.
    panel->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) removeFromParent(true);
    });
    addChild(root);
    return true;
}

void HistoryLayer::updateWinFlags(const std::vector<Round>& rounds) {
    // The old flags go first, so a repeated call replaces the grid and does not draw over it.
    m_scroll->removeAllChildren(true);
    // The newest rounds are kept, as the list runs from oldest to newest: with 20 rounds, first is
    // 4 and the columns show rounds 4 to 19.
    const std::size_t first = rounds.size() > kHistoryColumns ? rounds.size() - kHistoryColumns : 0;
    for (std::size_t column = 0; first + column < rounds.size(); ++column) {
        const Round& round = rounds[first + column];
        for (std::size_t area = 0; area < round.size(); ++area) {
            auto flag = engine::Sprite::create(fmt::format("dazezireRes/dazezire_flag_{}.png", round[area] ? 1 : 3));
            if (!flag) continue;
            // Columns step 68 to the right and areas 150 down: column 2, area index 1 lies at x =
            // 30 + 136 = 166, y = 525 - 150 = 375.
            flag->setPosition({30.0f + 68.0f * static_cast<float>(column), 525.0f - 150.0f * static_cast<float>(area)});
            flag->setName(round[area] ? "flagWon" : "flagLost");
            m_scroll->addChild(flag.get());
        }
    }
}

engine::Ref<DaZezireBackMenuLayer> DaZezireBackMenuLayer::create(CGameClientView& view, std::function<void()> leave) {
    auto layer = engine::make<DaZezireBackMenuLayer>();
    if (!layer->init(view, std::move(leave))) return nullptr;
    return layer;
}

bool DaZezireBackMenuLayer::init(CGameClientView& view, std::function<void()> leave) {
    auto root = engine::ui::loadLayout("dazezire_exitLayer.csb");
    if (!root) return false;
    auto* panel = root->getChildByName("menuPanel");
    auto* settings = root->getChildByName<engine::ui::Button>("btnSet");
    auto* exit = root->getChildByName<engine::ui::Button>("btnExit");
    if (!panel || !settings || !exit) return false;
    settings->addTouchEventListener([](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        clickSound();
        CGSettingPage::getInstance()->show(false, 1.0f);
    });
    // The listener holds `view` by reference, so the view must outlive this menu.
    exit->addTouchEventListener([this, &view, leave = std::move(leave)](engine::ui::Widget*,
                                                                        engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        clickSound();
        // The question is chosen at the click, so a bet sent while the menu was open still brings
        // the warning.
        const char* question = view.betSent() ? "你正在下注，是否退出游戏？" : "是否退出游戏？";
        // The dialog gets its own copy of `leave` and nothing of this layer, because the layer is
        // removed below before the player answers.
        CDialogHelper::getInstance()->show(question, [leave](engine::ui::Widget* button, engine::ui::TouchEventType t) {
            if (t != engine::ui::TouchEventType::Ended || !button || button->getTag() != CDialogHelper::kOkTag) return;
            clickSound();
            leave();
        });
        // Done last, since removing the layer may destroy it together with this listener and its
        // captures.
        removeFromParent(true);
    });
    addChild(root);
    // Touches that end on the menu panel keep it open; those that end elsewhere close it.
    closeOnTouch(*this, panel);
    return true;
}

} // namespace DAZEZIRE
