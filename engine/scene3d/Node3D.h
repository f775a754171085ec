#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec3 = glm::vec3;

/// A node of the 3D scene, in the ordinary tree. Right-handed, +Y up, in design units: under a 2D parent the parent's
/// plane is z = 0, its x and y as they are on the screen. The 2D position is the 3D x and y; the scale is uniform;
/// the only turn is about Y, in degrees, so that turning by t takes (sin a, cos a) in (x, z) to
/// (sin (a + t), cos (a + t)). Values read back as set. A 3D node and its subtree are drawn by the depth pass of the
/// cameras whose flag shares a bit with its camera mask, never by the 2D visit; a 2D sprite under a 3D node is a
/// picture standing in its parent's plane, drawn from both sides.
class Node3D : public Node {
public:
    static Ref<Node3D> create() { return make<Node3D>(); }

    void setPosition3D(Vec3 position);
    Vec3 getPosition3D() const { return {getPositionX(), getPositionY(), m_positionZ}; }
    void setPositionZ(float z) { m_positionZ = z; }
    float getPositionZ() const { return m_positionZ; }
    void setRotationY(float degrees) { m_rotationY = degrees; }
    float getRotationY() const { return m_rotationY; }

    /// Parent to node space: translate, turn about Y, scale.
    glm::mat4 localMatrix() const;
    /// Node to world, through 3D parents and then the 2D ones.
    glm::mat4 worldMatrix() const;

    /// The 3D pass draws it.
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    float m_positionZ = 0;
    float m_rotationY = 0;
};

/// A 2D transform as a 3D one, in the plane z = 0.
glm::mat4 liftTransform(const Transform& transform);

/// Any node's space to world: 2D nodes stand in the plane of the nearest 3D node above them, or lie in the screen's
/// plane when there is none. The identity for no node.
glm::mat4 nodeToWorld3D(const Node* node);

/// Turns a 3D node about Y by some degrees.
using RotateBy3D = Tween<Node3D, float, &Node3D::getRotationY, &Node3D::setRotationY, TweenKind::By>;

/// Moves a 3D node by an offset; what else moves it meanwhile is kept.
using MoveBy3D = Tween<Node3D, Vec3, &Node3D::getPosition3D, &Node3D::setPosition3D, TweenKind::AddedBy>;

} // namespace engine
