// The script class "GcCharacter": moves, reactions, collisions and holding.
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/script/GfCharacterScript.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

// Lets a script find out whether the link is set before it uses what GetGepetto returns.
bool OSIGcCharacterHasGepetto(const GcCharacter& character) { return !character.mGepetto.IsNULL(); }

// Without a move list the request is dropped, with no sign of it to the script.
void OSIGcCharacterSetSplitAnimation(GcCharacter& character, ScIdentifier move, float switchTime) {
    if (character.mMoveInterpreter->HasMoveList()) character.mMoveInterpreter->SetSplitAnimation(move, switchTime);
}

// Reads one field of the current move, named by a member pointer, so that a new getter needs only
// a binding and no function. The plain auto return type copies the value, and the script keeps
// nothing that points into the move.
template <auto kField>
auto OSIGcCharacterGetMoveField(const GcCharacter& character) {
    return character.GetCurrentMove().*kField;
}

// Each move has at most one alias: setting another for the same move replaces the first.
void OSIGcCharacterSetAnimAlias(GcCharacter& character, ScIdentifier move, ScIdentifier alias) {
    character.mMoveInterpreter->mAnimAliases[move] = alias;
}

void OSIGcCharacterClearAnimAlias(GcCharacter& character, ScIdentifier move) {
    character.mMoveInterpreter->mAnimAliases.erase(move);
}

void OSIGcCharacterClearAllAnimAliases(GcCharacter& character) { character.mMoveInterpreter->mAnimAliases.clear(); }

// Speeds are kept by channel, so a script must read a speed back with the same channel that it
// set.
void OSIGcCharacterSetAnimVelocity(GcCharacter& character, GeMoveType channel, float speed) {
    character.mMoveInterpreter->SetAnimVelocity(channel, speed);
}

float OSIGcCharacterGetAnimVelocity(const GcCharacter& character, GeMoveType channel) {
    return character.mMoveInterpreter->GetAnimVelocity(channel);
}

std::uint8_t OSIGcCharacterGetJuggleCount(const GcCharacter& character) {
    return character.mMoveInterpreter->mJuggleCount;
}

// Goes by the type of the move now playing, not by the input, so it is false until a blocking move
// has become the current one.
bool OSIGcCharacterIsBlocking(const GcCharacter& character) {
    return character.GetCurrentMove().Is(GeMoveType::kBlock);
}

// A script that does not say which collisions it means, means all.
template <auto kSwitch>
void OSIGcCharacterSwitchCollisions(GcCharacter& character, std::uint32_t which, std::uint8_t polygon) {
    using Which = GcCollisionPhysics::CollisionFlags;
    (*character.mCollisionPhysics.*kSwitch)(which == 0 ? Which::kAll : static_cast<Which>(which), polygon);
}

// Applies to each polygon in mPolys, with no index to choose one as in EnableCollisions and
// DisableCollisions.
void OSIGcCharacterReverseBoundaryCollisions(GcCharacter& character) {
    for (const auto& polygon : character.mCollisionPhysics->mPolys) polygon->Reverse();
}

void OSIGcCharacterMakeAttackSpheresBoundingCylinders(GcCharacter& character) {
    character.mCollisionPhysics->AddCylinders();
}

}  // namespace

// Binds animation and move queries. Four of the getters share one template, and each reads the
// current move afresh, so a script that calls two of them across a change of move gets values from
// different moves.
void GrBindCharacterMoves(GcCharacterScriptClass& binding) {
    binding.Getter<&GcCharacter::mGepetto>("GetGepetto")
        .Function<&OSIGcCharacterHasGepetto>("HasGepetto")
        .Function<&GcCharacter::SwitchAnimation>("SwitchAnimation")
        .Function<&OSIGcCharacterSetSplitAnimation>("SetSplitAnimation")
        .Function<&OSIGcCharacterGetMoveField<&GcMoveListBasicEntry::id>>("GetCurrentAnimID")
        .Function<&OSIGcCharacterGetMoveField<&GcMoveListBasicEntry::type>>("GetAnimType")
        .Function<&OSIGcCharacterGetMoveField<&GcMoveListBasicEntry::aiFlags1>>("GetMoveListAIFlags1")
        .Function<&OSIGcCharacterGetMoveField<&GcMoveListBasicEntry::aiFlags2>>("GetMoveListAIFlags2")
        .Function<&OSIGcCharacterSetAnimAlias>("SetAnimAlias")
        .Function<&OSIGcCharacterClearAnimAlias>("ClearAnimAlias")
        .Function<&OSIGcCharacterClearAllAnimAliases>("ClearAllAnimAliases")
        .Function<&OSIGcCharacterSetAnimVelocity>("SetAnimVelocity")
        .Function<&OSIGcCharacterGetAnimVelocity>("GetAnimVelocity")
        .Function<&OSIGcCharacterGetJuggleCount>("GetJuggleCount")
        .Function<&OSIGcCharacterIsBlocking>("IsBlocking");
}

void GrBindCharacterCombat(GcCharacterScriptClass& binding) {
    // The number counts script arguments, not C++ parameters. The source point takes three of them
    // and the rest take four, which makes seven. It must change if the optional parameters of
    // ForceReaction do.
    constexpr std::size_t kAllSevenAreOptional = 7;  // the source point counts as three
    // These are the collision flags and the polygon. Since zero flags are taken as kAll, a script
    // cannot use zero to mean none.
    constexpr std::size_t kBothAreOptional = 2;

    // Enabling and disabling are one template given two different methods, so the rule for zero
    // flags is the same for both.
    binding.Function<&GcCharacter::React>("React")
        .Function<&GcCharacter::ForceReaction>("ForceReaction", kAllSevenAreOptional)
        .Function<&GcCharacter::Pushback>("Pushback")
        .Function<&OSIGcCharacterSwitchCollisions<&GcCollisionPhysics::Enable>>("EnableCollisions", kBothAreOptional)
        .Function<&OSIGcCharacterSwitchCollisions<&GcCollisionPhysics::Disable>>("DisableCollisions", kBothAreOptional)
        .Function<&OSIGcCharacterReverseBoundaryCollisions>("ReverseBoundaryCollisions")
        .Function<&OSIGcCharacterMakeAttackSpheresBoundingCylinders>("MakeAttackSpheresBoundingCylinders")
        .Setter<&GcCharacter::mBlockRadius>("SetBlockRadius")
        .Getter<&GcCharacter::mBlockRadius>("GetBlockRadius")
        .Function<&GcCharacter::Drop>("Drop")
        .Function<&GcCharacter::UnGrab>("UnGrab");
}
