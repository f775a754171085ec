/*
 * Draws the scene's 3D nodes, and the 2D ones standing among them, for each visible camera.
 * Cameras put themselves in a list as they enter and install drawDepthPass with the director. The
 * pass walks the tree once, gathering cameras, lights, models and pictures with their world
 * matrices and masks. drawFor then goes through that result per camera: solid mesh parts at once,
 * blended ones and pictures afterwards from far to near. cameraFor and screenBox use the same list
 * and camera matrices outside the pass to tell where a node shows.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Sprite3D.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Cameras on the running scene, in the order they joined it; while there is none the pass does not walk the tree.
std::vector<Camera3D*>& runningCameras() {
    static std::vector<Camera3D*> cameras;
    return cameras;
}

void forget(Camera3D* camera) {
    std::erase(runningCameras(), camera);
}

// A model met by the walk. The pointer is borrowed for the frame; `mask` is the node's own camera
// mask or, where that is zero, the inherited one.
struct Drawn3D {
    Sprite3D* sprite;
    glm::mat4 world;
    std::uint16_t mask;
};

struct Standing2D {
    Sprite* sprite;
    glm::mat4 world;
    std::uint16_t mask;
};

// One thing to draw after the solid parts: a mesh, or a quad given by `corners` when `mesh` is
// null. `depth` is the z of its centre in eye space.
struct Blended {
    float depth;
    const MeshBuffer* mesh = nullptr;
    std::array<MeshVertex, 4> corners{};
    DepthDraw how;
};

/// What one frame's walk finds; kept between frames so that a steady frame allocates nothing.
struct Walk {
    std::vector<Camera3D*> cameras;
    std::vector<Light3D*> lights;
    std::vector<Drawn3D> models;
    std::vector<Standing2D> pictures;
    std::vector<Blended> blended;
    std::vector<glm::mat4> parts;

    void clear() {
        cameras.clear();
        lights.clear();
        models.clear();
        pictures.clear();
    }

    /// A 2D subtree: its transforms until a 3D node starts one.
    void visit2D(Node& node, const Transform& parentToWorld, std::uint16_t mask) {
        if (!node.isVisible()) return;
        const Transform toWorld = parentToWorld * node.getNodeToParentTransform();
        for (const auto& child : node.getChildren()) {
            // A mask of its own replaces the inherited one rather than adding to it: under a
            // parent with 2, a child with 4 gets 4 and one with 0 gets 2.
            const std::uint16_t own = child->getOwnCameraMask() ? child->getOwnCameraMask() : mask;
            if (auto* node3D = dynamic_cast<Node3D*>(child.get())) {
                visit3D(*node3D, liftTransform(toWorld), own);
            } else {
                visit2D(*child, toWorld, own);
            }
        }
    }

    void visit3D(Node3D& node, const glm::mat4& parentToWorld, std::uint16_t mask) {
        if (!node.isVisible()) return;
        const glm::mat4 world = parentToWorld * node.localMatrix();
        if (auto* camera = dynamic_cast<Camera3D*>(&node)) cameras.push_back(camera);
        if (auto* light = dynamic_cast<Light3D*>(&node)) lights.push_back(light);
        if (auto* sprite = dynamic_cast<Sprite3D*>(&node); sprite && sprite->getModel())
            models.push_back({sprite, world, mask});
        visitChildren(node, world, mask);
    }

    /// The children of a node of the 3D scene, whose space to world is `world`.
    void visitChildren(Node& node, const glm::mat4& world, std::uint16_t mask) {
        for (const auto& child : node.getChildren()) {
            const std::uint16_t own = child->getOwnCameraMask() ? child->getOwnCameraMask() : mask;
            // Below a 3D node the walk stays in 4x4 matrices, passing between visit3D and
            // visitStanding; it does not return to visit2D.
            if (auto* child3D = dynamic_cast<Node3D*>(child.get())) {
                visit3D(*child3D, world, own);
            } else {
                visitStanding(*child, world, own);
            }
        }
    }

    /// 2D nodes under a 3D one stand in its plane.
    void visitStanding(Node& node, const glm::mat4& parentToWorld, std::uint16_t mask) {
        if (!node.isVisible()) return;
        const glm::mat4 world = parentToWorld * liftTransform(node.getNodeToParentTransform());
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getTexture())
            pictures.push_back({sprite, world, mask});
        visitChildren(node, world, mask);
    }
};

Walk& walk() {
    static Walk instance;
    return instance;
}

// Gathers the lights that share a flag bit with the camera; ambient ones add up, whatever their
// number.
DepthLights lightsFor(const Walk& w, std::uint16_t flag) {
    DepthLights lights;
    bool directional = false;
    for (const Light3D* light : w.lights) {
        if (!(light->getLightFlag() & flag)) continue;
        if (light->kind() == Light3D::Kind::Ambient) {
            lights.ambient += light->strength();
        } else if (!directional) {
            // One directional light: the first the walk meets.
            directional = true;
            lights.direction = light->getDirection();
            lights.directional = light->strength();
        }
    }
    return lights;
}

void drawFor(Renderer& renderer, Walk& w, const Camera3D& camera) {
    const std::uint16_t flag = camera.getCameraFlag();
    const glm::mat4 view = camera.viewMatrix();
    renderer.beginDepthPass(camera.projectionMatrix() * view, lightsFor(w, flag));
    w.blended.clear();
    const auto depthOf = [&](const glm::mat4& model, glm::vec3 centre) {
        return (view * model * glm::vec4(centre, 1)).z;
    };
    for (const Drawn3D& drawn : w.models) {
        if (!(drawn.mask & flag)) continue;
        drawn.sprite->partMatrices(drawn.world, w.parts);
        const auto& parts = drawn.sprite->getModel()->parts();
        const Color colour = drawn.sprite->displayedVertexColor();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Mesh3D* mesh = drawn.sprite->getMeshByIndex(i);
            Texture* texture = mesh->getTexture() ? mesh->getTexture() : drawn.sprite->getTexture();
            // Either a colour that is not opaque or a translucent texture sends the part to the
            // sorted list; the others are drawn at once, ahead of everything blended.
            DepthDraw how{texture, w.parts[i], colour, colour.a < 255 || (texture && texture->isTranslucent())};
            if (how.blended) {
                w.blended.push_back({depthOf(w.parts[i], parts[i].mesh->centre()), parts[i].mesh.get(), {}, how});
            } else {
                renderer.drawMesh(*parts[i].mesh, how);
            }
        }
    }
    for (const Standing2D& picture : w.pictures) {
        if (!(picture.mask & flag)) continue;
        const Quad quad = picture.sprite->localQuad();
        // The corners below are already put in world space, so the matrix is the identity.
        Blended item{0, nullptr, {}, {picture.sprite->getTexture(), glm::mat4(1), quad[0].color, true, false, true}};
        glm::vec3 centre{0};
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec4 p = picture.world * glm::vec4(quad[i].x, quad[i].y, 0, 1);
            item.corners[i] = {p.x, p.y, p.z, 0, 0, 1, quad[i].u, quad[i].v};
            centre += glm::vec3(p) / 4.0f;
        }
        item.depth = (view * glm::vec4(centre, 1)).z;
        w.blended.push_back(item);
    }
    // Far to near: the eye looks down -z, so the most negative first.
    std::ranges::stable_sort(w.blended, {}, &Blended::depth);
    // Of two items at -10 and -2, the one at -10 is drawn first. Equal depths keep the order of
    // gathering: model parts, then pictures in tree order.
    for (const Blended& item : w.blended) {
        if (item.mesh) {
            renderer.drawMesh(*item.mesh, item.how);
        } else {
            renderer.drawDepthQuad(item.corners, item.how);
        }
    }
    renderer.endDepthPass();
}

} // namespace

void drawDepthPass(Renderer& renderer, Scene& scene) {
    if (runningCameras().empty()) return;
    Walk& w = walk();
    w.clear();
    // The scene starts as a 2D node, and its mask is what nodes without one of their own inherit.
    w.visit2D(scene, Transform{}, scene.getCameraMask());
    for (Camera3D* camera : w.cameras)
        drawFor(renderer, w, *camera);
}

Ref<Camera3D> Camera3D::createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return make<Camera3D>(fieldOfView, aspect, nearPlane, farPlane);
}

Camera3D::Camera3D(float fieldOfView, float aspect, float nearPlane, float farPlane)
    : m_fieldOfView(fieldOfView), m_aspect(aspect), m_near(nearPlane), m_far(farPlane) {}

Camera3D::~Camera3D() {
    // A camera destroyed while still entered would otherwise leave a dangling pointer in the list.
    if (m_counted) forget(this);
}

Vec3 Camera3D::defaultPosition() {
    const Size design = director().designSize();
    // Half of the 60° view is 30°, so the distance is half the height divided by tan 30°: a design
    // of 960 by 640 gives (480, 320, 554.3).
    return {design.width / 2, design.height / 2, design.height / 2 / std::tan(glm::radians(30.0f))};
}

void Camera3D::lookAt(Vec3 target, Vec3 up) {
    m_target = target;
    m_up = up;
}

glm::mat4 Camera3D::projectionMatrix() const {
    return glm::perspective(glm::radians(m_fieldOfView), m_aspect, m_near, m_far);
}

glm::mat4 Camera3D::viewMatrix() const {
    // The eye and the target are in the parent's space; the turn and scale of the camera node are not used.
    const glm::mat4 parentToWorld = nodeToWorld3D(getParent());
    const glm::vec3 eye = parentToWorld * glm::vec4(getPosition3D(), 1);
    const glm::vec3 target = parentToWorld * glm::vec4(m_target, 1);
    // m_up is used as given, a direction in world space. It must not be parallel to the line of
    // sight, nor may the target equal the eye, or there is no direction to normalise.
    return glm::lookAt(eye, target, m_up);
}

bool Camera3D::project(Vec3 world, Vec2& screen) const {
    const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1);
    // With a perspective matrix w is the distance in front of the eye, so zero or less is at or
    // behind it; `screen` is then left untouched.
    if (clip.w <= 0) return false;
    const Size design = director().designSize();
    // Maps -1..1 to the design area: 0 is the middle, 0.5 is three quarters across. Points outside
    // the view give positions outside the area.
    screen = {(clip.x / clip.w + 1) / 2 * design.width, (clip.y / clip.w + 1) / 2 * design.height};
    return true;
}

void Camera3D::onEnter() {
    Node3D::onEnter();
    director().setDepthPass(drawDepthPass);
    if (!m_counted) runningCameras().push_back(this);
    m_counted = true;
}

void Camera3D::onExit() {
    if (m_counted) forget(this);
    m_counted = false;
    Node3D::onExit();
}

Camera3D* cameraFor(std::uint16_t mask) {
    // Goes in the order the cameras entered, which need not be their order in the tree, and passes
    // over hidden ones.
    for (Camera3D* camera : runningCameras())
        if (camera->getCameraFlag() & mask && camera->isVisibleInTree()) return camera;
    return nullptr;
}

std::optional<Rect> screenBox(const Node& node) {
    // Only the node itself or a node above it being 3D puts it in the 3D scene.
    const Node* step = &node;
    while (step && !dynamic_cast<const Node3D*>(step))
        step = step->getParent();
    if (!step) return std::nullopt;
    const glm::mat4 toWorld = nodeToWorld3D(&node);
    const Camera3D* camera = cameraFor(node.getCameraMask());
    if (!camera) return std::nullopt;

    std::vector<glm::vec3> points;
    if (const auto* sprite = dynamic_cast<const Sprite3D*>(&node); sprite && sprite->getModel()) {
        std::vector<glm::mat4> parts;
        sprite->partMatrices(toWorld, parts);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto vertices = sprite->getModel()->parts()[i].mesh->vertices();
            if (vertices.empty()) continue;
            // The bounds are taken in the part's own space and their eight corners are moved to
            // the world, so a turned part may get a box larger than its outline.
            glm::vec3 low{vertices[0].x, vertices[0].y, vertices[0].z}, high = low;
            for (const MeshVertex& v : vertices) {
                low = glm::min(low, glm::vec3{v.x, v.y, v.z});
                high = glm::max(high, glm::vec3{v.x, v.y, v.z});
            }
            for (int corner = 0; corner < 8; ++corner) {
                // The bits of `corner` choose the side on each axis: 5 is 101 in binary, so high
                // x, low y, high z.
                const glm::vec3 p{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                  corner & 4 ? high.z : low.z};
                points.emplace_back(parts[i] * glm::vec4(p, 1));
            }
        }
    } else if (const auto* picture = dynamic_cast<const Sprite*>(&node); picture && step != &node) {
        for (const Vertex& v : picture->localQuad())
            points.emplace_back(toWorld * glm::vec4(v.x, v.y, 0, 1));
    }
    if (points.empty()) points.emplace_back(toWorld * glm::vec4(0, 0, 0, 1));
    std::optional<Rect> box;
    Vec2 low, high;
    for (const glm::vec3& point : points) {
        Vec2 screen;
        // Points behind the eye are skipped, so a node partly behind it gets the box of the rest,
        // and `box` stays empty when none is left.
        if (!camera->project(point, screen)) continue;
        low = box ? Vec2{std::min(low.x, screen.x), std::min(low.y, screen.y)} : screen;
        high = box ? Vec2{std::max(high.x, screen.x), std::max(high.y, screen.y)} : screen;
        // Set last, since an empty `box` marks the first point for both `low` and `high`.
        box = Rect(low, Size(high.x - low.x, high.y - low.y));
    }
    return box;
}

Vec3 Light3D::strength() const {
    const Color c = getColor();
    // The channels become floats before the division: 128 at intensity 0.5 gives 128 / 255 * 0.5,
    // about 0.25.
    return Vec3{c.r, c.g, c.b} / 255.0f * m_intensity;
}

} // namespace engine
