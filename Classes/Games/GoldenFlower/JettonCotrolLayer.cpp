/*
 * Turns touches on the betting panel into calls on the sink. A tag is the index into both `kNames`
 * and `m_buttons`, and `onButton` switches on it. The raise travels through the amount label: an
 * option writes it there, and the sure button parses it back, with zero standing for a plain
 * follow. The ceiling and the doubling after a look are worked out from the table state on each
 * call.
 */
#include "Classes/Games/GoldenFlower/JettonCotrolLayer.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <charconv>
#include <fmt/format.h>

namespace SANSHUN {

namespace {

constexpr float kZoom = -0.1f;
constexpr float kToastSize = 35;
constexpr const char* kComparePicture = "res/bombGoldFlower_btnCompare.png";
constexpr const char* kOpenPicture = "res/bombGoldFlower_btnOpen.png";

/// The buttons in tag order, by the layout's names.
constexpr std::array<const char*, JCT_GIVE_UP + 1> kNames = {"btn1",    "btn2",       "btn3",     "btnReset",
                                                             "btnSure", "btnCancel",  "btnLook",  "btnFllow",
                                                             "btnAdd",  "btnCompare", "btnGiveUp"};

} // namespace

// The layer keeps a pointer to `state`, so the state must outlive the layer or be replaced through
// `attach`.
engine::Ref<JettonCotrolLayer> JettonCotrolLayer::create(const TableState& state) {
    auto layer = engine::make<JettonCotrolLayer>(state);
    layer->init();
    return layer;
}

bool JettonCotrolLayer::init() {
    auto root = engine::ui::loadLayout("jss_JettonLayer.csb");
    if (!root) return false;
    addChild(root);
    m_row = root->getChildByName("btnPanel");
    m_options = root->getChildByName("bg");
    m_amount = root->getChildByName<engine::ui::Text>("cellScore");
    for (int tag = 0; tag <= JCT_GIVE_UP; ++tag) {
        auto* button = root->getChildByName<engine::ui::Button>(kNames[static_cast<std::size_t>(tag)]);
        if (!button) {
            engine::log::warning("JettonCotrolLayer: no {}", kNames[static_cast<std::size_t>(tag)]);
            continue;
        }
        button->setTag(tag);
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onButton(sender, type); });
        // The three amount buttons, tags 0 to 2, keep their default zoom.
        if (tag > JCT_ADD_THREE) button->setZoomScale(kZoom);
        m_buttons[static_cast<std::size_t>(tag)] = button;
    }
    // Opening has no widget of its own: slot 11 repeats slot 9, so `button(JCT_OPEN)` and
    // `button(JCT_COMPARE)` give the same button whichever tag it carries now.
    m_buttons[JCT_OPEN] = m_buttons[JCT_COMPARE];
    if (m_amount) m_amount->setString("0");
    return true;
}

engine::ui::Button* JettonCotrolLayer::button(JCT_TAG tag) const {
    return m_buttons[static_cast<std::size_t>(tag)];
}

// The label must stay plain digits, because the sure button reads the amount back from this text;
// a thousands separator would cut the number short.
void JettonCotrolLayer::showAmount(Score amount) {
    m_shown = amount;
    if (m_amount) m_amount->setString(fmt::format("{}", amount));
}

// A unit of 50 is shown as 100 once the player has looked. The ceiling check gets the undoubled
// unit because it applies the doubling itself.
void JettonCotrolLayer::setNewMultiple(Score unit) {
    m_unit = unit;
    showAmount(mulScore(unit, multiplier()));
    updateBtnEnaledByGameMutilple(unit);
}

void JettonCotrolLayer::updateBtnAndSlide() {
    showAmount(mulScore(m_unit, multiplier()));
}

void JettonCotrolLayer::updateBtnAndSlide(int tag) {
    showAmount(AddArithmeticProcessing(tag + 1));
}

// Both sides of the test shift with looking, so the turning point stays put. With `maxScore` 1000
// and a multiple of 500 it compares 500 with 500 before looking and 1000 with 1000 after, and add
// is disabled either way.
void JettonCotrolLayer::updateBtnEnaledByGameMutilple(Score multiple) {
    const bool looked = m_state->ownLooked();
    if (mulScore(multiple, looked ? 2 : 1) >= m_state->maxScore / (looked ? 1 : 2)) setBtnAddJettonEnable(false);
}

// The last bet is first brought back to unlooked terms, then doubled again if the own player has
// looked. With a cell of 10, a last bet of 40 from a looked chair counts as 20; two cells more
// make 40, or 80 for a player who has looked. An amount equal to the ceiling passes silently;
// above it the toast appears and the ceiling is returned.
Score JettonCotrolLayer::AddArithmeticProcessing(int cells) const {
    Score base = m_state->lastBet.amount;
    if (m_state->hasLooked(m_state->lastBet.chair)) base /= 2;
    const bool looked = m_state->ownLooked();
    const Score amount = mulScore(addScore(base, mulScore(cells, m_state->cellScore)), looked ? 2 : 1);
    const Score cap = looked ? m_state->maxScore : m_state->maxScore / 2;
    if (amount <= cap) return amount;
    ShowTextUntil::getInstance()->showText(kCeilingText, kToastSize);
    return cap;
}

void JettonCotrolLayer::setBtnLookEnable(bool enabled) {
    if (auto* b = button(JCT_LOOK)) b->setEnabled(enabled), b->setBright(enabled);
}
void JettonCotrolLayer::setBtnFollowEnable(bool enabled) {
    if (auto* b = button(JCT_FOLLOW)) b->setEnabled(enabled), b->setBright(enabled);
}
void JettonCotrolLayer::setBtnCompareEnable(bool enabled) {
    if (auto* b = button(JCT_COMPARE)) b->setEnabled(enabled), b->setBright(enabled);
}
void JettonCotrolLayer::setBtnAddJettonEnable(bool enabled) {
    if (auto* b = button(JCT_ADD)) b->setEnabled(enabled), b->setBright(enabled);
}

void JettonCotrolLayer::setCompareAsOpen(bool open) {
    auto* compare = button(JCT_COMPARE);
    if (!compare) return;
    compare->loadTextures(open ? kOpenPicture : kComparePicture, "", "");
    // The new tag is what reroutes the touch in `onButton`; the picture alone would leave the
    // button comparing.
    compare->setTag(open ? JCT_OPEN : JCT_COMPARE);
}

void JettonCotrolLayer::showRow() {
    if (m_options) m_options->setVisible(false);
    if (m_row) m_row->setVisible(true);
}

void JettonCotrolLayer::resetView() {
    showRow();
    setVisible(false);
    // Enabling has to come before the ceiling check below, which can disable add but not enable
    // it.
    setBtnAddJettonEnable(true);
    setBtnLookEnable(true);
    setBtnFollowEnable(true);
    setBtnCompareEnable(false);
    // A multiple of 0 disables add again just when the ceiling it is compared with is zero or
    // less.
    updateBtnEnaledByGameMutilple(0);
    setCompareAsOpen(false);
}

void JettonCotrolLayer::onButton(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || !sender) return;
    const LastBet last = m_state->lastBet;
    switch (sender->getTag()) {
    case JCT_ADD_ONE:
    case JCT_ADD_TWO:
    case JCT_ADD_THREE: updateBtnAndSlide(sender->getTag()); break;
    case JCT_RESET:
        // The label goes to 0 while `m_shown` returns to the follow amount, so the two differ
        // until the next update, and sure would now follow.
        m_shown = mulScore(m_unit, multiplier());
        if (m_amount) m_amount->setString("0");
        break;
    case JCT_SURE: {
        // Stays 0 when the label is missing or its text does not parse, and the press then counts
        // as a follow.
        Score amount = 0;
        if (m_amount) {
            const std::string text = m_amount->getString();
            std::from_chars(text.data(), text.data() + text.size(), amount);
        }
        if (m_sink) {
            if (amount != 0)
                m_sink->sendScoketJettonCard(amount);
            else
                m_sink->sendScoketFollwCard(last.amount, last.chair);
        }
        // Puts the panel back to the follow amount and the row of decisions, so that it does not
        // reopen on the raise options.
        updateBtnAndSlide();
        showRow();
        setVisible(false);
        break;
    }
    case JCT_CANCEL:
        updateBtnAndSlide();
        showRow();
        break;
    case JCT_LOOK:
        // Disabled at once, before the sink is told, so a second touch cannot ask again. The panel
        // stays up, unlike after a follow or a give-up.
        setBtnLookEnable(false);
        if (m_sink) m_sink->sendScoketLookCard();
        break;
    case JCT_FOLLOW:
        if (m_sink) m_sink->sendScoketFollwCard(last.amount, last.chair);
        setVisible(false);
        break;
    case JCT_ADD:
        if (m_options) m_options->setVisible(true);
        if (m_row) m_row->setVisible(false);
        // Starting from 0 means that sure without a chosen option sends a follow.
        if (m_amount) m_amount->setString("0");
        break;
    case JCT_COMPARE:
        if (m_sink) m_sink->sendCompareCard(last.amount, last.chair);
        setVisible(false);
        break;
    case JCT_GIVE_UP:
        CGAudioHelper::getInstance()->playVoice("music/jss_giveup.mp3");
        if (m_sink) m_sink->sendScoketGiveUp();
        setVisible(false);
        break;
    case JCT_OPEN:
        if (m_sink) m_sink->sendOpenCard(last.amount, last.chair);
        setVisible(false);
        break;
    default: break;
    }
}

} // namespace SANSHUN
