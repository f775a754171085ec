#pragma once

#include "Classes/Kit/TableShell.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BANKER {

/// The frame part of a table's screen: the layer, the frame view and the table's `Interface` (an `IScreen`), the
/// shell that enters, shows notices and closes, and the engine the screen is bound to. `Table` is the table's own
/// layer, with its `kDesign` size and an `init` that builds the rest; `Table::create()` makes one and runs it. `Also`
/// are further interfaces the layer serves.
template <class Table, class Interface, class... Also>
class TableScreen : public engine::Layer, public CGameFrameView, public Interface, public Also... {
public:
    using Engine = typename Interface::Engine;

    static engine::Ref<Table> create() {
        auto view = engine::make<Table>();
        static_cast<TableScreen&>(*view).init();
        return view;
    }

    bool CreateGameViewWnd() override {
        m_shell.enter(this);
        startMusic();
        return CGameFrameView::CreateGameViewWnd();
    }
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override {
        CGameFrameView::OnNotifyMsg(type, text);
        // Notices arrive in UTF-8 already: shown as received.
        m_shell.showNotice(type, text);
    }

    void bind(Engine& engine) override { m_engine = &engine; }
    bool isClosing() const override { return m_shell.closing(); }
    void playSound(std::string_view name) override { CGAudioHelper::getInstance()->playVoice(name); }

protected:
    explicit TableScreen(TableShellOptions options) : m_shell(std::move(options)) {}

    /// The shell of a betting table: the message bar a quarter in and near the top, notices by their bits.
    static TableShellOptions shellOptions(std::string exitQuestion, std::vector<std::string> atlases) {
        return {.messageBarPosition = {Table::kDesign.width * 0.25f, Table::kDesign.height * 0.85f},
                .exitQuestion = std::move(exitQuestion),
                .notices = TableShellOptions::Notices::ByBits,
                .atlases = std::move(atlases)};
    }

    /// Builds the screen once it is made.
    virtual void init() = 0;
    /// The design size and the shell's sprite-frame lists, loaded before the table's own nodes.
    void initFrame() {
        setContentSize(Table::kDesign);
        for (const auto& atlas : m_shell.options().atlases)
            engine::spriteFrameCache().addSpriteFramesWithFile(atlas);
    }
    /// The table's music as its scene comes in; none by default.
    virtual void startMusic() {}

    TableShell m_shell;
    Engine* m_engine = nullptr;
};

} // namespace BANKER
