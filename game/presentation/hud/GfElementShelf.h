#pragma once

#include <cstdint>

#include "engine/render/scene/SfRenderNode.h"

// What the HUD and effects directors share: display elements, known by ids that are never reused. An element is
// registered from Add to Remove, and is processed and drawn while it is shown. An unknown id is ignored.
class GcElementShelf {
public:
    constexpr GcElementShelf(ScIdentifier director, std::uint32_t firstID) : mDirector(director), mNextID(firstID) {}

    // Makes the group of shown elements, and registers it as a render object under the director's identifier.
    ScRenderNodeGroup* CreateGroup();

    // Both give the element's id, or 0 if the registry refuses it.
    ScIdentifier Add(ScRenderNode* node);
    ScIdentifier Add(ScRenderObject& element) { return Add(new ScRenderNode(&element)); }

    // A newly shown element comes last.
    void Show(ScIdentifier id) const;
    void Hide(ScIdentifier id) const;
    void Remove(ScIdentifier id) const;

private:
    ScRenderNode* Find(ScIdentifier id) const;

    ScIdentifier mDirector;
    std::uint32_t mNextID;
    ScAutoRefPtr<ScRenderNodeGroup> mGroup;
};
