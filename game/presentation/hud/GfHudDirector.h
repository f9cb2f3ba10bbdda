#pragma once

#include "game/presentation/hud/GfElementShelf.h"

// Keeps the elements of the screen, which the HUD's viewport draws: sprites, panels, rectangles and text.
class GcHudDirector {
public:
    GcHudDirector() = delete;

    // Also names the HUD's group and its viewport.
    static constexpr ScIdentifier kHudDirector{"HdDr"};

    static void Init() { sMainHudNode = sElements.CreateGroup(); }

    // The element is not shown yet. The first one gets the id 0, which also stands for failure.
    static ScIdentifier Add(ScRenderObject& element) { return sElements.Add(element); }
    static void Show(ScIdentifier id) { sElements.Show(id); }
    static void Hide(ScIdentifier id) { sElements.Hide(id); }
    static void Remove(ScIdentifier id) { sElements.Remove(id); }

    static inline ScAutoRefPtr<ScRenderNodeGroup> sMainHudNode;

private:
    static inline GcElementShelf sElements{kHudDirector, 0};
};
