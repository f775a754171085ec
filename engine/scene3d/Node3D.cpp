#include "engine/scene3d/Node3D.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Node3D::setPosition3D(Vec3 position) {
    setPosition(position.x, position.y);
    m_positionZ = position.z;
}

glm::mat4 Node3D::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), getPosition3D());
    m = glm::rotate(m, glm::radians(m_rotationY), glm::vec3{0, 1, 0});
    return glm::scale(m, glm::vec3(getScale()));
}

glm::mat4 liftTransform(const Transform& t) {
    glm::mat4 m(1);
    m[0][0] = t.a;
    m[0][1] = t.b;
    m[1][0] = t.c;
    m[1][1] = t.d;
    m[3][0] = t.tx;
    m[3][1] = t.ty;
    return m;
}

glm::mat4 Node3D::worldMatrix() const {
    const Node* parent = getParent();
    if (!parent) return localMatrix();
    if (const auto* parent3D = dynamic_cast<const Node3D*>(parent)) return parent3D->worldMatrix() * localMatrix();
    return liftTransform(parent->getNodeToWorldTransform()) * localMatrix();
}

void Node3D::visit(Renderer&, const Transform&) {}

void RotateBy3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* node = dynamic_cast<Node3D*>(target)) m_start = node->getRotationY();
}

void RotateBy3D::update(float progress) {
    if (auto* node = dynamic_cast<Node3D*>(getTarget())) node->setRotationY(m_start + m_delta * progress);
}

void MoveBy3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* node = dynamic_cast<Node3D*>(target)) m_start = m_previous = node->getPosition3D();
}

void MoveBy3D::update(float progress) {
    auto* node = dynamic_cast<Node3D*>(getTarget());
    if (!node) return;
    m_start += node->getPosition3D() - m_previous;
    m_previous = m_start + m_offset * progress;
    node->setPosition3D(m_previous);
}

} // namespace engine
