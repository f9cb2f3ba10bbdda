/*
 * Numbers display elements and tracks them in two places: the registry, from Add to Remove, and
 * the scene group, while they are shown. CreateGroup must run before an element is shown or
 * hidden, since both go through mGroup.
 */
#include "game/presentation/hud/GfElementShelf.h"

#include "engine/foundation/registry/SfDirector.h"
#include "engine/render/scene/SfRenderDirectors.h"

ScRenderNodeGroup* GcElementShelf::CreateGroup() {
    mGroup = SrNew<ScRenderNodeGroup>(nullptr, nullptr, mDirector);
    ScDirector::Add(mGroup.Get(), mDirector, ScRenderObjectDirector::kRenderObjectDirector);
    return mGroup.Get();
}

ScIdentifier GcElementShelf::Add(ScRenderNode* node) {
    const ScIdentifier id(mNextID++);
    node->SetID(id);
    return ScDirector::Add(node, id, mDirector) ? id : ScIdentifier(0u);
}

void GcElementShelf::Show(ScIdentifier id) const {
    ScRenderNode* node = Find(id);
    // An element that is already shown keeps its place in the order.
    if (node && node->GetParentNode() != mGroup.Get()) mGroup->AddChild(node);
}

void GcElementShelf::Hide(ScIdentifier id) const {
    if (ScRenderNode* node = Find(id)) mGroup->RemoveChild(node);
}

void GcElementShelf::Remove(ScIdentifier id) const {
    if (!Find(id)) return;
    // Hide looks the node up in the registry, so it must come before the removal there.
    Hide(id);
    ScDirector::Remove(id, mDirector);
}

// The registry's keys are hashes, so a wild id may lead to another director's node.
ScRenderNode* GcElementShelf::Find(ScIdentifier id) const {
    ScRenderNode* node = ScDirector::Get<ScRenderNode>(id, mDirector);
    return node && node->GetID() == id ? node : nullptr;
}
