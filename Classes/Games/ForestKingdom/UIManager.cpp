/*
 * Builds the table's 2D layer from a layout file and keeps pointers to the widgets it finds there
 * by name. Buttons carry number tags that lead to touchEvent, which changes this view's own state,
 * passes bets to the engine or calls onLeave. The On... handlers redraw from what the engine holds
 * when they are called, and Tick draws what moves with the round clock: the time, the result
 * panel's fades, the bonus counter and the side reel. The handlers fill the result panel while it
 * is hidden, so that Tick only has to set its visibility and opacity. A widget the layout lacks
 * stays null, and the drawing code passes over it.
 */
#include "Classes/Games/ForestKingdom/UIManager.h"

#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/core/Settings.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

#include <cmath>

namespace FORESETKINGDOM {
namespace {

constexpr std::string_view kSoundOffKey = "FK_SOUND_OFF";
constexpr const char* kSoundOn = "ui/imgForestUIManager/forest_ui_sound.png";
constexpr const char* kSoundOffPicture = "ui/imgForestUIManager/forest_ui_sound_2.png";
// Indexed directly by the animal number, as kBacks is by the colour number, so the order must
// follow those numbers and callers must pass 0 to 3 for an animal and 0 to 2 for a colour.
constexpr std::array<const char*, 4> kAnimalImages{"Image_animal_lion", "Image_animal_panda", "Image_animal_monkey",
                                                   "Image_animal_rabbit"};
constexpr std::array<const char*, 3> kBacks{"Image_back_r", "Image_back_g", "Image_back_y"};
// Indexed by the side number. m_reel is filled in the same order, so one number picks both a
// history picture and a reel picture.
constexpr std::array<const char*, 3> kSides{"Image_type_zhuang", "Image_type_xian", "Image_type_he"};
constexpr float kResultY = 350;
constexpr float kReelHeight = 78;

// Switches input and look together, so that a button which takes no touches also looks that way.
// Null is accepted because lookups in build may find nothing.
void enable(engine::ui::Widget* widget, bool on) {
    if (widget == nullptr) return;
    widget->setEnabled(on);
    widget->setBright(on);
}

void show(engine::Node* parent, std::string_view name, bool visible = true) {
    if (parent == nullptr) return;
    if (engine::Node* child = parent->getChildByName(name)) child->setVisible(visible);
}

// Serves both label types. A null node fails both casts and a node of another type matches
// neither, so in those cases nothing happens.
void setText(engine::Node* node, const std::string& text) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node))
        atlas->setString(text);
    else if (auto* label = dynamic_cast<engine::ui::Text*>(node))
        label->setString(text);
}

/// The item of bet grid row r (yellow, green, red) and column c (rabbit, lion, monkey, panda, side).
std::size_t gridItem(int row, int column) {
    constexpr std::array<std::int32_t, 3> kRowColours{kYellow, kGreen, kRed};
    constexpr std::array<std::int32_t, 4> kColumnAnimals{kRabbit, kLion, kMonkey, kPanda};
    constexpr std::array<std::int32_t, 3> kRowSides{kPlayer, kTie, kBanker};
    // The side column has to be answered first: kColumnAnimals has four entries and column 4 would
    // read past them. Row 2, column 4 is the banker's item, while row 2, column 0 is the red
    // rabbit.
    if (column == 4) return sideItem(kRowSides[row]);
    return itemIndex(kColumnAnimals[column], kRowColours[row]);
}

} // namespace

// The constructor only stores its two references; the widgets are found in build, so a manager has
// to be made through here. Engine and sound are held by reference and must outlive the layer.
engine::Ref<CUIManager> CUIManager::create(CGameClientEngine& engine, ForestGameSound& sound) {
    auto manager = engine::make<CUIManager>(engine, sound);
    manager->build();
    return manager;
}

void CUIManager::build() {
    auto root = engine::ui::loadLayout("ForestUIManager.csb");
    if (!root) return;
    // A plain pointer is enough, since the node lives on as a child of this layer, and the widgets
    // looked up below live under it.
    m_root = root.get();
    addChild(root);
    m_main = m_root->getChildByName("Panel_main");
    m_resultPanel = m_root->getChildByName("Panel_result");
    m_exitPanel = m_root->getChildByName("Panel_exit");
    if (m_main == nullptr) return;
    // Ties a button to touchEvent. Only the Ended event counts, so pressing and moving on the
    // button do nothing by themselves. The tag is captured by value because the lambda outlives
    // this call.
    const auto hook = [this](engine::ui::Button* button, int tag) {
        if (button == nullptr) return;
        button->setTag(tag);
        button->addTouchEventListener([this, tag](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) touchEvent(tag);
        });
    };
    // Digit 0 is the units label and digit 1 the tens label, as SetTime writes them.
    if (engine::Node* time = m_main->getChildByName("time"))
        for (int digit = 0; digit < 2; ++digit)
            m_time[digit] = time->getChildByName<engine::ui::TextAtlas>(fmt::format("AtlasLabel_{}", digit));
    if (engine::Node* top = m_main->getChildByName("topcenter")) {
        if (engine::Node* reel = top->getChildByName("Panel_zxh")) {
            m_reel = {reel->getChildByName("Image_zhuang"), reel->getChildByName("Image_xian"),
                      reel->getChildByName("Image_he")};
        }
        m_bonus = top->getChildByName<engine::ui::TextAtlas>("AtlasLabel_bouns");
        m_score = top->getChildByName<engine::ui::TextAtlas>("AtlasLabel_score");
    }
    hook(m_main->getChildByName<engine::ui::Button>("Button_back"), 1011);
    m_soundButton = m_main->getChildByName<engine::ui::Button>("Button_sound");
    hook(m_soundButton, 1012);
    hook(m_main->getChildByName<engine::ui::Button>("Button_gotobet"), 1010);
    m_recordPanel = m_main->getChildByName("Panel_record");
    m_betPanel = m_main->getChildByName("Panel_bet");
    if (m_betPanel) {
        m_betPanel->setVisible(false);
        // Lets the panel's opacity reach its children; without it the fades would leave the
        // buttons and labels fully opaque.
        m_betPanel->setCascadeOpacityEnabled(true);
        m_clear = m_betPanel->getChildByName<engine::ui::Button>("Button_quxiao");
        m_repeat = m_betPanel->getChildByName<engine::ui::Button>("Button_xuya");
        hook(m_clear, 1016);
        hook(m_repeat, 1015);
        if (engine::Node* grid = m_betPanel->getChildByName("Panel")) {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 5; ++column) {
                    engine::Node* cell = grid->getChildByName(fmt::format("bet_{}_{}", row, column));
                    auto* button = cell ? cell->getChildByName<engine::ui::Button>("Button") : nullptr;
                    // The layout names cells by row and column, while the game counts items. The
                    // button is stored and tagged by item, so that showItems and touchEvent need
                    // no knowledge of the grid.
                    const std::size_t item = gridItem(row, column);
                    m_items[item] = button;
                    // Animal items get 8000 plus the item, so item 5 becomes 8005; the side items
                    // start again at 9000 plus the side. touchEvent turns these ranges back into
                    // items, so both places must change together.
                    hook(button, item < kAnimalItems ? 8000 + int(item) : 9000 + int(item - kAnimalItems));
                }
            }
        }
        if (engine::Node* chips = m_betPanel->getChildByName("chips")) {
            for (int chip = 0; chip < 5; ++chip) {
                engine::Node* holder = chips->getChildByName(fmt::format("chip_{}", chip));
                m_chips[chip] = holder ? holder->getChildByName<engine::ui::Button>("Button") : nullptr;
                hook(m_chips[chip], 1100 + chip);
            }
        }
    }
    if (m_exitPanel) {
        m_exitPanel->setVisible(false);
        hook(m_exitPanel->getChildByName<engine::ui::Button>("Button_ok"), 1013);
        hook(m_exitPanel->getChildByName<engine::ui::Button>("Button_cancel"), 1014);
    }
    if (m_resultPanel) {
        m_resultPanel->setVisible(false);
        m_resultPanel->setCascadeOpacityEnabled(true);
    }
    setText(m_bonus, "");
    setText(m_score, "");
    // These calls draw on the widgets found above, so they have to come after the lookups. The
    // jettons stay shut until a handler opens them.
    selectChip(0);
    SetEnableJetton(false);
    m_soundOff = engine::settings().get(kSoundOffKey).asBool(false);
    // Only the off state needs work here; with sound on, the audio and the layout's own picture
    // are left as they are.
    if (m_soundOff) {
        CGAudioHelper::getInstance()->setMusicSilence(true);
        CGAudioHelper::getInstance()->setVoiceSilence(true);
        if (m_soundButton) m_soundButton->loadTextureNormal(kSoundOffPicture);
    }
    drawZXH(0);
}

void CUIManager::touchEvent(int tag) {
    switch (tag) {
    case 1010: openPanel(false); return;
    case 1011:
        // With the bet panel open, the back button only closes it. The exit question comes up on a
        // press made while the panel is closed.
        if (m_panelOpen)
            closePanel(false);
        else if (m_exitPanel)
            m_exitPanel->setVisible(true);
        return;
    case 1012: {
        m_soundOff = !m_soundOff;
        // The new state is stored at once, and build reads it back when the next manager is made.
        engine::settings().set(kSoundOffKey, m_soundOff);
        CGAudioHelper::getInstance()->setMusicSilence(m_soundOff);
        CGAudioHelper::getInstance()->setVoiceSilence(m_soundOff);
        if (m_soundButton) m_soundButton->loadTextureNormal(m_soundOff ? kSoundOffPicture : kSoundOn);
        return;
    }
    case 1013:
        if (onLeave) onLeave();
        return;
    case 1014:
        if (m_exitPanel) m_exitPanel->setVisible(false);
        return;
    case 1015: m_engine.repeatBets(); return;
    case 1016: m_engine.clearBets(); return;
    default: break;
    }
    // The remaining tags are ranges that carry an index: 1102 selects chip 2, 8005 bets on item 5
    // and 9001 on side 1. A bet is worth the selected chip, and m_chip stays a valid index into
    // kChips because only tags 1100 to 1104 change it.
    if (tag >= 1100 && tag <= 1104) return selectChip(static_cast<std::size_t>(tag - 1100));
    if (tag >= 8000 && tag <= 8011) m_engine.placeBet(static_cast<std::size_t>(tag - 8000), kChips[m_chip]);
    if (tag >= 9000 && tag <= 9002) m_engine.placeBet(sideItem(tag - 9000), kChips[m_chip]);
}

void CUIManager::selectChip(std::size_t chip) {
    m_chip = chip;
    // All the chips are redrawn so that the one selected before loses its mark: with chip 2
    // selected, it loads chip_2_1.png and chip 0 loads chip_0_0.png.
    for (std::size_t index = 0; index < m_chips.size(); ++index)
        if (m_chips[index])
            m_chips[index]->loadTextureNormal(fmt::format("Chip/chip_{}_{}.png", index, index == chip ? 1 : 0));
}

void CUIManager::SetEnableJetton(bool on) {
    // Keeps what was asked for, not what the buttons show: in look-on mode they stay off although
    // m_enabled is true. Tick reads this flag to shut the bets once. The chips are not touched
    // here, as they depend on the score.
    m_enabled = on;
    const bool open = on && !m_engine.IsLookonMode();
    for (auto* item : m_items)
        enable(item, open);
    enable(m_clear, open);
    enable(m_repeat, open);
}

void CUIManager::SetRemainScore(std::int64_t score) {
    // A negative score is shown as 0, and the chips are judged by that same figure.
    const std::int64_t shown = std::max<std::int64_t>(score, 0);
    for (std::size_t chip = 0; chip < m_chips.size(); ++chip)
        enable(m_chips[chip], chipEnabled(chip, shown));
    if (m_score == nullptr) return;
    // The scale goes back to 1 first, or a short number would keep the shrink of a long one before
    // it. Text wider than 260 is then scaled to fit: a width of 325 gives 0.8.
    m_score->setScale(1);
    m_score->setString(fmt::format("{}", shown));
    const float width = m_score->getContentSize().width;
    if (width > 260) m_score->setScale(260 / width);
}

// 37 seconds puts 7 in the units label and 3 in the tens label. A negative time shows 00, which
// the handlers use to reset the clock.
void CUIManager::SetTime(std::int64_t seconds) {
    const bool shown = seconds >= 0;
    setText(m_time[0], fmt::format("{}", shown ? seconds % 10 : 0));
    setText(m_time[1], fmt::format("{}", shown ? seconds / 10 : 0));
}

void CUIManager::SetBouns(std::int64_t value) {
    // A negative value empties the counter, while 0 is drawn as a number.
    setText(m_bonus, value < 0 ? std::string() : fmt::format("{}", value));
}

void CUIManager::showItems() {
    if (m_betPanel == nullptr) return;
    const BetBoard& bets = m_engine.bets();
    for (std::size_t item = 0; item < kItemCount; ++item) {
        engine::Node* button = m_items[item];
        if (button == nullptr) continue;
        const C3DJettonData& data = bets.item(item);
        setText(button->getChildByName("AtlasLabel_beilv"), fmt::format("{}", data.multiplier));
        setText(button->getChildByName("AtlasLabel_zong"), fmt::format("{}", low32(data.total)));
        setText(button->getChildByName("AtlasLabel_wo"), fmt::format("{}", low32(data.own)));
    }
}

void CUIManager::openPanel(bool fade) {
    if (m_betPanel == nullptr) return;
    m_panelOpen = true;
    // A fade-out still running would end by hiding the panel that is being opened, so it has to be
    // stopped first.
    m_betPanel->stopAllActions();
    m_betPanel->setVisible(true);
    if (fade) {
        m_betPanel->setOpacity(0);
        m_betPanel->runAction(engine::FadeIn::create(0.5f));
    } else {
        // Closing leaves the opacity at 0, so making the panel visible would not be enough to show
        // it.
        m_betPanel->setOpacity(255);
    }
}

void CUIManager::closePanel(bool fade) {
    if (m_betPanel == nullptr) return;
    // The flag drops at once although a fading panel stays visible for another half second; a back
    // press during the fade therefore brings up the exit question.
    m_panelOpen = false;
    m_betPanel->stopAllActions();
    if (!fade) {
        m_betPanel->setOpacity(0);
        m_betPanel->setVisible(false);
        return;
    }
    // The panel is hidden only after the fade has run, as a panel at opacity 0 is still visible to
    // the scene. Reopening it before then cancels both steps.
    m_betPanel->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.5f), engine::CallFunc::create([panel = m_betPanel] { panel->setVisible(false); })));
}

void CUIManager::OnSubGameStart() {
    SetEnableJetton(true);
    showItems();
    SetRemainScore(m_engine.keptScore());
    // Tick shows the panel again during the first tenth of the betting, fading it out from there.
    if (m_resultPanel) m_resultPanel->setVisible(false);
    openPanel(true);
    // Arms the reel's stopping sound for the next result.
    m_reelSounded = false;
}

void CUIManager::OnSubStakes() {
    showItems();
    SetRemainScore(m_engine.shownScore());
}

void CUIManager::OnSubGameEnd() {
    SetEnableJetton(false);
    if (m_resultPanel)
        setText(m_resultPanel->getChildByName("Text_score"), fmt::format("{}", m_engine.last().scoreChange));
    // Fills the result panel now and leaves it hidden; Tick fades it in late in the free phase.
    SetRecords();
    if (m_resultPanel) m_resultPanel->setVisible(false);
    closePanel(true);
    SetTime(-1);
    m_reelSounded = false;
}

void CUIManager::OnSubGameFree() {
    SetEnableJetton(false);
    // The result has been shown: the score takes the round's change, as the server books it.
    if (m_engine.resultSeen()) SetRemainScore(m_engine.keptScore());
}

void CUIManager::OnGSPlaying() {
    SetEnableJetton(false);
}

void CUIManager::OnHistory() {
    drawHistory();
}

void CUIManager::OnGSFree() {
    showItems();
    SetEnableJetton(false);
    SetRemainScore(m_engine.keptScore());
    if (m_resultPanel) m_resultPanel->setVisible(false);
    openPanel(false);
}

void CUIManager::OnGSEnd(std::uint8_t status) {
    showItems();
    // Bets open only if the status is the betting one. With any other status the result panel is
    // filled as well, still hidden, for Tick to show.
    SetEnableJetton(status == GS_PLACE_JETTON);
    SetRemainScore(m_engine.keptScore());
    if (status != GS_PLACE_JETTON) {
        SetRecords();
        if (m_resultPanel) m_resultPanel->setVisible(false);
    }
    SetTime(-1);
}

void CUIManager::drawHistory() {
    for (std::size_t row = 0; row < HistoryRows::kRows; ++row)
        setRecordData(row);
}

void CUIManager::setRecordData(std::size_t row) {
    engine::Node* entry = m_recordPanel ? m_recordPanel->getChildByName(fmt::format("record_{}", row)) : nullptr;
    if (entry == nullptr) return;
    const HistoryRows& history = m_engine.history();
    // Fewer results than rows leave the spare rows hidden.
    if (row >= history.size()) {
        entry->setVisible(false);
        return;
    }
    const HistoryEntry& record = history.row(row);
    entry->setVisible(true);
    // A row is reused for results of different modes, so all its pictures are hidden before those
    // of this mode are shown.
    for (const auto& child : entry->getChildren())
        child->setVisible(false);
    switch (record.mode) {
    case kModeLights:
        // Outside 1 to 11 the number label stays hidden and only the mode's two pictures appear.
        if (record.parameter >= 1 && record.parameter <= 11) {
            show(entry, "AtlasLabel_number");
            setText(entry->getChildByName("AtlasLabel_number"), fmt::format("{}", record.parameter));
        }
        show(entry, "Image_songdeng");
        show(entry, "Image_back_p");
        break;
    case kModeAnimal:
        show(entry, kAnimalImages[record.animal]);
        show(entry, "Image_back_a");
        break;
    case kModeColour:
        show(entry, kBacks[record.colour]);
        show(entry, "Panel_allAnimal");
        break;
    // One animal on one colour; the crown and lightning modes add their own picture to it.
    default:
        show(entry, kAnimalImages[record.animal]);
        show(entry, kBacks[record.colour]);
        if (record.mode == kModeCrown) show(entry, "Image_huangguan");
        if (record.mode == kModeLightning) show(entry, "Image_shandian");
        break;
    }
    show(entry, kSides[record.side]);
}

void CUIManager::SetRecords() {
    if (m_resultPanel == nullptr) return;
    // Placed across the screen the table shows, whatever size the layer was made at.
    const float width = engine::director().visibleSize().width;
    // One entry for the main result and up to ten for further lights. All are hidden first, so
    // that a short result leaves nothing of a longer one before it.
    std::array<engine::Node*, 11> entries{};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        entries[k] = m_resultPanel->getChildByName(fmt::format("record_{}", k));
        if (entries[k]) entries[k]->setVisible(false);
    }
    const tagResult& result = m_engine.last().result;
    const BetBoard& bets = m_engine.bets();
    const auto place = [&](std::size_t k, std::int32_t animal, std::int32_t colour, float x, float y,
                           std::int64_t multiplier) {
        engine::Node* entry = entries[k];
        if (entry == nullptr) return;
        entry->setVisible(true);
        entry->setPosition({x, y});
        for (const auto& child : entry->getChildren())
            child->setVisible(false);
        show(entry, kAnimalImages[animal]);
        show(entry, kBacks[colour]);
        show(entry, "Text_beilv");
        setText(entry->getChildByName("Text_beilv"), fmt::format("X{}", multiplier));
    };
    const auto multiplier = [&](std::int32_t animal, std::int32_t colour) {
        return bets.item(itemIndex(animal, colour)).multiplier;
    };
    switch (result.mode) {
    case kModeColour:
        // The four animals stand 160 apart, centred: a width of 1280 puts them at 400, 560, 720
        // and 880. The three colours below follow the same rule with a span of 320, at 480, 640
        // and 800.
        for (std::int32_t animal = 0; animal < kAnimalCount; ++animal)
            place(std::size_t(animal), animal, result.colour, (width - 480) / 2 + 160 * float(animal), kResultY,
                  multiplier(animal, result.colour));
        break;
    case kModeAnimal:
        for (std::int32_t colour = 0; colour < kColorCount; ++colour)
            place(std::size_t(colour), result.animal, colour, (width - 320) / 2 + 160 * float(colour), kResultY,
                  multiplier(result.animal, colour));
        break;
    case kModeLights: {
        const std::size_t n = std::min<std::size_t>(result.lightCount(), 11);
        const float x0 = std::floor((width - 640) / 2);
        place(0, result.animal, result.colour, x0, kResultY, multiplier(result.animal, result.colour));
        // Entry 0 holds the main result, so light k - 1 goes to entry k, and k stops at 10 to stay
        // within the entries. Five stand in a row, 140 between rows: with a width of 1280, x0 is
        // 320 and entry 7 lands in column 2 of the second row, at 640, 210.
        for (std::size_t k = 1; k <= n && k <= 10; ++k) {
            const tagLight& light = result.lights[k - 1];
            place(k, light.animal, light.colour, x0 + 160 * float(k % 5), kResultY - 140 * float(k / 5),
                  multiplier(light.animal, light.colour));
        }
        break;
    }
    case kModeLightning:
        // Shows the multiplier already multiplied by the result's parameter, so 24 with a
        // parameter of 3 reads X72. The product is taken in 64 bits to keep it from overflowing
        // 32.
        place(0, result.animal, result.colour, 0.5f * width, kResultY,
              std::int64_t{multiplier(result.animal, result.colour)} * low32(result.parameter));
        break;
    default:
        place(0, result.animal, result.colour, 0.5f * width, kResultY, multiplier(result.animal, result.colour));
        break;
    }
}

void CUIManager::showResultPanel(double opacity) {
    if (m_resultPanel == nullptr) return;
    m_resultPanel->setVisible(true);
    // Clamped before the cast, because converting a double outside the byte's range is undefined.
    m_resultPanel->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0, 255.0)));
}

// Draws the reel at a running position: the whole part mod 3 picks the picture in the window, and
// the fraction moves it up while the next one follows from below. At 4.5, picture 1 is half out at
// the top and picture 2 half in. A negative position leaves the reel as it was.
void CUIManager::drawZXH(double position) {
    if (position < 0) return;
    const double whole = std::floor(position);
    const auto i = static_cast<std::size_t>(static_cast<std::int64_t>(whole) % 3);
    const double f = position - whole;
    for (std::size_t side = 0; side < m_reel.size(); ++side)
        if (m_reel[side]) m_reel[side]->setVisible(false);
    const auto place = [&](std::size_t side, double y) {
        if (m_reel[side] == nullptr) return;
        m_reel[side]->setVisible(true);
        // The images hang from their tops in a window of 130 x 78, centred across.
        m_reel[side]->setPosition({65, float(std::floor(y)) + kReelHeight / 2 - kReelHeight});
    };
    // The value is the picture's top edge, so at fraction 0 the first fills the window from 78
    // down and the second lies just below it. The third stays hidden.
    place(i, kReelHeight * (f + 1));
    place((i + 1) % 3, kReelHeight * f);
}

// Reads the engine's clock without advancing it. The shares of the phase below are taken of its
// total length in milliseconds.
void CUIManager::Tick(std::int64_t now, std::int64_t) {
    const RoundClock& clock = m_engine.clock();
    const double total = clock.total();
    const double left = clock.left();
    const double e = total - left;
    switch (clock.phase()) {
    case kPhaseBetting:
        SetTime(clock.left() / 1000);
        // Fades the last result out over the first tenth of the betting: in a phase of 20000 ms,
        // 500 ms gives 255 * 0.75, about 191. The mode test keeps the panel hidden when there is
        // no result yet.
        if (total > 0 && e < 0.1 * total && m_engine.last().mode >= 0)
            showResultPanel(255 * (1 - e / (0.1 * total)));
        else if (m_resultPanel)
            m_resultPanel->setVisible(false);
        // Bets shut one second before the phase ends. Testing m_enabled makes this happen once and
        // not on each frame.
        if (clock.left() < 1000 && m_enabled) SetEnableJetton(false);
        break;
    case kPhaseFree:
        SetTime(clock.left() / 1000);
        // Fades the result in while the time left falls from 30 to 20 percent: with 10000 ms in
        // all, 2500 left gives about 127. After that nothing is set, so the panel keeps its last
        // opacity.
        if (total > 0 && left > 0.2 * total && left < 0.3 * total && m_engine.resultSeen())
            showResultPanel(255 * (1 - (left - 0.2 * total) / (0.1 * total)));
        break;
    case kPhaseResult: {
        // Shows one second less than is left: 3500 ms reads 2. In the last second the value is -1,
        // which SetTime draws as 00.
        SetTime(clock.left() / 1000 - 1);
        const LastResult& last = m_engine.last();
        // The counter rolls random numbers until the last tenth of the phase and then settles on
        // the bonus. A negative bonus has nothing to settle on, so the rolling goes on.
        if (left > 0.1 * total || last.crownBonus < 0) {
            if (now - m_lastRoll >= 101) {
                m_lastRoll = now;
                // Scales 31 random bits to 0 to 99999: 1073741824, half the range, gives 50000.
                // The product needs 64 bits.
                SetBouns(static_cast<std::int64_t>(m_random() & 0x7FFFFFFF) * 100000 / 2147483648ll);
            }
        } else {
            SetBouns(last.crownBonus);
        }
        const double h = std::floor(total / 2);
        // The reel turns during the first half of the phase. Testing h keeps a phase with no
        // length from dividing by zero.
        if (e < h && h > 0) {
            const double q = h / 2;
            // Speeds up to the quarter mark and slows down after it, running from 0 to 1. With a
            // total of 8000 ms, v is 0.125 at 1000, 0.5 at 2000 and 0.875 at 3000.
            const double v = e <= q ? 0.5 * (e / q) * (e / q) : 0.5 * (1 - ((h - e) / q) * ((h - e) / q)) + 0.5;
            // The extra 15 steps are five full rounds of three pictures, so the reel always runs
            // forward and ends on the picture of the new side. From side 2 to side 0 it goes 13
            // steps to position 15, and 15 mod 3 is 0, the picture drawn once the spin is over.
            drawZXH(last.previousSide + v * (last.side - last.previousSide + 15));
        } else {
            drawZXH(last.side);
            // This branch runs on each frame of the second half, so the flag keeps the side's
            // sound to one play per result.
            if (!m_reelSounded) {
                m_reelSounded = true;
                m_sound.Play(3 + static_cast<std::size_t>(last.side), false, true);
            }
        }
        break;
    }
    default: break;
    }
}

} // namespace FORESETKINGDOM
