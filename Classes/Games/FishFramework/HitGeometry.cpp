/*
 * Places hit boxes in their parent's space, finds nearby boxes with a coarse grid, tests turned
 * boxes for overlap along separating axes, and loads per-kind outlines from property lists. The
 * grid has to be reset before boxes are added or queried. The outline loader has its paths looked
 * up on the calling thread, parses on its own thread, and stores under one mutex that the getters
 * share. A single thread member serves both kinds of load, so a second load starts only after
 * waitForLoader has joined the first.
 */
#include "Classes/Games/FishFramework/HitGeometry.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include "engine/core/Files.h"
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <optional>

namespace fish {

// The result is built in full before it is assigned, here and in the functions below, so out may
// be the same object as an input; getAxies normalizes an edge in place this way.
void Vec2Add(VECTOR2& out, const VECTOR2& a, const VECTOR2& b) {
    out = {a.x + b.x, a.y + b.y};
}
void Vec2Sub(VECTOR2& out, const VECTOR2& a, const VECTOR2& b) {
    out = {a.x - b.x, a.y - b.y};
}
void Vec2Mul(VECTOR2& out, const VECTOR2& a, float k) {
    out = {a.x * k, a.y * k};
}
void Vec2Div(VECTOR2& out, const VECTOR2& a, float k) {
    out = {a.x / k, a.y / k};
}
void Vec2Dot(float& out, const VECTOR2& a, const VECTOR2& b) {
    out = a.x * b.x + a.y * b.y;
}
void Vec2Length(float& out, const VECTOR2& a) {
    out = std::sqrt(a.x * a.x + a.y * a.y);
}
void Vec2Normalize(VECTOR2& out, const VECTOR2& a) {
    float length = 0;
    Vec2Length(length, a);
    // A NaN length also fails this comparison and gives the zero vector.
    out = length > 0 ? VECTOR2{a.x / length, a.y / length} : VECTOR2{};
}

// Each axis is the unit normal of one edge, with the last edge closing back to corner 0. Corners
// (0, 0) and (0, 2) give the edge (0, -1) and so the axis (1, 0). Two equal corners give a zero
// axis, on which every finite box projects to 0, so it can never separate two boxes.
void C3DOBB::getAxies(std::array<VECTOR2, 4>& axes) const {
    for (std::size_t i = 0; i < 4; ++i) {
        VECTOR2 edge;
        Vec2Sub(edge, m_vertex[i], m_vertex[(i + 1) % 4]);
        Vec2Normalize(edge, edge);
        axes[i] = {-edge.y, edge.x};
    }
}

C3DProjection C3DOBB::getProjection(const VECTOR2& axis) const {
    // The range starts inside out so that the first corner sets both ends. lowest() is needed
    // because min() is the smallest positive float, which would be wrong for negative projections.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const VECTOR2& corner : m_vertex) {
        float dot = 0;
        Vec2Dot(dot, corner, axis);
        low = std::min(low, dot);
        high = std::max(high, dot);
    }
    return {low, high};
}

// Two convex boxes are apart exactly when some edge normal of either one separates their
// projections, so one gap settles it and both boxes' normals must be tried. Boxes that merely
// touch count as intersecting, since overlap compares strictly.
bool C3DOBB::intersects(const C3DOBB& other) const {
    std::array<VECTOR2, 4> axes;
    for (const C3DOBB* box : {this, &other}) {
        box->getAxies(axes);
        for (const VECTOR2& axis : axes)
            if (!getProjection(axis).overlap(other.getProjection(axis))) return false;
    }
    return true;
}

engine::Vec2 Placement::toParent(engine::Vec2 local) const {
    // Scale about the anchor, turn clockwise, then stand the anchor at the position.
    const float ax = (local.x - anchor.x * content.width) * scaleX;
    const float ay = (local.y - anchor.y * content.height) * scaleY;
    const float r = engine::toRadians(rotation);
    // The signs make a positive rotation clockwise with y up. With position (100, 50), content 40
    // x 20, a centred anchor and 90 degrees, the local point (40, 10) has ax = 20 and ay = 0, and
    // lands at (100, 30), below the anchor.
    const float c = std::cos(r), s = std::sin(r);
    return {position.x + ax * c + ay * s, position.y - ax * s + ay * c};
}

// All four corners are needed, because a rotation or a negative scale can make any of them the
// extreme one. The result encloses the turned rectangle and is usually larger than it.
engine::Rect Placement::boxToParent(const engine::Rect& local) const {
    const std::array<engine::Vec2, 4> corners{toParent(local.origin()), toParent({local.right(), local.y}),
                                              toParent({local.x, local.top()}), toParent({local.right(), local.top()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const auto& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

void BoxGrid::reset(const engine::Rect& area, float cell) {
    m_origin = area.origin();
    m_cell = cell > 0 ? cell : 1;
    // An area 1920 wide with cells of 100 gets 20 columns. Past 64 columns or rows the cells do
    // not grow; cellsOf puts whatever lies beyond into the last one.
    m_columns = std::clamp(static_cast<int>(std::ceil(area.width / m_cell)), 1, 64);
    m_rows = std::clamp(static_cast<int>(std::ceil(area.height / m_cell)), 1, 64);
    // The cells' lists keep what they grew to, so a frame that builds the grid again allocates nothing.
    m_cells.resize(std::size_t(m_columns * m_rows));
    for (auto& list : m_cells)
        list.clear();
    m_anywhere.clear();
    m_all.clear();
}

std::optional<BoxGrid::Cells> BoxGrid::cellsOf(const engine::Rect& box) const {
    const float left = box.x, bottom = box.y, right = box.right(), top = box.top();
    if (!std::isfinite(left) || !std::isfinite(bottom) || !std::isfinite(right) || !std::isfinite(top))
        return std::nullopt;
    // Clamping keeps every overlap: two ranges that meet still meet once both are pulled into the grid.
    const auto at = [this](float value, float origin, int count) {
        // The clamp is done in float, before the cast, because converting an out-of-range float to
        // int is undefined. With origin 0 and cells of 100, a box from -250 to 130 covers columns
        // 0 to 1.
        const float cell = std::floor((value - origin) / m_cell);
        return static_cast<int>(std::clamp(cell, 0.0f, float(count - 1)));
    };
    return Cells{at(std::min(left, right), m_origin.x, m_columns), at(std::min(bottom, top), m_origin.y, m_rows),
                 at(std::max(left, right), m_origin.x, m_columns), at(std::max(bottom, top), m_origin.y, m_rows)};
}

void BoxGrid::add(std::uint32_t index, const engine::Rect& box) {
    // Every index goes into m_all, which answers a query that has no cell range. Boxes without a
    // range of their own go into m_anywhere, which is reported for every query.
    m_all.push_back(index);
    const auto range = cellsOf(box);
    if (!range) {
        m_anywhere.push_back(index);
        return;
    }
    for (int row = range->bottom; row <= range->top; ++row)
        for (int column = range->left; column <= range->right; ++column)
            m_cells[std::size_t(row * m_columns + column)].push_back(index);
}

} // namespace fish

namespace fish {

namespace {

std::unique_ptr<C3DPolygonHelper>& polygonHelper() {
    static std::unique_ptr<C3DPolygonHelper> helper;
    return helper;
}

/// "{x, y}" as the engine writes a point; nothing for any other text.
std::optional<VECTOR2> pointOf(std::string_view text) {
    // A find that starts from npos returns npos, so one missing mark carries through to the test
    // below. "{12, -3.5}" splits into "12" and " -3.5".
    const auto open = text.find('{');
    const auto comma = text.find(',', open);
    const auto close = text.find('}', comma);
    if (open == std::string_view::npos || comma == std::string_view::npos || close == std::string_view::npos)
        return std::nullopt;
    const auto number = [](std::string_view part) -> std::optional<float> {
        // from_chars does not skip leading spaces, so the one after the comma has to go first.
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        float value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end == part.data()) return std::nullopt;
        return value;
    };
    const auto x = number(text.substr(open + 1, comma - open - 1));
    const auto y = number(text.substr(comma + 1, close - comma - 1));
    if (!x || !y) return std::nullopt;
    return VECTOR2{*x, *y};
}

/// The real paths of one file a kind, found on the main thread for the loader, which may not look them up itself.
std::vector<std::pair<int, std::filesystem::path>> kindFiles(const std::string& prefix, std::string_view suffix) {
    std::vector<std::pair<int, std::filesystem::path>> found;
    for (int kind = 0; kind < kFishKindCount; ++kind)
        if (auto path = engine::files().resolve(fmt::format("{}{}{}", prefix, kind, suffix)))
            found.emplace_back(kind, *path);
    return found;
}

C3DPolygonHelper::OutlineList outlinesOfFile(const std::filesystem::path& path) {
    const auto text = engine::readFile(path);
    // An unreadable file gives an empty list, which both loaders skip, so its kind stays out of
    // the maps.
    return text ? readOutlines(*text) : C3DPolygonHelper::OutlineList{};
}

} // namespace

C3DPolygonHelper::OutlineList readOutlines(std::string_view propertyList) {
    C3DPolygonHelper::OutlineList outlines;
    const auto value = engine::parseValue(propertyList);
    if (!value) return outlines;
    const auto& bodies = (*value)["bodies"].asMap();
    if (bodies.empty()) return outlines;
    // The empty test above guards this begin(). Below, points that do not parse are dropped and
    // polygons left with none are omitted, so a returned outline is never empty.
    const engine::Value& fixture = bodies.begin()->second["fixtures"][0];
    for (const engine::Value& polygon : fixture["polygons"].asList()) {
        C3DPolygonHelper::Outline outline;
        for (const engine::Value& point : polygon.asList())
            if (const auto p = pointOf(point.asString())) outline.push_back(*p);
        if (!outline.empty()) outlines.push_back(std::move(outline));
    }
    return outlines;
}

C3DPolygonHelper* C3DPolygonHelper::getInstance() {
    auto& helper = polygonHelper();
    // The constructor is private, which rules out make_unique. The check takes no lock, so
    // getInstance and destroyInstance must not run at the same time on different threads.
    if (!helper) helper.reset(new C3DPolygonHelper());
    return helper.get();
}

void C3DPolygonHelper::destroyInstance() {
    polygonHelper().reset();
}

// The worker uses this object's maps and mutex, so it must end before they are destroyed;
// destroying a joinable std::thread would also terminate the process.
C3DPolygonHelper::~C3DPolygonHelper() {
    waitForLoader();
}

void C3DPolygonHelper::waitForLoader() {
    if (m_loader.joinable()) m_loader.join();
}

void C3DPolygonHelper::start(std::function<void()> work) {
    // A thread that has finished but has not been joined is still joinable, so it blocks a new
    // start until waitForLoader runs.
    if (m_loader.joinable()) return;
    m_loader = std::thread(std::move(work));
}

void C3DPolygonHelper::loadPolygonVertices(const std::string& root) {
    m_root = root;
    if (m_loader.joinable()) return;
    // The capture resolves the paths before the thread starts. The worker parses without the mutex
    // and holds it just for the insert, so readers wait only briefly.
    start([this, files = kindFiles(root + "imgFishRes/fishplist/FISH", ".plist")] {
        for (const auto& [kind, path] : files) {
            OutlineList outlines = outlinesOfFile(path);
            if (outlines.empty()) continue;
            const std::lock_guard lock(m_mutex);
            // try_emplace leaves a stored kind as it is, which keeps references handed out by
            // getPolygonVector unchanged when a later load runs.
            m_outlines.try_emplace(kind, std::move(outlines));
        }
    });
}

void C3DPolygonHelper::loadOBBVertices(const std::string& root) {
    if (m_boxLoadingStarted) return;
    m_boxLoadingStarted = true;
    m_root = root;
    if (m_loader.joinable()) return;
    auto laser = engine::files().resolve(root + "imgFishRes/obbfishplist/Bullet_Laser.plist");
    start([this, files = kindFiles(root + "imgFishRes/obbfishplist/FISH_", ".plist"), laser] {
        for (const auto& [kind, path] : files) {
            // All polygons of a kind are joined into one flat point list, so the borders between
            // them are lost.
            Outline points;
            for (const Outline& outline : outlinesOfFile(path))
                points.insert(points.end(), outline.begin(), outline.end());
            if (points.empty()) continue;
            const std::lock_guard lock(m_mutex);
            m_boxPoints.try_emplace(kind, std::move(points));
        }
        if (!laser) return;
        // A later polygon overwrites an earlier one.
        for (const Outline& outline : outlinesOfFile(*laser)) {
            if (outline.size() < 4) continue;
            const std::lock_guard lock(m_mutex);
            std::copy_n(outline.begin(), 4, m_laserBox.begin());
        }
    });
}

const C3DPolygonHelper::OutlineList& C3DPolygonHelper::getPolygonVector(int kind) const {
    const std::lock_guard lock(m_mutex);
    const auto at = m_outlines.find(kind);
    // The reference outlives the lock: map nodes do not move on insertion, and m_empty is a member
    // rather than a local. It ends with destroyInstance.
    return at == m_outlines.end() ? m_empty : at->second;
}

C3DPolygonHelper::Outline C3DPolygonHelper::getOBBVector(int kind) const {
    const std::lock_guard lock(m_mutex);
    const auto at = m_boxPoints.find(kind);
    if (at != m_boxPoints.end()) return at->second;
    return {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}};
}

std::array<VECTOR2, 4> C3DPolygonHelper::laserBox() const {
    // Returned by value because the loader may still overwrite the box; until one is stored, all
    // corners are zero.
    const std::lock_guard lock(m_mutex);
    return m_laserBox;
}

} // namespace fish
