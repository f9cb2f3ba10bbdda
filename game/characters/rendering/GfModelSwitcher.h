#pragma once

#include <cstdint>

#include "engine/foundation/tables/SfSLKManager.h"

class GcCharacter;
struct ScFastMatrix;

// A character's "_models.slb": the rigid sub-models, such as weapons, that ride on its bones and can be shown and
// hidden.
class GcModelSwitcher : public ScSLKTable<GcModelSwitcher> {
public:
    explicit GcModelSwitcher(ScTableReader& table);
    ~GcModelSwitcher() override;

    // Loads the models. The owner has its own by now, and outlives the switcher.
    void Init(GcCharacter& owner);

    // An id that the table lacks is ignored.
    void Show(ScIdentifier id);
    void Hide(ScIdentifier id);
    void SwapTextures(ScIdentifier id, std::uint32_t first, std::uint32_t second);

    void Render();      // all but those on the head
    void RenderHead();  // which are drawn with the body
    void RenderReflect();
    void RenderShadows(const ScFastMatrix& projection);
};
