#pragma once

// What every fish game's engine is: a frame engine, the table's events for its view, and the receiver of every
// framework layer, since a shot, a hit or a lock is the game's decision.

#include "Classes/Games/FishFramework/Sinks.h"
#include "Classes/Games/FishFramework/TableView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <span>

namespace fish {

class FishTableEngine : public CGameFrameEngine,
                        public ITableEvents,
                        public C3DBackgroundLayoutSink,
                        public C3DCatchFishSink,
                        public C3DBulletRenderSink,
                        public C3DToolsLayoutSink,
                        public C3DBatteryLayoutSink {
public:
    virtual void OnStartDistribute() {}
    virtual void OnStopDistribute() {}

    // ITableEvents
    C3DBackgroundLayoutSink& backgroundSink() override { return *this; }
    C3DCatchFishSink& catchSink() override { return *this; }
    C3DBulletRenderSink& bulletSink() override { return *this; }
    C3DToolsLayoutSink& toolsSink() override { return *this; }
    C3DBatteryLayoutSink& batterySink() override { return *this; }

protected:
    using Bytes = std::span<const std::uint8_t>;

    template <class R> bool send(std::uint16_t sub, const R& record) {
        const auto bytes = encodeRecord(record);
        return SendSocketData(sub, bytes.data(), bytes.size());
    }
};

} // namespace fish
