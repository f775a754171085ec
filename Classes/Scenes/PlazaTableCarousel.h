#pragma once

#include "Classes/Scenes/CGTable.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"

#include <array>
#include <functional>

class CMServerCenter;
class CPlazaScene;

/// The endless carousel of a room's tables: three pages whose middle one is current; turning a page moves the three
/// table indexes on by one, round the room, and brings the middle page back.
class PlazaTableCarousel {
public:
    static constexpr std::size_t kPages = 3;
    static constexpr std::size_t kMiddle = 1;

    explicit PlazaTableCarousel(CPlazaScene& scene) : m_scene(scene) {}

    void loadTablesLayout(engine::Node* panel);
    /// Fills the three pages from the room's tables; false, with nothing built, when the room's counts give no table.
    bool build(CMServerCenter& room);
    void tablePageViewEvent();
    /// Tags 8 and 9: one page left or right.
    void scroll(int direction);
    /// Tag 10: the table whose number was typed.
    void enterByIndex();
    void removePages();

    const std::array<int, kPages>& indexes() const { return m_nDataIndexs; }
    engine::ui::PageView* pageView() const { return m_pageView; }
    CGTable* tableOnPage(std::size_t page) const;

private:
    void refill(CMServerCenter& room);

    CPlazaScene& m_scene;
    engine::Node* m_panel = nullptr;
    engine::ui::PageView* m_pageView = nullptr;
    engine::ui::TextField* m_enterField = nullptr;
    std::array<int, kPages> m_nDataIndexs{0, 1, 2};
    std::size_t m_ncurrPageIndex = kMiddle;
    int m_tableCount = 0;
};
