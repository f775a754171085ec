#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

/// Builds node trees from layout files (`.csb`: the pack's JSON layout format, in docs/resources.md). The atlases a
/// layout lists are loaded first, so that its pictures may be frame names. Every node of a layout cascades opacity
/// and colour. A damaged file gives null; an unknown node type becomes a plain node that keeps its name and
/// children; a missing picture leaves its widget without it. Each is reported once by name and counted with the
/// missing resources. Main thread only.
class LayoutReader {
public:
    /// Makes the node of a skeletal animation; until one is installed, a `Skeleton` is a plain node, reported.
    using SkeletonFactory = std::function<Ref<Node>(const std::string& file, const std::string& animation)>;

    /// The tree of a layout of the pack, or null.
    Ref<Node> load(std::string_view file);
    /// The tree of a layout's text; `name` is what reports call it.
    Ref<Node> loadFromText(std::string_view json, std::string_view name);

    void setSkeletonFactory(SkeletonFactory factory) { m_skeletons = std::move(factory); }

private:
    Ref<Node> build(const Value& node);
    Ref<Node> make(const Value& node, const std::string& type);
    void applyCommon(Node& target, const Value& node, const std::string& type);
    void addChildren(Node& parent, const Value& node);
    void reportUnknown(std::string_view what);

    SkeletonFactory m_skeletons;
    std::string m_file;
};

LayoutReader& layoutReader();

/// The tree of a layout of the pack, or null (through `layoutReader()`).
Ref<Node> loadLayout(std::string_view file);

} // namespace engine::ui
