/*
 * Turns a script's path word into steps and walks the scene tree by them. `parse` cuts the word at
 * slashes outside quotes; `findAll` begins at `shownRoots` and, step by step, replaces its nodes
 * with the matches below them. The other look-ups pick from that list with `isShown`, which checks
 * against the same roots. No result is kept, so each look-up sees the tree as it is at that
 * moment.
 */
#include "tools/drive/Target.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "tools/drive/ScriptLine.h"

#include <algorithm>

namespace drive {
namespace {

bool matches(const engine::Node& node, const Target::Step& step) {
    return step.isText ? node.describeText() == step.value : node.getName() == step.value;
}

/// The nodes under `root` (not `root` itself) that match, breadth by breadth among siblings as `getChildByName`
/// looks: a node's direct children are tested before any of their subtrees.
void collect(const engine::Node* root, const Target::Step& step, std::vector<engine::Node*>& found) {
    for (const auto& child : root->getChildren())
        if (matches(*child, step)) found.push_back(child);
    for (const auto& child : root->getChildren())
        collect(child, step, found);
}

} // namespace

std::optional<Target> Target::parse(std::string_view word, std::string& error) {
    Target target;
    target.m_spelling = word;
    std::size_t start = 0;
    bool quoted = false;
    // The pass at `i == word.size()` reads no character and closes the last step.
    // `Panel_bank/"a/b"` gives the name `Panel_bank` and the text `a/b`, as the second slash is
    // inside quotes.
    for (std::size_t i = 0; i <= word.size(); ++i) {
        // Steps over the escaped character as well, so that `\"` does not end the quoted text.
        if (i < word.size() && quoted && word[i] == '\\') {
            ++i;
            continue;
        }
        if (i < word.size() && word[i] == '"') quoted = !quoted;
        if (i < word.size() && (quoted || word[i] != '/')) continue;
        const std::string_view piece = word.substr(start, i - start);
        start = i + 1;
        if (piece.empty()) {
            error = fmt::format("{} has an empty step", word);
            return std::nullopt;
        }
        if (piece.front() == '"') {
            auto text = unquote(piece);
            if (!text) {
                error = fmt::format("{} has a quote that is not closed", word);
                return std::nullopt;
            }
            target.m_steps.push_back({std::move(*text), true});
        } else {
            target.m_steps.push_back({std::string(piece), false});
        }
    }
    // Catches what the loop lets by: `a"b` does not start with a quote and is taken as a name, and
    // a backslash ending an open quote jumps past the closing pass.
    if (quoted) {
        error = fmt::format("{} has a quote that is not closed", word);
        return std::nullopt;
    }
    return target;
}

std::vector<engine::Node*> Target::findAll() const {
    std::vector<engine::Node*> level = shownRoots();
    for (const auto& step : m_steps) {
        std::vector<engine::Node*> next;
        for (const engine::Node* node : level)
            collect(node, step, next);
        // Two paths may lead to one node; keep its first place.
        std::vector<engine::Node*> unique;
        // With B inside A inside another A, the path `A/B` finds B once from each A, but the list
        // holds it once.
        for (engine::Node* node : next)
            if (std::find(unique.begin(), unique.end(), node) == unique.end()) unique.push_back(node);
        level = std::move(unique);
    }
    return level;
}

engine::Node* Target::findShown() const {
    for (engine::Node* node : findAll())
        if (isShown(node)) return node;
    return nullptr;
}

engine::Node* Target::findAny() const {
    const auto all = findAll();
    for (engine::Node* node : all)
        if (isShown(node)) return node;
    return all.empty() ? nullptr : all.front();
}

std::vector<engine::Node*> shownRoots() {
    engine::Scene* running = engine::director().runningScene();
    if (!running) return {};
    std::vector<engine::Node*> roots{running};
    if (const auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        if (transition->inScene()) roots.push_back(transition->inScene());
        if (transition->outScene()) roots.push_back(transition->outScene());
    }
    return roots;
}

bool isShown(const engine::Node* node) {
    if (!node) return false;
    const engine::Node* top = node;
    for (; top; top = top->getParent()) {
        if (!top->isVisible()) return false;
        // Stops with `top` on the root itself; going on would leave it null, and no root would
        // match.
        if (!top->getParent()) break;
    }
    const auto roots = shownRoots();
    return std::find(roots.begin(), roots.end(), top) != roots.end();
}

} // namespace drive
