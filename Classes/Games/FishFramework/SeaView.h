#pragma once

// The sea as the player sees it: one sprite for every fish of the fish store (with its decorations), every bullet and
// laser of the bullet store, every coin, net and floating score. The stores hold the truth; this layer draws what they
// hold once a frame, so nothing on the screen decides where a fish is or whether it was hit. Every fish game draws
// its sea with it; the resource root says whose pictures the bullets and nets are.

#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/FishStore.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fish {

class FishSeaView : public engine::Layer, public C3DFishStoreObserver {
public:
    static engine::Ref<FishSeaView> create(std::string root);
    explicit FishSeaView(std::string root);
    ~FishSeaView() override;

    /// The content size of a kind's first frame; none when the kind has no pictures.
    engine::Size kindSize(std::int32_t kind);
    /// Draws the stores as they are now; `seconds` moves the frame animations on.
    void draw(float seconds);
    /// The fish whose lock button lies under a touch, while lock buttons show.
    std::optional<std::int32_t> lockButtonAt(engine::Vec2 location) const;
    /// Forgets every sprite (the view closes).
    void clear();

    void fishAdded(C3DFish& fish) override;
    void fishParked(C3DFish& fish) override;
    void fishFreed(C3DFish& fish) override;

private:
    /// The nodes that show the busy objects of a store, one an object, kept from frame to frame: a frame marks those
    /// it shows, and the nodes of the others leave. A frame with many nets or coins then costs a lookup for each, not
    /// a new map. Stores whose objects are pooled keep the nodes of parked objects too, hidden, for when the object
    /// is taken again: the sea then adds and removes no node while nets and bullets come and go by the dozen.
    template <class Model, class Shown> class ShownObjects {
    public:
        explicit ShownObjects(bool keepParked) : m_keepParked(keepParked) {}
        void beginFrame() { ++m_frame; }
        /// The node of `model`, from `make` the first time and whenever its look changes.
        template <class Make> Shown& show(const Model* model, std::int64_t look, Make&& make) {
            Entry& entry = m_entries[model];
            if (!entry.node || entry.look != look) {
                if (entry.node) entry.node->removeFromParent();
                entry.node = make();
                entry.look = look;
            } else if (entry.hidden) {
                entry.node->setVisible(true);
            }
            entry.hidden = false;
            entry.frame = m_frame;
            return *entry.node;
        }
        void removeUnshown() {
            if (m_keepParked) {
                for (auto& [model, entry] : m_entries)
                    if (entry.frame != m_frame && !entry.hidden) {
                        entry.node->setVisible(false);
                        entry.hidden = true;
                    }
                return;
            }
            std::erase_if(m_entries, [this](auto& item) {
                if (item.second.frame == m_frame) return false;
                item.second.node->removeFromParent();
                return true;
            });
        }
        void clear() {
            for (auto& [model, entry] : m_entries)
                entry.node->removeFromParent();
            m_entries.clear();
        }

    private:
        struct Entry {
            engine::Ref<Shown> node;
            std::uint64_t frame = 0;
            std::int64_t look = 0;
            bool hidden = false;
        };
        std::unordered_map<const Model*, Entry> m_entries;
        std::uint64_t m_frame = 0;
        bool m_keepParked;
    };

    struct Drawn {
        engine::Ref<engine::Sprite> sprite;
        std::vector<engine::Ref<engine::Sprite>> members;
        engine::Ref<engine::Node> lockButton;
    };
    /// The frames of a kind, found once.
    const std::vector<engine::Ref<engine::SpriteFrame>>& framesOf(std::int32_t kind);
    /// A coin kind's turning frames, from 1 to the first one missing.
    const std::vector<engine::Ref<engine::SpriteFrame>>& coinFrames(std::int32_t kind);
    void showFrame(engine::Sprite& sprite, const C3DFish& fish, float phase);
    static void showFrame(engine::Sprite& sprite, engine::SpriteFrame* frame);
    /// A sprite of a picture that sprites of the sea keep asking for.
    engine::Ref<engine::Sprite> spriteOf(const std::string& picture);
    void place(engine::Sprite& sprite, const Placement& placement);

    std::string m_root;
    float m_time = 0;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SpriteFrame>>> m_frames;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SpriteFrame>>> m_coinFrames;
    std::unordered_map<std::string, engine::Ref<engine::Texture>> m_pictures;
    std::map<const C3DFish*, Drawn> m_fish;
    ShownObjects<C3DBullet, engine::Sprite> m_bullets{true};
    ShownObjects<C3DGold, engine::Sprite> m_coins{true};
    ShownObjects<Flash, engine::Sprite> m_nets{true};
    /// A label's digits are its own: its node goes with it.
    ShownObjects<Flash, engine::Node> m_labels{false};
    std::vector<engine::Ref<engine::Sprite>> m_lasers;
    engine::Ref<engine::Node> m_fishLayer;
    engine::Ref<engine::Node> m_effectLayer;
};

} // namespace fish
