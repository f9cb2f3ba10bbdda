#pragma once

#include "engine/render/bounds/SfBoundingRect.h"
#include "engine/render/scene/SfRenderer.h"

// Draws one scene, as one camera sees it, with one renderer.
class ScViewPort : public SxReferenceCountable {
public:
    ScViewPort(ScIdentifier id, const ScBoundingRect& rect) : mRect(rect), mID(id) {}

    virtual void Render();

    ScIdentifier GetID() const { return mID; }

    ScBoundingRect mRect;  // in pixels, y downwards
    ScRGBAFloats mClearColor{0, 0, 0, 0};

    // Where one of these is null, the director's current one serves.
    ScAutoRefPtr<ScRenderNode> mCameraNode;
    ScAutoRefPtr<ScRenderer> mRenderer;
    ScAutoRefPtr<ScRenderNode> mSceneRoot;

    bool mVisible = true;
    bool mClear = true;

private:
    ScIdentifier mID;
};
