/*
 * Processes, places and draws the nodes of a scene tree. Process runs a node's transformation and
 * then its object, and a group turns to its children only when both have finished. Render passes
 * on the object's answer, by which the renderer queues the node again, and a group sends its
 * children through the current renderer too. World matrices and parents are found through plain
 * parent pointers, so a group holds references to its children and clears their pointers to itself
 * when it lets them go.
 */
#include "engine/render/scene/SfRenderNode.h"

#include <algorithm>

#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfRenderer.h"
#include "engine/render/transforms/SfTransformer.h"

SR_DEFINE_TYPE(ScRenderNode, SxTypedBase);

ScAutoRefPtr<ScRenderNode> ScRenderNode::Clone() const { return SrNew<ScRenderNode>(*this); }

bool ScRenderNode::Process(float time, float deltaTime) {
    if (!SrProcessIfDue(mTransformation, time, deltaTime)) return false;
    // Until a derived class sets it again, GetWorldMatrix answers with the matrix of a node
    // further up.
    mWorldMatrix = nullptr;
    if (!SrProcessIfDue(mRenderObject, time, deltaTime, this)) return false;
    // Copied only after the object has finished, so an unfinished turn leaves the previous sphere
    // in place.
    if (mRenderObject) mBoundingSphere = mRenderObject->GetBoundingSphere();
    return true;
}

int ScRenderNode::Render() { return mRenderObject ? mRenderObject->Render(this) : kDonePriority; }

bool ScRenderNode::GetLocalMatrix(ScMatrix& matrix) const {
    return SrComposeLocalMatrix(matrix, mRenderObject.Get(), mTransformation.Get());
}

const ScMatrix* ScRenderNode::GetWorldMatrix() const {
    if (mWorldMatrix) return mWorldMatrix;
    return mParent ? mParent->GetWorldMatrix() : nullptr;
}

ScPoint3d ScRenderNode::GetWorldPosition() const {
    if (IsDue()) return kZeroPoint3d;
    if (const ScMatrix* world = GetWorldMatrix()) {
        // The qualified call passes over an override in a derived node; the object's own override
        // still counts.
        ScPoint3d position = ScRenderNode::GetDefaultPosition();
        SrPointXMatrix(position, *world);
        return position;
    }
    // With no world matrix on the way up, a transformer gives its local position, and anything
    // else its default position.
    const ScTransformer* transformer = ScTransformer::From(mRenderObject.Get());
    return transformer ? transformer->GetLocalPosition() : GetDefaultPosition();
}

const ScVector& ScRenderNode::GetDefaultForward() const {
    return mRenderObject ? mRenderObject->GetDefaultForward() : kDefaultForward;
}

const ScVector& ScRenderNode::GetDefaultUp() const {
    return mRenderObject ? mRenderObject->GetDefaultUp() : kDefaultUp;
}

const ScVector& ScRenderNode::GetDefaultRight() const {
    return mRenderObject ? mRenderObject->GetDefaultRight() : kDefaultRight;
}

const ScPoint3d& ScRenderNode::GetDefaultPosition() const {
    return mRenderObject ? mRenderObject->GetDefaultPosition() : kDefaultPos;
}

StZOrderKey ScRenderNode::GetZOrderKey() const {
    if (mRenderObject) {
        if (const auto key = mRenderObject->GetZOrderKey()) return *key;
    }
    return {.position = GetWorldPosition()};
}

// The depth has no name because a plain node has no children to search.
ScRenderNode* ScRenderNode::FindChild(ScIdentifier id, std::uint32_t, bool skipSelf) {
    return !skipSelf && mID == id ? this : nullptr;
}

// At depth 2 the parent is tested here, and the grandparent by the call on the parent with depth
// 1. That call skips the parent itself, which has been tested already.
ScRenderNode* ScRenderNode::FindParent(ScIdentifier id, std::uint32_t depth, bool skipSelf) {
    if (!skipSelf && mID == id) return this;
    if (!mParent || mParent->mID == id) return mParent;
    return depth > 1 ? mParent->FindParent(id, depth - 1, true) : nullptr;
}

SR_DEFINE_TYPE(ScRenderNodeGroup, ScRenderNode);

ScRenderNodeGroup::ScRenderNodeGroup(const ScRenderNodeGroup& other) : ScRenderNode(other) {
    // Clone is virtual, so a child group copies its own children in turn. AddChild takes a
    // reference before the temporary one from Clone ends with the statement.
    for (const auto& child : other.mChildren) AddChild(child->Clone().Get());
}

ScRenderNodeGroup::~ScRenderNodeGroup() {
    // Others may hold a child for longer.
    for (const auto& child : mChildren) Disown(*child);
}

ScAutoRefPtr<ScRenderNode> ScRenderNodeGroup::Clone() const { return SrNew<ScRenderNodeGroup>(*this); }

bool ScRenderNodeGroup::Process(float time, float deltaTime) {
    if (!ScRenderNode::Process(time, deltaTime)) return false;

    // An unfinished child does not keep its siblings from their turn; it only makes the group ask
    // for another.
    bool finished = true;
    const std::size_t count = mChildren.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The child may be removed from the list while it is processed, and is still marked
        // afterwards.
        const ScAutoRefPtr<ScRenderNode> child = mChildren[i];
        if (!child->Process(time, deltaTime)) {
            finished = false;
        } else if (child->GetFlags().Has(kStaticFlag)) {
            child->MarkNeverDue();
        } else {
            child->MarkDone();
        }
        // The index may no longer lead to the next child, so the rest wait for another turn.
        if (mChildren.size() != count) return false;
    }
    return finished;
}

int ScRenderNodeGroup::Render() {
    const int priority = ScRenderNode::Render();
    // Each child is queued by its own answer; the group returns only that of its own object. A
    // current renderer must be set.
    ScRendererDirector::sCurrentRenderer->RenderNodes(mChildren);
    return priority;
}

// Searches the whole branch of one child before the next child, so a match under the first child
// wins over the second child itself. Depth 0 tests only the group.
ScRenderNode* ScRenderNodeGroup::FindChild(ScIdentifier id, std::uint32_t depth, bool skipSelf) {
    if (ScRenderNode* self = ScRenderNode::FindChild(id, depth, skipSelf)) return self;
    if (depth == 0) return nullptr;
    for (const auto& child : mChildren) {
        if (ScRenderNode* found = child->FindChild(id, depth - 1, false)) return found;
    }
    return nullptr;
}

void ScRenderNodeGroup::AddChild(ScRenderNode* child) {
    child->SetParentNode(this);
    mChildren.emplace_back(child);
}

void ScRenderNodeGroup::RemoveChild(ScRenderNode* child) {
    const auto position = std::find(mChildren.begin(), mChildren.end(), child);
    if (position == mChildren.end()) return;

    // The child's destructor must find the list in order.
    const ScAutoRefPtr<ScRenderNode> held = *position;
    // The held reference keeps the child alive for Disown, even if the list had the last one.
    mChildren.erase(position);
    Disown(*held);
}

void ScRenderNodeGroup::Disown(ScRenderNode& child) const {
    // A child that has since been added to another group keeps its new parent.
    if (child.GetParentNode() == this) child.SetParentNode(nullptr);
}
