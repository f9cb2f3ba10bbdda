#pragma once

#include <optional>

#include "engine/foundation/core/SfTypeInfo.h"
#include "engine/foundation/process/SfProcess.h"
#include "engine/render/bounds/SfBoundingSphere.h"

class ScRenderNode;

// What places an element in the transparent list (see ScZOrderLess).
struct StZOrderKey {
    ScPoint3d position{};
    std::optional<float> screenDepth{};  // only elements of the screen have one
};

// Something that is processed once in a frame and drawn. Any number of nodes can place it in the scene.
class ScRenderObject : public SxReferenceCountable, public SxTypedBase, public SxStateStamp {
public:
    SR_DECLARE_TYPE(ScRenderObject);

    static constexpr ScVector kDefaultForward = kZAxis;
    static constexpr ScVector kDefaultUp = kYAxis;
    static constexpr ScVector kDefaultRight{-1, 0, 0};

    // False asks for another turn later in this frame. The node is null for an object outside the scene graph.
    virtual bool Process(float time, float deltaTime, ScRenderNode* node);
    virtual void CacheWorldTransform(ScRenderNode*) {}

    // Draws, and gives the priority of the list from which it wants to be asked again (see ScRenderNode).
    virtual int Render(ScRenderNode* node);

    virtual const ScVector& GetDefaultForward() const { return kDefaultForward; }
    virtual const ScVector& GetDefaultUp() const { return kDefaultUp; }
    virtual const ScVector& GetDefaultRight() const { return kDefaultRight; }
    virtual const ScPoint3d& GetDefaultPosition() const { return mBoundingSphere.GetCenter(); }

    // An object that gives none is sorted by the world position of its node.
    virtual std::optional<StZOrderKey> GetZOrderKey() const { return std::nullopt; }

    // The default position and axes, carried by the matrix.
    void GetTransformedOrientation(ScPoint3d& position, ScVector& forward, ScVector& up, ScVector& right,
                                   const ScMatrix& matrix) const;

    const ScBoundingSphere& GetBoundingSphere() const { return mBoundingSphere; }

protected:
    ScBoundingSphere mBoundingSphere;
};
