/*
 * Turns marked-up text into a flat list of text, line-break and image pieces, each with its own
 * copy of the style in force. The parser walks from one "<" to the next, hands the plain text in
 * between to `addText` and each known tag to `apply`. Both work on one process-wide style, which
 * `apply` changes and `addText` copies, so a result can depend on the texts parsed before it. One
 * parse must therefore end before the next begins.
 */
#include "Classes/Services/RichMarkup.h"

#include "engine/core/Files.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace markup {

namespace {

enum class Tag { Size, Span, Outline, Shadow, Link, Img, Color, Underline };

// The first name that is a prefix of the text wins, and case counts. A new name that begins with
// an earlier one, such as one starting with "u" added at the end, would never be reached.
constexpr std::array<std::pair<std::string_view, Tag>, 8> kTags{{{"size", Tag::Size},
                                                                 {"span", Tag::Span},
                                                                 {"outline", Tag::Outline},
                                                                 {"shadow", Tag::Shadow},
                                                                 {"link", Tag::Link},
                                                                 {"img", Tag::Img},
                                                                 {"color", Tag::Color},
                                                                 {"u", Tag::Underline}}};

/// Leading decimal digits with an optional sign; 0 when there are none.
int leadingInt(std::string_view text) {
    // `from_chars` reads a minus sign but takes neither leading blanks nor a plus, so those are
    // skipped by hand. "24px" gives 24; a number too big for an int gives 0.
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    if (start < text.size() && text[start] == '+') ++start;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

/// The text between the first two double quotes, or nothing when there are not two.
std::optional<std::string_view> quoted(std::string_view value) {
    const std::size_t open = value.find('"');
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = value.find('"', open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return value.substr(open + 1, close - open - 1);
}

class Parser {
public:
    // Creating a parser already writes the shared style. The base font and size are also kept
    // here, because closing tags go back to them.
    Parser(std::string_view font, float fontSize) : m_font(font), m_fontSize(fontSize) {
        Style& style = sharedStyle();
        style.fontSize = fontSize;
        style.font = std::string(font);
        style.textColor = engine::kWhite;
    }

    std::vector<Piece> run(std::string_view text) {
        std::size_t p = 0;
        while (p < text.size()) {
            const std::size_t open = text.find('<', p);
            addText(text.substr(p, open == std::string_view::npos ? std::string_view::npos : open - p));
            if (open == std::string_view::npos) break;
            const bool closing = open + 1 < text.size() && text[open + 1] == '/';
            const std::size_t nameStart = open + (closing ? 2 : 1);
            const std::optional<Tag> tag = tagAt(text, nameStart);
            // Only the "<" itself is lost: "a<b" becomes the two runs "a" and "b", and "</x>"
            // leaves "/x>" as text.
            if (!tag) {
                p = open + 1;
                continue;
            }
            const std::size_t searchFrom = *tag == Tag::Outline ? nameStart + 1 : nameStart;
            const std::size_t end = text.find('>', searchFrom);
            // An "=" behind the ">" belongs to later text, so "<u>a=b" has no value. In
            // "<size=24>" the "=" is at 5 and the ">" at 8, which leaves the two characters "24".
            const std::size_t equals = text.find('=', nameStart);
            // A tag without ">" takes the rest of the text as its value and ends the parse.
            const bool hasValue = equals != std::string_view::npos && equals < end;
            const std::string_view value = hasValue ? text.substr(equals + 1, end - equals - 1) : std::string_view{};
            apply(*tag, closing, value, hasValue);
            if (end == std::string_view::npos) break;
            p = end + 1;
        }
        return std::move(m_pieces);
    }

private:
    static std::optional<Tag> tagAt(std::string_view text, std::size_t at) {
        if (at >= text.size()) return std::nullopt;
        for (const auto& [name, tag] : kTags)
            if (text.substr(at, name.size()) == name) return tag;
        return std::nullopt;
    }

    // Empty runs make no piece, but every newline does: "a\n\nb" gives text, break, break, text.
    void addText(std::string_view text) {
        while (!text.empty()) {
            const std::size_t newline = text.find('\n');
            const std::string_view piece = text.substr(0, newline);
            if (!piece.empty()) m_pieces.push_back({PieceKind::Text, std::string(piece), sharedStyle()});
            if (newline == std::string_view::npos) break;
            m_pieces.push_back({PieceKind::LineBreak, {}, sharedStyle()});
            text.remove_prefix(newline + 1);
        }
    }

    void apply(Tag tag, bool closing, std::string_view value, bool hasValue) {
        Style& style = sharedStyle();
        switch (tag) {
        case Tag::Size: style.fontSize = closing ? m_fontSize : static_cast<float>(leadingInt(value)); break;
        case Tag::Span:
            if (closing) {
                style.font = m_font;
            } else if (const auto font = quoted(value); font && isSafeResourceName(*font)) {
                style.font = std::string(*font);
            }
            break;
        case Tag::Outline:
            if (closing) {
                style.outlineSize = -1;
                style.outlineColor = {0, 0, 0, 0};
            } else {
                // The value starts after the first "=", so "2=FF0000FF" reads as size 2, where the
                // digits stop, and the colour follows the next "=". Without that second part the
                // outline colour stays as it was.
                style.outlineSize = leadingInt(value);
                if (const std::size_t second = value.find('='); second != std::string_view::npos)
                    style.outlineColor = hexColor(value.substr(second + 1));
            }
            break;
        case Tag::Shadow: style.shadow = !closing; break;
        case Tag::Link:
            if (closing) {
                style.link.clear();
            } else if (const auto link = quoted(value)) {
                style.link = std::string(*link);
            }
            break;
        case Tag::Img:
            if (closing) break;
            // The name is checked before the file system is asked about it. The piece copies the
            // style like a text run does, and the style itself does not change.
            if (const auto file = quoted(value); file && isSafeResourceName(*file) && engine::files().exists(*file))
                m_pieces.push_back({PieceKind::Image, std::string(*file), style});
            break;
        case Tag::Color: style.textColor = closing ? engine::kWhite : hexColor(value); break;
        case Tag::Underline:
            if (closing) {
                style.underline = false;
                style.underlineColor = {0, 0, 0, 0};
            } else {
                style.underline = true;
                // Without a value the colour is left alone. After a closing tag that is alpha 0,
                // which the text widget replaces with the text colour.
                if (hasValue) style.underlineColor = hexColor(value);
            }
            break;
        }
    }

    std::string m_font;
    float m_fontSize;
    std::vector<Piece> m_pieces;
};

} // namespace

Style& sharedStyle() {
    // Built on the first call and kept until the process ends, which is what carries open tags
    // from one text to the next.
    static Style style;
    return style;
}

void resetSharedStyle() {
    sharedStyle() = Style{};
}

std::vector<Piece> parse(std::string_view text, std::string_view font, float fontSize) {
    return Parser(font, fontSize).run(text);
}

bool isSafeResourceName(std::string_view name) {
    // Besides the empty name, this refuses absolute paths, backslashes, colons and a zero byte, at
    // which a C string function would cut the name short.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Each part between slashes is compared as a whole: "a/../b" is refused, while "a..b" passes.
    // The bound includes the length itself, so the empty part after a final slash is read without
    // running past the end.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// "FF8000FF" gives red 255, green 128, blue 0, alpha 255. Short input is not padded on the right:
// "FF" is the number 255, which is alpha 255 on black. No digits at all give transparent black.
engine::Color hexColor(std::string_view text) {
    std::uint64_t value = 0;
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    if (text.substr(start, 2) == "0x" || text.substr(start, 2) == "0X") start += 2;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) break;
        // Too many digits saturate, as the system's reader of unsigned numbers does.
        value = value > 0xFFFFFFFFull ? value : value * 16 + static_cast<std::uint64_t>(digit);
    }
    // More than eight significant digits end as FFFFFFFF, which is opaque white.
    const auto bits = static_cast<std::uint32_t>(value > 0xFFFFFFFFull ? 0xFFFFFFFFull : value);
    return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

std::string withoutTags(std::string_view text) {
    std::string result(text);
    // Each pass removes at least one "<", so the loop ends. "a<u>b</u>" shrinks to "ab</u>" and
    // then to "ab"; "a>b<c" becomes "a>b". A "<" stays when no ">" is left in the text.
    for (;;) {
        const std::size_t open = result.find('<');
        const std::size_t close = result.find('>');
        if (open == std::string::npos || close == std::string::npos) break;
        if (close < open)
            result.erase(open);
        else
            result.erase(open, close - open + 1);
    }
    return result;
}

} // namespace markup
