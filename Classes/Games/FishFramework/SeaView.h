#pragma once

// The sea as the player sees it: one sprite for every fish of the fish store (with its decorations), every bullet and
// laser of the bullet store, every coin, net and floating score. The stores hold the truth; this layer draws what they
// hold once a frame, so nothing on the screen decides where a fish is or whether it was hit. Every fish game draws
// its sea with it; the resource root says whose pictures the bullets and nets are.

#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/FishStore.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <map>
#include <optional>
#include <string>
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
    void place(engine::Sprite& sprite, const Placement& placement);

    std::string m_root;
    float m_time = 0;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SpriteFrame>>> m_frames;
    std::map<std::int32_t, std::vector<engine::Ref<engine::SpriteFrame>>> m_coinFrames;
    std::map<const C3DFish*, Drawn> m_fish;
    std::map<const C3DBullet*, engine::Ref<engine::Sprite>> m_bullets;
    std::map<const C3DGold*, engine::Ref<engine::Sprite>> m_coins;
    std::map<const Flash*, engine::Ref<engine::Sprite>> m_nets;
    std::map<const Flash*, engine::Ref<engine::Node>> m_labels;
    std::vector<engine::Ref<engine::Sprite>> m_lasers;
    engine::Ref<engine::Node> m_fishLayer;
    engine::Ref<engine::Node> m_effectLayer;
};

} // namespace fish
