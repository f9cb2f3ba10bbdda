/*
 * Runs a drawing pass over a scene. Render asks the root to draw, and then goes through the lists
 * in rising priority, emptying each after it is drawn. RenderNode passes a node's answer to
 * ReRender, which queues the node in the list that ResolvePriority picks. Relative answers count
 * from mPriority, so it must follow the list being drawn.
 */
#include "engine/render/scene/SfRenderer.h"

#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderDirectors.h"

namespace {

constexpr std::size_t kUsualListLength = 200;

}  // namespace

ScRenderer::ScRenderer() {
    // Made in advance, because a list that ReRender makes has no callback and would not be sorted.
    AddRenderPriorityCallback(ScRenderNode::kTransparentPriority, SrNew<ScTransparentRenderListCallback>().Get());
}

void ScRenderer::Render(ScRenderNode* root) {
    if (!root) return;
    mPriority = ScRenderNode::kNormalPriority;
    RenderNode(root);

    // Lists that are made on the way are reached too.
    for (auto& [priority, list] : mLists) {
        mPriority = priority;
        if (list.callback) {
            list.callback->Render(list.nodes, *this);
        } else {
            RenderNodes(list.nodes);
        }
        // Nodes queued into this same list while RenderNodes was going through it have been drawn
        // by now, as its loop reads the size afresh each time.
        list.nodes.clear();
    }
    mPriority = ScRenderNode::kDonePriority;
}

void ScRenderer::RenderNodes(const ScRenderNodeList& nodes) {
    // By index and holding its own reference: a node may add to this list as it renders, which moves the others.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ScAutoRefPtr<ScRenderNode> node = nodes[i];
        RenderNode(node.Get());
    }
}

void ScRenderer::ReRender(ScRenderNode* node, int priority) {
    const int key = ResolvePriority(priority);
    if (const auto list = mLists.find(key); list != mLists.end()) {
        list->second.nodes.emplace_back(node);
    } else {
        AddRenderPriorityCallback(key, nullptr, node);
    }
}

void ScRenderer::AddRenderPriorityCallback(int priority, ScRenderListCallback* callback, ScRenderNode* node) {
    const auto [entry, isNew] = mLists.try_emplace(priority);
    // An existing list keeps its callback, and the node is not queued either; ReRender comes here
    // only when there is no list.
    if (!isNew) return;
    StRenderListElement& list = entry->second;
    list.callback = callback;
    list.nodes.reserve(kUsualListLength);
    if (node) list.nodes.emplace_back(node);
}

void ScRenderer::SetViewTransform(const ScMatrix& view) {
    mView = view;
    ScGraphicsDriver::SetViewMatrix(view);
}

void ScRenderer::RenderNode(ScRenderNode* node) {
    const int priority = node->Render();
    if (priority != ScRenderNode::kDonePriority) ReRender(node, priority);
}

int ScRenderer::ResolvePriority(int priority) const {
    // With lists 0 and 100 and mPriority 0, kNextExistingPriority gives 100 and kNextPriority
    // gives 1. If the current priority has no list, or none lies above it, both give mPriority +
    // 1.
    if (priority == ScRenderNode::kNextExistingPriority) {
        const auto next = mLists.upper_bound(mPriority);
        return mLists.contains(mPriority) && next != mLists.end() ? next->first : mPriority + 1;
    }
    return priority == ScRenderNode::kNextPriority ? mPriority + 1 : priority;
}

bool SrIsTransparentPass() {
    return ScRendererDirector::sCurrentRenderer->GetRenderPriority() == ScRenderNode::kTransparentPriority;
}

void SrInitRenderer(bool) {}
