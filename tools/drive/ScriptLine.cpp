/*
 * Splits a script line into a command, its words and the raw text after the command, and converts
 * between plain and quoted text. Words keep their quotes and backslashes as typed; unquote turns
 * one into its content.
 */
#include "tools/drive/ScriptLine.h"

#include <fmt/format.h>

namespace drive {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

// Null with `error` untouched means a blank or # line; null with `error` set means a quote left
// open.
std::optional<ScriptLine> parseScriptLine(std::string_view line, std::string& error) {
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;
    ScriptLine parsed;
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            word += c;
            // Taking the escaped character along keeps \" from closing the quote.
            if (c == '\\' && i + 1 < line.size()) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            }
        } else if (isSpace(c)) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            inWord = true;
            word += c;
            // A quote may open inside a word: a"b c"d stays one word.
            if (c == '"') quoted = true;
        }
    }
    if (quoted) {
        error = "a quote is not closed";
        return std::nullopt;
    }
    if (inWord) words.push_back(std::move(word));
    // The trimmed line is not empty, so at least one word exists.
    parsed.command = std::move(words.front());
    parsed.words.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    // The command is verbatim, so its length is also its extent in the line.
    parsed.rest = std::string(trim(line.substr(parsed.command.size())));
    return parsed;
}

std::optional<std::string> unquote(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        // A backslash yields the character after it unchanged, so \n gives n; one right before the
        // closing quote stays.
        if (word[i] == '\\' && i + 2 < word.size()) ++i;
        text += word[i];
    }
    return text;
}

std::string quoteJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\t': quoted += "\\t"; break;
        case '\r': quoted += "\\r"; break;
        default:
            // Without the cast, UTF-8 bytes would count as control characters where char is
            // signed.
            if (static_cast<unsigned char>(c) < 0x20)
                quoted += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
            else
                quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace drive
