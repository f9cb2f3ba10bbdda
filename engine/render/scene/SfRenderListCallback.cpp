/*
 * Draws a render list through ScRenderer::RenderNodes, either as it stands or after sorting it in
 * place.
 */
#include "engine/render/scene/SfRenderListCallback.h"

#include <utility>

#include "engine/render/scene/SfRenderer.h"

void ScRenderListCallback::Render(ScRenderNodeList& nodes, ScRenderer& renderer) { renderer.RenderNodes(nodes); }

bool ScZOrderLess::operator()(const StZOrderKey& a, const StZOrderKey& b) const {
    // Once a has a screen depth, a b without one counts as depth 0.
    if (a.screenDepth) return *a.screenDepth > b.screenDepth.value_or(0);
    return (mCameraPoint - a.position).LengthSquared() > (mCameraPoint - b.position).LengthSquared();
}

void ScTransparentRenderListCallback::Render(ScRenderNodeList& nodes, ScRenderer& renderer) {
    Sort(nodes, ScZOrderLess(sGetCameraPoint ? sGetCameraPoint() : kZeroPoint3d));
    ScRenderListCallback::Render(nodes, renderer);
}

// By insertion, which stays within the list whatever the comparison says.
void ScTransparentRenderListCallback::Sort(ScRenderNodeList& nodes, const ScZOrderLess& less) {
    mKeys.clear();
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        mKeys.push_back(nodes[next]->GetZOrderKey());
        // Keys and nodes swap together, so mKeys[i] stays the key of nodes[i]. Distances 3, 5, 4
        // become 5, 3, 4 and then 5, 4, 3.
        for (std::size_t i = next; i > 0 && less(mKeys[i], mKeys[i - 1]); --i) {
            std::swap(mKeys[i], mKeys[i - 1]);
            std::swap(nodes[i], nodes[i - 1]);
        }
    }
}
