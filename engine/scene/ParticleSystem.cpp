/*
 * Turns a particle description into live particles and draws them as one batch of world-space
 * quads. The factories read or take a config, then attach a sprite frame or picture. Entering the
 * scene schedules `update`, which ages the living with `advance`, then calls `emit` for the
 * emission time that has built up. `draw` reads the particle list without ageing it. The activity
 * flag, the emission debt and the particle list tie these steps together, and a broken system
 * stays inactive even after a reset.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Files.h"
#include "engine/core/Value.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

/// Systems made one after another vary differently, yet the same way in every run.
unsigned nextSeed() {
    // Atomic, so that systems made on different threads still draw different seeds.
    static std::atomic<unsigned> seeds{1};
    return seeds.fetch_add(1);
}

// Only number and string fields are read; other kinds give the fallback, and so does a NaN or an
// infinity, which would otherwise spread through every later sum.
float number(const Value& value, std::string_view key, float fallback) {
    const Value& field = value[key];
    const float read = field.isNumber() || field.isString() ? field.asFloat(fallback) : fallback;
    return std::isfinite(read) ? read : fallback;
}

// Takes a list of exactly two entries or a map. A map may leave out an axis: one with only `x` set
// to 5 gives 5 and the fallback's y. A list of another length gives the whole fallback.
Vec2 pair(const Value& value, std::string_view key, Vec2 fallback) {
    const Value& field = value[key];
    if (field.isList() && field.asList().size() == 2) return {field[0].asFloat(), field[1].asFloat()};
    if (field.isMap()) return {field["x"].asFloat(fallback.x), field["y"].asFloat(fallback.y)};
    return fallback;
}

/// Colours are written 0-255 a channel, alpha last.
ColorF colour(const Value& value, std::string_view key, ColorF fallback) {
    const Value& field = value[key];
    if (!field.isList() || field.asList().size() != 4) return fallback;
    // Clamped before dividing, so 300 reads as 1, just as 255 does; 128 gives about 0.502.
    const auto channel = [&](std::size_t i) { return std::clamp(field[i].asFloat(), 0.0f, 255.0f) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Rounds to nearest, so 0.5 becomes 128. The clamp comes first because a value outside 0-1, even
// by a rounding error, would not fit the byte.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

// Starts from the defaults and passes each field's present value as its own fallback, so an absent
// key changes nothing.
ParticleConfig ParticleConfig::fromValue(const Value& v) {
    ParticleConfig c;
    // Bounds what a file can ask for; `setTotalParticles` has no such upper limit.
    c.maxParticles = std::clamp(v["maxParticles"].asInt(c.maxParticles), 0, 100000);
    c.duration = number(v, "duration", c.duration);
    // A negative rate becomes 0 and is then derived below like an absent one: 100 particles with a
    // life of 2 give 50 a second. With a life of 0 or less it stays 0.
    c.emissionRate = std::max(0.0f, number(v, "emissionRate", c.emissionRate));
    c.life = number(v, "life", c.life);
    c.lifeVariance = number(v, "lifeVariance", c.lifeVariance);
    c.angle = number(v, "angle", c.angle);
    c.angleVariance = number(v, "angleVariance", c.angleVariance);
    c.startSize = number(v, "startSize", c.startSize);
    c.startSizeVariance = number(v, "startSizeVariance", c.startSizeVariance);
    c.endSize = number(v, "endSize", c.endSize);
    c.endSizeVariance = number(v, "endSizeVariance", c.endSizeVariance);
    c.startColor = colour(v, "startColor", c.startColor);
    c.startColorVariance = colour(v, "startColorVariance", c.startColorVariance);
    c.endColor = colour(v, "endColor", c.endColor);
    c.endColorVariance = colour(v, "endColorVariance", c.endColorVariance);
    c.startSpin = number(v, "startSpin", c.startSpin);
    c.startSpinVariance = number(v, "startSpinVariance", c.startSpinVariance);
    c.endSpin = number(v, "endSpin", c.endSpin);
    c.endSpinVariance = number(v, "endSpinVariance", c.endSpinVariance);
    c.positionVariance = pair(v, "positionVariance", c.positionVariance);
    // Any other word, or none, selects gravity mode; the position type falls back to free in the
    // same way.
    c.mode = v["mode"].asString() == "radius" ? ParticleMode::Radius : ParticleMode::Gravity;
    c.positionType =
        v["positionType"].asString() == "grouped" ? ParticlePositionType::Grouped : ParticlePositionType::Free;
    c.additive = v["blend"].asString() == "additive";
    c.gravity = pair(v, "gravity", c.gravity);
    c.speed = number(v, "speed", c.speed);
    c.speedVariance = number(v, "speedVariance", c.speedVariance);
    c.radialAcceleration = number(v, "radialAcceleration", c.radialAcceleration);
    c.radialAccelerationVariance = number(v, "radialAccelerationVariance", c.radialAccelerationVariance);
    c.tangentialAcceleration = number(v, "tangentialAcceleration", c.tangentialAcceleration);
    c.tangentialAccelerationVariance = number(v, "tangentialAccelerationVariance", c.tangentialAccelerationVariance);
    c.startRadius = number(v, "startRadius", c.startRadius);
    c.startRadiusVariance = number(v, "startRadiusVariance", c.startRadiusVariance);
    c.endRadius = number(v, "endRadius", c.endRadius);
    c.endRadiusVariance = number(v, "endRadiusVariance", c.endRadiusVariance);
    c.rotatePerSecond = number(v, "rotatePerSecond", c.rotatePerSecond);
    c.rotatePerSecondVariance = number(v, "rotatePerSecondVariance", c.rotatePerSecondVariance);
    // Fixed by the file's own figures, so that code which shortens the life later keeps the file's rate.
    if (c.emissionRate == 0 && c.life > 0) c.emissionRate = static_cast<float>(c.maxParticles) / c.life;
    c.texture = v["texture"].asString();
    return c;
}

Ref<ParticleSystem> ParticleSystem::create(std::string_view file) {
    auto system = make<ParticleSystem>();
    const Value value = loadValue(file);
    if (!value.isMap()) {
        // A null value adds no report here; only a file that did load, but as something other than
        // a map, is reported.
        if (!value.isNull()) files().reportMissing(file, "not a particle file");
        // Both flags are needed: `m_active` stops `update` from emitting now, and `m_broken` keeps
        // `resetSystem` from turning emission on again.
        system->m_broken = true;
        system->m_active = false;
        return system;
    }
    system->setConfig(ParticleConfig::fromValue(value));
    const std::string& texture = system->m_config.texture;
    if (texture.empty()) return system;
    // A loaded sprite frame of this name wins over a picture file.
    if (spriteFrameCache().hasSpriteFrame(texture)) {
        system->setSpriteFrame(spriteFrameCache().getSpriteFrameByName(texture));
        return system;
    }
    // A picture beside the file comes first, as with atlases.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // Joined with forward slashes on every platform.
    const std::string beside = (folder / texture).generic_string();
    system->setTexture(textures().load(!folder.empty() && files().exists(beside) ? beside : texture));
    // A missing picture is reported; the system then draws nothing rather than squares.
    if (!system->m_texture) {
        system->m_broken = true;
        system->m_active = false;
    }
    return system;
}

// Looks the texture name up as it stands, since a config made in code has no folder to try first.
Ref<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
    auto system = make<ParticleSystem>();
    system->setConfig(config);
    if (!config.texture.empty()) {
        if (spriteFrameCache().hasSpriteFrame(config.texture))
            system->setSpriteFrame(spriteFrameCache().getSpriteFrameByName(config.texture));
        else
            system->setTexture(textures().load(config.texture));
    }
    return system;
}

// Leaves the emission rate at 0, so it follows from count and life: 200 particles with the default
// life of 1 leave at 200 a second.
Ref<ParticleSystem> ParticleSystem::createWithTotalParticles(int count) {
    ParticleConfig config;
    config.maxParticles = std::max(count, 0);
    return create(config);
}

ParticleSystem::ParticleSystem() : m_random(nextSeed()) {
    // Particles leave from the node's origin, whatever its anchor.
    setAnchorPoint({0, 0});
}

// Goes through `setTotalParticles` so that a negative count is clamped and surplus particles are
// dropped. The texture is only a name here; loading it is left to `create`.
void ParticleSystem::setConfig(const ParticleConfig& config) {
    m_config = config;
    setTotalParticles(config.maxParticles);
}

void ParticleSystem::setTotalParticles(int count) {
    m_config.maxParticles = std::max(count, 0);
    // Reserved once, so that a running system allocates nothing; a larger count only costs memory when used.
    m_particles.reserve(std::min<std::size_t>(static_cast<std::size_t>(m_config.maxParticles), 4096));
    // Lowering the count takes effect at once. The particles cut are those at the end of the list,
    // not the oldest, because `update` reorders the list as particles die.
    if (m_particles.size() > static_cast<std::size_t>(m_config.maxParticles))
        m_particles.resize(static_cast<std::size_t>(m_config.maxParticles));
}

// Puts the texture area back to the whole picture, or the area of an earlier sprite frame would
// still apply.
void ParticleSystem::setTexture(Texture* texture) {
    m_texture = texture;
    m_uv = {0, 0, 1, 1};
}

void ParticleSystem::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return setTexture(nullptr);
    m_texture = frame->getTexture();
    const Size size = m_texture->size();
    const Rect& r = frame->getRect();
    // Pixels become fractions of the texture: a frame 64 wide at x 128 in a texture 512 wide
    // starts at 0.25 and spans 0.125.
    m_uv = {r.x / size.width, r.y / size.height, r.width / size.width, r.height / size.height};
}

// Derived at each call while no rate is set, so a later change of life or count changes the rate
// too: 100 particles with a life of 4 give 25 a second. A life of 0 or less gives 0, and `update`
// then emits nothing.
float ParticleSystem::getEmissionRate() const {
    if (m_config.emissionRate > 0) return m_config.emissionRate;
    return m_config.life > 0 ? static_cast<float>(m_config.maxParticles) / m_config.life : 0;
}

// The random generator is not seeded again, so a second run varies differently from the first
// unless `setRandomSeed` is called.
void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = 0;
    m_emitDebt = 0;
    m_active = !m_broken;
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitDebt = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Spreads evenly about the value: 10 with a variance of 2 falls between 8 and 12. A zero variance
// draws no random number, so making one variance non-zero shifts all the draws after it for the
// same seed.
float ParticleSystem::vary(float value, float variance) {
    if (variance == 0) return value;
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

// The order of the `vary` calls is part of how a seed looks; moving one changes every particle
// that follows. The braced lists keep it fixed, as they are evaluated left to right, which
// function arguments are not.
void ParticleSystem::emit() {
    const ParticleConfig& c = m_config;
    Particle p;
    p.life = std::max(vary(c.life, c.lifeVariance), 0.0f);
    // Every change per second below is divided by the life, so it must be above zero. `update`
    // still pays the interval for a particle given up here, which lets its loop end.
    if (p.life <= 0) return;
    p.position = {vary(0, c.positionVariance.x), vary(0, c.positionVariance.y)};
    p.emittedAt = m_emitOrigin;

    const auto varyColour = [&](const ColorF& base, const ColorF& spread) {
        return ColorF{std::clamp(vary(base.r, spread.r), 0.0f, 1.0f), std::clamp(vary(base.g, spread.g), 0.0f, 1.0f),
                      std::clamp(vary(base.b, spread.b), 0.0f, 1.0f), std::clamp(vary(base.a, spread.a), 0.0f, 1.0f)};
    };
    p.color = varyColour(c.startColor, c.startColorVariance);
    const ColorF end = varyColour(c.endColor, c.endColorVariance);
    // Change per second that reaches the end colour just as life runs out: alpha from 1 to 0 over
    // 2 seconds is -0.5.
    p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                    (end.a - p.color.a) / p.life};

    p.size = std::max(vary(c.startSize, c.startSizeVariance), 0.0f);
    // The marker is compared before any variance is applied, so a kept start size ignores
    // `endSizeVariance` and the size does not change.
    const float endSize =
        c.endSize == ParticleConfig::kStartSize ? p.size : std::max(vary(c.endSize, c.endSizeVariance), 0.0f);
    p.sizeDelta = (endSize - p.size) / p.life;
    p.spin = vary(c.startSpin, c.startSpinVariance);
    p.spinDelta = (vary(c.endSpin, c.endSpinVariance) - p.spin) / p.life;

    const float angle = toRadians(vary(c.angle, c.angleVariance));
    if (c.mode == ParticleMode::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    } else {
        p.radius = vary(c.startRadius, c.startRadiusVariance);
        p.radiusDelta = (vary(c.endRadius, c.endRadiusVariance) - p.radius) / p.life;
        p.angle = angle;
        // Held in radians a second, because `advance` adds it straight to an angle that is in
        // radians.
        p.degreesPerSecond = toRadians(vary(c.rotatePerSecond, c.rotatePerSecondVariance));
        // The start area still applies: the circle is drawn about the particle's own start point.
        p.velocity = p.position;
        p.position = p.velocity + Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }
    m_particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    p.life -= dt;
    if (m_config.mode == ParticleMode::Gravity) {
        Vec2 radial;
        // A particle exactly on the origin has no outward direction, and dividing by its distance
        // would give NaN.
        const float distance = p.position.length();
        if (distance > 0) radial = p.position / distance;
        // The outward direction turned a quarter anticlockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + m_config.gravity;
        // Velocity changes first and the move uses the new value. With gravity -100 and a step of
        // 0.1, an upward speed of 100 becomes 90 and the particle rises by 9.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        // In radius mode `velocity` holds the centre the particle turns about.
        p.angle += p.degreesPerSecond * dt;
        // Stops at the centre; a negative radius would put the particle on the opposite side.
        p.radius = std::max(p.radius + p.radiusDelta * dt, 0.0f);
        p.position = p.velocity + Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
               p.color.a + p.colorDelta.a * dt};
    p.size = std::max(p.size + p.sizeDelta * dt, 0.0f);
    p.spin += p.spinDelta * dt;
}

void ParticleSystem::update(float elapsed) {
    // The living age first, so that a particle emitted in this frame starts with its whole life.
    for (std::size_t i = 0; i < m_particles.size();) {
        advance(m_particles[i], elapsed);
        if (m_particles[i].life > 0) {
            ++i;
            continue;
        }
        // The last particle fills the gap, so removal costs the same at any place. The index stays
        // put, because the particle moved in has not been aged yet this frame. Drawing order
        // changes with it.
        m_particles[i] = m_particles.back();
        m_particles.pop_back();
    }
    if (m_active) {
        const float rate = getEmissionRate();
        const auto limit = static_cast<std::size_t>(m_config.maxParticles);
        // Time spent at the limit adds no debt, so places that come free later are not filled by
        // one large burst.
        if (rate > 0 && m_particles.size() < limit) {
            m_emitDebt += elapsed;
            // A rate of 50 gives 0.02 seconds each: a step of 0.05 emits two particles and carries
            // 0.01 over, which keeps the rate even whatever the frame length.
            const float interval = 1 / rate;
            if (m_config.positionType == ParticlePositionType::Free)
                m_emitOrigin = getNodeToWorldTransform().apply({0, 0});
            while (m_particles.size() < limit && m_emitDebt >= interval) {
                emit();
                m_emitDebt -= interval;
            }
        }
        // Checked after emitting, so a duration of 0 still gets one step of emission. A negative
        // duration never ends.
        m_elapsed += elapsed;
        if (m_config.duration >= 0 && m_elapsed >= m_config.duration) stopSystem();
    }
    // Kept last: the parent may hold the final reference, so no member should be touched after
    // this call.
    if (!m_active && m_particles.empty() && m_autoRemove) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (m_particles.empty() || m_broken) return;
    m_quads.clear();
    const Color tint = displayedVertexColor();
    const bool free = m_config.positionType == ParticlePositionType::Free;
    const Vec2 origin = nodeToWorld.apply({0, 0});
    // Without its translation, the inverse turns a world distance into a local one instead of
    // moving a point. If the emitter went from x 100 to 130, unrotated and unscaled, the particle
    // is shifted by -30 locally and so stays put in the world.
    Transform toLocal = nodeToWorld.inverse();
    toLocal.tx = toLocal.ty = 0;
    for (const Particle& p : m_particles) {
        // A free particle stays where its emitter was: the emitter's travel since then is taken off.
        const Vec2 centre = free ? p.position + toLocal.apply(p.emittedAt - origin) : p.position;
        const float half = p.size / 2;
        const float radians = toRadians(p.spin);
        // Already scaled by the half size, so the corners below can be given as plus or minus 1.
        const float cosine = std::cos(radians) * half, sine = std::sin(radians) * half;
        // Corners of a square turned clockwise by the spin.
        const auto corner = [&](float x, float y) {
            return centre + Vec2{x * cosine + y * sine, -x * sine + y * cosine};
        };
        const Color color{toByte(p.color.r * tint.r / 255), toByte(p.color.g * tint.g / 255),
                          toByte(p.color.b * tint.b / 255), toByte(p.color.a * tint.a / 255)};
        Quad quad;
        const std::array<Vec2, 4> local{corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};
        // Same corner order as the positions: bottom left, bottom right, top left, top right. The
        // lower corners take the far v edge, as v runs down the picture while y runs up.
        const std::array<Vec2, 4> uv{Vec2{m_uv.x, m_uv.top()}, Vec2{m_uv.right(), m_uv.top()}, Vec2{m_uv.x, m_uv.y},
                                     Vec2{m_uv.right(), m_uv.y}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 world = nodeToWorld.apply(local[i]);
            quad[i] = {world.x, world.y, uv[i].x, uv[i].y, color};
        }
        m_quads.push_back(quad);
    }
    renderer.drawQuads(m_texture, m_quads, m_config.additive ? Blend::Additive : Blend::Normal);
}

} // namespace engine
