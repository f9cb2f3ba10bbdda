/*
 * Builds, resets and removes the characters that stand for an arena's objects. No list of them is
 * kept: an instance's id is made from its object's key and a running number, which the shared
 * object table counts. Loading and resetting walk the placements in the same order, so with counts
 * that start from zero both arrive at the same ids. Cleanup rebuilds the ids from the counts and
 * then clears them.
 */
#include "game/combat/arena/GfArena.h"

#include <optional>

#include "game/characters/GfCharacterAngles.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/rendering/GfCharacterShadow.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

constexpr std::size_t kPlacementSize = 32;

GsArenaPlacement ReadPlacement(ScTableReader& row) {
    // Braced initializers are evaluated from left to right, so this order is the order of the
    // fields in the row.
    return {.object = row.Identifier(),
            .position = row.Vector(),
            .pitch = row.F32(),
            .yaw = row.F32(),
            .roll = row.F32(),
            .tier = row.U32()};
}

struct Instance {
    ScIdentifier id;
    const GsObjectRow& row;
};

ScIdentifier InstanceID(const GsObjectRow& row, std::uint32_t number) {
    // The number fills the low bits of the key: the third instance of an object gets its key with
    // 2 in them.
    return ScIdentifier(GrObjectKey(row.id) | number);
}

// Numbers and counts one more instance of an object. There is none if the object builds nothing, or if its number would
// spill over into another object's ids.
std::optional<Instance> NextInstance(ScIdentifier object) {
    GcObjectTable* table = GcCharacterDirector::sObjectTable.Get();
    if (!table) return std::nullopt;

    // The count is read before it goes up, so numbers start at 0. A refused object leaves it
    // alone, while one whose character then fails to build keeps its number, so that later
    // instances have the same ids on a reset.
    const std::uint32_t number = table->GetCount(object);
    const GsObjectRow* row = table->GetData(object);
    if (!row || row->characterID == 0 || number > kObjectInstanceMask) return std::nullopt;
    table->IncCount(object);
    return Instance{InstanceID(*row, number), *row};
}

void Place(GcCharacter& character, const GsArenaPlacement& placement) {
    character.SetPosition(placement.position);
    character.mPitch = GrFoldDegrees(placement.pitch);
    character.SetOrientation(GrFoldDegrees(placement.yaw));
    character.mRoll = GrFoldDegrees(placement.roll);
}

void BringToRest(GcCharacter& character) {
    // A reset can come in the middle of a move, so what is left of its motion must go, or the
    // character would drift from its placement.
    character.mPostRotation = character.mPostTranslation = kZeroVector;
    character.mHasPostTransform = false;
    character.mAngularVelocity = kZeroVector;
    character.mMoveInterpreter->SetVelocity(kZeroVector);
}

void ApplyRow(GcCharacter& character, const GsObjectRow& row) {
    row.ResetVarsAndFlags(character);
    if (character.mShadow) character.mShadow->mCircle = row.shadow;
}

void LoadObject(const GsArenaPlacement& placement, const Instance& instance) {
    const ScIdentifier characterID = instance.row.characterID;
    const ScIdentifier animationSetID = characterID;
    if (!GcCharacterDirector::Add(SrAsString(characterID), characterID, /*isHuman=*/false, instance.id, animationSetID))
        return;

    GcCharacter* character = GcCharacterDirector::Get(instance.id);
    if (!character) return;  // an id of 0 has asked for an automatic one
    Place(*character, placement);
    character->mTier = placement.tier;
    if (instance.row.shown) GcCharacterDirector::Show(instance.id);
    ApplyRow(*character, instance.row);
}

void ResetObject(const GsArenaPlacement& placement, const Instance& instance) {
    // The reference keeps the character alive until the reset is done.
    const ScAutoRefPtr<GcCharacter> character(GcCharacterDirector::Get(instance.id));
    if (!character) return;

    Place(*character, placement);
    BringToRest(*character);
    if (instance.row.shown) {
        GcCharacterDirector::Show(instance.id);
    } else {
        // Unlike after loading, the character may have been shown in the meantime, so hiding has
        // to be explicit.
        GcCharacterDirector::Hide(instance.id);
    }
    ApplyRow(*character, instance.row);
    character->mCollisionPhysics->Enable(GcCollisionPhysics::CollisionFlags::kAll);
}

}  // namespace

GcArena::GcArena(ScTableReader& table) : mPlacements(table.Array(kPlacementSize, ReadPlacement)) {}

void GcArena::LoadArena() const {
    for (const GsArenaPlacement& placement : mPlacements) {
        if (const auto instance = NextInstance(placement.object)) LoadObject(placement, *instance);
    }
}

void GcArena::ResetArena() const {
    for (const GsArenaPlacement& placement : mPlacements) {
        if (const auto instance = NextInstance(placement.object)) ResetObject(placement, *instance);
    }
}

void GcArena::CleanupArena() {
    GcObjectTable* table = GcCharacterDirector::sObjectTable.Get();
    if (!table) return;

    for (const GsObjectRow* row = table->GetFirstCount(); row; row = table->GetNextCount()) {
        // A count of 3 stands for the numbers 0, 1 and 2.
        for (std::uint32_t number = 0; number < row->count; ++number) {
            GcCharacterDirector::Remove(InstanceID(*row, number));
        }
    }
    // The counts are cleared last, because the loop above takes the ids from them. The next load
    // then numbers from 0 again.
    table->ClearCounts();
}
