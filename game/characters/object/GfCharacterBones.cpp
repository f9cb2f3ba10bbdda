// Bones by name.
#include <algorithm>

#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"

// Null without a model, so callers must check.
ScModelHierarchy* GcCharacter::GetHierarchy() const {
    const ScDrawableModel* model = GetModel();
    return model ? model->GetModelHierarchy().Get() : nullptr;
}

// Only as many matrices as the model has bones, and none without a model. The array must be at
// least that long.
std::span<ScFastMatrix> GcCharacter::GetBones() {
    const ScModelHierarchy* hierarchy = GetHierarchy();
    return std::span(mBoneMatrices).first(hierarchy ? hierarchy->GetNumBones() : 0);
}

// A bone's place in kBoneIdentifiers is its index in the skeleton. The search stops at the model's
// own count: with 30 bones, a name at place 40 gives kNoBone.
std::int32_t GcCharacter::GetBoneIndex(ScIdentifier bone) const {
    const ScModelHierarchy* hierarchy = GetHierarchy();
    const std::size_t count = hierarchy ? std::min<std::size_t>(hierarchy->GetNumBones(), kBoneCount) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (kBoneIdentifiers[i] == bone) return static_cast<std::int32_t>(i);
    }
    return kNoBone;
}

// Any index outside the array gives null, so the result of a failed search may be refused here and
// not by each caller.
const ScFastMatrix* GcCharacter::GetBoneMatrix(std::int32_t index) const {
    return index >= 0 && index < std::ssize(mBoneMatrices) ? &mBoneMatrices[index] : nullptr;
}

ScFastMatrix GcCharacter::GetHoldMatrix() const {
    if (const ScFastMatrix* bone = GetBoneMatrix(GetBoneIndex(GrBoneIdentifier(GeBone::kHoldPoint)))) return *bone;
    ScFastMatrix matrix;
    matrix.SetTranslation(GetPosition());
    return matrix;
}

// A bone that is not found gives the world's origin, not the character's position.
ScPoint3d GcCharacter::GetBonePosition(ScIdentifier bone) const {
    const ScFastMatrix* matrix = GetBoneMatrix(GetBoneIndex(bone));
    return matrix ? matrix->GetTranslation() : kZeroPoint3d;
}

ScPoint3d GcCharacter::GetBoneLocalPosition(ScIdentifier bone) const { return ToLocalSpace(GetBonePosition(bone)); }

// Heights are in the character's own space. The spine counts too, since in a lying body it can be
// lowest: 20 against feet at 35 and 40 gives 20.
float GcCharacter::GetLowestBodyHeight() const {
    const auto heightOf = [this](GeBone bone) { return GetBoneLocalPosition(GrBoneIdentifier(bone)).y; };
    return std::min({heightOf(GeBone::kSpine2), heightOf(GeBone::kLeftFoot), heightOf(GeBone::kRightFoot)});
}

// A bone without an entry has a scale of one. The reference may point into the list, so copy the
// value if it must outlast a SetBoneScale.
const ScPoint3d& GcCharacter::GetBoneScale(ScIdentifier bone) const {
    const auto entry = std::ranges::find(mBoneScales, bone, &BoneScale::bone);
    return entry != mBoneScales.end() ? entry->scale : kOnePoint3d;
}

// Replacing an entry in place keeps one for each bone, which the search above relies on.
void GcCharacter::SetBoneScale(ScIdentifier bone, const ScPoint3d& scale) {
    if (const auto entry = std::ranges::find(mBoneScales, bone, &BoneScale::bone); entry != mBoneScales.end()) {
        entry->scale = scale;
    } else {
        mBoneScales.push_back({bone, scale});
    }
}
