/*
 * Keeps the tree of nodes and what hangs on it: life-cycle hooks, transforms, inherited looks,
 * drawing, schedules and actions. A parent holds counted references to its children, while a
 * child's link to its parent owns nothing and is cleared when either `detachChild` or the parent's
 * destructor runs. `m_children` stays sorted by z, which drawing relies on. World transforms and
 * displayed colours are worked out by walking up the parents at each call, so setters only store.
 * `m_running` decides whether adding or removing a child also runs its enter or exit hooks.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

// Lives among the keys given to `schedule`, so `unschedule("update")` stops the per-frame update
// too.
constexpr std::string_view kUpdateKey = "update";

// Goes through all four corners, since after a rotation any of them may be the outermost. A size
// of 100 x 50 turned by 90 degrees gives a box 50 wide and 100 high.
Rect boundsOf(const Transform& transform, Size size) {
    const std::array corners{transform.apply({0, 0}), transform.apply({size.width, 0}),
                             transform.apply({0, size.height}), transform.apply({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2 p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // What its schedules and actions hold goes with the node, not at some later frame.
    if (auto* manager = existingSingleton<ActionManager>()) manager->removeAll(this);
    // Only a scheduler that already exists is asked, so that destroying a node does not create
    // one.
    if (auto* schedules = existingSingleton<Scheduler>()) schedules->unscheduleAll(*this);
    // A child referenced from elsewhere outlives this node and must not keep a pointer to it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

// --- the tree ---

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // A node counts as its own ancestor here, so adding it to itself is refused as well. A cycle
    // would make the walks up the parents endless.
    if (child->isAncestorOf(this)) {
        log::error("a node cannot be added below itself");
        return;
    }
    if (child->m_parent) {
        log::warning("a node that has a parent was added again; it is moved");
        // Holds the child while its old parent lets go of it. The removal passes false for
        // cleanup, so the child's actions and schedules survive the move.
        const Ref<Node> keep = child;
        child->removeFromParent(false);
    }
    // Both are set before the insertion and the hooks: `insertSorted` reads the z, and `onEnter`
    // may look up the parent.
    child->m_z = z;
    child->m_parent = this;
    insertSorted(child);
    onChildrenChanged();
    // Under a parent that is not running the hooks wait until the parent itself enters.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // Set before the child is added, so that its `onEnter` already sees the tag.
    child->m_tag = tag;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string_view name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, z);
}

void Node::insertSorted(Ref<Node> child) {
    // Finds the place after the last child of equal z, so equals keep the order in which they were
    // added: among z values 0, 0, 1 a new 0 goes to index 2.
    const auto at = std::upper_bound(m_children.begin(), m_children.end(), child->m_z,
                                     [](int z, const Ref<Node>& other) { return z < other->m_z; });
    m_children.insert(at, std::move(child));
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

// Looks through all direct children before descending, so a direct child wins over a deeper node
// of the same name. `getChildByTag` does not descend at all.
Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : m_children)
        if (child->m_name == name) return child;
    for (const auto& child : m_children)
        if (Node* found = child->getChildByName(name)) return found;
    return nullptr;
}

void Node::detachChild(std::size_t index, bool cleanup) {
    const Ref<Node> child = m_children[index];
    // The child may be the one whose callback is running: it lives until the frame ends.
    keepUntilFrameEnd(Ref<const Counted>(child.get()));
    // The exit hooks and the cleanup run while the parent is still set, so they can reach the rest
    // of the tree.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    // The hooks may have changed the list.
    const auto at = std::find(m_children.begin(), m_children.end(), child);
    // If a hook has already taken the child out, there is nothing left to erase.
    if (at != m_children.end()) m_children.erase(at);
    onChildrenChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    const auto at = std::find(m_children.begin(), m_children.end(), child);
    if (at != m_children.end()) detachChild(static_cast<std::size_t>(at - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

// Searches direct children only, unlike `getChildByName`, and removes just the first match.
// Returning at once matters, as the list has changed by then.
void Node::removeChildByName(std::string_view name, bool cleanup) {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_name == name) return detachChild(i, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is checked anew each time, since hooks may change it; children they add are removed
    // too. Going from the back avoids shifting the others.
    while (!m_children.empty())
        detachChild(m_children.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    const auto at = std::find(m_children.begin(), m_children.end(), child);
    if (at == m_children.end()) return;
    // Keeps the child alive while it is out of the list. No hooks run, but even with an unchanged
    // z the child moves behind its equals and so is drawn after them.
    Ref<Node> held = *at;
    m_children.erase(at);
    held->m_z = z;
    insertSorted(std::move(held));
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_parent)
        node = node->m_parent;
    // Gives null when the topmost node is not a `Scene`, as in a tree that has not been attached
    // to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

bool Node::isAncestorOf(const Node* node) const {
    for (; node; node = node->m_parent)
        if (node == this) return true;
    return false;
}

// --- place and look ---

void Node::setPosition(Vec2 position) {
    m_position = position;
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
}

void Node::setScale(float x, float y) {
    m_scaleX = x;
    m_scaleY = y;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (!node->m_visible) return false;
    return true;
}

void Node::setLocalZOrder(int z) {
    // The parent has to do it, since its list must stay sorted; a node without a parent just keeps
    // the value for later.
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_z = z;
}

// --- opacity and colour ---

void Node::setColor(Color color) {
    // Alpha is dropped: transparency is held apart, in `m_opacity`.
    m_color = {color.r, color.g, color.b, 255};
}

std::uint8_t Node::getDisplayedOpacity() const {
    int opacity = m_opacity;
    // The walk stops at the first parent that does not cascade, even if nodes above it do. An
    // opacity of 128 under a cascading parent of 128 gives 128 * 128 / 255 = 64, rounded down.
    for (const Node* parent = m_parent; parent && parent->m_cascadeOpacity; parent = parent->m_parent) {
        opacity = opacity * parent->m_opacity / 255;
    }
    return static_cast<std::uint8_t>(opacity);
}

Color Node::getDisplayedColor() const {
    int r = m_color.r, g = m_color.g, b = m_color.b;
    for (const Node* parent = m_parent; parent && parent->m_cascadeColor; parent = parent->m_parent) {
        r = r * parent->m_color.r / 255;
        g = g * parent->m_color.g / 255;
        b = b * parent->m_color.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

Color Node::displayedVertexColor() const {
    Color color = getDisplayedColor();
    color.a = getDisplayedOpacity();
    return color;
}

// --- transforms ---

Transform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = m_position;
    // The position then names the lower-left corner. With an anchor of (50, 25) and a position of
    // (10, 10) this gives (60, 35), and taking the anchor off again below leaves (10, 10) for an
    // unscaled, unrotated node. Scale and rotation still turn about the anchor.
    if (m_ignoreAnchor) position += anchor;
    // Clockwise in a y-up space.
    const float radians = toRadians(m_rotation);
    const float cosine = m_rotation == 0 ? 1 : std::cos(radians);
    const float sine = m_rotation == 0 ? 0 : std::sin(radians);
    Transform t;
    t.a = cosine * m_scaleX;
    // At 90 degrees and scale 1, `a` is 0 and `b` is -1, so a point to the right of the anchor
    // ends up below it.
    t.b = -sine * m_scaleX;
    t.c = sine * m_scaleY;
    t.d = cosine * m_scaleY;
    // The anchor maps to the position.
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    // Parents multiply from the left, so that the node's own transform is applied first and the
    // root's last.
    for (const Node* parent = m_parent; parent; parent = parent->m_parent)
        t = parent->getNodeToParentTransform() * t;
    return t;
}

Transform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

// Measures from the anchor point instead of the lower-left corner; `convertToWorldSpaceAR` is its
// reverse.
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return boundsOf(getNodeToParentTransform(), m_contentSize);
}

Rect Node::getWorldBoundingBox() const {
    return boundsOf(getNodeToWorldTransform(), m_contentSize);
}

// The point is taken into node space, so a rotated node is tested by its true outline and not by
// its wider world bounding box. Children that stick out of the content size do not count.
bool Node::hitTest(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect({0, 0}, m_contentSize).contains(local);
}

// --- life ---

void Node::onEnter() {
    // Set before the children enter, so that a child added by a hook enters through `addChild`.
    // The checks in the loop then skip children that have already entered or have been moved
    // elsewhere.
    m_running = true;
    // Copies, since a hook may change the tree.
    const auto children = m_children;
    for (const auto& child : children)
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    const auto children = m_children;
    for (const auto& child : children)
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const auto children = m_children;
    for (const auto& child : children)
        if (child->m_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit hook does not enter a tree that is leaving.
    m_running = false;
    const auto children = m_children;
    for (const auto& child : children)
        if (child->m_parent == this && child->m_running) child->onExit();
}

// Stops actions and schedules in the whole subtree, whether or not the nodes are running.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const auto children = m_children;
    for (const auto& child : children)
        child->cleanup();
}

// --- drawing ---

std::uint16_t Node::getCameraMask() const {
    // The nearest mask that is not zero wins; zero means inherit, and 1 applies if no node up to
    // the root sets one.
    for (const Node* node = this; node; node = node->m_parent)
        if (node->m_cameraMask) return node->m_cameraMask;
    return 1;
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_visible) return;
    visitChildren(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitChildren(Renderer& renderer, const Transform& nodeToWorld) {
    // One index serves both loops, which works only because the children are sorted: with z values
    // -1, 0, 2 the first child is drawn, then the node itself, then the other two. Hidden nodes
    // never get here, so their subtrees are skipped as well.
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i)
        m_children[i]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, nodeToWorld);
}

void Node::draw(Renderer&, const Transform&) {}

// --- schedules ---

void Node::schedule(std::string_view key, Timing timing, Scheduler::Callback callback) {
    scheduler().schedule(*this, key, timing, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    // The wrapper drops the elapsed time that the scheduler passes to its callbacks.
    scheduler().schedule(*this, key, Timing::once(delay), [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(*this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(*this, key);
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, Timing::everyFrame(), [this](float elapsed) { update(elapsed); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAll(*this);
}

void Node::update(float) {}

// --- actions ---

Action* Node::runAction(Ref<Action> action) {
    return actionManager().add(std::move(action), this);
}

void Node::stopAllActions() {
    // With no manager there are no actions to stop, and `cleanup` should not create one.
    if (auto* manager = existingSingleton<ActionManager>()) manager->removeAll(this);
}

void Node::stopAction(Action* action) {
    // The target is compared so that a node cannot stop an action that runs on another; null is
    // ignored.
    if (action && action->getTarget() == this) actionManager().remove(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeByTag(this, tag);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().findByTag(this, tag);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager().count(this);
}

} // namespace engine
