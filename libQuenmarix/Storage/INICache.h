#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

/// An INI document in memory: sections of "key = value" texts, read from a file or a stream, queried with typed
/// getters, edited and written back. Comments and the order of the input are not kept.
class INICache {
public:
    using Section = std::map<std::string, std::string>;

    virtual ~INICache() = default;

    static std::unique_ptr<INICache> createFromFile(std::string_view path);
    static std::unique_ptr<INICache> createFromStream(std::istream& stream);

    /// Reads a resource; a missing one gives an empty document.
    void loadFromFile(std::string_view path);
    void loadFromStream(std::istream& stream);
    /// Parses a whole text: lines end at "\n", "\r" and zero bytes.
    void loadFromText(std::string_view text);

    std::string getString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    int getInteger(std::string_view section, std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view section, std::string_view key, double fallback = 0) const;
    /// "true", or a number of 1 or more, is true; any other present value is false.
    bool getBoolean(std::string_view section, std::string_view key, bool fallback = false) const;

    void setString(std::string_view section, std::string_view key, std::string_view value);
    void setInteger(std::string_view section, std::string_view key, int value);
    void setBoolean(std::string_view section, std::string_view key, bool value);
    /// With a non-zero `precision`, that many significant digits.
    void setDouble(std::string_view section, std::string_view key, double value, int precision = 0);

    void getSectionNames(std::vector<std::string>& names) const;
    bool isSectionExist(std::string_view name) const;
    int deleteSection(std::string_view name);

    /// Writes the document to a file; nothing when it cannot be opened.
    void flush(const std::string& path) const;
    std::string toText() const;

    const std::string& path() const { return m_path; }

    static std::string trimString(std::string_view text, std::string_view characters = " ", bool repeat = true);
    /// The text between the first `open` and the next `close`; an empty mark means the start or the end.
    static std::string parseSection(std::string_view text, std::string_view open, std::string_view close);
    static bool stringToBoolean(std::string_view text, bool fallback);
    void parseLine(std::string_view line);

private:
    const std::string* find(std::string_view section, std::string_view key) const;

    std::string m_path;
    std::string m_currentSection;
    std::map<std::string, Section, std::less<>> m_sections;
};

} // namespace qz
