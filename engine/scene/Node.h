#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Scene;

/// An element of the scene graph. Children are owned through `Ref`; the parent is a plain pointer, cleared when the
/// child leaves. Positions are in the parent's space, measured from its lower-left corner, y up; rotation is
/// clockwise, in degrees. A node is its own schedules', actions' and listeners' owner: they end with it and wait
/// while it is not on the running scene.
class Node : public Counted, public Owner {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // --- the tree ---
    void addChild(Node* child) { addChild(child, child ? child->m_z : 0); }
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string_view name);
    Node* getParent() const { return m_parent; }
    /// In drawing order: by z, equal z in the order of adding.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    /// Direct children only; the first of several with the tag; null when none has it.
    Node* getChildByTag(int tag) const;
    /// Tests the direct children first, then searches each child's subtree in turn.
    Node* getChildByName(std::string_view name) const;
    template <class T> T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    /// `cleanup` stops the child's actions and schedules, and those of its subtree. A child removed during a frame
    /// lives on until the frame ends, so a callback may remove its own node and go on.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// The first direct child with the tag; a miss does nothing.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Moves the child behind the others of its new z.
    void reorderChild(Node* child, int z);
    /// The scene this node is in, or null.
    Scene* getScene() const;
    bool isAncestorOf(const Node* node) const;

    // --- place and look ---
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    /// 0-1 across the content size; the point that `position` places and that rotation and scale turn about.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position places the lower-left corner whatever the anchor (layers, scenes and menus do this).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scaleY); }
    void setScaleY(float y) { setScale(m_scaleX, y); }
    /// The x scale.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    /// Hidden nodes and their subtrees are not drawn; their actions, schedules and plain listeners go on.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Whether this node and every ancestor are visible.
    bool isVisibleInTree() const;
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_z; }
    /// Tags need not be unique.
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    /// Which cameras draw the 3D nodes at or under this one: they draw it when their flag shares a bit with the mask.
    /// 0, the default, takes the parent's; a node without any takes 1.
    void setCameraMask(std::uint16_t mask) { m_cameraMask = mask; }
    std::uint16_t getCameraMask() const;
    /// The mask set on this node itself, 0 when it takes its parent's.
    std::uint16_t getOwnCameraMask() const { return m_cameraMask; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // --- opacity and colour ---
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    /// The colour's alpha is ignored: opacity is separate.
    virtual void setColor(Color color);
    Color getColor() const { return m_color; }
    /// A node that cascades multiplies its children's opacity or colour by its own displayed one. Widgets and
    /// nodes loaded from layouts do; plain nodes and sprites do not.
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    std::uint8_t getDisplayedOpacity() const;
    Color getDisplayedColor() const;
    /// The displayed colour with the displayed opacity as alpha: what a vertex of this node is given.
    Color displayedVertexColor() const;

    // --- transforms and hit tests ---
    /// Local to parent.
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    /// The content rectangle's bounds in the parent's space.
    Rect getBoundingBox() const;
    /// The content rectangle's bounds in world space.
    Rect getWorldBoundingBox() const;
    /// Whether a world point lies within the content rectangle. Widgets refine it.
    virtual bool hitTest(Vec2 world) const;

    // --- description, for a tree dump or a script that names what it looks for ---
    /// The text the node shows; empty when it shows none.
    virtual std::string describeText() const { return {}; }
    /// The picture it shows, by the frame or file name it was given; empty when it shows none.
    virtual std::string describePicture() const { return {}; }

    // --- life ---
    /// Called when the node, or a parent, joins the running scene, and on every uncover of its scene.
    virtual void onEnter();
    /// After `onEnter`, once the scene's transition, if any, has ended.
    virtual void onEnterTransitionDidFinish();
    /// Before `onExit`, when a transition away from the scene starts (or at once when there is none).
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves the running scene, and on every cover of its scene.
    virtual void onExit();
    bool isRunning() const { return m_running; }
    /// Stops this subtree's actions and schedules.
    virtual void cleanup();
    /// Schedules and actions wait while the node is not on the running scene.
    bool isPaused() const override { return !m_running; }

    // --- drawing ---
    /// Draws this subtree: children below z 0, the node, then the rest. Hidden nodes draw nothing.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the node itself; `nodeToWorld` maps its local space (lower-left origin) to design units.
    virtual void draw(Renderer& renderer, const Transform& nodeToWorld);

    // --- schedules ---
    /// Through `engine::scheduler()` with this node as owner: scheduling a live key again changes its timing.
    void schedule(std::string_view key, Timing timing, Scheduler::Callback callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float elapsed);

    // --- actions ---
    /// Starts an action on this node, and returns the one that runs: a copy when `action` is already running
    /// somewhere, so that one action may be run again and used in several places.
    Action* runAction(Ref<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

protected:
    /// Children are added and removed through these, so that a derived node can react.
    virtual void onChildrenChanged() {}
    /// Draws the children of z below 0, `draw`, then the rest; `visit` calls it for a visible node.
    void visitChildren(Renderer& renderer, const Transform& nodeToWorld);

private:
    void insertSorted(Ref<Node> child);
    void detachChild(std::size_t index, bool cleanup);

    std::vector<Ref<Node>> m_children;
    Node* m_parent = nullptr;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    int m_z = 0;
    int m_tag = kNoTag;
    std::string m_name;
    Color m_color = kWhite;
    std::uint8_t m_opacity = 255;
    std::uint16_t m_cameraMask = 0;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_ignoreAnchor = false;
};

} // namespace engine
