#pragma once

#include "Classes/Games/OxCompareAll/Messages.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine::ui {
class ListView;
class Widget;
} // namespace engine::ui

namespace OXTB {

/// The jackpot's pop-up: a tab that tells what the jackpot pays and a tab of its winners, newest last.
class JackpotPanel {
public:
    /// Builds the panel from its layout on `parent`, hidden; the view routes its close button.
    bool create(engine::Node& parent, int zOrder);
    /// Opens on tab 0 (the rules) or 1 (the winners); an open panel only switches tabs.
    void show(int tab);
    void hide();
    /// Appends a row for each winner.
    void SetCaiJinPlayer(std::span<const CajinInfo> rows);

    engine::Node* root() const { return m_root; }
    engine::ui::ListView* list() const { return m_list; }
    engine::ui::Widget* closeButton() const { return m_close; }

private:
    engine::Node* m_root = nullptr;
    engine::Node* m_background = nullptr;
    engine::Node* m_info = nullptr;
    engine::Node* m_players = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_close = nullptr;
    /// Scaling out, to hide at the end.
    bool m_closing = false;
};

} // namespace OXTB
