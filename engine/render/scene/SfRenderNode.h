// The nodes of the scene graph.
#pragma once

#include <cstdint>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/scene/SfRenderObject.h"
#include "engine/render/transforms/SfTransformation.h"

// The engine looks only at kStaticFlag.
enum class SeRenderNodeFlag : std::uint32_t {
    kActiveFlag = 0x01,
    kCullableFlag = 0x02,
    kVisibleFlag = 0x10,
    kStaticFlag = 0x20,  // processed only through its group, never by the process manager
};

// Gives a render object a name, a parent and a transformation. Nodes may share objects and transformations.
class ScRenderNode : public ScProcess, public SxTypedBase {
public:
    SR_DECLARE_TYPE(ScRenderNode);

    using enum SeRenderNodeFlag;
    using Flags = ScFlags<SeRenderNodeFlag>;
    static constexpr Flags kUsualFlags{kActiveFlag, kCullableFlag, kVisibleFlag};

    // Answers of Render. Any priority from 0 up names a render list.
    static constexpr int kDonePriority = -1;          // not to be asked again
    static constexpr int kNextPriority = -2;          // the current priority + 1
    static constexpr int kNextExistingPriority = -3;  // the next list that there is
    static constexpr int kNormalPriority = 0;
    static constexpr int kTransparentPriority = 100;  // sorted back to front

    static constexpr ScVector kDefaultForward = ScRenderObject::kDefaultForward;
    static constexpr ScVector kDefaultUp = ScRenderObject::kDefaultUp;
    static constexpr ScVector kDefaultRight = ScRenderObject::kDefaultRight;
    static constexpr ScPoint3d kDefaultPos = kZeroPoint3d;

    explicit ScRenderNode(ScRenderObject* object = nullptr, ScRenderNode* parent = nullptr,
                          ScIdentifier id = kUnsetIdentifier, Flags flags = kUsualFlags)
        : mID(id), mFlags(flags), mRenderObject(object), mParent(parent) {}

    // The clone shares this node's object and transformation.
    virtual ScAutoRefPtr<ScRenderNode> Clone() const;

    // On a second turn in a frame, only what was not ready runs again.
    bool Process(float time, float deltaTime) override;
    virtual int Render();

    ScIdentifier GetID() const { return mID; }
    void SetID(ScIdentifier id) { mID = id; }
    Flags GetFlags() const { return mFlags; }
    ScRenderObject* GetRenderObject() const { return mRenderObject.Get(); }
    ScTransformation* GetTransformation() const { return mTransformation.Get(); }
    void SetTransformation(ScTransformation* transformation) { mTransformation = transformation; }
    ScRenderNode* GetParentNode() const { return mParent; }
    virtual void SetParentNode(ScRenderNode* parent) { mParent = parent; }
    const ScBoundingSphere& GetBoundingSphere() const { return mBoundingSphere; }

    // The transformer's matrix, if the object is one, followed by the node's. False when there is neither.
    virtual bool GetLocalMatrix(ScMatrix& matrix) const;

    // That of the nearest node, from this one up, that has set mWorldMatrix; else null.
    const ScMatrix* GetWorldMatrix() const;

    // The origin until the node has been processed in this frame.
    ScPoint3d GetWorldPosition() const;

    virtual const ScVector& GetDefaultForward() const;
    virtual const ScVector& GetDefaultUp() const;
    virtual const ScVector& GetDefaultRight() const;
    virtual const ScPoint3d& GetDefaultPosition() const;

    virtual StZOrderKey GetZOrderKey() const;

    // Depth 1 reaches the children, 2 the grandchildren, and so on.
    virtual ScRenderNode* FindChild(ScIdentifier id, std::uint32_t depth, bool skipSelf);
    // Depths 0 and 1 both reach the parent.
    virtual ScRenderNode* FindParent(ScIdentifier id, std::uint32_t depth, bool skipSelf);

protected:
    // For a derived class to point at a matrix of its own. Process resets it.
    const ScMatrix* mWorldMatrix = nullptr;

private:
    ScIdentifier mID;
    Flags mFlags;
    ScAutoRefPtr<ScTransformation> mTransformation;
    ScAutoRefPtr<ScRenderObject> mRenderObject;
    ScRenderNode* mParent = nullptr;
    ScBoundingSphere mBoundingSphere;  // the object's, as of the last Process
};

using ScRenderNodeList = ScHeapVector<ScAutoRefPtr<ScRenderNode>>;

// A node with children, which it holds, and processes and draws in order after itself.
class ScRenderNodeGroup : public ScRenderNode {
public:
    SR_DECLARE_TYPE(ScRenderNodeGroup);

    using ScRenderNode::ScRenderNode;
    ScRenderNodeGroup() = default;
    // Clones the whole tree of nodes.
    ScRenderNodeGroup(const ScRenderNodeGroup& other);
    ~ScRenderNodeGroup() override;

    ScAutoRefPtr<ScRenderNode> Clone() const override;

    // Stops, and answers false, as soon as a child changes the number of children.
    bool Process(float time, float deltaTime) override;
    int Render() override;
    ScRenderNode* FindChild(ScIdentifier id, std::uint32_t depth, bool skipSelf) override;

    const ScRenderNodeList& GetChildren() const { return mChildren; }

    // These also set the child's parent. To remove a node that is no child does nothing.
    void AddChild(ScRenderNode* child);
    void RemoveChild(ScRenderNode* child);

private:
    void Disown(ScRenderNode& child) const;

    ScRenderNodeList mChildren;
};
