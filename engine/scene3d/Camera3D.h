#pragma once

#include "engine/scene3d/Node3D.h"

#include <optional>

namespace engine {

class Scene;

/// A perspective camera. Its position is the eye; it looks at a target (in its parent's space) with an up direction.
/// The depth pass draws, for each visible camera on the running scene, the 3D nodes whose camera mask shares a bit
/// with its flag, lit by the lights whose flag does.
class Camera3D : public Node3D {
public:
    /// Field of view across the height, in degrees.
    static Ref<Camera3D> createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    Camera3D(float fieldOfView, float aspect, float nearPlane, float farPlane);
    ~Camera3D() override;

    /// Where the default camera stands: over the design area's centre, far enough for a 60° view to show its height.
    static Vec3 defaultPosition();

    void lookAt(Vec3 target, Vec3 up = {0, 1, 0});
    Vec3 getTarget() const { return m_target; }
    Vec3 getUp() const { return m_up; }
    void setCameraFlag(std::uint16_t flag) { m_flag = flag; }
    std::uint16_t getCameraFlag() const { return m_flag; }
    float getFieldOfView() const { return m_fieldOfView; }
    float getAspect() const { return m_aspect; }
    float getNearPlane() const { return m_near; }
    float getFarPlane() const { return m_far; }

    glm::mat4 projectionMatrix() const;
    /// World to eye, from the camera's place in the tree.
    glm::mat4 viewMatrix() const;
    /// A world point in design units on the screen, y up; false behind the eye.
    bool project(Vec3 world, Vec2& screen) const;

    void onEnter() override;
    void onExit() override;

private:
    float m_fieldOfView, m_aspect, m_near, m_far;
    Vec3 m_target{0, 0, 0};
    Vec3 m_up{0, 1, 0};
    std::uint16_t m_flag = 1;
    bool m_counted = false;
};

/// A light of the depth pass: ambient, or directional (a direction in world space). Its colour times its intensity
/// adds to the light of what a camera whose flag shares a bit with its flag draws.
class Light3D : public Node3D {
public:
    enum class Kind { Ambient, Directional };

    static Ref<Light3D> createAmbient(Color color) { return make<Light3D>(Kind::Ambient, Vec3{0}, color); }
    static Ref<Light3D> createDirectional(Vec3 direction, Color color) {
        return make<Light3D>(Kind::Directional, direction, color);
    }
    Light3D(Kind kind, Vec3 direction, Color color) : m_kind(kind), m_direction(direction) { setColor(color); }

    Kind kind() const { return m_kind; }
    Vec3 getDirection() const { return m_direction; }
    void setIntensity(float intensity) { m_intensity = intensity; }
    float getIntensity() const { return m_intensity; }
    void setLightFlag(std::uint16_t flag) { m_flag = flag; }
    std::uint16_t getLightFlag() const { return m_flag; }
    /// Colour times intensity, 0-1 a channel.
    Vec3 strength() const;

private:
    Kind m_kind;
    Vec3 m_direction;
    float m_intensity = 1;
    std::uint16_t m_flag = 1;
};

/// Draws the scene's 3D nodes; the director calls it before the 2D visit once a camera exists.
void drawDepthPass(Renderer& renderer, Scene& scene);

/// The first visible camera on the running scene whose flag shares a bit with the mask; null when there is none.
Camera3D* cameraFor(std::uint16_t mask);

/// Where a node of the 3D scene shows, in design units with y up, as its camera sees it: a model's parts' bounds, a
/// standing picture's corners, any other 3D node's origin as a point. None for a node outside the 3D scene, one
/// that no camera draws, or one wholly behind the eye.
std::optional<Rect> screenBox(const Node& node);

} // namespace engine
