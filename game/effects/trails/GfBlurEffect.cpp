// The script class "GcBlurEffect".
#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// A script's description of a blur on a bone. It is kept for the whole run, and nothing reads it.
class GcBlurEffect final : public SxReferenceCountable {
public:
    GcBlurEffect(GcCharacter* character, ScIdentifier bone, const ScPoint3d& point)
        : mCharacter(character), mBone(bone), mPoint(point) {
        sEffectList.emplace_back(this);
    }

    void SetParams(std::uint32_t count, float first, float second, float third, float fourth) {
        mParamCount = count;
        mParams = {first, second, third, fourth};
    }

private:
    static inline ScHeapVector<ScAutoRefPtr<GcBlurEffect>> sEffectList;

    GcCharacterLink mCharacter;
    ScIdentifier mBone;
    ScPoint3d mPoint;
    std::uint32_t mParamCount = 100;
    std::array<float, 4> mParams{1.01f, 1, 0.25f, 0.75f};
};

}  // namespace

void GrRegisterBlurEffect() {
    ScOSIClass<GcBlurEffect>("GcBlurEffect")
        .Constructor<GcCharacter*, ScIdentifier, ScPoint3d>("Create")
        .Function<&GcBlurEffect::SetParams>("SetParams");
}
