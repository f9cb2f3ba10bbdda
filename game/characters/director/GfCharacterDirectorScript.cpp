/*
 * Makes the director callable from scripts by binding script names to its static functions, and
 * some of its variables to setters and getters. Most calls go straight to the director; two pass
 * through the small functions here, which fit the argument list that scripts use.
 * GrRegisterCharacterDirector does all the binding.
 */
#include "engine/script/SfOSIArray.h"
#include "engine/script/SfOSIClass.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// Scripts pass two more floats, which mean nothing.
ScAutoRefPtr<ScOSIArray> OSIGcCharacterDirectorProjectileCollision(const ScPoint3d& centre, float radius, float, float,
                                                                   bool includeAll) {
    // The array of block flags is not offered to scripts, which leaves includeAll as the last
    // argument, so that it can be the optional one.
    return GcCharacterDirector::ProjectileCollision(centre, radius, includeAll);
}

// The game has no way to draw collision volumes.
void OSIGcCharacterDirectorSetCollisionDataVisibility(bool) {}

}  // namespace

void GrRegisterCharacterDirector() {
    using Director = GcCharacterDirector;
    // This is the animation set for Add and AddAutoID, and includeAll for the two projectile
    // queries.
    constexpr std::size_t kLastIsOptional = 1;

    // Get, GetNearestTarget and ResetObjectTableFlags hand characters to or from the script.
    ScOSIClass<GcCharacter>{"GcCharacter"};  // its tag is needed here
    // Scripts find these by the quoted names, so a C++ function can be renamed freely but its
    // string cannot. Gravity can only be set from here and the arena's bottom only read.
    ScOSIClass<>("GcCharacterDirector")
        .Function<&Director::Add>("Add", kLastIsOptional)
        .Function<&Director::AddAutoID>("AddAutoID", kLastIsOptional)
        .Function<&Director::Remove>("Remove")
        .Function<&Director::Show>("Show")
        .Function<&Director::Hide>("Hide")
        .Function<&Director::SetInputState>("SetInputState")
        .Function<&Director::Get>("Get")
        .Function<&OSIGcCharacterDirectorProjectileCollision>("ProjectileCollision", kLastIsOptional)
        .Function<&Director::ProjectileBlastRingCollision>("ProjectileBlastRingCollision", kLastIsOptional)
        .Function<&Director::AddArena>("AddArena")
        .Function<&Director::RemoveArena>("RemoveArena")
        .Setter<&Director::sAccelerationGravity>("SetAccelerationGravity")
        .Function<&Director::HighestFloorUnderPoint>("HighestFloorUnderPoint")
        .Function<&Director::LowestCeilingAbovePoint>("LowestCeilingAbovePoint")
        .Function<&Director::GetLoadedObjectCount>("GetLoadedObjectCount")
        .Function<&Director::GetNearestTarget>("GetNearestTarget")
        .Function<&Director::ResetArena>("ResetArena")
        .Function<&OSIGcCharacterDirectorSetCollisionDataVisibility>("SetCollisionDataVisibility")
        .Function<&Director::ResetObjectTableFlags>("ResetObjectTableFlags")
        .Setter<&Director::mDeathDepth>("SetDeathDepth")
        .Getter<&Director::mDeathDepth>("GetDeathDepth")
        .Getter<&Director::mBottomOfArena>("GetBottomOfArena")
        .Function<&Director::ShowTier>("ShowTier")
        .Function<&Director::HideTier>("HideTier");
}
