/*
 * Runs the coins, nets and score labels that follow a hit, each kind in its own pool of reused
 * objects. Coins are moved on each refresh and leave when the receiver reports their arrival; nets
 * and labels share one base that only ages them and parks them when their time is up. Taking an
 * object from a pool rewrites its state, and parking hides it far off the screen. The stores are
 * separate single instances, one slot for each store type.
 */
#include "Classes/Games/FishFramework/Effects.h"

#include <cmath>
#include <memory>

namespace fish {

void C3DGold::refresh(float dt) {
    auto& a = m_attribute;
    if (a.dead) return;
    // Counts updates, not seconds: the first 19 calls leave the coin where it is and the 20th is
    // the first to move it.
    if (++a.frames <= kHoverFrames) return;
    const float v = gameData().m_fMovementRate;
    // Degrees run clockwise from up, so sine drives x and cosine y: at 90 the coin moves along x
    // alone.
    const float radians = a.angle * 6.2831855f / 360;
    a.x += std::sin(radians) * a.speed * dt * v;
    a.y += std::cos(radians) * a.speed * dt * v;
}

C3DGoldRender* C3DGoldRender::getInstance() {
    auto& store = storeSlot<C3DGoldRender>();
    // Plain new is needed because the constructor is private, out of reach of make_unique.
    if (!store) store.reset(new C3DGoldRender());
    return store.get();
}

void C3DGoldRender::destroyInstance() {
    storeSlot<C3DGoldRender>().reset();
}

C3DGold* C3DGoldRender::addGold(std::int32_t kind, std::int64_t score, engine::Vec2 at, float angle, float speed,
                                std::int32_t seat) {
    C3DGold* coin = m_pool.take([] { return engine::make<C3DGold>(); });
    // The whole record is replaced, which also clears the dead flag and the hover count of a
    // reused coin. Visibility and scale lie outside the record and are set separately.
    coin->setAttribute(
        {.kind = kind, .score = score, .x = at.x, .y = at.y, .angle = angle, .speed = speed, .seat = seat});
    coin->m_visible = true;
    coin->m_scale = (kind == GOLD_KIND_SILVER ? 0.5f : 0.8f) * gameData().m_screen.object();
    return coin;
}

void C3DGoldRender::refreshAllGold(float dt) {
    m_pool.forEachBusy([&](C3DGold& coin) {
        coin.refresh(dt);
        // Without a receiver no coin is recovered here, however far it flies.
        if (m_sink && m_sink->refreshGoldCallback(&coin)) recoveryGold(&coin);
    });
}

void C3DGoldRender::recoveryGold(C3DGold* coin) {
    // A coin that the pool does not park is left untouched.
    if (!coin || !m_pool.park(coin)) return;
    coin->m_attribute.dead = true;
    coin->m_visible = false;
    coin->m_attribute.x = coin->m_attribute.y = -1000;
}

void C3DGoldRender::recoveryAllBusyGold() {
    m_pool.parkAll([](C3DGold& coin) {
        coin.m_attribute.dead = true;
        coin.m_visible = false;
        coin.m_attribute.x = coin.m_attribute.y = -1000;
    });
}

void addCatchCoins(std::int32_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind,
                   engine::Vec2 battery) {
    const float k = gameData().m_screen.object();
    const std::int32_t kind = gameKind < 5 ? GOLD_KIND_SILVER : GOLD_KIND_GOLD;
    for (int i = -1; i <= 1; ++i) {
        // With from.x = 500 and k = 1 the coins start at 564, 500 and 436. Each gets its own angle
        // from its own start, so that all three converge on the battery.
        const engine::Vec2 at{from.x - float(i) * 64 * k, from.y};
        C3DGoldRender::getInstance()->addGold(kind, score / 2, at, C3DGameDataHelper::getC3DAngle(at, battery), 18,
                                              seat);
    }
}

bool coinArrived(const C3DGold& coin, const engine::Rect& arrivalBox) {
    const engine::Size screen = gameData().m_screen.visible;
    const engine::Vec2 p = coin.getPosition();
    // The screen test ends the flight of a coin that misses the box or steps over it in one
    // update. A coin exactly on the edge still counts as inside.
    return arrivalBox.contains(p) || p.x < 0 || p.x > screen.width || p.y < 0 || p.y > screen.height;
}

Flash* C3DFlashPool::take(engine::Vec2 at, float seconds) {
    Flash* flash = m_pool.take([] { return engine::make<Flash>(); });
    flash->start(at, seconds);
    return flash;
}

namespace {
void hide(Flash& flash) {
    flash.visible = false;
    flash.text.clear();
    flash.at = {-1000, -1000};
}
} // namespace

void C3DFlashPool::park(Flash* flash) {
    if (flash && m_pool.park(flash)) hide(*flash);
}

void C3DFlashPool::parkAll() {
    m_pool.parkAll(hide);
}

void C3DFlashPool::step(float dt) {
    // One sweep for all: a frame of the busy sea ends a few dozen of some two thousand nets.
    m_pool.parkIf([&](Flash& flash) {
        flash.age += dt;
        // With steps of 0.1 s a net of 0.72 s survives an age of 0.7 and is parked on the eighth
        // step, at 0.8.
        if (flash.age < flash.lifetime) return false;
        hide(flash);
        return true;
    });
}

C3DNetRender* C3DNetRender::getInstance() {
    auto& store = storeSlot<C3DNetRender>();
    if (!store) store = std::make_unique<C3DNetRender>();
    return store.get();
}

void C3DNetRender::destroyInstance() {
    storeSlot<C3DNetRender>().reset();
}

Flash* C3DNetRender::showNet(engine::Vec2 at, std::int32_t bulletKind) {
    Flash* net = take(at, kNetSeconds);
    // Kind and visibility are set after take, which resets both. A kind out of range still yields
    // a net, which ages unseen and is parked like the others.
    net->kind = bulletKind;
    net->visible = bulletKind >= 0 && bulletKind < BULLET_KIND_COUNT;
    return net;
}

C3DScoreLabelRender* C3DScoreLabelRender::getInstance() {
    auto& store = storeSlot<C3DScoreLabelRender>();
    if (!store) store = std::make_unique<C3DScoreLabelRender>();
    return store.get();
}

void C3DScoreLabelRender::destroyInstance() {
    storeSlot<C3DScoreLabelRender>().reset();
}

Flash* C3DScoreLabelRender::showLabel(engine::Vec2 at, std::string text) {
    Flash* label = take(at, kLabelSeconds);
    // Set after take, since starting the flash clears its text.
    label->text = std::move(text);
    return label;
}

} // namespace fish
