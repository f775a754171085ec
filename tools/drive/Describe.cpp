/*
 * Turns the live node tree into values and text for the driver: a nested dump of visible nodes,
 * totals, path labels and a drawing-order map. The dump follows the first shown root alone and
 * reaches a transition's two scenes through it, while the totals add up all shown roots. The
 * helpers walk the tree by recursion, except for labels, which climb from a node to its root.
 */
#include "tools/drive/Describe.h"

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transition.h"
#include "engine/scene3d/Camera3D.h"
#include "tools/drive/ScriptLine.h"
#include "tools/drive/Target.h"

#include <cmath>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <typeinfo>

namespace drive {
namespace {

/// Design units to a hundredth, whole ones as integers, so that a dump reads the same from run to run.
engine::Value units(float value) {
    // 12.346 becomes 12.35, while 99.998 rounds to 100 and so leaves as the integer 100.
    const double rounded = std::round(double(value) * 100) / 100;
    // The limit keeps the cast within 64 bits, where a larger value would be undefined. It also
    // stops infinity, which equals its own floor; NaN already fails the comparison.
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e15) return static_cast<std::int64_t>(rounded);
    return rounded;
}

/// A picture as the pack names it: a texture loaded by its resolved path gives the part below the pack's root (or the
/// writable directory, for downloaded packages), so that a dump reads the same on every machine.
std::string packName(std::string picture) {
    const std::filesystem::path path(picture);
    if (!path.is_absolute()) return picture;
    for (const std::filesystem::path& root : {engine::files().packPath(), engine::files().writablePath()}) {
        if (root.empty()) continue;
        const std::filesystem::path relative = path.lexically_proximate(root);
        // The comparison works on the path's text, without the disk. Under the root /data/pack,
        // /data/pack/ui/a.png gives ui/a.png, while /data/other/a.png gives ../other/a.png, whose
        // leading ".." shows that it lies outside.
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return picture;
}

// Visibility is tested on children before the recursion, so a hidden child drops its whole
// subtree, but the node passed in is described whether it is visible or not.
engine::Value describe(const engine::Node& node) {
    engine::Value value;
    auto& map = value.makeMap();
    map["name"] = node.getName();
    map["tag"] = node.getTag();
    if (auto text = node.describeText(); !text.empty()) map["text"] = std::move(text);
    if (auto picture = node.describePicture(); !picture.empty()) map["picture"] = packName(std::move(picture));
    // A node of the 3D scene is where its camera shows it.
    const engine::Rect box = engine::screenBox(node).value_or(node.getWorldBoundingBox());
    map["box"] = engine::Value::List{units(box.x), units(box.y), units(box.width), units(box.height)};
    engine::Value::List children;
    for (const auto& child : node.getChildren())
        if (child->isVisible()) children.push_back(describe(*child));
    if (const auto* transition = dynamic_cast<const engine::TransitionScene*>(&node)) {
        // Either scene may be null. The casts give both entries one type, which the braced list
        // needs.
        for (const engine::Node* scene :
             {static_cast<engine::Node*>(transition->inScene()), static_cast<engine::Node*>(transition->outScene())})
            if (scene && scene->isVisible()) children.push_back(describe(*scene));
    }
    if (!children.empty()) map["children"] = std::move(children);
    return value;
}

std::size_t countNodes(const engine::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.getChildren())
        count += countNodes(*child);
    return count;
}

std::string kindOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free. If
    // demangling fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                       std::free);
    std::string kind = status == 0 && plain ? plain.get() : mangled;
    if (const auto colon = kind.rfind("::"); colon != std::string::npos) kind.erase(0, colon + 2);
    return kind;
}

// Numbers children with a negative z order first, then the node, then the other children. With
// children at -1, 0 and 2 and no grandchildren, they get 0, 2 and 3 and the node 1. The first loop
// stops at the first child that is not negative, so this relies on the children being sorted by z
// order. The counter is shared by reference, which keeps numbers unique across subtrees.
void number(const engine::Node* node, std::unordered_map<const engine::Node*, int>& order, int& next) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        number(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        number(children[i], order, next);
}

} // namespace

engine::Value describeTree() {
    const auto roots = shownRoots();
    if (roots.empty()) return {};
    return describe(*roots.front());
}

// The triangle count is read from the renderer now, so the frame must be drawn first, as
// Driver::stats does.
engine::Value describeStats(int drawCalls) {
    std::size_t nodes = 0;
    const auto roots = shownRoots();
    for (const engine::Node* root : roots)
        nodes += countNodes(*root);
    engine::Value::List missing;
    for (const auto& name : engine::files().missing())
        missing.emplace_back(name);
    return engine::Value::Map{{"nodes", nodes},
                              {"texture_bytes", engine::textures().byteSize()},
                              {"draw_calls", drawCalls},
                              {"depth_triangles", engine::renderer().depthTriangles()},
                              {"missing", std::move(missing)}};
}

std::string nodeLabel(const engine::Node* node) {
    std::vector<std::string> steps;
    // Stops at the node without a parent, so the root never appears in the label. Steps are
    // gathered from the node upwards and joined in reverse.
    for (; node && node->getParent(); node = node->getParent()) {
        if (!node->getName().empty())
            steps.push_back(node->getName());
        else if (auto text = node->describeText(); !text.empty())
            steps.push_back(quoteJson(text));
        else
            steps.push_back(kindOf(*node));
    }
    // The loop leaves node null only when null was passed in; otherwise, no steps means that the
    // node itself has no parent.
    if (steps.empty()) return node ? "the scene" : "nothing";
    std::string label;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        label += (label.empty() ? "" : "/") + *step;
    return label;
}

std::unordered_map<const engine::Node*, int> drawingOrder(const engine::Node* root) {
    std::unordered_map<const engine::Node*, int> order;
    int next = 0;
    if (root) number(root, order, next);
    return order;
}

} // namespace drive
