/*
 * Composes the matrices that take nodes of the mixed 2D and 3D tree to world space. worldMatrix
 * hands over to nodeToWorld3D, which climbs the parents and joins lifted 2D transforms with each
 * 3D node's localMatrix.
 */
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
    // glm indexes by column first, so m[3] holds the translation.
    m[0][0] = t.a;
    m[0][1] = t.b;
    m[1][0] = t.c;
    m[1][1] = t.d;
    m[3][0] = t.tx;
    m[3][1] = t.ty;
    return m;
}

glm::mat4 nodeToWorld3D(const Node* node) {
    // The 2D steps up to the nearest 3D node, which brings its own world; without one they reach the screen's.
    glm::mat4 lifted(1);
    for (; node; node = node->getParent()) {
        if (const auto* node3D = dynamic_cast<const Node3D*>(node)) {
            const Node* parent = node3D->getParent();
            // The recursion starts over at the parent; past the root, node is null and the
            // identity ends the product.
            return nodeToWorld3D(parent) * node3D->localMatrix() * lifted;
        }
        lifted = liftTransform(node->getNodeToParentTransform()) * lifted;
    }
    return lifted;
}

glm::mat4 Node3D::worldMatrix() const {
    return nodeToWorld3D(this);
}

void Node3D::visit(Renderer&, const Transform&) {}

} // namespace engine
