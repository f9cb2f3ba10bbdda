#pragma once

#include "engine/render/scene/SfRenderNode.h"

// Keeps the scene that the HUD's viewport draws.
class GcHudDirector {
public:
    GcHudDirector() = delete;

    // Also names the HUD's group and its viewport.
    static constexpr ScIdentifier kHudDirector{"HdDr"};

    static void Init();

    static inline ScAutoRefPtr<ScRenderNodeGroup> sMainHudNode;
};
