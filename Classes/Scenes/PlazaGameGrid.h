#pragma once

#include "Classes/Scenes/GamePackage.h"
#include "engine/core/Value.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

class CPlazaScene;

/// The paged grid of game buttons, four a page with a dot each, and the package of every game: a tap checks the
/// game's package, downloads a new version at once with its progress on the button, and opens the game's rooms
/// once the package is ready. One package downloads at a time.
class PlazaGameGrid {
public:
    static constexpr int kPerPage = 4;
    static constexpr float kButtonDelay = 0.3f;
    static constexpr int kProgressTag = 100;
    static constexpr int kPercentTag = 101;
    static constexpr int kAnimationTag = 102;

    struct GameButton {
        std::string name;
        engine::ui::Button* button = nullptr;
        engine::ProgressTimer* progress = nullptr;
        engine::ui::Text* percent = nullptr;
        /// The tile's own animation, when the game ships one; it shows once the package is in.
        engine::Node* animation = nullptr;
        std::unique_ptr<IGamePackage> package;
    };

    explicit PlazaGameGrid(CPlazaScene& scene) : m_scene(scene) {}

    void loadGamesLayout(engine::Node* panel, const engine::Value& config);
    void pageViewEvent();
    void gameItemTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void startDownloadCallback(IGamePackage& package, int tag);
    void onPackageEvent(std::size_t index, const PackageEventInfo& event);
    void onLoadEnd(std::size_t index);
    void showPotentiometer(std::size_t index, bool visible);

    bool downloading() const { return m_downloading; }
    engine::ui::PageView* pageView() const { return m_pageView; }
    const std::vector<engine::ui::CheckBox*>& dots() const { return m_dots; }
    /// The built buttons, by grid place; a place whose button is not built yet holds none.
    const std::vector<GameButton>& buttons() const { return m_buttons; }
    /// The names of the grid's places in order, the shop link included.
    const std::vector<std::string>& names() const { return m_names; }

private:
    void buildButton(std::size_t index);
    std::size_t indexOf(const engine::ui::Widget* button) const;

    CPlazaScene& m_scene;
    engine::ui::PageView* m_pageView = nullptr;
    std::vector<engine::ui::Widget*> m_pages;
    std::vector<engine::ui::CheckBox*> m_dots;
    std::vector<std::string> m_names;
    std::vector<GameButton> m_buttons;
    bool m_downloading = false;
};
