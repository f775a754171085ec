#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// The mark-up of broadcast and system texts, read without a screen. Tags, which do not nest:
/// <size=N> </size>, <span="font"> </span>, <outline=N> or <outline=N=RRGGBBAA> </outline>, <shadow> </shadow>,
/// <link="url"> </link>, <img="picture">, <color=RRGGBBAA> </color>, <u> or <u=RRGGBBAA> </u>.
/// Each closing tag sets its item to a fixed value, not to the one before the opening tag. A "<" that opens no known
/// tag is dropped and the rest is text. Names match by prefix, in the order above: "<under>" is an underline tag.
namespace markup {

struct Style {
    float fontSize = 0;
    std::string font;
    engine::Color textColor = engine::kWhite;
    int outlineSize = -1;
    engine::Color outlineColor{0, 0, 0, 0};
    bool shadow = false;
    std::string link;
    bool underline = false;
    engine::Color underlineColor{0, 0, 0, 0};

    bool operator==(const Style&) const = default;
};

enum class PieceKind { Text, LineBreak, Image };

struct Piece {
    PieceKind kind = PieceKind::Text;
    /// The text of a run, or the picture of an image.
    std::string text;
    /// The style in force where the piece stands.
    Style style;
};

/// The style that outlives one text: outline, shadow, link and underline carry over to the next text parsed when a
/// text leaves one of their tags open. Size, font and colour are reset by every parse.
Style& sharedStyle();
/// Back to the state at process start.
void resetSharedStyle();

/// Reads `text` into pieces with `font` and `fontSize` as the base. Pictures and fonts are taken only when their
/// names are safe resource names (`isSafeResourceName`), and pictures only when the pack has them; otherwise the
/// tag is ignored.
std::vector<Piece> parse(std::string_view text, std::string_view font, float fontSize);

/// A relative name without "..", backslashes or a drive, so that it can only name a file of the search paths.
bool isSafeResourceName(std::string_view name);

/// One number in base 16: red in bits 31-24, green, blue, alpha in bits 7-0. What is not a hex digit ends it.
engine::Color hexColor(std::string_view text);

/// The text with every tag taken out, for measuring: from the first "<" through the first ">", while there are
/// both; when that ">" stands before the "<", everything from the "<" on goes.
std::string withoutTags(std::string_view text);

} // namespace markup
