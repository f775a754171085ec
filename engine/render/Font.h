#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The pack's fonts, as `fonts/fonts.json` names them, opened once each. Main thread only.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library library() const { return m_library; }
    /// The face of a family, an alias or a font file; the default font for anything else. Null when not even the
    /// default font opens (each failure is reported once).
    FT_Face face(std::string_view name);

private:
    struct Source {
        std::string file;
        FT_Long index = 0;
    };
    void loadTable();
    FT_Face find(std::string_view name);
    FT_Face open(const Source& source);

    FT_Library m_library = nullptr;
    std::filesystem::path m_tablePack;
    bool m_tableLoaded = false;
    std::map<std::string, Source, std::less<>> m_families;
    std::map<std::string, std::string, std::less<>> m_aliases;
    std::string m_default;
    /// By resolved path and face index; a null face is one that would not open.
    std::map<std::pair<std::string, FT_Long>, FT_Face> m_faces;
    /// What `face` gave for each name, while the files' generation stays `m_namedGeneration`: finding a font file
    /// asks the file system, which every label's layout would otherwise do again.
    std::map<std::string, FT_Face, std::less<>> m_named;
    std::uint64_t m_namedGeneration = 0;
};

FontLibrary& fontLibrary();

} // namespace engine
