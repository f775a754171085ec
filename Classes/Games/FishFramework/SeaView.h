#pragma once

// The sea as the player sees it: one sprite for every fish of the fish store (with its decorations), every bullet and
// laser of the bullet store, every coin, net and floating score. The stores hold the truth; this layer draws what they
// hold once a frame, so nothing on the screen decides where a fish is or whether it was hit. Every fish game draws
// its sea with it; the resource root says whose pictures the bullets and nets are.

#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/FishStore.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fish {

/// Whole pictures, unturned, drawn in the order they are given, each as a plain sprite of it would draw, without a
/// node each: the sea's nets, which show by the thousand and come and go by the dozen a frame, so that the newest is
/// always drawn over the older ones.
class PictureCrowd final : public engine::Node {
public:
    struct Member {
        engine::Texture* picture = nullptr;
        engine::Vec2 at;
        float scale = 1;
    };

    static engine::Ref<PictureCrowd> create() { return engine::make<PictureCrowd>(); }

    /// Forgets the members of the last frame; the pictures must outlive the next draw.
    void clear() { m_members.clear(); }
    /// One more picture, centred on `at`, drawn over those given before.
    void add(engine::Texture* picture, engine::Vec2 at, float scale) { m_members.push_back({picture, at, scale}); }
    /// In drawing order.
    const std::vector<Member>& members() const { return m_members; }

    void draw(engine::Renderer& renderer, const engine::Transform& nodeToWorld) override;

private:
    std::vector<Member> m_members;
    std::vector<engine::Quad> m_quads;
};

/// The smaller fish atlases copied side by side into one picture, each once: the fish of a formation are of many
/// kinds and drawn newest over oldest, so with a picture a kind nearly every fish would take a draw call of its own.
/// An atlas that does not fit, or is drawn at another density, keeps its own picture.
class FishSheet {
public:
    static constexpr int kSide = 2048;
    /// Pixels of space around each atlas, so that smooth sampling at its edge reads transparency.
    static constexpr int kGap = 2;

    /// The frame as it shows from the sheet; the frame itself when its atlas stays on its own.
    engine::Ref<engine::SpriteFrame> frameOf(engine::SpriteFrame* frame);
    /// Frees the sheet and forgets what it holds.
    void clear();
    const engine::Texture* picture() const { return m_sheet.get(); }

private:
    /// Where an atlas's pixels start in the sheet, copying them there the first time; none when it stays apart.
    std::optional<engine::Vec2> place(engine::Texture* atlas);

    engine::Ref<engine::Texture> m_sheet;
    std::map<const engine::Texture*, std::optional<engine::Vec2>> m_placed;
    int m_x = kGap, m_y = kGap, m_rowHeight = 0;
};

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
    /// The nets as drawn, oldest first.
    const PictureCrowd& nets() const { return *m_nets; }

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
        /// The multiplier written on a fish that carries one.
        engine::Ref<engine::ui::TextAtlas> multiplier;
        /// Whose button it is: the fish itself, or the group member that carries it.
        const C3DFish* lockOwner = nullptr;
    };
    /// The frames of a kind as they show, and the picture they come from, by which a sprite of them is described.
    struct KindFrames {
        std::vector<engine::Ref<engine::SpriteFrame>> frames;
        std::string picture;
    };
    /// The frames of a kind, found once.
    const KindFrames& framesOf(std::int32_t kind);
    /// A coin kind's turning frames, from 1 to the first one missing.
    const std::vector<engine::Ref<engine::SpriteFrame>>& coinFrames(std::int32_t kind);
    void showFrame(engine::Sprite& sprite, const C3DFish& fish, float phase);
    static void showFrame(engine::Sprite& sprite, engine::SpriteFrame* frame, const std::string& picture = {});
    /// A sprite of a picture that sprites of the sea keep asking for.
    engine::Ref<engine::Sprite> spriteOf(const std::string& picture);
    void place(engine::Sprite& sprite, const Placement& placement);

    std::string m_root;
    float m_time = 0;
    FishSheet m_sheet;
    std::map<std::int32_t, KindFrames> m_frames;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SpriteFrame>>> m_coinFrames;
    std::unordered_map<std::string, engine::Ref<engine::Texture>> m_pictures;
    std::map<const C3DFish*, Drawn> m_fish;
    ShownObjects<C3DBullet, engine::Sprite> m_bullets{true};
    ShownObjects<C3DGold, engine::Sprite> m_coins{true};
    /// A label's digits are its own: its node goes with it.
    ShownObjects<Flash, engine::Node> m_labels{false};
    std::vector<engine::Ref<engine::Sprite>> m_lasers;
    engine::Ref<engine::Node> m_fishLayer;
    /// The picture of each bullet kind's net, once looked for.
    std::array<std::optional<engine::Ref<engine::Texture>>, BULLET_KIND_COUNT> m_netPictures;
    engine::Ref<PictureCrowd> m_nets;
};

} // namespace fish
