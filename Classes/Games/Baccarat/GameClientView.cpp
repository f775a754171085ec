#include "Classes/Games/Baccarat/GameClientView.h"

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/BankerTable/TableTexts.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace BACCARATNEW {
namespace {

/// The chips on the table and on the buttons, in one texture.
const char* const kChipAtlas = "baccarat_chips.plist";
/// The highlight sprites of areas 0-7, by the layout's names.
constexpr std::array<const char*, kAreaCount> kAreaSprites{"Sprite_2", "Sprite_4", "Sprite_7", "Sprite_1",
                                                           "Sprite_6", "Sprite_5", "Sprite_3", "Sprite_8"};
/// The chip pictures' numbers, by chip.
constexpr std::array<int, kChipValues.size()> kChipPictures{1, 10, 50, 100, 500, 1000, 5000};
constexpr int kFirstChipTag = 519;
constexpr int kTagNewer = 511;
constexpr int kTagOlder = 512;
constexpr int kTagApply = 55;
constexpr int kTagCancel = 66;
constexpr int kTagMenu = 542;
constexpr int kTagSettings = 543;
constexpr int kTagExit = 544;
constexpr int kTagRules = 56;
constexpr int kTagCloseRules = 63;
constexpr int kTagQueue = 131;
constexpr int kFireworks = 20'000;
constexpr int kFireTag = 3333;

constexpr engine::Color kTipColour{205, 173, 80};
constexpr engine::Color kQueueColour{154, 205, 50};
/// The result panel between the top bar and the lower row of areas, which stay in sight: the player's hand on its
/// left half, the banker's on its right, each under its tip and over its caption and points.
constexpr engine::Vec2 kResultCentre{960, 712};
constexpr std::array<float, 2> kHandCentres{660, 1260};
constexpr float kTipY = 850;
/// A hand's caption stands left of its points.
constexpr float kCaptionShift = 160;
constexpr float kPointsY = 582;
/// A hand's first card, whose left edge runs from here 50 left as the second lands; the third lies 45 right of
/// the second: three cards centre on the hand's half.
constexpr std::array<engine::Vec2, 2> kHandPlaces{engine::Vec2{595, 612}, engine::Vec2{1195, 612}};
constexpr engine::Vec2 kDealer{960, 1000};
constexpr float kCardGap = 50;
/// The cards over the result panel, the tips over the cards.
constexpr int kCardZ = 12;
/// The menu, the queue and the rules over the card layer.
constexpr int kOverlayZ = 30;
/// The points panel along the felt's lower edge, between the areas and the chips; out, it lies past the left edge.
constexpr float kStripY = 268;
constexpr engine::Vec2 kPointsOut{-CGameClientView::kDesign.width, 0};
/// The natural pictures' tags on the result layer.
constexpr int kTagBankerNatural = 1111;
constexpr int kTagPlayerNatural = 2222;
/// The areas' short names, 0-7.
constexpr std::array<const char*, kAreaCount> kAreaNames{"闲",     "平",     "庄",     "闲天王",
                                                         "庄天王", "同点平", "闲对子", "庄对子"};

std::string chipPicture(std::size_t chip) {
    return fmt::format("jj30_chouma{}.png", kChipPictures[chip]);
}

void enableButton(engine::ui::Widget* button, bool enabled) {
    if (button == nullptr) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
}

engine::Ref<engine::ui::Text> makeText(const std::string& text, float size, engine::Color colour) {
    auto label = engine::ui::Text::create(text, "body", size);
    label->setTextColor(colour);
    return label;
}

template <class F> auto onTouchEnd(F action) {
    return [action](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action(widget);
    };
}

class ViewHandle final : public BANKER::ViewHandle<IGameClientView, CGameClientView> {
public:
    using BANKER::ViewHandle<IGameClientView, CGameClientView>::ViewHandle;

    void refreshButtons() override { m_view->refreshButtons(); }
    void placeOwnJetton(std::uint8_t area, Score score) override { m_view->placeOwnJetton(area, score); }
    void confirmOwnChip(std::uint8_t area, Score score) override { m_view->confirmOwnChip(area, score); }
    void scheduleRobotBets() override { m_view->scheduleRobotBets(); }
    void cleanUserBet() override { m_view->cleanUserBet(); }
    void dealCards() override { m_view->dealCards(); }
    void showCardsOpen() override { m_view->showCardsOpen(); }
    void stopShow() override { m_view->stopShow(); }
    void showGameResult() override { m_view->showGameResult(); }
    void showNotice(std::string_view text) override { m_view->showNotice(text); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return BANKER::makeScreen<ViewHandle>();
}

CGameClientView* viewOf(IGameClientView& handle) {
    return BANKER::screenOf<ViewHandle>(handle);
}

CGameClientView::CGameClientView() : TableScreen(shellOptions("确定退出房间？", {kChipAtlas})) {}

CGameClientView::~CGameClientView() = default;

void CGameClientView::init() {
    initFrame();
    CPKCard::loadCardTextrue();
    loadGameView();
    schedule("baccarat.second", engine::Timing::every(1.0f), [this](float) { perSecond(); });
    schedule("baccarat.halo", engine::Timing::every(0.5f), [this](float) { drawHalos(); });
}

bool CGameClientView::CreateGameViewWnd() {
    m_shell.enter(this);
    CGAudioHelper::getInstance()->stopAll();
    CGAudioHelper::getInstance()->playMusic("jj30_BACK_GROUND.mp3", true);
    return CGameFrameView::CreateGameViewWnd();
}

void CGameClientView::loadGameView() {
    auto timeline = engine::Node::create();
    m_timeline = timeline.get();
    addChild(timeline);
    auto root = engine::ui::loadLayout("Baccart_MainScene.csb");
    if (!root) return;
    addChild(root);
    m_root = root->getChildByName("Panel_over");
    if (m_root == nullptr) m_root = root.get();
    const auto find = [this](std::string_view name) { return m_root->getChildByName(name); };

    m_betPanel = find("Panel_1");
    for (std::size_t area = 0; area < kAreaCount && m_betPanel; ++area) {
        engine::Node* sprite = m_betPanel->getChildByName(kAreaSprites[area]);
        m_highlights[area] = sprite;
        if (sprite == nullptr) continue;
        sprite->setVisible(false);
        const engine::Vec2 at = sprite->getPosition();
        const float half = sprite->getContentSize().height / 2;
        auto all = makeText("", 30, {255, 220, 90});
        all->setPosition({at.x, at.y + half - 22});
        all->setVisible(false);
        m_allLabels[area] = all.get();
        m_betPanel->addChild(all, 10);
        auto own = makeText("", 30, {140, 240, 120});
        own->setPosition({at.x, at.y - half + 22});
        own->setVisible(false);
        m_ownLabels[area] = own.get();
        m_betPanel->addChild(own, 10);
    }

    m_lower = find("Panel_2");
    if (m_lower) {
        for (std::size_t index = 0; index < m_halos.size(); ++index) {
            auto halo = engine::Sprite::create(fmt::format("jj30_guangquan{}.png", index + 1));
            if (!halo) continue;
            halo->setVisible(false);
            m_halos[index] = halo.get();
            m_lower->addChild(halo, 5);
        }
        for (std::size_t chip = 0; chip < m_chips.size(); ++chip) {
            auto* button = m_lower->getChildByName<engine::ui::Button>(fmt::format("Jectton_Button_{}", chip + 1));
            m_chips[chip] = button;
            if (button == nullptr) continue;
            button->setTag(kFirstChipTag + static_cast<int>(chip));
            button->addTouchEventListener(
                [this](engine::ui::Widget* widget, engine::ui::TouchEventType) { selectChip(widget->getTag()); });
            enableButton(button, false);
        }
        m_history = m_lower->getChildByName("Sprite_10");
    }
    if (m_history) {
        m_newer = m_history->getChildByName<engine::ui::Button>("Button_1");
        m_older = m_history->getChildByName<engine::ui::Button>("Button_2");
        for (auto* arrow : {m_newer, m_older}) {
            if (arrow == nullptr) continue;
            arrow->addTouchEventListener(onTouchEnd([this](engine::ui::Widget* widget) {
                if (m_engine) m_engine->pageHistory(widget->getTag() == kTagOlder);
            }));
            enableButton(arrow, false);
        }
        if (m_newer) m_newer->setTag(kTagNewer);
        if (m_older) m_older->setTag(kTagOlder);
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < kGridColumns; ++column) {
                auto marker = engine::Sprite::create("jj30_setting_gou.png");
                if (!marker) continue;
                marker->setAnchorPoint({0, 0.5f});
                marker->setPosition({60 + 55 * static_cast<float>(column), 160 - 45 * static_cast<float>(row)});
                marker->setVisible(false);
                m_markers[row][column] = marker.get();
                m_history->addChild(marker, 5);
            }
    }

    m_bankerPanel = find("Panel_3");
    m_clockPanel = find("clock_bg");
    if (m_clockPanel) {
        m_clockPhase = m_clockPanel->getChildByName<engine::ui::Text>("ptiCkerTime");
        m_clockSeconds = m_clockPanel->getChildByName<engine::ui::Text>("pClock");
        m_clockPanel->setVisible(false);
    }
    m_apply = m_root->getChildByName<engine::ui::Button>("Applbanker_Button");
    if (m_apply) {
        m_apply->setTag(kTagApply);
        auto cancel = engine::ui::Button::create("jj30_btn_cancelbanke.png");
        cancel->setTag(kTagCancel);
        cancel->setPosition(m_apply->getPosition());
        cancel->setVisible(false);
        m_cancel = cancel.get();
        m_root->addChild(cancel, m_apply->getLocalZOrder());
        for (auto* button : {m_apply, m_cancel})
            button->addTouchEventListener(
                onTouchEnd([this](engine::ui::Widget* widget) { bankerButton(widget->getTag()); }));
    }
    m_queuePanel = find("Panel_Applice");
    if (m_queuePanel) m_queueList = m_queuePanel->getChildByName<engine::ui::ListView>("ListView_bank");
    if (engine::Node* exit = find("Panel_exit_sound")) m_menu = exit->getChildByName("image_exit_sound");
    m_rules = find("Panel_rule");
    if (m_rules) m_rules->setVisible(false);
    std::vector<engine::ui::Button*> system;
    for (engine::Node* parent : {m_root, m_menu, m_rules, m_queuePanel})
        if (parent)
            for (const char* name :
                 {"Button_rule", "btnCloseRule", "Bank_button", "Button_17", "Button_18", "Button_19"})
                if (auto* button = parent->getChildByName<engine::ui::Button>(name)) system.push_back(button);
    for (auto* button : system)
        button->addTouchEventListener(
            onTouchEnd([this](engine::ui::Widget* widget) { systemButton(widget->getTag()); }));

    // The card layer over the table: the result panel with the hands and their tips, and the points panel.
    auto cards = engine::Node::create();
    m_cardLayer = cards.get();
    addChild(cards, 20);
    for (std::size_t hand = 0; hand < 2; ++hand) {
        auto tip = makeText("", 30, kTipColour);
        tip->setPosition({kHandCentres[hand], kTipY});
        tip->setName(fmt::format("Text_tip_{}", hand));
        m_tips[hand] = tip.get();
        m_cardLayer->addChild(tip, kCardZ + 1);
    }
    auto result = engine::Node::create();
    result->setName("Node_result");
    m_resultLayer = result.get();
    m_resultLayer->setPosition({0, kDesign.height});
    m_cardLayer->addChild(result, kCardZ - 1);
    if (auto panel = engine::Sprite::create("jj30_result_bg.png")) {
        panel->setPosition(kResultCentre);
        m_resultLayer->addChild(panel);
    }
    const char* captions[] = {"闲", "庄"};
    for (std::size_t hand = 0; hand < 2; ++hand) {
        auto caption = makeText(captions[hand], 44, kTipColour);
        caption->setPosition({kHandCentres[hand] - kCaptionShift, kPointsY});
        m_handCaptions[hand] = caption.get();
        m_resultLayer->addChild(caption, 1);
        auto points = MBitmapFont::create("jj30_dishu.png", "012345678");
        points->setAlignment(BitmapFontAlignment::Centre);
        points->setPosition({kHandCentres[hand], kPointsY});
        points->setVisible(false);
        points->setName(fmt::format("Font_points_{}", hand));
        m_points[hand] = points.get();
        m_resultLayer->addChild(points, 1);
    }
    const char* marks[] = {"jj30_xianying.png", "jj30_zhuangying.png", "jj30_ping.png"};
    for (std::size_t index = 0; index < m_winnerMarks.size(); ++index) {
        auto mark = engine::Sprite::create(marks[index]);
        if (!mark) continue;
        mark->setPosition(kResultCentre);
        mark->setVisible(false);
        mark->setName(fmt::format("Sprite_winner_{}", index));
        m_winnerMarks[index] = mark.get();
        m_resultLayer->addChild(mark, 2);
    }

    // The points panel: the last round's points, the player's result on each area and in all. It rests off the
    // felt's left edge and slides in with the free phase.
    auto strip = engine::Node::create();
    strip->setName("Node_points");
    m_pointsPanel = strip.get();
    m_pointsPanel->setPosition(kPointsOut);
    m_cardLayer->addChild(strip, 4);
    if (auto back = engine::Sprite::create("jj30_points_bg.png")) {
        back->setPosition({kDesign.width / 2, kStripY});
        m_pointsPanel->addChild(back);
    }
    const auto cell = [this](float x, const char* caption, float size, std::string name) {
        auto label = makeText(caption, 20, kTipColour);
        label->setPosition({x, kStripY + 24});
        m_pointsPanel->addChild(label, 1);
        auto value = makeText("", size, {255, 255, 255});
        value->setPosition({x, kStripY - 18});
        value->setName(std::move(name));
        m_pointsPanel->addChild(value, 1);
        return value.get();
    };
    for (std::size_t hand = 0; hand < 2; ++hand) {
        const float x = 300 + 100 * static_cast<float>(hand);
        cell(x, captions[hand], 24, "");
        auto digits = MBitmapFont::create("jj30_calculatepoint.png", "0123456789");
        digits->setAlignment(BitmapFontAlignment::Centre);
        digits->setPosition({x, kStripY - 18});
        digits->setName(fmt::format("Font_panel_points_{}", hand));
        m_panelPoints[hand] = digits.get();
        m_pointsPanel->addChild(digits, 1);
    }
    for (std::size_t area = 0; area < kAreaCount; ++area)
        m_areaResults[area] =
            cell(520 + 120 * static_cast<float>(area), kAreaNames[area], 24, fmt::format("Text_result_{}", area));
    m_ownResult = cell(1540, "本局", 30, "Text_result_total");

    // The menu, the queue and the rules lie over the cards, the result and the points panel.
    for (engine::Node* overlay : {find("Panel_exit_sound"), m_queuePanel, m_rules}) {
        if (overlay == nullptr) continue;
        const engine::Ref<engine::Node> kept(overlay);
        overlay->removeFromParent(false);
        addChild(kept, kOverlayZ);
    }

    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        return touchTable(convertToNodeSpace(touch.location));
    };
    touches->onTouchEnded = [this](const engine::Touch&) {
        for (engine::Node* highlight : m_highlights)
            if (highlight && highlight->getNumberOfRunningActions() == 0) highlight->setVisible(false);
    };
    engine::eventDispatcher().addListener(touches, this);
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) systemButton(kTagExit);
    };
    engine::eventDispatcher().addListener(keys, this);
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    m_shell.showNotice(type, text);
}

void CGameClientView::CloseGameViewWnd() {
    stopShow();
    m_tableChips.clear();
    m_ownChips.clear();
    m_handCards = {};
    m_shell.close(this);
}

void CGameClientView::playSound(std::string_view name) {
    CGAudioHelper::getInstance()->playVoice(name);
}

void CGameClientView::showNotice(std::string_view text) {
    CDialogHelper::getInstance()->show(text, nullptr);
}

void CGameClientView::selectChip(int tag) {
    if (tag >= kFirstChipTag && tag < kFirstChipTag + static_cast<int>(kChipValues.size()))
        m_chipValue = kChipValues[static_cast<std::size_t>(tag - kFirstChipTag)];
    m_chipSelected = true;
    for (std::size_t chip = 0; chip < m_chips.size(); ++chip) {
        if (m_chips[chip] == nullptr || kChipValues[chip] != m_chipValue) continue;
        for (engine::Sprite* halo : m_halos)
            if (halo) halo->setPosition(m_chips[chip]->getPosition());
    }
    drawHalos();
}

void CGameClientView::clearSelection() {
    m_chipSelected = false;
    drawHalos();
}

void CGameClientView::drawHalos() {
    ++m_haloCounter;
    if (m_halos[0]) m_halos[0]->setVisible(m_chipSelected && m_haloCounter % 2 == 0);
    if (m_halos[1]) m_halos[1]->setVisible(m_chipSelected && m_haloCounter % 2 == 1);
}

bool CGameClientView::touchTable(engine::Vec2 at) {
    if (m_engine == nullptr || m_betPanel == nullptr) return true;
    // The rules panel lies over the table: the areas under it take no touch.
    if (m_rules && m_rules->isVisible()) return true;
    const engine::Vec2 local = m_betPanel->convertToNodeSpace(convertToWorldSpace(at));
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        engine::Node* highlight = m_highlights[area];
        if (highlight == nullptr || !highlight->getBoundingBox().contains(local)) continue;
        if (!m_chipSelected) return true;
        // The banker and a looker-on bet on nothing.
        if (m_engine->flags().banker || !m_engine->playing()) return false;
        switch (m_engine->placeBet(area, m_chipValue)) {
        case BetResult::OverCap: showNotice("个人下注已超出上限,下注失败!"); break;
        case BetResult::TooPoor: showNotice("金币不足,请充值!"); break;
        case BetResult::Sent: highlight->setVisible(true); break;
        case BetResult::Closed: break;
        }
        return true;
    }
    return true;
}

engine::Sprite* CGameClientView::drawChip(std::uint8_t area, Score value) {
    if (area >= kAreaCount || m_highlights[area] == nullptr) return nullptr;
    const auto found = std::ranges::find(kChipValues, value);
    if (found == kChipValues.end()) return nullptr;
    auto chip =
        engine::Sprite::createWithSpriteFrameName(chipPicture(static_cast<std::size_t>(found - kChipValues.begin())));
    if (!chip) return nullptr;
    chip->setScale(kChipScale);
    const engine::Rect box = m_highlights[area]->getBoundingBox();
    const engine::Size size = chip->getContentSize();
    const float width = size.width * kChipScale;
    const float height = size.height * kChipScale;
    // The whole chip inside the area, clear of its labels; centred on an axis it fills.
    const auto along = [this](float origin, float room, float extent) {
        const int spare = static_cast<int>(room - extent);
        if (spare <= 0) return origin + room / 2;
        return origin + extent / 2 + static_cast<float>(m_chipRandom() % static_cast<unsigned>(spare));
    };
    chip->setPosition({along(box.x + 20, box.width - 40, width), along(box.y + 45, box.height - 90, height)});
    engine::Sprite* drawn = chip.get();
    m_betPanel->addChild(chip, 5);
    return drawn;
}

void CGameClientView::placeUserJetton(std::uint8_t area, Score score) {
    // Any amount is drawn as the chips it splits into.
    for (const std::size_t chip : BANKER::splitChips(score, kChipValues))
        if (engine::Sprite* sprite = drawChip(area, kChipValues[chip]))
            m_tableChips.push_back({area, kChipValues[chip], sprite});
    playSound(score >= 5'000'000 ? "jj30_ADD_GOLD_EX.mp3" : "jj30_ADD_GOLD.mp3");
}

void CGameClientView::placeOwnJetton(std::uint8_t area, Score score) {
    if (engine::Sprite* sprite = drawChip(area, score)) m_ownChips.push_back({area, score, sprite});
}

void CGameClientView::confirmOwnChip(std::uint8_t area, Score score) {
    const auto chip = std::ranges::find_if(
        m_ownChips, [&](const TableChip& each) { return each.area == area && each.score == score; });
    if (chip == m_ownChips.end()) return;
    m_tableChips.push_back(*chip);
    m_ownChips.erase(chip);
}

void CGameClientView::removeOwnChip(std::uint8_t area, Score score) {
    const auto chip = std::ranges::find_if(
        m_ownChips, [&](const TableChip& each) { return each.area == area && each.score == score; });
    if (chip == m_ownChips.end()) return;
    if (chip->sprite) chip->sprite->removeFromParent();
    m_ownChips.erase(chip);
}

std::size_t CGameClientView::chipsOn(std::uint8_t area) const {
    const auto on = [area](const TableChip& chip) { return chip.area == area; };
    return static_cast<std::size_t>(std::ranges::count_if(m_tableChips, on) + std::ranges::count_if(m_ownChips, on));
}

void CGameClientView::scheduleRobotBets() {
    unschedule("baccarat.robots");
    schedule("baccarat.robots", engine::Timing::every(0.07f), [this](float) {
        if (m_engine) m_engine->drawRobotBets();
        unschedule("baccarat.robots");
    });
}

void CGameClientView::showAreaTotals(std::uint8_t area) {
    if (area >= kAreaCount || m_engine == nullptr) return;
    const Score all = m_engine->bets().all(area);
    const Score own = m_engine->bets().own(area);
    if (m_allLabels[area]) {
        m_allLabels[area]->setString(fmt::format("{}", all));
        m_allLabels[area]->setVisible(all > 0);
    }
    if (m_ownLabels[area]) {
        m_ownLabels[area]->setString(fmt::format("{}", own));
        m_ownLabels[area]->setVisible(own > 0);
    }
}

void CGameClientView::cleanUserBet() {
    for (auto* list : {&m_tableChips, &m_ownChips}) {
        for (const TableChip& chip : *list)
            if (chip.sprite) chip.sprite->removeFromParent();
        list->clear();
    }
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        for (auto* label : {m_allLabels[area], m_ownLabels[area]})
            if (label) {
                label->setString("0");
                label->setVisible(false);
            }
        if (m_highlights[area]) {
            m_highlights[area]->stopAllActions();
            m_highlights[area]->setVisible(false);
        }
    }
    unschedule("baccarat.robots");
}

void CGameClientView::setGameStatus(std::uint8_t status) {
    if (m_clockPanel) m_clockPanel->setVisible(true);
    const char* phase = status == GS_PLACE_JETTON ? "下注时间:" : status == GS_GAME_END ? "开牌时间:" : "空闲时间:";
    if (m_clockPhase) m_clockPhase->setString(phase);
    if (status != GS_PLACE_JETTON) clearSelection();
    if (status == GS_PLACE_JETTON && m_engine && !m_engine->flags().banker) {
        auto tip = engine::Sprite::create("jj30_tip_bet.png");
        if (tip) {
            tip->setPosition({kDesign.width / 2, 560});
            tip->setOpacity(0);
            tip->runAction(engine::Sequence::create(engine::FadeIn::create(1), engine::DelayTime::create(2),
                                                    engine::FadeOut::create(1), engine::RemoveSelf::create()));
            m_cardLayer->addChild(tip, 30);
        }
    }
    if (status == GS_GAME_END) readyResultPanel();
    if (status == GS_FREE) movePointsPanel(true);
    refreshHistory();
}

void CGameClientView::refreshBanker() {
    if (m_engine == nullptr) return;
    const BANKER::BankerSeat& seat = m_engine->banker();
    const IClientUserItem* user = seat.chair != kNoChair ? m_engine->GetTableUserItem(seat.chair) : nullptr;
    const auto panel = BANKER::bankerPanelText(user != nullptr, user ? user->GetNickName() : "",
                                               user ? user->GetFaceID() : 0, m_engine->systemBanker());
    if (m_bankerPanel) {
        const auto set = [this](std::string_view name, const std::string& text) {
            if (auto* label = m_bankerPanel->getChildByName<engine::ui::Text>(name)) label->setString(text);
        };
        set("Text_5", panel.name);
        set("applyBankerScore", fmt::format("{}", m_engine->applyCondition()));
        set("bankerWin", fmt::format("{}", seat.winnings));
        set("bankerScore", fmt::format("{}", seat.score));
        if (!panel.face.empty())
            if (auto* face = dynamic_cast<engine::Sprite*>(m_bankerPanel->getChildByName("jj30_mm_17")))
                face->setTexture(panel.face);
    }
    if (engine::Node* caps = m_lower ? m_lower->getChildByName("Sprite_9") : nullptr) {
        const char* names[] = {"Text_7", "Text_7_0", "Text_7_1"};
        for (std::uint8_t area = 0; area < 3; ++area)
            if (auto* label = caps->getChildByName<engine::ui::Text>(names[area]))
                label->setString(fmt::format("{}", m_engine->GetMaxPlayerScore(area)));
    }
    if (m_queueList) {
        m_queueList->removeAllItems();
        for (const ChairId chair : m_engine->queue().chairs()) {
            const IClientUserItem* queued = m_engine->GetTableUserItem(chair);
            if (queued == nullptr) continue;
            auto row = engine::ui::Layout::create();
            row->setContentSize({m_queueList->getContentSize().width, 40});
            row->setTag(chair);
            const float middle = m_queueList->getContentSize().width / 2;
            auto name = makeText(queued->GetNickName(), 25, kQueueColour);
            name->setPosition({middle - 70, 12});
            row->addChild(name);
            auto gold = makeText(fmt::format("{}", queued->GetUserScore()), 25, kQueueColour);
            gold->setPosition({middle + 80, 12});
            row->addChild(gold);
            m_queueList->pushBackCustomItem(row.get());
        }
    }
    drawUserInfo();
}

void CGameClientView::refreshButtons() {
    if (m_engine == nullptr) return;
    const BANKER::TableButtonsState& state = m_engine->buttons();
    for (std::size_t chip = 0; chip < m_chips.size() && chip < state.chips.size(); ++chip)
        enableButton(m_chips[chip], state.chips[chip]);
    // The selection falls back when the selected chip no longer fits.
    for (std::size_t chip = 0; chip < state.chips.size(); ++chip)
        if (kChipValues[chip] == m_chipValue && !state.chips[chip]) clearSelection();
    if (m_apply) {
        m_apply->setVisible(state.applyShown);
        enableButton(m_apply, state.applyEnabled);
    }
    if (m_cancel) {
        m_cancel->setVisible(state.cancelShown);
        enableButton(m_cancel, state.cancelEnabled);
    }
    drawUserInfo();
}

void CGameClientView::bankerButton(int tag) {
    if (m_engine == nullptr) return;
    if (tag == kTagApply) m_engine->requestApply();
    if (tag == kTagCancel) m_engine->requestCancel();
}

void CGameClientView::systemButton(int tag) {
    const float height = kDesign.height;
    const auto moveTo = [](engine::Node* node, float y) {
        if (node == nullptr) return;
        node->stopAllActions();
        node->runAction(engine::MoveTo::create(0.3f, {node->getPositionX(), y}));
    };
    switch (tag) {
    case kTagMenu:
        if (m_menu) moveTo(m_menu, m_menu->getPositionY() > 0.95f * height ? 0.78f * height : 0.99f * height);
        break;
    case kTagSettings:
        moveTo(m_menu, 0.99f * height);
        CGSettingPage::getInstance()->show(false, 1.0f);
        break;
    case kTagExit:
        moveTo(m_menu, 0.99f * height);
        m_shell.askToLeave();
        break;
    case kTagRules:
        if (m_rules) m_rules->setVisible(true);
        break;
    case kTagCloseRules:
        if (m_rules) m_rules->setVisible(false);
        break;
    case kTagQueue:
        if (m_queuePanel)
            moveTo(m_queuePanel, m_queuePanel->getPositionY() > 0.8f * height ? 0.62f * height : 0.86f * height);
        break;
    default: break;
    }
}

void CGameClientView::refreshHistory() {
    if (m_engine == nullptr) return;
    const auto& history = m_engine->history();
    const auto shown = history.shown();
    const char* pictures[] = {"jj30_setting_gou.png", "jj30_yes.png", "jj30_setting_no.png"};
    for (std::size_t column = 0; column < kGridColumns; ++column) {
        // Row 0 the player's wins, row 1 the banker's, row 2 the ties.
        const bool held = column < shown.size();
        std::size_t winner = 2;
        if (held && shown[column].playerPoints > shown[column].bankerPoints) winner = 0;
        if (held && shown[column].bankerPoints > shown[column].playerPoints) winner = 1;
        for (std::size_t row = 0; row < 3; ++row) {
            engine::Sprite* marker = m_markers[row][column];
            if (marker == nullptr) continue;
            marker->setVisible(held && row == winner);
            if (held) marker->setTexture(pictures[std::min<std::size_t>(shown[column].played, 2)]);
            marker->setColor(kTipColour);
        }
    }
    enableButton(m_newer, history.canPageNewer());
    enableButton(m_older, history.canPageOlder());
    if (m_history) {
        const HistoryCounts& counts = m_engine->historyCounts();
        const auto set = [this](std::string_view name, Score value) {
            if (auto* label = m_history->getChildByName<engine::ui::Text>(name))
                label->setString(BANKER::NumberStringWithSpace(value));
        };
        set("Text_player_count", counts.player);
        set("Text_banker_count", counts.banker);
        set("Text_tie_count", counts.ties);
    }
}

void CGameClientView::drawUserInfo() {
    if (m_engine == nullptr || m_lower == nullptr) return;
    engine::Node* box = m_lower->getChildByName("Sprite_11");
    if (box == nullptr) return;
    const IClientUserItem* own = m_engine->GetMeUserItem();
    if (auto* name = box->getChildByName<engine::ui::Text>("Text_2")) name->setString(own ? own->GetNickName() : "");
    if (auto* gold = box->getChildByName<engine::ui::Text>("Text_4"))
        gold->setString(fmt::format("{}", m_engine->ownGold()));
    if (auto* face = dynamic_cast<engine::Sprite*>(box->getChildByName("Sprite_12")); face && own)
        face->setTexture(BANKER::personalFigure(own->GetFaceID()));
}

void CGameClientView::perSecond() {
    if (m_engine == nullptr || m_engine->GetMeChairID() == kNoChair) return;
    const std::uint32_t seconds = GetUserClock(m_engine->SwitchViewChairID(m_engine->GetMeChairID()));
    if (m_clockSeconds && seconds != 0)
        m_clockSeconds->setString(seconds < 10 ? fmt::format("0{}", seconds) : fmt::format("{}", seconds));
    if (m_engine->status() == GS_PLACE_JETTON && seconds <= 1) clearSelection();
    if (m_engine->status() == GS_GAME_END && (seconds == 6 || seconds == 2)) {
        m_resultLayer->runAction(engine::MoveTo::create(1, {0, kDesign.height}));
        clearCards();
        movePointsPanel(false);
    }
    drawUserInfo();
}

engine::Vec2 CGameClientView::cardPlace(std::size_t hand, std::size_t index) const {
    return {kHandPlaces[hand].x + 45 * static_cast<float>(index), kHandPlaces[hand].y};
}

void CGameClientView::clearCards() {
    for (auto& hand : m_handCards) {
        for (CPKCard* card : hand)
            card->removeFromParent();
        hand.clear();
    }
    for (auto* tip : m_tips)
        if (tip) tip->setString("");
}

void CGameClientView::dealCards() {
    stopShow();
    clearCards();
    m_next = {0, 0};
    m_turn = kPlayerHand;
    if (m_engine == nullptr) return;
    const DispatchTips tips = CGameLogic::DispatchCardTips(m_engine->cardCounts(), m_engine->cards());
    // A tip no rule gives keeps the one before.
    if (tips.player) m_tipTexts[kPlayerHand] = *tips.player;
    if (tips.banker) m_tipTexts[kBankerHand] = *tips.banker;
    m_resultLayer->setPosition({0, kDesign.height});
    m_resultLayer->runAction(engine::MoveTo::create(1, {0, 0}));
    m_timeline->runAction(
        engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { sendCard(); })));
}

void CGameClientView::sendCard() {
    if (m_engine == nullptr) return;
    const HandCounts& counts = m_engine->cardCounts();
    const TableCards& cards = m_engine->cards();
    const auto done = [&](std::size_t hand) { return m_next[hand] >= counts[hand]; };
    if (done(0) && done(1)) return;
    if (done(m_turn)) m_turn = 1 - m_turn;
    const std::size_t hand = m_turn;
    const std::size_t index = m_next[hand]++;
    const std::uint8_t byte = cards[hand][index];
    if (index == 2 && m_tips[hand]) m_tips[hand]->setString(m_tipTexts[hand]);
    auto card = CPKCard::createCard(byte, 0, kCardScale);
    if (card) {
        card->setAnchorPoint({0, 0});
        card->setPosition(kDealer);
        m_cardLayer->addChild(card, kCardZ);
        card->runAction(
            engine::Sequence::create(engine::MoveTo::create(0.2f, {kDesign.width / 2, 820}),
                                     engine::MoveTo::create(0.3f, cardPlace(hand, index)),
                                     engine::CallFunc::create([this, hand, raw = card.get()] {
                                         playSound("jj30_DISPATCH_CARD_BACCART.mp3");
                                         if (m_handCards[hand].size() < 2)
                                             for (CPKCard* earlier : m_handCards[hand])
                                                 earlier->runAction(engine::MoveBy::create(0.5f, {-kCardGap, 0}));
                                         m_handCards[hand].push_back(raw);
                                         // A finished hand sounds once more.
                                         if (m_engine && m_handCards[hand].size() == m_engine->cardCounts()[hand])
                                             playSound("jj30_DISPATCH_CARD_BACCART.mp3");
                                     })));
    }
    m_turn = 1 - hand;
    m_timeline->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.8f), engine::CallFunc::create([this] { sendCard(); })));
}

void CGameClientView::showCardsOpen() {
    stopShow();
    clearCards();
    if (m_engine == nullptr) return;
    const HandCounts& counts = m_engine->cardCounts();
    for (std::size_t hand = 0; hand < 2; ++hand)
        for (std::size_t index = 0; index < counts[hand]; ++index) {
            auto card = CPKCard::createCard(m_engine->cards()[hand][index], 0, kCardScale);
            if (!card) continue;
            card->setAnchorPoint({0, 0});
            // Where the deal leaves them: the first card slid left as the second landed.
            const engine::Vec2 place = cardPlace(hand, index);
            card->setPosition({index == 0 ? place.x - kCardGap : place.x, place.y});
            m_handCards[hand].push_back(card.get());
            m_cardLayer->addChild(card, kCardZ);
        }
    m_next = {counts[0], counts[1]};
    m_resultLayer->setPosition({0, 0});
}

void CGameClientView::stopShow() {
    if (m_timeline) m_timeline->stopAllActions();
    for (engine::Node* highlight : m_highlights)
        if (highlight) {
            highlight->stopAllActions();
            highlight->setVisible(false);
        }
    if (m_cardLayer == nullptr) return;
    while (engine::Node* fire = m_cardLayer->getChildByTag(kFireTag))
        fire->removeFromParent();
    // Every card goes, those still flying to their place as well, and the result panel back above the screen.
    std::vector<engine::Node*> cards;
    for (const auto& child : m_cardLayer->getChildren())
        if (dynamic_cast<CPKCard*>(child.get())) cards.push_back(child.get());
    for (engine::Node* card : cards)
        card->removeFromParent();
    m_handCards = {};
    for (auto* tip : m_tips)
        if (tip) tip->setString("");
    if (m_resultLayer) {
        m_resultLayer->stopAllActions();
        m_resultLayer->setPosition({0, kDesign.height});
    }
}

void CGameClientView::readyResultPanel() {
    if (m_resultLayer == nullptr) return;
    for (auto* points : m_points)
        if (points) points->setVisible(false);
    for (auto* mark : m_winnerMarks)
        if (mark) mark->setVisible(false);
    for (auto* caption : m_handCaptions)
        if (caption) caption->setVisible(true);
    for (const int tag : {kTagBankerNatural, kTagPlayerNatural})
        while (engine::Node* natural = m_resultLayer->getChildByTag(tag))
            natural->removeFromParent();
}

void CGameClientView::movePointsPanel(bool in) {
    if (m_pointsPanel == nullptr) return;
    m_pointsPanel->stopAllActions();
    m_pointsPanel->runAction(engine::MoveTo::create(1, in ? engine::Vec2{0, 0} : kPointsOut));
}

void CGameClientView::drawPoints() {
    if (m_engine == nullptr) return;
    readyResultPanel();
    const RoundResult& result = m_engine->result();
    for (std::size_t hand = 0; hand < 2; ++hand) {
        const int points = CGameLogic::HandPoints(m_engine->cardCounts(), m_engine->cards(), hand);
        if (m_panelPoints[hand]) m_panelPoints[hand]->setString(fmt::format("{}", points));
        if (points < 8) {
            if (m_points[hand]) {
                m_points[hand]->setString(fmt::format("{}", points));
                m_points[hand]->setVisible(true);
            }
            continue;
        }
        // Eight and nine are naturals, drawn as their pictures.
        auto natural = engine::Sprite::create(fmt::format("jj30_tianwang{}.png", points));
        if (!natural) continue;
        natural->setPosition({kHandCentres[hand], kPointsY});
        natural->setTag(hand == kBankerHand ? kTagBankerNatural : kTagPlayerNatural);
        m_resultLayer->addChild(natural, 1);
    }
    for (std::size_t area = 0; area < kAreaCount; ++area)
        if (m_areaResults[area]) m_areaResults[area]->setString(fmt::format("{}", result.areas[area]));
    if (m_ownResult) m_ownResult->setString(fmt::format("{}", result.total));
}

void CGameClientView::showGameResult() {
    if (m_engine == nullptr) return;
    drawPoints();
    m_resultLayer->stopAllActions();
    m_resultLayer->setPosition({0, 0});
    const RoundResult& result = m_engine->result();
    if (result.total == 0) playSound("jj30_END_DRAW_BACCART.mp3");
    if (result.total < 0) playSound("jj30_END_LOST.mp3");
    if (result.total > 0) {
        playSound("jj30_END_WIN.mp3");
        setWinFire();
    }
    const WinnerFlags flags = CGameLogic::DeduceWinner(m_engine->cardCounts(), m_engine->cards());
    const std::size_t mark = flags[5] ? 2 : flags[4] ? 1 : 0;
    for (std::size_t index = 0; index < m_winnerMarks.size(); ++index)
        if (m_winnerMarks[index]) m_winnerMarks[index]->setVisible(index == mark);
    // A tie hides both hands' captions.
    if (mark == 2)
        for (auto* caption : m_handCaptions)
            if (caption) caption->setVisible(false);
    playSound(mark == 2 ? "jj30_Data_ping.mp3" : mark == 1 ? "jj30_Data_zw.mp3" : "jj30_Data_xw.mp3");
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        if (!CGameLogic::AreaWins(flags, area) || m_highlights[area] == nullptr) continue;
        m_highlights[area]->setVisible(true);
        m_highlights[area]->runAction(engine::Blink::create(3, 6));
    }
    refreshHistory();
    refreshBanker();
}

void CGameClientView::setWinFire() {
    engine::ParticleConfig config;
    config.maxParticles = kFireworks;
    config.duration = 0.5f;
    config.emissionRate = kFireworks / 0.5f;
    config.life = 1.5f;
    config.lifeVariance = 0.5f;
    config.angle = 90;
    config.angleVariance = 180;
    config.speed = 420;
    config.speedVariance = 160;
    config.gravity = {0, -300};
    config.startSize = 8;
    config.startSizeVariance = 4;
    config.startColor = {1, 0.85f, 0.3f, 1};
    config.startColorVariance = {0, 0.15f, 0.3f, 0};
    config.endColor = {1, 0.4f, 0.2f, 0};
    config.additive = true;
    config.texture = "jj30_grain.png";
    auto fire = engine::ParticleSystem::create(config);
    fire->setPosition({kDesign.width / 2, kDesign.height / 2});
    fire->setAutoRemoveOnFinish(true);
    fire->setTag(kFireTag);
    m_cardLayer->addChild(fire, 40);
}

std::size_t CGameClientView::fireworks() const {
    std::size_t count = 0;
    if (m_cardLayer)
        for (const auto& child : m_cardLayer->getChildren())
            if (child->getTag() == kFireTag) ++count;
    return count;
}

} // namespace BACCARATNEW
