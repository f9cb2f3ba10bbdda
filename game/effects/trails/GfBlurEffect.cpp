// The script class "GcBlurEffect".
#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// A script's description of a blur on a bone. It is kept for the whole run, and nothing reads it.
class GcBlurEffect final : public SxReferenceCountable {
public:
    GcBlurEffect(GcCharacter* character, ScIdentifier bone, const ScPoint3d& point)
        : mPoint(point), mCharacter(character), mBone(bone) {
        sEffectList.emplace_back(this);
    }

    void SetParams(std::uint32_t count, float p1, float p2, float p3, float p4) {
        mParamCount = count;
        mParam1 = p1;
        mParam2 = p2;
        mParam3 = p3;
        mParam4 = p4;
    }

private:
    // Never destroyed: at exit the heap and the script machine, which its records reach, may be gone before it.
    static inline ScHeapVector<ScAutoRefPtr<GcBlurEffect>>& sEffectList = *new ScHeapVector<ScAutoRefPtr<GcBlurEffect>>;

    ScPoint3d mPoint;
    std::uint32_t mParamCount = 100;
    float mParam1 = 1.01f;
    GcCharacterLink mCharacter;
    ScIdentifier mBone;
    float mParam2 = 1;
    float mParam3 = 0.25f;
    float mParam4 = 0.75f;
};

}  // namespace

void GrRegisterBlurEffect() {
    ScOSIClass<GcBlurEffect>("GcBlurEffect")
        .Constructor<GcCharacter*, ScIdentifier, ScPoint3d>("Create")
        .Function<&GcBlurEffect::SetParams>("SetParams");
}
