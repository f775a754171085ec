#pragma once

// Hit geometry for the fish framework: the node transform that places a fish's hit box, an oriented-box
// intersection test by separating axes, and the per-kind fish outlines that finer hit tests would use. The games hit
// with the axis-aligned boxes; the outlines and boxes are complete units kept for finer tests.

#include "engine/core/Geometry.h"

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fish {

struct VECTOR2 {
    float x = 0, y = 0;
};

void Vec2Add(VECTOR2& out, const VECTOR2& a, const VECTOR2& b);
/// `a` minus `b`.
void Vec2Sub(VECTOR2& out, const VECTOR2& a, const VECTOR2& b);
void Vec2Mul(VECTOR2& out, const VECTOR2& a, float k);
void Vec2Div(VECTOR2& out, const VECTOR2& a, float k);
void Vec2Dot(float& out, const VECTOR2& a, const VECTOR2& b);
void Vec2Length(float& out, const VECTOR2& a);
/// A zero vector stays zero.
void Vec2Normalize(VECTOR2& out, const VECTOR2& a);

class C3DProjection {
public:
    C3DProjection(float min, float max) : m_min(min), m_max(max) {}
    bool overlap(const C3DProjection& other) const { return !(m_min > other.m_max || m_max < other.m_min); }
    float getMin() const { return m_min; }
    float getMax() const { return m_max; }

private:
    float m_min;
    float m_max;
};

/// Four corners in order around the box.
class C3DOBB {
public:
    VECTOR2 getVertex(int i) const { return m_vertex[static_cast<std::size_t>(i & 3)]; }
    void setVertex(int i, float x, float y) { m_vertex[static_cast<std::size_t>(i & 3)] = {x, y}; }
    void setVertex(int i, const VECTOR2& point) { m_vertex[static_cast<std::size_t>(i & 3)] = point; }
    void getAxies(std::array<VECTOR2, 4>& axes) const;
    C3DProjection getProjection(const VECTOR2& axis) const;
    bool intersects(const C3DOBB& other) const;

private:
    std::array<VECTOR2, 4> m_vertex{};
};

/// The outlines of the fish kinds and their boxes, read from property lists on a loader thread of their own. The
/// loader writes the maps under the mutex, and the readers take it too, so a look-up during loading is safe; an
/// outline once stored is never changed, so what a reader was given stays valid.
class C3DPolygonHelper {
public:
    using Outline = std::vector<VECTOR2>;
    using OutlineList = std::vector<Outline>;

    static C3DPolygonHelper* getInstance();
    /// Waits for a running loader, then frees the outlines.
    static void destroyInstance();

    /// Starts the loader of the outlines ("imgFishRes/fishplist/FISH%d.plist"), unless a loader exists.
    void loadPolygonVertices(const std::string& root);
    /// The first call only: starts the loader of the boxes ("imgFishRes/obbfishplist/FISH_%d.plist") and of the
    /// laser's, unless a loader exists.
    void loadOBBVertices(const std::string& root);
    /// Blocks until the loader has finished.
    void waitForLoader();

    /// The kind's outlines; none for a kind without them.
    const OutlineList& getPolygonVector(int kind) const;
    /// The kind's box points, or a 20 x 20 square about the origin.
    Outline getOBBVector(int kind) const;
    std::array<VECTOR2, 4> laserBox() const;

    ~C3DPolygonHelper();

private:
    C3DPolygonHelper() = default;
    void start(std::function<void()> work);

    std::array<VECTOR2, 4> m_laserBox{};
    bool m_boxLoadingStarted = false;
    std::string m_root;
    std::thread m_loader;
    std::map<int, OutlineList> m_outlines;
    std::map<int, Outline> m_boxPoints;
    const OutlineList m_empty;
    mutable std::mutex m_mutex;
};

/// The polygons of a property list's first body and its first fixture, as the outline files hold them: a list of
/// point texts "{x, y}" a polygon. Empty for a text that is no such list.
C3DPolygonHelper::OutlineList readOutlines(std::string_view propertyList);

/// A coarse grid of boxes over an area, for a broad phase: `candidates` names every box that may intersect a query
/// (some more than once, and some that do not), so that the exact test runs on those alone. A box outside the area
/// counts in the cells at its edge; a box with a coordinate that is not finite, or a query with one, is never left
/// out.
class BoxGrid {
public:
    /// Forgets the boxes and covers `area` with cells of about `cell` units on a side.
    void reset(const engine::Rect& area, float cell);
    /// Adds a box under its index.
    void add(std::uint32_t index, const engine::Rect& box);
    /// Calls `each(index)` for every box that may intersect `query`.
    template <class Each> void candidates(const engine::Rect& query, Each&& each) const {
        for (const std::uint32_t index : m_anywhere)
            each(index);
        const auto range = cellsOf(query);
        if (!range) {
            for (const std::uint32_t index : m_all)
                each(index);
            return;
        }
        for (int row = range->bottom; row <= range->top; ++row)
            for (int column = range->left; column <= range->right; ++column)
                for (const std::uint32_t index : m_cells[std::size_t(row * m_columns + column)])
                    each(index);
    }

private:
    struct Cells {
        int left, bottom, right, top;
    };
    /// The cells a box covers; none when a coordinate is not finite.
    std::optional<Cells> cellsOf(const engine::Rect& box) const;

    engine::Vec2 m_origin;
    float m_cell = 1;
    int m_columns = 0, m_rows = 0;
    std::vector<std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_anywhere;
    std::vector<std::uint32_t> m_all;
};

/// Where a node stands in its parent: position of its anchor, clockwise rotation in degrees, scale, anchor (0-1 of
/// its content size). The same rule as the scene graph, so the store can place hit boxes with no screen.
struct Placement {
    engine::Vec2 position;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Size content;

    bool operator==(const Placement&) const = default;

    /// A point of the node's content (lower-left origin) in the parent's space.
    engine::Vec2 toParent(engine::Vec2 local) const;
    /// The axis-aligned box, in the parent's space, of a rectangle of the node's content.
    engine::Rect boxToParent(const engine::Rect& local) const;
    /// The same transform after an outer one (the parent's own placement).
    static engine::Vec2 chain(const Placement& outer, const Placement& inner, engine::Vec2 local) {
        return outer.toParent(inner.toParent(local));
    }
};

} // namespace fish
