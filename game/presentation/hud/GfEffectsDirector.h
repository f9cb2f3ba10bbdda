#pragma once

#include "game/presentation/hud/GfElementShelf.h"

class GcRain;
class GcSnow;

// Keeps the elements that lie in the world: sprites, panels, rectangles, rain and snow.
class GcEffectsDirector {
public:
    GcEffectsDirector() = delete;

    static constexpr ScIdentifier kEffectsDirector{"EfDr"};

    static void Init(ScRenderNodeGroup& scene) { scene.AddChild(sElements.CreateGroup()); }

    // The element is not shown yet. No element has the id 0.
    static ScIdentifier Add(ScRenderObject& element) { return sElements.Add(element); }
    static ScIdentifier Add(ScRenderNode* node) { return sElements.Add(node); }
    static ScIdentifier AddRain(GcRain* rain);  // these two are the weather's own
    static ScIdentifier AddSnow(GcSnow* snow);
    static void Show(ScIdentifier id) { sElements.Show(id); }
    static void Hide(ScIdentifier id) { sElements.Hide(id); }
    static void Remove(ScIdentifier id) { sElements.Remove(id); }

private:
    static inline GcElementShelf sElements{kEffectsDirector, 1};
};
