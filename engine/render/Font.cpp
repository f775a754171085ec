/*
 * Turns a font name into an open FreeType face. `face` brings the family table up to date, then
 * answers from its memo of names or asks `find`, which follows an alias, looks for a family or a
 * font file, and falls back to the default; `open` does the loading. The faces stay open until the
 * library object is destroyed and belong to it, so callers must not free them.
 */
#include "engine/render/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

constexpr std::string_view kFontTable = "fonts/fonts.json";

bool isFontFile(std::string_view name) {
    for (const std::string_view suffix : {".ttf", ".ttc", ".otf", ".otc", ".TTF", ".TTC", ".OTF"})
        if (name.ends_with(suffix)) return true;
    return false;
}

} // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        log::error("render: FreeType does not start");
    }
}

FontLibrary::~FontLibrary() {
    // Faces go before the library, which would free those still open itself and leave these
    // pointers dangling.
    for (const auto& [key, face] : m_faces)
        if (face) FT_Done_Face(face);
    if (m_library) FT_Done_FreeType(m_library);
}

void FontLibrary::loadTable() {
    // The table belongs to a pack; a test or a restart that moves the pack reads it again.
    if (m_tableLoaded && m_tablePack == files().packPath()) return;
    m_tableLoaded = true;
    m_tablePack = files().packPath();
    m_families.clear();
    m_aliases.clear();
    m_default.clear();
    const Value table = loadValue(kFontTable);
    for (const auto& [name, family] : table["families"].asMap()) {
        const std::string file = family["file"].asString();
        // FreeType treats a negative index as a query about the file and not as a face, so -1
        // becomes 0.
        if (!file.empty()) m_families[name] = {file, FT_Long(std::max(0, family["face"].asInt(0)))};
    }
    for (const auto& [alias, family] : table["aliases"].asMap())
        m_aliases[alias] = family.asString();
    m_default = table["default"].asString();
    // A default that names no family gives way to the first in name order: with `body` and `title`
    // listed and `sans` as default, `body` is taken.
    if (!m_families.contains(m_default) && !m_families.empty()) m_default = m_families.begin()->first;
}

FT_Face FontLibrary::open(const Source& source) {
    if (!m_library) return nullptr;
    const auto path = files().resolve(source.file);
    if (!path) {
        files().reportMissing(source.file);
        return nullptr;
    }
    // Keyed by the resolved path, so two families that share a file and index share one face.
    const auto key = std::make_pair(path->string(), source.index);
    if (const auto found = m_faces.find(key); found != m_faces.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, path->c_str(), source.index, &face) != 0) {
        face = nullptr;
        files().reportMissing(source.file, "not a font");
    } else if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        face = nullptr;
        files().reportMissing(source.file, "no Unicode character map");
    }
    m_faces[key] = face;
    return face;
}

FT_Face FontLibrary::face(std::string_view name) {
    loadTable();
    if (m_namedGeneration != files().generation()) {
        m_named.clear();
        m_namedGeneration = files().generation();
    }
    if (const auto known = m_named.find(name); known != m_named.end()) return known->second;
    FT_Face face = find(name);
    m_named.emplace(std::string(name), face);
    return face;
}

FT_Face FontLibrary::find(std::string_view name) {
    std::string_view family = name;
    // One step only: an alias that points to another alias is not followed further.
    if (const auto alias = m_aliases.find(name); alias != m_aliases.end()) family = alias->second;
    if (const auto found = m_families.find(family); found != m_families.end()) {
        // A listed family that does not open goes on to the default, without being tried as a file
        // name.
        if (FT_Face face = open(found->second)) return face;
    } else if (isFontFile(family) && files().exists(family)) {
        if (FT_Face face = open({std::string(family), 0})) return face;
    }
    const auto fallback = m_families.find(m_default);
    return fallback == m_families.end() ? nullptr : open(fallback->second);
}

FontLibrary& fontLibrary() {
    return singleton<FontLibrary>();
}

} // namespace engine
