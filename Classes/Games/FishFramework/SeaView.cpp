/*
 * Draws the sea once a frame by copying the state of the stores onto scene nodes. Fish nodes are
 * built and dropped as the fish store reports fish coming and going, while bullets, coins and
 * labels are read from their pools at each draw and get a node when first shown. Nets have no
 * nodes: they are refilled into one crowd, which hands each run of equal pictures to the renderer
 * as one batch. Fish frames are looked up by kind on first use, moved to a shared sheet where
 * their atlas fits, and kept until the view is cleared. One clock, advanced by the draw, turns
 * fish and coins alike.
 */
#include "Classes/Games/FishFramework/SeaView.h"

#include "Classes/Games/FishFramework/BulletStore.h"

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Quads.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace fish {

namespace {
// Drawing order of the view's children: fish lie lowest, then bullets and beams, nets, coins and
// score labels on top.
constexpr int kZFish = 1, kZBullets = 2, kZNets = 3, kZCoins = 4, kZLabels = 5;
constexpr float kSpinDegreesPerSecond = 100;

/// The frames "<prefix>01.png" on, up to 100; the first one missing ends the animation.
std::vector<engine::Ref<engine::SpriteFrame>> numberedFrames(const std::string& prefix) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    auto& cache = engine::SpriteFrameCache::getInstance();
    for (int i = 1; i <= 100; ++i) {
        const std::string name = fmt::format("{}{:02d}.png", prefix, i);
        // Numbering must have no gap: with 01, 02 and 04 present, only two frames are returned.
        if (!cache.hasSpriteFrame(name)) break;
        frames.emplace_back(cache.getSpriteFrameByName(name));
    }
    return frames;
}
} // namespace

std::optional<engine::Vec2> FishSheet::place(engine::Texture* atlas) {
    // The entry goes in empty before any check, so every early return below also records the
    // refusal and the atlas is not read or decoded again until `clear`.
    const auto [found, first] = m_placed.try_emplace(atlas);
    if (!first) return found->second;
    const int width = atlas ? atlas->pixelWidth() : 0, height = atlas ? atlas->pixelHeight() : 0;
    // Frame rectangles are used as sheet pixels, so only an atlas of one pixel per unit qualifies.
    // It also needs a path, because its pixels are read again from the file, and may take at most
    // half the sheet's side each way.
    if (!atlas || atlas->pixelsPerUnit() != 1 || atlas->path().empty() || width <= 0 || height <= 0 ||
        width > kSide / 2 || height > kSide / 2)
        return std::nullopt;
    // Atlases fill rows from left to right. Three of width 1000 start at x 2, at x 1004 and, since
    // 2006 + 1000 + 2 exceeds 2048, at x 2 of a new row, which begins one gap below the tallest
    // atlas of the row before.
    if (m_x + width + kGap > kSide) {
        m_x = kGap;
        m_y += m_rowHeight + kGap;
        m_rowHeight = 0;
    }
    if (m_y + height + kGap > kSide) return std::nullopt;
    const auto bytes = engine::readFile(atlas->path());
    const auto image = bytes ? engine::Image::decode(*bytes) : std::nullopt;
    // The file must decode to the size the texture reports, otherwise the space reserved and the
    // frame rectangles would not match the pixels copied.
    if (!image || image->width != width || image->height != height) return std::nullopt;
    // The sheet is made only when a first atlas is ready to be copied, so a view whose atlases all
    // stay apart never allocates it.
    if (!m_sheet) m_sheet = engine::Texture::blank(kSide, kSide);
    if (!m_sheet) return std::nullopt;
    m_sheet->setSmooth(atlas->isSmooth());
    m_sheet->update(m_x, m_y, *image);
    found->second = engine::Vec2(float(m_x), float(m_y));
    m_x += width + kGap;
    m_rowHeight = std::max(m_rowHeight, height);
    return found->second;
}

// Only the rectangle moves: with the atlas at (1004, 2), a frame at (10, 20) is read from (1014,
// 22). Offset and original size are passed on unchanged, so a trimmed frame keeps its place and
// `kindSize` gives the same answer either way. A null frame comes back as null.
engine::Ref<engine::SpriteFrame> FishSheet::frameOf(engine::SpriteFrame* frame) {
    const auto corner = frame ? place(frame->getTexture()) : std::nullopt;
    if (!corner) return engine::Ref<engine::SpriteFrame>(frame);
    const engine::Rect rect = frame->getRect();
    return engine::SpriteFrame::create(m_sheet, {rect.x + corner->x, rect.y + corner->y, rect.width, rect.height},
                                       frame->getOffset(), frame->getOriginalSize());
}

// The write position returns to the first corner together with the placements, since a corner
// remembered from the old sheet would point at nothing in the next one.
void FishSheet::clear() {
    m_sheet = nullptr;
    m_placed.clear();
    m_x = m_y = kGap;
    m_rowHeight = 0;
}

void PictureCrowd::draw(engine::Renderer& renderer, const engine::Transform& nodeToWorld) {
    const engine::Color colour = displayedVertexColor();
    // Each run of one picture goes to the renderer at once.
    for (std::size_t first = 0; first < m_members.size();) {
        // Only neighbours are joined, because drawing order must hold: pictures A, A, B, A make
        // three calls, not two.
        engine::Texture* picture = m_members[first].picture;
        const engine::Size size = picture->size();
        const engine::Rect whole({0, 0}, size);
        m_quads.clear();
        std::size_t next = first;
        for (; next < m_members.size() && m_members[next].picture == picture; ++next) {
            const Member& member = m_members[next];
            // A sprite's own transform, anchored at its middle, then its parent's: the vertices a sprite would give.
            const float s = member.scale;
            // The position is the middle, so half the scaled size is taken off: a picture 100 wide
            // at scale 2 and x 300 spans 200 to 400.
            const engine::Transform local{
                s, 0, 0, s, member.at.x - s * size.width / 2, member.at.y - s * size.height / 2};
            m_quads.push_back(engine::makeQuad(nodeToWorld * local, whole, colour));
        }
        renderer.drawQuads(picture, m_quads);
        first = next;
    }
}

engine::Ref<FishSeaView> FishSeaView::create(std::string root) {
    return engine::make<FishSeaView>(std::move(root));
}

FishSeaView::FishSeaView(std::string root) : m_root(std::move(root)) {
    m_fishLayer = engine::Node::create();
    addChild(m_fishLayer, kZFish);
    m_nets = PictureCrowd::create();
    addChild(m_nets, kZNets);
    // One beam per seat is made up front and hidden; `draw` indexes them by seat, so their number
    // and order must stay as built here.
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        auto beam = engine::Sprite::create(m_root + "battery/bullet/Bullet_8_0.png");
        // Anchored at the middle of its bottom edge, a beam turns and stretches from that end.
        beam->setAnchorPoint({0.5f, 0});
        beam->setVisible(false);
        addChild(beam, kZBullets);
        m_lasers.push_back(beam);
    }
}

FishSeaView::~FishSeaView() = default;

const FishSeaView::KindFrames& FishSeaView::framesOf(std::int32_t kind) {
    // A kind is looked for once, also when it has no frames.
    const auto [found, first] = m_frames.try_emplace(kind);
    if (first) {
        KindFrames& shown = found->second;
        // Kind 7 looks for FISH7_01.png, FISH7_02.png and so on.
        shown.frames = numberedFrames(fmt::format("FISH{}_", kind));
        for (auto& frame : shown.frames) {
            engine::Ref<engine::SpriteFrame> fromSheet = m_sheet.frameOf(frame);
            // A sprite of the sheet is still described by its kind's own atlas.
            if (fromSheet != frame && shown.picture.empty()) shown.picture = frame->getTexture()->path();
            frame = fromSheet;
        }
    }
    return found->second;
}

const std::vector<engine::Ref<engine::SpriteFrame>>& FishSeaView::coinFrames(std::int32_t kind) {
    const auto [found, first] = m_coinFrames.try_emplace(kind);
    if (first) found->second = numberedFrames(fmt::format("gold_{}_", kind));
    return found->second;
}

engine::Size FishSeaView::kindSize(std::int32_t kind) {
    const auto& frames = framesOf(kind).frames;
    if (frames.empty()) return {};
    return frames.front()->getOriginalSize();
}

engine::Ref<engine::Sprite> FishSeaView::spriteOf(const std::string& picture) {
    // Bullets and nets come and go by the dozen a frame: their pictures are found once, not on disk each time.
    auto [found, first] = m_pictures.try_emplace(picture);
    // The result is stored under the picture's name until `clear`, so later sprites share one
    // texture.
    if (first) found->second = engine::textures().load(picture);
    return engine::Sprite::createWithTexture(found->second);
}

void FishSeaView::showFrame(engine::Sprite& sprite, const C3DFish& fish, float phase) {
    // A negative animation kind means the fish shows the frames of its own kind.
    const KindFrames& shown = framesOf(fish.m_animationKind >= 0 ? fish.m_animationKind : fish.m_attribute.kind);
    const auto& frames = shown.frames;
    if (frames.empty()) {
        sprite.setVisible(false);
        return;
    }
    // A delay of zero or less falls back to 0.1 s, which also keeps the division below valid.
    const float delay = fish.m_frameDelay > 0 ? fish.m_frameDelay : 0.1f;
    // With the clock at 1.0 s, phase 0.05, delay 0.1 and four frames, 10.5 truncates to 10 and
    // frame 2 shows.
    const auto index = static_cast<std::size_t>((m_time + phase) / delay) % frames.size();
    showFrame(sprite, frames[index], shown.picture);
}

void FishSeaView::showFrame(engine::Sprite& sprite, engine::SpriteFrame* frame, const std::string& picture) {
    // A frame shows for several draws: the sprite is told only when it changes.
    if (sprite.isFrameDisplayed(frame)) return;
    if (picture.empty())
        sprite.setSpriteFrame(frame);
    else
        sprite.setSpriteFrame(frame, picture);
}

void FishSeaView::place(engine::Sprite& sprite, const Placement& placement) {
    sprite.setPosition(placement.position);
    sprite.setRotation(placement.rotation);
    sprite.setScale(placement.scaleX, placement.scaleY);
}

// Builds the whole subtree of a fish once: its sprite, one child per group member in the same
// order as `m_members`, then the lock button and multiplier if it has them. `draw` pairs members
// by index and only updates these nodes.
void FishSeaView::fishAdded(C3DFish& fish) {
    Drawn drawn;
    drawn.sprite = engine::Sprite::create();
    // Opacity stays with the fish's own picture; its members, lock button and multiplier do not
    // fade with it.
    drawn.sprite->setCascadeOpacityEnabled(false);
    m_fishLayer->addChild(drawn.sprite);
    for (std::size_t i = 0; i < fish.m_members.size(); ++i) {
        auto sprite = engine::Sprite::create();
        drawn.sprite->addChild(sprite);
        drawn.members.push_back(sprite);
        if (!drawn.lockOwner && fish.m_members[i]->m_hasLockButton) drawn.lockOwner = fish.m_members[i].get();
    }
    // The fish's own button takes precedence over that of a member; among members the first one
    // with a button was kept.
    if (fish.m_hasLockButton) drawn.lockOwner = &fish;
    if (drawn.lockOwner) {
        drawn.lockButton = engine::Sprite::create("imgFishRes/suo.png");
        drawn.sprite->addChild(drawn.lockButton, 10);
    }
    if (fish.m_multiplier) {
        drawn.multiplier =
            engine::ui::TextAtlas::create(*fish.m_multiplier, "imgFishRes/catch_fish_num.png", 45, 65, "0");
        drawn.multiplier->setTag(kMultiplierTag);
        drawn.sprite->addChild(drawn.multiplier, 11);
    }
    m_fish[&fish] = std::move(drawn);
}

// The map is keyed by the fish's address, so the entry has to go before that object can stand for
// another fish. A fish that is not in the map is ignored.
void FishSeaView::fishParked(C3DFish& fish) {
    const auto found = m_fish.find(&fish);
    if (found == m_fish.end()) return;
    found->second.sprite->stopAllActions();
    found->second.sprite->removeFromParent();
    m_fish.erase(found);
}

// Harmless after `fishParked`, as the entry is then already gone.
void FishSeaView::fishFreed(C3DFish& fish) {
    fishParked(fish);
}

void FishSeaView::draw(float seconds) {
    m_time += seconds;
    for (auto& [model, drawn] : m_fish) {
        const C3DFish& fish = *model;
        engine::Sprite& sprite = *drawn.sprite;
        // Visibility is set before the frame, because `showFrame` hides the sprite again when its
        // kind has no frames.
        sprite.setVisible(fish.m_visible);
        if (!fish.m_visible) continue;
        // The phase, 0 to 0.3 s by ID, keeps fish of one kind from moving in step: ID 10 gives 3 x
        // 0.05 = 0.15 s.
        showFrame(sprite, fish, float(fish.m_attribute.fishID % 7) * 0.05f);
        sprite.setPosition(fish.m_placement.position);
        sprite.setRotation(fish.m_placement.rotation);
        sprite.setScale(fish.m_placement.scaleX, fish.m_placement.scaleY);
        // Setting a z re-sorts the layer's children even when it is the same, so only a new one is set.
        if (const int z = static_cast<int>(fish.m_zOrder % 1000000); sprite.getLocalZOrder() != z)
            sprite.setLocalZOrder(z);
        sprite.setColor(fish.m_color);
        sprite.setOpacity(fish.m_opacity);
        // Stops at the shorter of the two lists, so neither index can run past its end.
        for (std::size_t i = 0; i < drawn.members.size() && i < fish.m_members.size(); ++i) {
            const C3DFish& member = *fish.m_members[i];
            engine::Sprite& ms = *drawn.members[i];
            showFrame(ms, member, 0);
            ms.setPosition(member.m_placement.position);
            ms.setScale(member.m_placement.scaleX, member.m_placement.scaleY);
            ms.setRotation(member.m_spinsForever ? std::fmod(m_time * kSpinDegreesPerSecond, 360.0f) : 0.0f);
            ms.setColor(member.m_color);
        }
        if (drawn.multiplier) {
            drawn.multiplier->setVisible(fish.m_multiplier.has_value());
            if (fish.m_multiplier && drawn.multiplier->getString() != *fish.m_multiplier)
                drawn.multiplier->setString(*fish.m_multiplier);
            drawn.multiplier->setPosition(fish.m_multiplierPosition);
        }
        if (drawn.lockButton) {
            // A member's button stands on that member, in the group's space.
            const C3DFish& owner = *drawn.lockOwner;
            drawn.lockButton->setVisible(owner.m_lockButtonVisible);
            // The fish's own button sits at the centre of its content, because the button is a
            // child of the fish's sprite.
            drawn.lockButton->setPosition(&owner == &fish ? fish.m_placement.content.centre()
                                                          : owner.m_placement.position);
        }
    }
    C3DBulletRender& bullets = *C3DBulletRender::getInstance();
    m_bullets.beginFrame();
    for (const auto& bullet : bullets.pool().busy()) {
        const auto& a = bullet->m_attribute;
        // The look tells when a bullet needs another sprite, as when its pooled object returns
        // with a new kind. Kinds up to 3 have a picture per seat, so kind 2 at seat 1 gives 129;
        // higher kinds share the picture of seat 0, so kind 5 gives 320 for every seat.
        const std::int64_t look = a.kind <= 3 ? a.kind * 64 + a.seat : a.kind * 64;
        engine::Sprite& sprite = m_bullets.show(bullet, look, [&] {
            auto made = spriteOf(a.kind <= 3 ? fmt::format("{}battery/bullet/Bullet_{}_{}.png", m_root, a.kind, a.seat)
                                             : fmt::format("{}battery/bullet/Bullet_{}_0.png", m_root, a.kind));
            addChild(made, kZBullets);
            return made;
        });
        // Comes after `show`, which makes a sprite visible again when its bullet is taken from the
        // pool.
        sprite.setVisible(bullet->m_visible);
        sprite.setPosition({a.x, a.y});
        sprite.setRotation(a.angle);
        sprite.setScale(bullet->m_placement.scaleX);
    }
    m_bullets.removeUnshown();
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        const C3DBullet& beam = bullets.laser(seat);
        m_lasers[seat]->setVisible(beam.m_visible);
        if (beam.m_visible) place(*m_lasers[seat], beam.m_placement);
    }
    m_coins.beginFrame();
    for (const auto& coin : C3DGoldRender::getInstance()->pool().busy()) {
        // The look is constant: a coin's sprite is kept whatever its kind, since its frame is
        // chosen anew below at each draw.
        engine::Sprite& sprite = m_coins.show(coin, 0, [&] {
            auto made = engine::Sprite::create();
            addChild(made, kZCoins);
            return made;
        });
        const auto& frames = coinFrames(coin->m_attribute.kind);
        // Each frame lasts 0.03 s and coins have no phase, so all coins of a kind turn together.
        if (!frames.empty()) showFrame(sprite, frames[static_cast<std::size_t>(m_time / 0.03f) % frames.size()]);
        sprite.setPosition(coin->getPosition());
        sprite.setRotation(coin->m_attribute.angle);
        sprite.setScale(coin->m_scale);
    }
    m_coins.removeUnshown();
    // The nets in the order they opened, so that a new one is drawn over the older ones.
    m_nets->clear();
    const float netScale = 0.5f * gameData().m_screen.object();
    for (const auto& net : C3DNetRender::getInstance()->pool().busy()) {
        // The range check must precede the array access below, which is indexed by kind.
        if (!net->visible || net->kind < 0 || net->kind >= BULLET_KIND_COUNT) continue;
        auto& picture = m_netPictures[std::size_t(net->kind)];
        // The optional records that the load was tried, so a picture that came back null is
        // skipped from then on without another load. Files count from 1: kind 0 uses
        // fish_net_1.png.
        if (!picture) picture = engine::textures().load(fmt::format("{}effect/fish_net_{}.png", m_root, net->kind + 1));
        if (!*picture) continue;
        // From its own size out to 2, back to 1.4, out to 2 and back to 1.4: 0.18 s each.
        static constexpr std::array<float, 5> kSteps{1.0f, 2.0f, 1.4f, 2.0f, 1.4f};
        // The upper limit keeps `leg` at 3 or less, so `leg + 1` stays inside the five steps; an
        // older net rests at about 1.4. At age 0.27 s, `at` is 1.5 and the scale is halfway from
        // 2.0 to 1.4, which is 1.7.
        const float at = std::clamp(net->age / 0.18f, 0.0f, 3.999f);
        const auto leg = static_cast<std::size_t>(at);
        const float scale = kSteps[leg] + (kSteps[leg + 1] - kSteps[leg]) * (at - float(leg));
        m_nets->add(picture->get(), net->at, scale * netScale);
    }
    m_labels.beginFrame();
    for (const auto& label : C3DScoreLabelRender::getInstance()->pool().busy()) {
        engine::Node& node = m_labels.show(label, 0, [&] {
            engine::Ref<engine::Node> made =
                engine::ui::TextAtlas::create(label->text, "imgFishRes/catch_fish_num.png", 45, 65, "0");
            addChild(made, kZLabels);
            return made;
        });
        const float t = label->age;
        // The label swells from 1 to 2.2 in 0.2 s, then settles at 1.4 by 0.4 s: at 0.1 s it is
        // 1.6, at 0.3 s it is 1.8.
        const float scale = t < 0.2f ? 1 + 1.2f * t / 0.2f : t < 0.4f ? 2.2f - 0.8f * (t - 0.2f) / 0.2f : 1.4f;
        // From 0.4 s the label climbs 120 units in 0.8 s while it fades: at 0.8 s it is 60 up and
        // about half opaque.
        const float rise = t > 0.4f ? 120 * (t - 0.4f) / 0.8f : 0;
        node.setPosition(label->at + engine::Vec2(0, rise));
        node.setScale(scale * 0.5f * gameData().m_screen.object());
        // The fade is held at zero, since converting a negative float to an unsigned byte is
        // undefined.
        node.setOpacity(static_cast<std::uint8_t>(t > 0.4f ? 255 * std::max(0.0f, 1 - (t - 0.4f) / 0.8f) : 255));
    }
    m_labels.removeUnshown();
}

std::optional<std::int32_t> FishSeaView::lockButtonAt(engine::Vec2 location) const {
    for (const auto& [model, drawn] : m_fish) {
        // Visibility is what the last `draw` set, so the answer matches what is on the screen.
        if (!drawn.lockButton || !drawn.lockButton->isVisible() || !model->m_visible || model->m_attribute.dead)
            continue;
        const engine::Size size = drawn.lockButton->getContentSize();
        // Testing in the button's own space takes the turning and scaling of the fish into
        // account.
        const engine::Vec2 local = drawn.lockButton->convertToNodeSpace(location);
        // The ID is that of the fish in the store, also when a group member carries the button.
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height)
            return model->m_attribute.fishID;
    }
    return std::nullopt;
}

void FishSeaView::clear() {
    for (auto& [model, drawn] : m_fish)
        drawn.sprite->removeFromParent();
    m_fish.clear();
    m_bullets.clear();
    m_coins.clear();
    // The crowd holds bare texture pointers, so it is emptied before the pictures that own those
    // textures are released.
    m_nets->clear();
    m_netPictures = {};
    // Frames and sheet go together: the cached frames refer to places in this sheet.
    m_frames.clear();
    m_sheet.clear();
    m_labels.clear();
    m_pictures.clear();
}

} // namespace fish
