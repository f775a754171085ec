/*
 * Shows a signed score through one of two bitmap labels, and animates a picture across the table.
 * `init` builds both labels hidden and keeps raw pointers to them as children; `show` and `clear`
 * use these unchecked, so they need an `init` that succeeded, which `create` ensures by returning
 * an empty reference otherwise.
 */
#include "Classes/Games/OxCommon/ResultDigits.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <fmt/format.h>

namespace ox {

engine::Ref<ResultDigits> ResultDigits::create(std::string_view winStrip, std::string_view lossStrip, float scale,
                                               BitmapFontAlignment alignment) {
    auto digits = engine::make<ResultDigits>();
    if (!digits->init(winStrip, lossStrip, scale, alignment)) return {};
    return digits;
}

bool ResultDigits::init(std::string_view winStrip, std::string_view lossStrip, float scale,
                        BitmapFontAlignment alignment) {
    auto win = MBitmapFont::create(winStrip, "+0123456789.", scale);
    auto loss = MBitmapFont::create(lossStrip, "-0123456789.", scale);
    // Checked before either label is attached, so a failure leaves no half-built node.
    if (!win || !loss) return false;
    for (MBitmapFont* label : {win.get(), loss.get()}) {
        label->setAlignment(alignment);
        label->setVisible(false);
    }
    m_win = win.get();
    m_loss = loss.get();
    addChild(win);
    addChild(loss);
    return true;
}

void ResultDigits::show(Score change, bool zeroAsLoss) {
    // Hides both labels first, or a win followed by a loss would show the two together.
    clear();
    if (change > 0) {
        m_win->setString(fmt::format("+{}", change));
        m_win->setVisible(true);
    } else if (change < 0 || zeroAsLoss) {
        // The magnitude of the most negative score is one more than the largest; it stops at the largest.
        m_loss->setString(fmt::format("-{}", subScore(0, change)));
        m_loss->setVisible(true);
    }
}

void ResultDigits::clear() {
    m_win->setVisible(false);
    m_loss->setVisible(false);
}

void showNoOx(engine::Node& picture, engine::Size table, float staySeconds) {
    const float y = table.height / 1.1f;
    // Ends a pass still running, whose moves and fades would compete with the new one.
    picture.stopAllActions();
    picture.setOpacity(0);
    picture.setPosition(0, y);
    // Takes `staySeconds` plus two seconds; the picture ends transparent at the right edge, still
    // attached.
    picture.runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(1), engine::MoveTo::create(1, {table.width / 2, y})),
        engine::DelayTime::create(staySeconds),
        engine::Spawn::create(engine::FadeOut::create(1), engine::MoveTo::create(1, {table.width, y}))));
}

} // namespace ox
