#pragma once

#include <span>

#include "engine/foundation/math/SfColor.h"
#include "engine/render/scene/SfRenderListCallback.h"

class ScViewPort;

// Draws a scene in lists of rising priority. A node that is asked to draw may answer with the priority of a list, and
// is then asked again from that list.
class ScRenderer : public SxReferenceCountable {
public:
    ScRenderer();

    // One pass. A node that is queued below the list being drawn waits for the next pass.
    void Render(ScRenderNode* root);

    // Asks each node to draw, and queues it as it answers. The list may change meanwhile.
    void RenderNodes(const ScRenderNodeList& nodes);
    void ReRender(ScRenderNode* node, int priority);

    // That of the list being drawn; kDonePriority outside a pass.
    int GetRenderPriority() const { return mPriority; }

    // Makes a list, unless there is one of this priority already. The callback and the first node may be null.
    void AddRenderPriorityCallback(int priority, ScRenderListCallback* callback, ScRenderNode* node = nullptr);
    // Not for the list being drawn.
    void RemoveRenderPriorityCallback(int priority) { mLists.erase(priority); }

    void SetViewTransform(const ScMatrix& view);
    const ScMatrix& GetViewTransform() const { return mView; }

    // Hooks that this platform has no use for. Every viewport fills the frame, and objects draw through the drawable
    // context.
    virtual void Start() {}
    virtual void Finish() {}
    void SetViewPort(const ScViewPort&) {}
    void SetProjectionTransform(const ScMatrix&) {}
    void PushModelTransform(const ScMatrix&) {}
    void PopModelTransform() {}
    void ClearRect(const ScBoundingRect&, const ScRGBAFloats&) {}
    void DrawLines(std::span<const ScPoint3d>, const ScRGBAFloats&, float /*width*/) {}

private:
    struct StRenderListElement {
        ScRenderNodeList nodes;
        ScAutoRefPtr<ScRenderListCallback> callback;
    };

    void RenderNode(ScRenderNode* node);
    int ResolvePriority(int priority) const;

    ScHeapMap<int, StRenderListElement> mLists;
    int mPriority = ScRenderNode::kDonePriority;
    ScMatrix mView;
};

// Whether the current renderer is drawing its transparent list.
bool SrIsTransparentPass();

void SrInitRenderer(bool stop);
