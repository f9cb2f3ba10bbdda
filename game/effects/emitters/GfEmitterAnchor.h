#pragma once

#include <cstdint>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "game/characters/GfCharacterLink.h"

// The space in which an effect's points are given: a character's bone, or else its position, unturned, or else the
// world. When the character is removed, the space stays where it was last seen.
class GcEmitterAnchor {
public:
    GcEmitterAnchor() = default;

    // The character may be null. A bone of 0, like one that the character lacks, is none.
    explicit GcEmitterAnchor(GcCharacter* character, ScIdentifier bone = ScIdentifier(0u));

    bool IsAttached() const { return mAttached; }  // even if the character has been removed since
    bool IsOrphaned() const { return mAttached && !mCharacter; }

    // Moves the space of an anchor that is not attached.
    void SetMatrix(const ScFastMatrix& matrix);

    // Where a point is in the world now.
    ScPoint3d Place(const ScPoint3d& point) { return PlaceOnBone(point, mBoneIndex); }

    // The same, but a character that is being held and gives no bone rides on its holder's hold point.
    ScPoint3d PlaceCarried(const ScPoint3d& point);

    // For an effect whose points each have a bone of their own.
    std::int32_t FindBone(ScIdentifier bone) const;
    ScPoint3d PlaceOnBone(const ScPoint3d& point, std::int32_t boneIndex);

private:
    static constexpr std::int32_t kNoBone = -1;

    void Follow(std::int32_t boneIndex);

    GcCharacterLink mCharacter;
    bool mAttached = false;
    std::int32_t mBoneIndex = kNoBone;
    ScFastMatrix mMatrix;
};
