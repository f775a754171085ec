#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

namespace DAVUDAVOREV {

/// The four help pages over the reel screen: a touch turns to the next page, the return button closes them.
class SHZClientIntro : public engine::Layer {
public:
    static constexpr int kPages = 4;

    static engine::Ref<SHZClientIntro> create();

    void onEnter() override;
    void onExit() override;
    int page() const { return m_page; }
    void showPage(int page);

private:
    void init();

    engine::Sprite* m_picture = nullptr;
    engine::ui::Button* m_back = nullptr;
    int m_page = 1;
};

} // namespace DAVUDAVOREV
