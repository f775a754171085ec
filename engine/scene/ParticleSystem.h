#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// A colour with channels 0-1, so that variances and fades need no rounding on the way.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

/// How particles move: pushed by gravity and accelerations, or turning about the emitter.
enum class ParticleMode { Gravity, Radius };

/// Free particles stay where they were emitted when the emitter moves; grouped ones move with it.
enum class ParticlePositionType { Free, Grouped };

/// Everything an emitter is made of. Each `...Variance` widens its value to value ± variance, at random for each
/// particle. Angles are degrees anticlockwise from the x axis (90 is up); spins are degrees clockwise.
struct ParticleConfig {
    static constexpr float kEndless = -1;
    /// An end size of this keeps the start size.
    static constexpr float kStartSize = -1;

    int maxParticles = 100;
    /// Seconds of emission, or `kEndless`.
    float duration = kEndless;
    /// Particles a second; 0 means `maxParticles / life`, which keeps the system full.
    float emissionRate = 0;
    float life = 1, lifeVariance = 0;
    float angle = 90, angleVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = kStartSize, endSizeVariance = 0;
    ColorF startColor, startColorVariance{0, 0, 0, 0};
    ColorF endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    /// Half the width and height of the area particles start in, about the emitter.
    Vec2 positionVariance;
    ParticleMode mode = ParticleMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;
    bool additive = false;

    // Gravity mode.
    Vec2 gravity;
    float speed = 100, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode: particles go from the start radius to the end radius while turning.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    /// Degrees a second, anticlockwise.
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    /// A frame name or a picture; empty draws squares of the colour alone.
    std::string texture;

    /// Reads the keys that docs/particles.md lists; absent keys keep the values above, but for an absent emission
    /// rate, which becomes `maxParticles / life` of the file.
    static ParticleConfig fromValue(const Value& value);
};

/// An emitter of textured quads, drawn in one draw call. Made from a particle file of the pack (JSON or a property
/// list, chosen by content) or in code. It runs while it is on the running scene; stepped time makes it repeat
/// exactly.
class ParticleSystem : public Node {
public:
    /// A missing or damaged file is reported once and gives a system that emits nothing.
    static Ref<ParticleSystem> create(std::string_view file);
    static Ref<ParticleSystem> create(const ParticleConfig& config);
    static Ref<ParticleSystem> createWithTotalParticles(int count);
    ParticleSystem();

    void setConfig(const ParticleConfig& config);
    const ParticleConfig& getConfig() const { return m_config; }

    /// Starts emitting afresh and drops the living particles.
    void resetSystem();
    /// Stops emitting; the living particles live out their lives.
    void stopSystem();
    /// Whether it emits.
    bool isActive() const { return m_active; }
    std::size_t getParticleCount() const { return m_particles.size(); }
    /// Whether it removes itself once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    /// Seeds the random variations, for a system that must look the same each run.
    void setRandomSeed(unsigned seed) { m_random.seed(seed); }

    void setTexture(Texture* texture);
    void setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const { return m_texture; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return m_config.maxParticles; }
    void setDuration(float seconds) { m_config.duration = seconds; }
    float getDuration() const { return m_config.duration; }
    void setEmissionRate(float rate) { m_config.emissionRate = rate; }
    /// The rate in effect, with 0 read as `maxParticles / life`.
    float getEmissionRate() const;
    void setLife(float seconds) { m_config.life = seconds; }
    float getLife() const { return m_config.life; }
    void setLifeVar(float seconds) { m_config.lifeVariance = seconds; }
    float getLifeVar() const { return m_config.lifeVariance; }
    void setSpeed(float speed) { m_config.speed = speed; }
    float getSpeed() const { return m_config.speed; }
    void setSpeedVar(float speed) { m_config.speedVariance = speed; }
    float getSpeedVar() const { return m_config.speedVariance; }
    void setAngle(float degrees) { m_config.angle = degrees; }
    float getAngle() const { return m_config.angle; }
    void setAngleVar(float degrees) { m_config.angleVariance = degrees; }
    void setGravity(Vec2 gravity) { m_config.gravity = gravity; }
    Vec2 getGravity() const { return m_config.gravity; }
    void setStartSize(float size) { m_config.startSize = size; }
    float getStartSize() const { return m_config.startSize; }
    void setEndSize(float size) { m_config.endSize = size; }
    float getEndSize() const { return m_config.endSize; }
    void setStartColor(ColorF color) { m_config.startColor = color; }
    void setEndColor(ColorF color) { m_config.endColor = color; }
    void setPosVar(Vec2 variance) { m_config.positionVariance = variance; }
    Vec2 getPosVar() const { return m_config.positionVariance; }
    void setEmitterMode(ParticleMode mode) { m_config.mode = mode; }
    ParticleMode getEmitterMode() const { return m_config.mode; }
    void setPositionType(ParticlePositionType type) { m_config.positionType = type; }
    void setBlendAdditive(bool additive) { m_config.additive = additive; }
    bool isBlendAdditive() const { return m_config.additive; }

    void onEnter() override;
    void update(float elapsed) override;
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

    /// A living particle, in the system's own space (grouped) or in the space its emitter stood in (free).
    struct Particle {
        Vec2 position;
        /// Where the emitter's origin was in the world when the particle left it (free particles).
        Vec2 emittedAt;
        ColorF color, colorDelta;
        float size = 0, sizeDelta = 0;
        float spin = 0, spinDelta = 0;
        float life = 0;
        // Gravity mode.
        Vec2 velocity;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        // Radius mode.
        float angle = 0, degreesPerSecond = 0, radius = 0, radiusDelta = 0;
    };
    const std::vector<Particle>& particles() const { return m_particles; }

private:
    float vary(float value, float variance);
    void emit();
    void advance(Particle& particle, float elapsed) const;

    ParticleConfig m_config;
    Ref<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    std::minstd_rand m_random;
    /// Where the emitter's origin is in the world, while it emits free particles.
    Vec2 m_emitOrigin;
    float m_elapsed = 0;
    float m_emitDebt = 0;
    bool m_active = true;
    bool m_autoRemove = false;
    /// Set by a missing or damaged file: such a system never emits.
    bool m_broken = false;
};

} // namespace engine
