#pragma once

#include "Classes/Kit/MBitmapFont.h"
#include "engine/scene/Node.h"
#include "libQuenmarix/Wire/Record.h"

#include <string_view>

namespace ox {

/// A seat's settlement in picture digits: "+N" on the win strip, "-N" on the loss strip.
class ResultDigits : public engine::Node {
public:
    static engine::Ref<ResultDigits> create(std::string_view winStrip, std::string_view lossStrip, float scale,
                                            BitmapFontAlignment alignment);
    ResultDigits() = default;

    /// A change of 0 shows as "-0" when `zeroAsLoss`, else nothing.
    void show(Score change, bool zeroAsLoss);
    void clear();
    MBitmapFont* win() const { return m_win; }
    MBitmapFont* loss() const { return m_loss; }

private:
    bool init(std::string_view winStrip, std::string_view lossStrip, float scale, BitmapFontAlignment alignment);

    MBitmapFont* m_win = nullptr;
    MBitmapFont* m_loss = nullptr;
};

/// The "no ox" picture's pass along the top of the table: in from the left edge, a stay in the middle, out to the
/// right.
void showNoOx(engine::Node& picture, engine::Size table, float staySeconds);

} // namespace ox
