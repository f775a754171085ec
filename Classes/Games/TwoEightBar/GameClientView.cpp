/*
 * Draws the table from the engine's state and turns touches into requests to the engine.
 * loadGameView builds the nodes and keeps raw pointers to them, which stay null where the layout
 * lacks a piece, hence the many null tests. The engine calls in through ViewHandle, and the
 * methods read back what they need through m_engine, which may still be null. startShow lays out a
 * round's dice, deals and flips as delayed steps on m_timeline, so stopShow can cancel them
 * together. A one-second timer redraws the clock, the gold and the chip piles.
 */
#include "Classes/Games/TwoEightBar/GameClientView.h"

#include "Classes/Games/BankerTable/ChipPlace.h"
#include "Classes/Games/BankerTable/QueueRow.h"
#include "Classes/Games/BankerTable/TableTexts.h"
#include "Classes/Games/TwoEightBar/SiceLayer.h"
#include "Classes/Games/TwoEightBar/TileFaces.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <filesystem>

namespace GANGBATTLE28 {
namespace {

/// The chips on the table and on the buttons, in one texture.
const char* const kChipAtlas = "twoeightbar_chips.plist";
// Tile faces lie side by side in this texture; a tile changes its face by moving the texture
// rectangle by whole tile widths.
const char* const kTileStrip = "CardSingleFront.png";
const char* const kValueStrip = "GAME_POINT.png";
const char* const kFlipStrip = "ShowCard.png";
/// Areas 1-6 by the layout's names.
constexpr std::array<const char*, kAreaCount> kAreaSprites{"Sprite_shangmen", "Sprite_qiao_left", "Sprite_qiao_center",
                                                           "Sprite_tianmen",  "Sprite_xiamen",    "Sprite_qiao_right"};
// A chip button's tag is this plus its index, so 1003 is the fourth chip; selectChip subtracts it
// again.
constexpr int kFirstChipTag = 1000;
// The tags up to kTagCloseRule are the cases of buttonByTag and must differ from one another.
constexpr int kTagQueue = 0;
constexpr int kTagCloseVolume = 1;
constexpr int kTagSettings = 2;
constexpr int kTagRule = 3;
constexpr int kTagCloseRule = 4;
constexpr int kTagMusic = 514;
constexpr int kTagEffects = 516;
constexpr int kTagBankerList = 10001;
constexpr int kTagHistory = 10002;

/// The dice box: 21 shaking frames, then 16 opening ones, 0.08 s each; the dice come 0.6 s into the opening, the box
/// goes 2.5 s after it; the first hand is dealt 1.5 s later and one each 0.5 s, the flips begin 1 s after the fourth.
constexpr int kShakeFrames = 21;
constexpr int kOpenFrames = 16;
constexpr float kBoxFrame = 0.08f;
constexpr float kDiceInOpening = 0.6f;
// Shaking takes 21 x 0.08 = 1.68 s and opening 16 x 0.08 = 1.28 s, so with this wait the box goes
// 5.46 s after the start.
constexpr float kBoxWait = 2.5f;
constexpr float kFirstDeal = 1.5f;
constexpr float kDealEach = 0.5f;
constexpr float kFirstFlip = 1.0f;
// Equals the four flip frames at 0.1 s each. It has to stay below kDealEach: one flip sprite
// serves all hands, and it must be free again when the next hand turns.
constexpr float kFlipDown = 0.4f;
constexpr float kFlipLift = 30;
constexpr int kFlipFrames = 4;
// The size of one frame in the flip strip; frame 2 starts at x = 192.
constexpr engine::Vec2 kFlipFrame{96, 147};
/// The flip is drawn at the tiles' scale: its frames hold a tile of a tile's size.
constexpr float kFlipScale = CGameClientView::kTileScale;

/// Tile 1 and tile 2 of each hand (banker, upper, heaven, lower door), and the hand's value just clear of its tiles,
/// so that no dot is hidden: above the hand, but left of the heaven door's, which has its area above it.
constexpr std::array<engine::Vec2, kTableTiles> kTilePlaces{
    engine::Vec2{880, 870}, engine::Vec2{1020, 870}, engine::Vec2{250, 610},  engine::Vec2{390, 610},
    engine::Vec2{880, 255}, engine::Vec2{1020, 255}, engine::Vec2{1520, 600}, engine::Vec2{1660, 600}};
constexpr std::array<engine::Vec2, kHandCount> kValuePlaces{engine::Vec2{912, 988}, engine::Vec2{352, 728},
                                                            engine::Vec2{719, 255}, engine::Vec2{1540, 718}};

constexpr float kBlinkSeconds = 5;
constexpr unsigned kBlinks = 6;
// The tip texture holds three pictures of this width side by side, and the constants below are
// their left edges: 0, 269.5 and 539.
constexpr float kTipWidth = 269.5f;
constexpr float kTipStart = 539;
constexpr float kTipBankerOwn = 0;
constexpr float kTipBankerChange = 269.5f;
/// Over the dice and the history, under the volume panel (5) that the player opened.
constexpr int kTipZ = 4;

/// The history's cells: 70 wide, a column's flags 50 apart from 50 up, at 0.6; the list stands right of the rows'
/// names and a little low, so that the rows fall about the grid's middle.
/// Right of the clock and clear of the menu button in the top right corner.
constexpr engine::Vec2 kHistoryGrid{1535, 955};
constexpr float kHistoryCellWidth = 70;
constexpr float kHistoryFlagScale = 0.6f;
constexpr float kHistoryListX = 66;
constexpr float kHistoryListY = -5;

// Rows count from the bottom: row 0 is at 50 and row 2 at 150. Labels and flags share this, so
// they stay in line.
float historyRowY(std::size_t row) {
    return 50 * static_cast<float>(row + 1);
}

constexpr engine::Color kQueueColour{253, 113, 109, 255};
constexpr engine::Color kBankerColour{255, 255, 211, 255};
/// The menu, the volume, the rules and the information page over the tiles and the chips.
constexpr int kTileZ = 1;
// The overlays spread around this value: the end panel is at 28, the history panel with the tip
// and volume at 29, the settings and information page at 30 and the rules at 31.
constexpr int kOverlayZ = 30;

/// Beside the chip buttons, a pile for each chip up to 100,000: seven of its pictures 10 apart upward from the
/// button, behind it, in the button's colours or greyed with it.
constexpr int kPileChips = 7;
constexpr float kPileStep = 10;
constexpr float kPileScale = 0.85f;
// Lower than the halo's -1, so that the halo stays visible in front of a pile.
constexpr int kPileZ = -2;

// Chip index 0 is picture 1. The fourth chip's greyed picture is spelled differently from the
// others, hence its own case.
std::string pilePicture(std::size_t chip, bool disabled) {
    if (!disabled) return fmt::format("28Gang_Jetton{}.png", chip + 1);
    return chip == 3 ? "28Gang_Jetton4_diable.png" : fmt::format("28Gang_Jetton{}_disable.png", chip + 1);
}

// A score that is no single chip value is drawn with the last chip's picture.
std::string chipPicture(Score value) {
    const auto found = std::ranges::find(JecttonValue, value);
    const auto index = found == JecttonValue.end() ? JecttonValue.size() - 1 : found - JecttonValue.begin();
    return fmt::format("28Gang_Jetton{}.png", index + 1);
}

// Enabled controls the touches and bright the look; both change together. drawPiles later reads
// the enabled state back from the button.
void enableButton(engine::ui::Widget* button, bool enabled) {
    if (button == nullptr) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
}

// Wraps an action so that it runs on release over the widget; the press, the movement and a
// cancelled touch are ignored.
template <class F> auto onTouchEnd(F action) {
    return [action](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action(widget);
    };
}

// A missing parent, a missing child or a child that is not a text leaves the screen unchanged.
void setText(engine::Node* parent, std::string_view name, const std::string& text) {
    if (parent == nullptr) return;
    if (auto* label = parent->getChildByName<engine::ui::Text>(name)) label->setString(text);
}

/// A face the lobby downloaded into the writable directory, else the pack's own.
std::string facePicture(std::uint32_t faceId) {
    const std::string figure = BANKER::personalFigure(faceId);
    const std::filesystem::path downloaded = engine::files().writablePath() / "PlazaResources" / figure;
    // With the error code, a path that cannot be examined counts as not there instead of throwing,
    // and the pack's picture is used.
    std::error_code error;
    return std::filesystem::exists(downloaded, error) ? downloaded.string() : figure;
}

// A null node, or one that is no sprite, fails the cast and is skipped, so callers pass lookups on
// unchecked.
void setFace(engine::Node* node, std::uint32_t faceId) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setTexture(facePicture(faceId));
}

// The engine's interface on one side and the screen on the other: each override hands its call to
// the method of the same name. A call added to IGameClientView for this table needs its line here
// as well.
class ViewHandle final : public BANKER::ViewHandle<IGameClientView, CGameClientView> {
public:
    using BANKER::ViewHandle<IGameClientView, CGameClientView>::ViewHandle;

    void refreshButtons() override { m_view->refreshButtons(); }
    void scheduleRobotBets() override { m_view->scheduleRobotBets(); }
    void cleanUserBet() override { m_view->cleanUserBet(); }
    void startShow() override { m_view->startShow(); }
    void stopShow() override { m_view->stopShow(); }
    void showSettled() override { m_view->showSettled(); }
    void showEndPanel(bool open) override { m_view->showEndPanel(open); }
    void showBankerChange() override { m_view->showBankerChange(); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

// The reverse of createGameClientView: it expects a handle that was made there.
CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

namespace {

/// The betting tables' shell, but a notice that closes the table does so whichever way its dialog is closed.
TableShellOptions tableShell(TableShellOptions options) {
    options.closingNoticeOkOnly = false;
    return options;
}

} // namespace

CGameClientView::CGameClientView() : TableScreen(tableShell(shellOptions("是否退出游戏", {kChipAtlas}))) {}

CGameClientView::~CGameClientView() = default;

void CGameClientView::init() {
    initFrame();
    loadGameView();
    // The timer starts with the screen, possibly before there is an engine or a seat; perSecond
    // returns early in that case.
    schedule("twoeightbar.second", engine::Timing::every(1.0f), [this](float) { perSecond(); });
}

void CGameClientView::startMusic() {
    CGAudioHelper::getInstance()->playMusic("BACK_GROUND.mp3", true);
}

// The timeline node comes first because at() hangs the delayed steps on it. If the layout does not
// load, the method stops there and the node pointers stay null. Otherwise the order matters in
// places: the piles need the chip buttons' positions, and the volume and history need the history
// panel.
void CGameClientView::loadGameView() {
    auto timeline = engine::Node::create();
    m_timeline = timeline.get();
    addChild(timeline);
    auto root = engine::ui::loadLayout("28Gang.csb");
    if (!root) return;
    m_root = root.get();
    addChild(root);
    const auto find = [this](std::string_view name) { return m_root->getChildByName(name); };
    const auto button = [](engine::Node* parent, std::string_view name) {
        return parent ? parent->getChildByName<engine::ui::Button>(name) : nullptr;
    };
    m_historyPanel = find("Panel_history");
    m_game = find("Panel_Game");
    m_player = find("Panel_Player");
    m_bankerPanel = find("Panel_Banker");

    // The banker's buttons, the queue list and the settings pull-down.
    m_apply = button(m_bankerPanel, "applyBankerButton");
    m_cancel = button(m_bankerPanel, "cancleBankerButton");
    if (m_apply) m_apply->addTouchEventListener(onTouchEnd([this](engine::ui::Widget*) { applyBanker(); }));
    if (m_cancel) {
        // Hidden until refreshButtons shows it from the engine's button state.
        m_cancel->setVisible(false);
        m_cancel->addTouchEventListener(onTouchEnd([this](engine::ui::Widget*) { cancelBanker(); }));
    }
    m_queueBack = m_bankerPanel ? m_bankerPanel->getChildByName("bankerCheckBg") : nullptr;
    if (m_queueBack) {
        // The list is inset by 30 at the left, right and bottom and leaves 120 free at the top: a
        // box of 400 x 500 gives a list of 340 x 350.
        const engine::Size box = m_queueBack->getContentSize();
        auto list = engine::ui::ListView::create();
        list->setContentSize({box.width - 60, box.height - 150});
        list->setAnchorPoint({0, 0});
        list->setPosition({30, 30});
        list->setTag(kTagBankerList);
        list->setName("bankerList");
        m_queueList = list.get();
        m_queueBack->addChild(list);
    }
    // Gives a button its tag and sends its release through buttonByTag. A button the layout lacks
    // is ignored, so lookups can be passed in directly.
    const auto byTag = [this](engine::ui::Button* widget, int tag) {
        if (widget == nullptr) return;
        widget->setTag(tag);
        widget->addTouchEventListener(
            onTouchEnd([this](engine::ui::Widget* pressed) { buttonByTag(pressed->getTag()); }));
    };
    byTag(button(m_bankerPanel, "zhuangCheckButton"), kTagQueue);
    byTag(button(m_bankerPanel, "shensuoButton"), kTagSettings);
    m_settings = find("settingBg");
    if (m_settings) {
        // The place in the layout is remembered as the shut position, to which touchAt slides the
        // panel back.
        m_settingsRest = m_settings->getPosition();
        m_settings->setLocalZOrder(kOverlayZ);
        if (auto* exit = button(m_settings, "exitButton"))
            exit->addTouchEventListener(onTouchEnd([this](engine::ui::Widget*) { m_shell.askToLeave(); }));
        if (auto* sound = button(m_settings, "soundButton"))
            sound->addTouchEventListener(onTouchEnd([this](engine::ui::Widget*) {
                if (m_volume == nullptr) return;
                // Drops a shrink that is still running; its closing Hide would otherwise make the
                // panel vanish just after it was opened.
                m_volume->stopAllActions();
                m_volume->setVisible(true);
                m_volume->runAction(engine::ScaleTo::create(0.2f, 1));
            }));
    }

    // The clock, the chips and their halo, the areas and their labels.
    if (engine::Node* clock = find("clockBg")) {
        m_clockPhase = clock->getChildByName<engine::ui::Text>("clockGameStatus");
        m_clockTime = clock->getChildByName<engine::ui::Text>("clockTime");
    }
    for (std::size_t chip = 0; chip < m_chipButtons.size(); ++chip) {
        auto* widget = button(m_player, fmt::format("28Gang_Jetton{}", chip + 1));
        m_chipButtons[chip] = widget;
        if (widget == nullptr) continue;
        widget->setTag(kFirstChipTag + static_cast<int>(chip));
        widget->addTouchEventListener(
            onTouchEnd([this](engine::ui::Widget* pressed) { selectChip(pressed->getTag()); }));
        // No chip can be pressed until the engine's first refreshButtons.
        enableButton(widget, false);
    }
    // Must follow the loop above, since a pile takes its position from its chip button.
    loadPiles();
    m_halo = m_player ? m_player->getChildByName("28Gang_guangquan") : nullptr;
    if (m_halo) {
        // The halo glows behind the chip it marks.
        m_halo->setVisible(false);
        m_halo->setLocalZOrder(-1);
    }
    m_chipLayer = m_game ? m_game->getChildByName("panelJettonPlace") : nullptr;
    for (std::size_t index = 0; index < kAreaCount && m_game; ++index) {
        m_areas[index] = m_game->getChildByName(kAreaSprites[index]);
        // The area pictures are the winning lights: showSettled makes them blink. Their boxes
        // still serve touchAt while they are hidden.
        if (m_areas[index]) m_areas[index]->setVisible(false);
        m_ownLabels[index] = m_game->getChildByName<engine::ui::Text>(fmt::format("playerJettonNum{}", index + 1));
        if (m_ownLabels[index]) m_ownLabels[index]->setVisible(false);
        if (auto* others = m_game->getChildByName(fmt::format("elseJettonNum{}", index + 1))) others->setVisible(false);
    }

    // The player's panel and the information page, which rests off the screen's left edge.
    m_portrait = m_player ? m_player->getChildByName("playerPortrait") : nullptr;
    m_infoPage = find("playerInfoPage");
    if (m_infoPage) {
        // Kept as the shut position; touchAt opens the page just when it stands exactly here.
        m_infoRest = m_infoPage->getPosition();
        m_infoPage->setLocalZOrder(kOverlayZ);
    }

    loadTiles();
    m_diceBox = dynamic_cast<engine::Sprite*>(find("handAnimate"));
    if (m_diceBox) {
        m_diceBox->setVisible(false);
        m_diceBox->setLocalZOrder(kTileZ + 1);
        // Both animations start empty, get their frames in playing order and are kept, so each
        // round's show uses them again.
        m_shaking = engine::Animation::create({}, kBoxFrame);
        for (int frame = 1; frame <= kShakeFrames; ++frame)
            m_shaking->addSpriteFrameWithFile(fmt::format("28Gang_SHAKE_DICEBOX_{}.png", frame));
        m_opening = engine::Animation::create({}, kBoxFrame);
        for (int frame = 1; frame <= kOpenFrames; ++frame)
            m_opening->addSpriteFrameWithFile(fmt::format("28Gang_OPEN_DICEBOX_{}.png", frame));
    }

    // The rules, over everything but the menu.
    if (auto* rule = button(m_player, "btnRule")) byTag(rule, kTagRule);
    m_rules = find("Panel_rule");
    if (m_rules) {
        m_rules->setVisible(false);
        m_rules->setLocalZOrder(kOverlayZ + 1);
        byTag(button(m_rules, "btnCloseRule"), kTagCloseRule);
    }

    if (m_historyPanel) {
        // One below the overlays, which puts the dice, the tip and the volume panel above the end
        // panel.
        m_historyPanel->setLocalZOrder(kOverlayZ - 1);
        auto tip = engine::Sprite::create("GAME_TIPS.png");
        if (tip) {
            // The rectangle cuts one of the three pictures out of the strip. Opacity 0 keeps the
            // tip unseen until showTip fades it in.
            tip->setTextureRect({kTipStart, 0, kTipWidth, tip->getContentSize().height});
            tip->setPosition({kDesign.width / 2, kDesign.height / 2});
            tip->setOpacity(0);
            tip->setName("tip");
            m_tip = tip.get();
            m_historyPanel->addChild(tip, kTipZ);
        }
    }
    loadVolumePanel();
    loadHistory();

    // The end panel, shut until the round's figures are in; the panels the player opens over it (the volume, the
    // rules, the information page and the menu) still come over it.
    if (auto end = engine::ui::loadLayout("28GangGameEndScene.csb")) {
        // The loaded layout itself stays in place; just this inner node is shown, hidden and
        // scaled by showEndPanel.
        m_endPanel = end->getChildByName("gameEndBg");
        m_root->addChild(end, kOverlayZ - 2);
        if (m_endPanel) {
            m_endPanel->setVisible(false);
            m_endPanel->setScale(0);
        }
    }

    // The touch is converted to this view's coordinates first, as touchAt compares it with boxes
    // of direct and nested children.
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        touchAt(convertToNodeSpace(touch.location));
        return true;
    };
    engine::eventDispatcher().addListener(touches, this);
    m_shell.listenForBack(this);
}

// A chip without a button gets no pile, and a picture that cannot be made ends its pile early.
// m_player needs no test here, because a button that exists was found inside it.
void CGameClientView::loadPiles() {
    for (std::size_t chip = 0; chip < kPiles; ++chip) {
        const engine::ui::Button* widget = m_chipButtons[chip];
        if (widget == nullptr) continue;
        for (int height = 0; height < kPileChips; ++height) {
            auto sprite = engine::Sprite::createWithSpriteFrameName(pilePicture(chip, false));
            if (!sprite) break;
            sprite->setScale(kPileScale);
            sprite->setPosition(widget->getPosition() + engine::Vec2{0, kPileStep * static_cast<float>(height)});
            // The raw pointer is for redrawing; the parent's child list is what keeps the sprite
            // alive.
            m_pileNodes[chip].push_back(sprite.get());
            m_player->addChild(sprite, kPileZ);
        }
    }
}

// The piles vanish when the betting phase finds the player without gold. Their colour follows the
// buttons' enabled state, so this has to run after the buttons were changed.
void CGameClientView::drawPiles() {
    const bool shown = m_engine == nullptr || m_engine->GetGameStatus() != GS_PLACE_JETTON || m_engine->ownGold() > 0;
    for (std::size_t chip = 0; chip < kPiles; ++chip) {
        const bool enabled = m_chipButtons[chip] && m_chipButtons[chip]->isEnabled();
        for (engine::Sprite* sprite : m_pileNodes[chip]) {
            sprite->setVisible(shown);
            sprite->setSpriteFrame(pilePicture(chip, !enabled));
        }
    }
}

// Slots run hand by hand, so slot s belongs to hand s / 2: 0 and 1 are the banker's, 6 and 7 the
// lower door's. The sprites stay through the rounds; the show merely changes their rectangle,
// place and visibility.
void CGameClientView::loadTiles() {
    for (std::size_t slot = 0; slot < m_tiles.size(); ++slot) {
        auto tile = engine::Sprite::create(kTileStrip, {0, 0, kTileWidth, kTileHeight});
        if (!tile) continue;
        tile->setScale(kTileScale);
        tile->setVisible(false);
        tile->setPosition(kTilePlaces[slot]);
        tile->setName(fmt::format("tile{}", slot));
        m_tiles[slot] = tile.get();
        m_root->addChild(tile, kTileZ);
    }
    for (std::size_t hand = 0; hand < m_values.size(); ++hand) {
        auto value = engine::Sprite::create(kValueStrip, {0, 0, kValueWidth, kValueHeight});
        if (!value) continue;
        value->setScale(kValueScale);
        value->setVisible(false);
        value->setPosition(kValuePlaces[hand]);
        m_values[hand] = value.get();
        m_root->addChild(value, kTileZ + 1);
    }
    engine::AnimationCache& cache = engine::animationCache();
    // The animation is stored under the strip's name, so opening the table again finds it and does
    // not cut the frames a second time.
    if (!cache.hasAnimation(kFlipStrip)) {
        auto texture = engine::textures().load(kFlipStrip);
        auto animation = engine::Animation::create({}, 0.1f);
        for (int frame = 0; frame < kFlipFrames && texture; ++frame)
            animation->addSpriteFrame(engine::SpriteFrame::create(
                texture, {kFlipFrame.x * static_cast<float>(frame), 0, kFlipFrame.x, kFlipFrame.y}));
        cache.addAnimation(animation, kFlipStrip);
    }
    m_flipAnimation = cache.getAnimation(kFlipStrip);
    auto flip = engine::Sprite::create(kFlipStrip, {0, 0, kFlipFrame.x, kFlipFrame.y});
    if (flip) {
        flip->setScale(kFlipScale);
        flip->setVisible(false);
        m_flip = flip.get();
        m_root->addChild(flip, kTileZ + 1);
    }
}

// Without the history panel or the base picture there is no volume panel, and m_volume stays null
// for the handlers that test it.
void CGameClientView::loadVolumePanel() {
    if (m_historyPanel == nullptr) return;
    auto base = engine::Sprite::create("violume_layer_base.png");
    if (!base) return;
    auto panel = engine::Layer::create();
    const engine::Size size = base->getContentSize();
    panel->setContentSize(size);
    // The anchor has to count for the position, so that the panel sits in the middle and grows and
    // shrinks around its centre.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition({kDesign.width / 2, kDesign.height / 2});
    panel->setName("volumePanel");
    base->setAnchorPoint({0, 0});
    panel->addChild(base, -1);
    CGAudioHelper* audio = CGAudioHelper::getInstance();
    // The sliders start where the player left the volumes; a volume changes only when its own slider moves.
    for (const auto& [tag, y, caption] :
         {std::tuple{kTagMusic, 0.55f, "音乐"}, std::tuple{kTagEffects, 0.25f, "音效"}}) {
        auto slider = engine::ui::Slider::create("sliderTrack.png", "sliderProgress.png", "28Gang_MusicSlider.png");
        slider->setScale(0.8f);
        slider->setTag(tag);
        slider->setPosition({size.width * 0.6f, size.height * y});
        const float volume = tag == kTagMusic ? audio->getMusicVolume() : audio->getVoiceVolume();
        // Rounded to the nearest step: 0.576 becomes 58. It is set before the listener is added,
        // so this starting value is not written back as a volume.
        slider->setPercent(static_cast<int>(volume * 100 + 0.5f));
        // The tag is captured by value because the handler runs long after the loop has ended, and
        // it decides which of the two volumes is written.
        slider->addEventListener([tag = tag](engine::ui::Widget* sender, engine::ui::SliderEvent event) {
            if (event != engine::ui::SliderEvent::PercentChanged) return;
            const float volume = static_cast<float>(static_cast<engine::ui::Slider*>(sender)->getPercent()) / 100;
            if (tag == kTagMusic)
                CGAudioHelper::getInstance()->setMusicVolume(volume);
            else
                CGAudioHelper::getInstance()->setVoiceVolume(volume);
        });
        (tag == kTagMusic ? m_musicSlider : m_effectSlider) = slider.get();
        panel->addChild(slider);
        auto label = engine::ui::Text::create(caption, "body", 30);
        label->setPosition({size.width * 0.17f, size.height * y});
        panel->addChild(label);
    }
    auto close = engine::ui::Button::create("musicClose.png");
    close->setTag(kTagCloseVolume);
    close->setScale(0.8f);
    close->setPosition({size.width * 0.95f, size.height * 0.9f});
    close->addTouchEventListener(onTouchEnd([this](engine::ui::Widget* pressed) { buttonByTag(pressed->getTag()); }));
    panel->addChild(close);
    // Shut at first: the sound button makes it visible and scales it up to 1.
    panel->setScale(0);
    panel->setVisible(false);
    m_volume = panel.get();
    m_historyPanel->addChild(panel, 5);
}

// Builds the grid once, while refreshHistory fills the list in it. Without the panel or the grid
// picture m_historyList stays null and no history is drawn.
void CGameClientView::loadHistory() {
    if (m_historyPanel == nullptr) return;
    auto grid = engine::Sprite::create("28Gang_wang.png");
    if (!grid) return;
    grid->setPosition(kHistoryGrid);
    grid->setName("historyGrid");
    m_grid = grid.get();
    m_historyPanel->addChild(grid, 1);
    const engine::Size size = grid->getContentSize();
    // The rows from the bottom: lower, upper and heaven door, as a column's flags come.
    const char* rows[] = {"下", "上", "天"};
    for (std::size_t row = 0; row < 3; ++row) {
        auto label = engine::ui::Text::create(rows[row], "body", 30);
        label->setTextColor({255, 222, 150, 255});
        // The labels get the list's own offset, so row 0 stands at 45 both for its label and for a
        // flag at 50 inside the lowered list.
        label->setPosition({36, historyRowY(row) + kHistoryListY});
        m_grid->addChild(label);
    }
    // One cell a round, the newest at the right; the player scrolls back to the older.
    auto list = engine::ui::ListView::create();
    list->setDirection(engine::ui::ScrollDirection::Horizontal);
    // The width left after the row names, with a margin of 10 at the right.
    list->setContentSize({size.width - kHistoryListX - 10, size.height});
    list->setAnchorPoint({0, 0});
    list->setPosition({kHistoryListX, kHistoryListY});
    list->setTag(kTagHistory);
    list->setName("historyList");
    m_historyList = list.get();
    m_grid->addChild(list);
}

void CGameClientView::CloseGameViewWnd() {
    // The delayed steps use this view and its nodes, so they are cancelled before the shell closes
    // the screen.
    stopShow();
    m_chips.clear();
    m_shell.close(this);
}

// An area number outside 1-6 gives null, which callers treat as nothing to draw on.
engine::Node* CGameClientView::areaSprite(std::uint8_t area) const {
    return area >= kFirstArea && area <= kLastArea ? m_areas[area - kFirstArea] : nullptr;
}

// Looked up by name at each use instead of being stored, since showDice removes the old layer and
// adds a new one.
SiceLayer* CGameClientView::dice() const {
    return m_historyPanel ? m_historyPanel->getChildByName<SiceLayer>("dice") : nullptr;
}

// The seat must be turned into its place on the screen first, as the clocks are kept by view
// chair. Without an engine or a seat the result is 0, which counts as no time left for a bet.
std::uint32_t CGameClientView::ownClock() const {
    if (m_engine == nullptr || m_engine->GetMeChairID() == kNoChair) return 0;
    return GetUserClock(m_engine->SwitchViewChairID(m_engine->GetMeChairID()));
}

// --- the touches ---

void CGameClientView::touchAt(engine::Vec2 at) {
    // Any touch puts the settings back above the screen.
    if (m_settings && m_bankerPanel) {
        auto* pull = m_bankerPanel->getChildByName("shensuoButton");
        if (pull && pull->getPositionY() < m_settingsRest.y) {
            CGMaskHelper::getInstance()->show(0.3f);
            m_settings->stopAllActions();
            m_settings->runAction(engine::MoveTo::create(0.3f, m_settingsRest));
        }
    }
    // A touch outside shrinks the panel first and hides it afterwards, so it stays visible while
    // it closes.
    if (m_volume && m_volume->isVisible() && !m_volume->getBoundingBox().contains(at)) {
        m_volume->stopAllActions();
        m_volume->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0), engine::Hide::create()));
    }
    if (m_infoPage) {
        // Open means standing at four fifths of the page's width: a width of 600 gives x = 480.
        // The rounding down makes the slide's target and the test below the same number.
        const float open = std::floor(m_infoPage->getContentSize().width * 4 / 5);
        // An open page takes the touch for its own closing, and the return keeps it from also
        // placing a bet on the table behind.
        if (m_infoPage->getPositionX() >= open) {
            m_infoPage->stopAllActions();
            m_infoPage->runAction(engine::MoveTo::create(0.3f, m_infoRest));
            return;
        }
        if (m_portrait && m_infoPage->getPosition() == m_infoRest &&
            m_portrait->getBoundingBox().contains(m_player->convertToNodeSpace(convertToWorldSpace(at)))) {
            m_infoPage->runAction(engine::MoveTo::create(0.3f, {open, m_infoRest.y}));
            return;
        }
    }
    if (m_engine == nullptr || m_game == nullptr || !m_chipSelected) return;
    // The rules lie over the table: the areas under them take no bet.
    if (m_rules && m_rules->isVisible()) return;
    const engine::Vec2 local = m_game->convertToNodeSpace(convertToWorldSpace(at));
    for (std::size_t index = 0; index < kAreaCount; ++index) {
        engine::Node* area = m_areas[index];
        // The first area whose box holds the point takes the touch, in the order 1 to 6, and the
        // return ends the search, so one touch makes at most one bet request.
        if (area == nullptr || !area->getBoundingBox().contains(local)) continue;
        // The raw clock is handed over, one above the second shown. The chip appears later with
        // the server's echo, so Sent draws nothing here.
        switch (m_engine->placeBet(AREA[index], m_chipValue, ownClock())) {
        case BetResult::TooPoor:
            ShowTextUntil::getInstance()->showText("当前下注超出玩家分数，请切换更小的下注筹码", 35);
            break;
        case BetResult::Sent: area->setVisible(false); break;
        case BetResult::Closed: break;
        }
        return;
    }
}

// Tag 1000 is the first chip. A tag outside the chip range is ignored and the earlier choice
// stands.
void CGameClientView::selectChip(int tag) {
    const int chip = tag - kFirstChipTag;
    if (chip < 0 || chip >= static_cast<int>(JecttonValue.size())) return;
    m_chipSelected = true;
    m_chipValue = JecttonValue[static_cast<std::size_t>(chip)];
    moveHalo(static_cast<std::size_t>(chip));
}

// Callers set m_chipSelected first, because the halo's visibility is taken from it.
void CGameClientView::moveHalo(std::size_t chip) {
    if (m_halo == nullptr || m_chipButtons[chip] == nullptr) return;
    m_halo->setPosition(m_chipButtons[chip]->getPosition());
    m_halo->setVisible(m_chipSelected);
}

// Both values go together: without a selection touchAt places no bet, and a chip value of 0 would
// be refused by placeBet too.
void CGameClientView::clearSelection() {
    m_chipSelected = false;
    m_chipValue = 0;
    if (m_halo) {
        // The halo glows behind the chip it marks.
        m_halo->setVisible(false);
        m_halo->setLocalZOrder(-1);
    }
}

void CGameClientView::buttonByTag(int tag) {
    switch (tag) {
    case kTagQueue:
        if (m_queueBack == nullptr) break;
        // The list opens as laid out; the first press shuts it.
        m_queueBack->stopAllActions();
        // m_queueClosed is the state before this press: shut grows the list to 1.2, open shrinks
        // it to 0. A press in mid-movement turns it round from its current size.
        m_queueBack->runAction(engine::ScaleTo::create(0.5f, m_queueClosed ? 1.2f : 0));
        m_queueClosed = !m_queueClosed;
        break;
    case kTagCloseVolume:
        if (m_volume)
            m_volume->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0), engine::Hide::create()));
        break;
    case kTagSettings:
        if (m_settings == nullptr) break;
        CGMaskHelper::getInstance()->show(0.3f);
        m_settings->stopAllActions();
        // Slides down until the panel's position is half its height below the top of the design
        // area; the next touch can send it back to m_settingsRest.
        m_settings->runAction(
            engine::MoveTo::create(0.3f, {m_settingsRest.x, kDesign.height - m_settings->getContentSize().height / 2}));
        break;
    case kTagRule:
        if (m_rules) m_rules->setVisible(true);
        break;
    case kTagCloseRule:
        if (m_rules) m_rules->setVisible(false);
        break;
    default: break;
    }
}

// The dialog appears when the gold does not meet the condition. A repeated press passes silently,
// as requestApply also returns true when the request has gone already.
void CGameClientView::applyBanker() {
    if (m_engine == nullptr) return;
    CGMaskHelper::getInstance()->show(0.2f);
    if (!m_engine->requestApply())
        CDialogHelper::getInstance()->show(
            fmt::format("抱歉！你当前的金币不足{}上庄条件！", m_engine->applyCondition()), nullptr);
}

void CGameClientView::cancelBanker() {
    CGMaskHelper::getInstance()->show(0.2f);
    if (m_engine)
        m_engine->requestCancel();
    else
        CDialogHelper::getInstance()->show("暂时无法申请！", nullptr);
}

// --- what the engine shows ---

void CGameClientView::setGameStatus(std::uint8_t status) {
    // Expects the engine to have entered the phase already, since the clock, the flags and the
    // counts are read from it.
    if (m_engine == nullptr) return;
    drawOwnPanel();
    drawClock();
    const char* phase = status == GS_PLACE_JETTON ? "下注时间" : status == GS_GAME_END ? "开牌时间" : "空闲时间";
    if (m_clockPhase) m_clockPhase->setString(phase);
    if (status == GS_PLACE_JETTON) {
        // A banker, or someone whose clock stands at 0, gets no chip; the others start each
        // betting phase with the first chip chosen.
        if (ownClock() == 0 || m_engine->flags().banker) {
            clearSelection();
        } else {
            m_chipSelected = true;
            m_chipValue = JecttonValue[0];
            moveHalo(0);
        }
        if (!m_engine->flags().banker) showTip(kTipStart);
        return;
    }
    clearSelection();
    if (status == GS_GAME_END) {
        setText(m_infoPage, "Info_playerGameNum", fmt::format("{}", m_engine->gameCount()));
        setText(m_infoPage, "Info_playerZhuangNum", fmt::format("{}", m_engine->bankerCount()));
        return;
    }
    // Reached in neither the betting nor the result phase, so the own totals stay readable under
    // the result until the table is free again.
    for (std::size_t index = 0; index < kAreaCount; ++index)
        if (m_ownLabels[index]) m_ownLabels[index]->setVisible(false);
}

// The argument is the left edge of the wanted picture in the strip. A tip that comes during
// another replaces it and starts again from transparent; it fades in for 1 s, stays 2 s and fades
// out for 1 s.
void CGameClientView::showTip(float frame) {
    if (m_tip == nullptr) return;
    m_tip->setTextureRect({frame, 0, kTipWidth, m_tip->getTextureRect().height});
    m_tip->stopAllActions();
    m_tip->setOpacity(0);
    m_tip->runAction(
        engine::Sequence::create(engine::FadeIn::create(1), engine::DelayTime::create(2), engine::FadeOut::create(1)));
}

// The engine stores the new banker before this call, so the seat read here is already the new one.
void CGameClientView::showBankerChange() {
    if (m_engine == nullptr) return;
    showTip(m_engine->isOwnChair(m_engine->banker().chair) ? kTipBankerOwn : kTipBankerChange);
}

// Rewrites the whole banker panel and queue list from the engine, so it may be called after any
// change of seat, queue or round without keeping track of what differed.
void CGameClientView::refreshBanker() {
    if (m_engine == nullptr) return;
    const BANKER::BankerSeat& seat = m_engine->banker();
    const IClientUserItem* user = seat.chair < kChairCount ? m_engine->GetTableUserItem(seat.chair) : nullptr;
    const auto panel = BANKER::bankerPanelText(user != nullptr, user ? user->GetNickName() : "",
                                               user ? user->GetFaceID() : 0, m_engine->systemBanker());
    if (m_bankerPanel) {
        setText(m_bankerPanel, "bankerName", panel.name);
        const bool figure = user != nullptr || m_engine->systemBanker();
        // A seated banker shows the user's current score, a system banker the figure from the
        // server's message, and an empty seat 0.
        setText(m_bankerPanel, "bankerGold",
                user     ? fmt::format("{}", user->GetUserScore())
                : figure ? fmt::format("{}", seat.score)
                         : "0");
        setText(m_bankerPanel, "bankerGain", fmt::format("{}", seat.winnings));
        setText(m_bankerPanel, "bankerNum", BANKER::NumberStringWithSpace(seat.rounds));
        setFace(m_bankerPanel->getChildByName("bankerPortrait"), user ? user->GetFaceID() : 0);
        for (const char* name : {"bankerName", "bankerGold", "bankerGain", "bankerNum"})
            if (auto* label = m_bankerPanel->getChildByName<engine::ui::Text>(name)) label->setTextColor(kBankerColour);
    }
    if (m_queueList) {
        // Emptied before it is refilled, or each refresh would append the queue once more.
        m_queueList->removeAllItems();
        const float width = m_queueList->getContentSize().width;
        const BANKER::QueueRowStyle style{.size = {width, 30},
                                          .fontSize = 25,
                                          .nameColour = kQueueColour,
                                          .goldColour = kQueueColour,
                                          .nameX = width / 10,
                                          .goldX = width / 2};
        for (const Applicant& applicant : m_engine->applicants()) {
            // Whoever holds the seat is not shown as waiting, even while still in the engine's
            // list.
            if (applicant.chair == seat.chair) continue;
            const IClientUserItem* queued =
                applicant.chair < kChairCount ? m_engine->GetTableUserItem(applicant.chair) : nullptr;
            // An applicant whose chair no longer has a user keeps a row with blank name and gold,
            // so the places of the others do not shift.
            auto row = BANKER::queueRow(style, queued ? queued->GetNickName() : "",
                                        queued ? fmt::format("{}", queued->GetUserScore()) : "");
            m_queueList->pushBackCustomItem(row.get());
        }
    }
}

void CGameClientView::refreshButtons() {
    if (m_engine == nullptr) return;
    const BANKER::TableButtonsState& state = m_engine->buttons();
    // Stops at the shorter of the two lists, so neither is read past its end if the number of
    // chips differs.
    for (std::size_t chip = 0; chip < m_chipButtons.size() && chip < state.chips.size(); ++chip)
        enableButton(m_chipButtons[chip], state.chips[chip]);
    // After the chip loop, because a pile is greyed by its button's new state.
    drawPiles();
    if (m_apply) {
        m_apply->setVisible(state.applyShown);
        enableButton(m_apply, state.applyEnabled);
    }
    if (m_cancel) {
        m_cancel->setVisible(state.cancelShown);
        enableButton(m_cancel, state.cancelEnabled);
    }
}

// Drawing is separate from booking: the engine decides what counts, and a chip appears here
// whoever placed it.
void CGameClientView::placeUserJetton(std::uint8_t area, Score score) {
    engine::Node* sprite = areaSprite(area);
    if (sprite == nullptr || m_chipLayer == nullptr) return;
    auto chip = engine::Sprite::createWithSpriteFrameName(chipPicture(score));
    if (!chip) return;
    chip->setScale(kChipScale);
    const engine::Vec2 at = sprite->getPosition();
    const engine::Size box = sprite->getContentSize();
    const engine::Size size = chip->getContentSize();
    // The span for the chip's position is the box less the chip: a box 200 wide and a chip of 60
    // leave 140 to choose from.
    std::uniform_real_distribution<float> unit(0, 1);
    // Anywhere the whole chip lies inside the area's box; centred where it has no room.
    const float x = BANKER::placeAlong(at.x - box.width / 2, box.width, size.width, unit(m_chipRandom),
                                       std::floor(box.width - size.width));
    const float y = BANKER::placeAlong(at.y - box.height / 2, box.height, size.height, unit(m_chipRandom),
                                       std::floor(box.height - size.height));
    chip->setPosition({x, y});
    // The list is needed to find the chips again: cleanUserBet removes them through it, and
    // chipsOn counts by it.
    m_chips.push_back({area, score, chip.get()});
    m_chipLayer->addChild(chip);
}

// Takes the oldest chip with this area and score, because the list runs in the order of placing.
// No match changes nothing.
void CGameClientView::removeOwnChip(std::uint8_t area, Score score) {
    const auto chip =
        std::ranges::find_if(m_chips, [&](const TableChip& each) { return each.area == area && each.score == score; });
    if (chip == m_chips.end()) return;
    if (chip->sprite) chip->sprite->removeFromParent();
    m_chips.erase(chip);
}

std::size_t CGameClientView::chipsOn(std::uint8_t area) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_chips, [area](const TableChip& chip) { return chip.area == area; }));
}

// Shows the engine's confirmed total, so a bet must be booked before this is called.
void CGameClientView::showAreaTotals(std::uint8_t area) {
    if (m_engine == nullptr || area < kFirstArea || area > kLastArea) return;
    engine::ui::Text* label = m_ownLabels[area - kFirstArea];
    if (label == nullptr) return;
    label->setVisible(true);
    label->setString(fmt::format("{}", m_engine->ownTotal(area)));
}

void CGameClientView::scheduleRobotBets() {
    // A repeating timer that unschedules itself after its first run, so the bets collected in 0.07
    // s are drawn in one go.
    schedule("twoeightbar.robots", engine::Timing::every(0.07f), [this](float) {
        if (m_engine) m_engine->drawRobotBets();
        unschedule("twoeightbar.robots");
    });
}

// The sprites are removed before the list is cleared, as the list is what leads to them. The robot
// timer goes too, so that no late batch falls on the emptied table.
void CGameClientView::cleanUserBet() {
    for (const TableChip& chip : m_chips)
        if (chip.sprite) chip.sprite->removeFromParent();
    m_chips.clear();
    unschedule("twoeightbar.robots");
    for (engine::Node* area : m_areas)
        if (area) {
            area->stopAllActions();
            area->setVisible(false);
        }
    for (engine::ui::Text* label : m_ownLabels)
        if (label) label->setVisible(false);
    resetTiles();
}

void CGameClientView::resetTiles() {
    // Hidden and blank, so that the next deal shows the hands one after another.
    for (std::size_t slot = 0; slot < m_tiles.size(); ++slot) {
        engine::Sprite* tile = m_tiles[slot];
        if (tile == nullptr) continue;
        tile->stopAllActions();
        tile->setVisible(false);
        tile->setTextureRect({0, 0, 0, 0});
        // A show cut short may have left a tile lifted for its flip.
        tile->setPosition(kTilePlaces[slot]);
    }
    for (engine::Sprite* value : m_values)
        if (value) {
            value->setVisible(false);
            value->setTextureRect({0, 0, 0, 0});
        }
    if (m_flip) {
        m_flip->stopAllActions();
        m_flip->setVisible(false);
    }
}

// Each step is an action of its own on m_timeline, timed from the moment of this call. The caller
// must make sure that the node exists, and stopShow discards what has not run yet.
void CGameClientView::at(float seconds, std::function<void()> step) {
    m_timeline->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

// Clears any earlier show first, then schedules the whole sequence at once. After the start the
// dice come at 2.28 s, the box goes at 5.46 s, the hands are dealt from 6.96 to 8.46 s and turned
// from 9.46 to 10.96 s.
void CGameClientView::startShow() {
    stopShow();
    resetTiles();
    // A betting tip still fading when the result comes would lie over the dice box.
    if (m_tip) {
        m_tip->stopAllActions();
        m_tip->setOpacity(0);
    }
    if (m_engine == nullptr || m_timeline == nullptr) return;
    const float shaking = kBoxFrame * kShakeFrames;
    const float opening = kBoxFrame * kOpenFrames;
    if (m_diceBox && m_shaking && m_opening) {
        m_diceBox->setVisible(true);
        m_diceBox->runAction(engine::Sequence::create(engine::Animate::create(m_shaking.get()),
                                                      engine::Animate::create(m_opening.get())));
    }
    playSound("28Gang_dice.mp3");
    at(shaking + kDiceInOpening, [this] { showDice(); });
    const float dealt = shaking + opening + kBoxWait;
    at(dealt, [this] {
        if (m_diceBox) {
            m_diceBox->stopAllActions();
            m_diceBox->setVisible(false);
        }
    });
    for (std::size_t run = 0; run < kHandCount; ++run)
        at(dealt + kFirstDeal + kDealEach * static_cast<float>(run), [this, run] { dispatchCard(run); });
    // Counted from the fourth deal, so no hand turns before all are dealt. dispatchCard relies on
    // this, since it writes every tile's rectangle again.
    const float flips = dealt + kFirstDeal + kDealEach * (kHandCount - 1) + kFirstFlip;
    for (std::size_t run = 0; run < kHandCount; ++run)
        at(flips + kDealEach * static_cast<float>(run), [this, run] { flipHand(run); });
}

void CGameClientView::showDice() {
    if (m_engine == nullptr || m_historyPanel == nullptr) return;
    // Removed first, so that one child at most carries the name by which dice() finds it.
    if (SiceLayer* shown = dice()) shown->removeFromParent();
    const auto& dice = m_engine->dice();
    auto layer = SiceLayer::create(dice[0], dice[1]);
    layer->setName("dice");
    layer->setPosition({kDesign.width / 2 - 300, kDesign.height / 2 - 150});
    m_historyPanel->addChild(layer, 3);
    layer->showSice();
}

engine::Vec2 CGameClientView::tilePlace(std::size_t slot) const {
    return kTilePlaces[slot];
}

// Each run sets the faces of all eight tiles but makes just its own hand visible, so the result is
// the same whichever run comes first.
void CGameClientView::dispatchCard(std::size_t run) {
    if (m_engine == nullptr) return;
    const TableTiles& tiles = m_engine->tiles();
    // Each hand lies with its first tile face down and its second face up.
    for (std::size_t slot = 0; slot < m_tiles.size(); ++slot) {
        engine::Sprite* tile = m_tiles[slot];
        if (tile == nullptr) continue;
        tile->setPosition(tilePlace(slot));
        const int column = slot % kHandTiles == 0 ? 0 : tileColumn(tiles[slot]);
        tile->setTextureRect({kTileWidth * static_cast<float>(column), 0, kTileWidth, kTileHeight});
    }
    // Two slots a run, wrapping after the last: with start slot 6, run 0 shows 6 and 7, run 1
    // shows 0 and 1, and run 3 ends with 4 and 5.
    const std::size_t start = m_engine->startSlot();
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1}})
        if (engine::Sprite* tile = m_tiles[(start + 2 * run + offset) % kTableTiles]) tile->setVisible(true);
    playSound("28Gang_deal.mp3");
}

void CGameClientView::flipHand(std::size_t run) {
    if (m_engine == nullptr) return;
    // The hand's first tile, which lies face down, in the same order as the deal. With start slot
    // 2, run 3 gives (6 + 2) % 8 = 0, the banker's.
    const std::size_t slot = (2 * run + m_engine->startSlot()) % kTableTiles;
    const std::size_t hand = slot / kHandTiles;
    const TableTiles& tiles = m_engine->tiles();
    engine::Sprite* tile = m_tiles[slot];
    if (tile == nullptr) return;
    const engine::Vec2 lifted{tilePlace(slot).x, tilePlace(slot).y + kFlipLift};
    if (m_flip && m_flipAnimation) {
        m_flip->stopAllActions();
        m_flip->setPosition(lifted);
        m_flip->setVisible(true);
        m_flip->runAction(engine::Animate::create(m_flipAnimation.get()));
    }
    tile->setTextureRect({kTileWidth * static_cast<float>(tileColumn(tiles[slot])), 0, kTileWidth, kTileHeight});
    tile->setPosition(lifted);
    // The tile already has its face and its raised place, but stays hidden while the flip strip
    // plays there.
    tile->setVisible(false);
    if (engine::Sprite* value = m_values[hand]) {
        // The value is worked out from both tiles of the hand and appears as the flip begins.
        const int frame =
            CGameLogic::ValueFrame(std::span<const std::uint8_t>(tiles).subspan(hand * kHandTiles, kHandTiles));
        value->setTextureRect({kValueWidth * static_cast<float>(frame), 0, kValueWidth, kValueHeight});
        value->setVisible(true);
    }
    // Swaps the strip for the real tile and lets it sink back in 0.3 s, so a hand is done 0.7 s
    // after its flip began. The tile and slot are captured by value because this runs after the
    // method has returned.
    at(kFlipDown, [this, tile, slot] {
        if (m_flip) m_flip->setVisible(false);
        tile->setVisible(true);
        tile->runAction(engine::MoveTo::create(0.3f, tilePlace(slot)));
    });
}

// Ends the movement without clearing the table: tiles already dealt stay visible until resetTiles,
// which cleanUserBet and startShow call.
void CGameClientView::stopShow() {
    if (m_timeline) m_timeline->stopAllActions();
    if (m_diceBox) {
        m_diceBox->stopAllActions();
        m_diceBox->setVisible(false);
    }
    if (SiceLayer* shown = dice()) shown->hideSice();
    if (m_flip) {
        m_flip->stopAllActions();
        m_flip->setVisible(false);
    }
    // A tile still sinking is put straight onto its place, since stopping its action alone would
    // leave it hanging above it.
    for (std::size_t slot = 0; slot < m_tiles.size(); ++slot)
        if (m_tiles[slot] && m_tiles[slot]->getNumberOfRunningActions() > 0) {
            m_tiles[slot]->stopAllActions();
            m_tiles[slot]->setPosition(kTilePlaces[slot]);
        }
}

// Needs the engine's winning areas and the new gold, so settle calls it after both are set. A
// winning area blinks six times in 5 s and is then hidden, whether the player staked on it or not.
void CGameClientView::showSettled() {
    if (m_engine == nullptr) return;
    const AreaWins& wins = m_engine->winningAreas();
    for (std::size_t index = 0; index < kAreaCount; ++index) {
        engine::Node* area = m_areas[index];
        if (area == nullptr || !wins[index]) continue;
        area->stopAllActions();
        area->setVisible(true);
        area->runAction(
            engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks), engine::Hide::create()));
    }
    setText(m_infoPage, "Info_playerScore", fmt::format("{}", m_engine->ownGold()));
    drawOwnPanel();
}

void CGameClientView::showEndPanel(bool open) {
    if (m_endPanel == nullptr) return;
    // Opening and closing replace each other: a Hide left over from a closing would otherwise take
    // away the panel just opened.
    m_endPanel->stopAllActions();
    if (!open) {
        // The engine closes the panel at every start and free phase, also when it is shut already;
        // then there is nothing to animate.
        if (!m_endPanel->isVisible()) return;
        m_endPanel->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0), engine::Hide::create()));
        return;
    }
    // The figures are written once, when the panel opens, and stay on it while it shrinks away.
    if (m_engine) {
        const EndScores& end = m_engine->endScores();
        setText(m_endPanel, "playerGoldGain", fmt::format("{}", end.own));
        setText(m_endPanel, "bankerGoldGain", fmt::format("{}", end.banker));
        setText(m_endPanel, "playerGoldReturn", fmt::format("{}", end.returned));
    }
    m_endPanel->setVisible(true);
    m_endPanel->runAction(engine::ScaleTo::create(0.3f, 1));
}

void CGameClientView::refreshHistory() {
    if (m_engine == nullptr || m_historyList == nullptr) return;
    const auto& history = m_engine->history();
    // Indexed by the engine's flag: 0 and 2 are losses, 1 and 3 wins, and the pictures ending in 2
    // are those with an own bet.
    const char* pictures[] = {"LoseFlag1.png", "WinFlag1.png", "LoseFlag2.png", "WinFlag2.png"};
    m_historyList->removeAllItems();
    for (const HistoryColumn& flags : history) {
        auto cell = engine::ui::Widget::create();
        cell->setContentSize({kHistoryCellWidth, m_historyList->getContentSize().height});
        for (std::size_t row = 0; row < flags.size(); ++row) {
            // The flag -1 of an empty column draws nothing, but its cell is still added and takes
            // its width, so the first rounds fill the columns from the left.
            if (flags[row] < 0 || flags[row] > 3) continue;
            auto flag = engine::Sprite::create(pictures[flags[row]]);
            if (!flag) continue;
            flag->setScale(kHistoryFlagScale);
            flag->setPosition({30, historyRowY(row)});
            cell->addChild(flag);
        }
        m_historyList->pushBackCustomItem(cell.get());
    }
    // Rebuilding the list loses the player's scroll position; the view goes to the newest round
    // each time.
    m_historyList->jumpToRight();
}

// The gold is the engine's figure and not the user item's score, since the latter may already
// contain a result that has not been shown.
void CGameClientView::drawOwnPanel() {
    if (m_engine == nullptr) return;
    const IClientUserItem* own = m_engine->GetMeUserItem();
    const std::string name = own ? own->GetNickName() : "";
    const std::string gold = fmt::format("{}", m_engine->ownGold());
    setText(m_player, "playerName", name);
    setText(m_player, "playerGold", gold);
    setText(m_infoPage, "Info_playerName", name);
    setText(m_infoPage, "Info_playerGold", gold);
    // This runs every second, so the face is loaded just when its ID changes, which spares the
    // file lookup and the texture change.
    if (own && own->GetFaceID() != m_ownFace) {
        m_ownFace = own->GetFaceID();
        setFace(m_portrait, m_ownFace);
        setFace(m_infoPage ? m_infoPage->getChildByName("Info_playerPortrait") : nullptr, m_ownFace);
    }
}

// Shows one second less than the clock holds, in at least two digits: 11 reads 10, 10 reads 09,
// and both 1 and 0 read 00.
void CGameClientView::drawClock() {
    const std::uint32_t clock = ownClock();
    if (m_clockTime)
        m_clockTime->setString(clock == 0    ? "00"
                               : clock <= 10 ? fmt::format("0{}", clock - 1)
                                             : fmt::format("{}", clock - 1));
}

// Keeps the panel and the clock current between messages; without an engine or a seat there is
// nothing to show.
void CGameClientView::perSecond() {
    if (m_engine == nullptr || m_engine->GetMeChairID() == kNoChair) return;
    drawOwnPanel();
    drawClock();
    // While the player bets without gold, no chip may go and the piles are away.
    if (m_engine->GetGameStatus() == GS_PLACE_JETTON && m_engine->ownGold() <= 0)
        for (engine::ui::Button* chip : m_chipButtons)
            enableButton(chip, false);
    // After the loop above, so that the piles take over the buttons' greyed state.
    drawPiles();
    // The last three seconds shown tick.
    const std::uint32_t clock = ownClock();
    // Clock values 4, 3 and 2 are the shown seconds 3, 2 and 1. The sound comes in whichever phase
    // the clock belongs to.
    if (clock >= 2 && clock <= 4) playSound("TIME_WARIMG_28g.mp3");
}

} // namespace GANGBATTLE28
