#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// What a script points at: steps separated by `/`, each a node's name or a shown text in double quotes
/// (`Panel_logon/Button_logon`, `"确定"`, `Panel_bank/"取出"`). Each step is looked for at any depth under the node
/// that the step before found.
class Target {
public:
    struct Step {
        std::string value;
        bool isText = false;
    };

    /// Null, with the reason, when the word is no target (an empty step, a quote left open).
    static std::optional<Target> parse(std::string_view word, std::string& error);

    const std::vector<Step>& steps() const { return m_steps; }
    /// As the script wrote it.
    const std::string& spelling() const { return m_spelling; }

    /// Every node that the path leads to from the scenes on screen, in the order of the engine's look-up by name:
    /// direct children before their subtrees.
    std::vector<engine::Node*> findAll() const;
    /// The first that is shown, else null.
    engine::Node* findShown() const;
    /// The first shown, else the first found at all.
    engine::Node* findAny() const;

private:
    std::vector<Step> m_steps;
    std::string m_spelling;
};

/// The scenes whose nodes are on screen: the running one, and during a transition the two it shows.
std::vector<engine::Node*> shownRoots();

/// Whether the node and every ancestor are visible and it is on one of the scenes on screen.
bool isShown(const engine::Node* node);

} // namespace drive
