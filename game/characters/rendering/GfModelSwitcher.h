#pragma once

#include <cstdint>

#include "engine/foundation/tables/SfSLKManager.h"

class GcCharacter;
class ScDrawableModel;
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
    void Show(ScIdentifier id) { SetShown(id, true); }
    void Hide(ScIdentifier id) { SetShown(id, false); }
    void SwapTextures(ScIdentifier id, std::uint32_t first, std::uint32_t second);

    void Render();      // all but those on the head
    void RenderHead();  // which are drawn with the body
    void RenderReflect();
    void RenderShadows(const ScFastMatrix& projection);

private:
    struct SubModel {
        ScIdentifier id;  // names its files
        ScIdentifier bone;
        bool initiallyShown = false;
        bool shown = false;

        // Any of them may be null; without the first, all are.
        ScAutoRefPtr<ScDrawableModel> model;
        ScAutoRefPtr<ScDrawableModel> shadowModel;
        ScAutoRefPtr<ScDrawableModel> reflectiveModel;
        std::int32_t boneIndex = 0;
    };

    static SubModel ReadSubModel(ScTableReader& row);

    SubModel* Find(ScIdentifier id);
    void SetShown(ScIdentifier id, bool shown);

    // Calls visit(subModel, boneMatrix) for each that is loaded, shown, and on a bone that the owner has.
    template <class Visit>
    void ForEachVisible(Visit visit) const;

    GcCharacter* mCharacter = nullptr;
    ScHeapVector<SubModel> mSubModels;
};
