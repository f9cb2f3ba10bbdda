// Ways to draw a render list.
#pragma once

#include "engine/render/scene/SfRenderNode.h"

class ScRenderer;

// Draws a list as it stands. The renderer empties the list afterwards.
class ScRenderListCallback : public SxReferenceCountable {
public:
    virtual void Render(ScRenderNodeList& nodes, ScRenderer& renderer);
};

// Whether one element is drawn before another: the deeper on the screen, or the farther from the camera. The first of
// the two decides which, so a mixture of both kinds has no consistent order, and must not be given to std::sort.
class ScZOrderLess {
public:
    explicit ScZOrderLess(const ScPoint3d& cameraPoint = kZeroPoint3d) : mCameraPoint(cameraPoint) {}

    bool operator()(const StZOrderKey& a, const StZOrderKey& b) const;

private:
    ScPoint3d mCameraPoint;
};

// Draws a list back to front. Nodes that tie keep their order.
class ScTransparentRenderListCallback : public ScRenderListCallback {
public:
    void Render(ScRenderNodeList& nodes, ScRenderer& renderer) override;

    // The eye of the main camera. The game installs it; until then distances are from the origin.
    static inline ScPoint3d (*sGetCameraPoint)() = nullptr;

private:
    void Sort(ScRenderNodeList& nodes, const ScZOrderLess& less);

    ScHeapVector<StZOrderKey> mKeys;  // kept only so that a frame need not allocate
};
