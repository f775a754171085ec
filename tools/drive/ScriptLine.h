#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// One line of a script: a command and its words. Words are split at spaces outside double quotes; a quoted word
/// keeps its quotes, so that a target can tell a shown text from a node's name.
struct ScriptLine {
    std::string command;
    std::vector<std::string> words;
    /// Everything after the command, as written, for commands that take the rest of the line.
    std::string rest;
};

/// Null for a line with nothing to run: empty, blank, or a comment starting with `#`. An unclosed quote is an error.
std::optional<ScriptLine> parseScriptLine(std::string_view line, std::string& error);

/// Whether the word is a quoted text, and that text with its escapes (`\"`, `\\`) undone.
std::optional<std::string> unquote(std::string_view word);

/// A text as a JSON string: in double quotes, with quotes, backslashes and control characters escaped.
std::string quoteJson(std::string_view text);

} // namespace drive
