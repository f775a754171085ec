/*
 * Looks up the picture and voice line of a tip, and shows the picture as a bubble that can remove
 * itself. create runs init, which queues the bubble's whole life as one action sequence on the
 * picture: an optional pop, a wait, a fade and the removal.
 */
#include "Classes/Games/Landlord/PlayerTips.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"

#include <array>

namespace LANDLORD {

namespace {

// Indexed by the numeric value of TipKind, so the order must follow the enum. The names must match
// the picture files as spelled, "palyer" included.
constexpr std::array<std::string_view, kTipKindCount> kPictures = {
    "ddz_tips_no_call.png",   "ddz_tips_1point.png",       "ddz_tips_2point.png",
    "ddz_tips_3point.png",    "tips_wait_palyer_call.png", "ddz_tips_no_bigger_pre.png",
    "tips_kick.png",          "tips_no_kick.png",          "tips_pull.png",
    "tips_no_pull.png",       "ddz_tips_no_out.png",       "ddz_tips_callland.png",
    "tips_robland.png",       "tips_no_robland.png",       "ddz_tips_double.png",
    "ddz_tips_no_double.png", "tips_super_double.png",     "tips_wait_palyer_attack.png",
    "tips_attack.png",        "tips_noattack.png",         "tips_defend.png",
    "tips_nodefend.png",      "tips_reattack.png",
};

} // namespace

std::string_view tipPicture(TipKind kind) {
    const auto index = std::size_t(kind);
    // A number cast to TipKind may lie outside the table; it yields an empty name instead of
    // reading past the end.
    return index < kPictures.size() ? kPictures[index] : std::string_view{};
}

std::string_view tipVoice(TipKind kind, bool coin) {
    switch (kind) {
    case TipKind::NoCall: return "ddz_bujiao.mp3";
    case TipKind::OnePoint: return "ddz_1fen.mp3";
    case TipKind::TwoPoints: return "ddz_2fen.mp3";
    case TipKind::ThreePoints: return "ddz_3fen.mp3";
    case TipKind::Kick:
    case TipKind::Pull:
    case TipKind::Double:
    case TipKind::SuperDouble: return "ddz_jiabei.mp3";
    case TipKind::NoKick:
    case TipKind::NoPull:
    case TipKind::NoDouble: return "ddz_bujiabei.mp3";
    // The one kind for which coin makes a difference.
    case TipKind::Pass: return coin ? "ddz_yaobuqi.mp3" : "ddz_buyao.mp3";
    case TipKind::CallLand: return "ddz_jiaodizhu.mp3";
    case TipKind::RobLand: return "ddz_qiangdizhu.mp3";
    // Kinds without a line of their own, such as WaitCall or NoRobLand, give an empty name.
    default: return {};
    }
}

engine::Ref<CGPlayerTips> CGPlayerTips::create(TipKind kind, float seconds, bool pop) {
    auto tips = engine::make<CGPlayerTips>(kind, seconds, pop);
    tips->init();
    return tips;
}

void CGPlayerTips::init() {
    setCascadeOpacityEnabled(true);
    auto picture = createSprite(tipPicture(m_kind));
    if (!picture) return;
    m_picture = picture;
    addChild(picture);
    engine::Actions steps;
    if (m_pop) {
        steps.push_back(engine::Ease::create(engine::EaseCurve::Out, engine::ScaleTo::create(0.15f, 1.5f), 1));
        steps.push_back(engine::Ease::create(engine::EaseCurve::In, engine::ScaleTo::create(0.15f, 1.0f), 1));
        // A pop with no time ends here at normal size, with no fade or removal queued, so whoever
        // added the bubble has to remove it.
        if (m_seconds <= 0) {
            picture->runAction(engine::Sequence::create(steps));
            return;
        }
    }
    // A popping bubble with 2 seconds lasts 0.15 + 0.15 + 2 + 0.5 = 2.8 seconds. Without the pop,
    // a time of 0 or less starts the fade at once.
    steps.push_back(engine::DelayTime::create(std::max(m_seconds, 0.0f)));
    steps.push_back(engine::FadeOut::create(0.5f));
    // The sequence runs on the picture, but it is the bubble around it that must leave the tree.
    steps.push_back(engine::CallFunc::create([this] { removeFromParent(); }));
    picture->runAction(engine::Sequence::create(steps));
}

} // namespace LANDLORD
