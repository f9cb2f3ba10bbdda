/*
 * Keeps the character lists, the registry and the scene group in step while characters are added,
 * shown, hidden and removed, and manages the arena files and their tiers. A character enters the
 * registry and sAllCharacters through Register; Show then puts it under sMainGuyNode and into the
 * lists of shown ones, and Hide or Remove takes it out again. Init must come before these, as it
 * creates that node. While the lists are locked, Show, Hide and Remove only queue themselves, and
 * UnlockCharacterArray runs them later.
 */
#include "game/characters/director/GfCharacterDirector.h"

#include <algorithm>
#include <utility>

#include "engine/foundation/core/SfMessage.h"
#include "engine/foundation/registry/SfDirector.h"
#include "game/combat/arena/GfArena.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfGame.h"

namespace {

constexpr char kObjectTableFile[] = "/KTL/objecttable.slb";

// Those that stand on it fall, and it lets go of what it holds and of those that climb it.
void ReleaseDependents(GcCharacter& support) {
    // Walks a copy that holds its characters, so what falls, is dropped or lets go here may change
    // the lists without upsetting the loop.
    GcCharacterDirector::ForEachShown([&](GcCharacter& other) {
        if (other.mStandingOn == &support) other.Fall();
        if (other.mHolder == &support) support.Drop();
        if (other.mMoveInterpreter->mClimbing && other.mParentCharacter == &support) other.UnGrab();
    });
}

// Nobody may be left climbing or hanging from nothing.
void DetachClimbers(const GcCharacter& support) {
    // Hidden characters are covered too, as they can still have the support as their parent.
    for (GcCharacter* other : GcCharacterDirector::sAllCharacters) {
        const GcMoveInterpreter& mover = *other->mMoveInterpreter;
        if (other->mParentCharacter == &support && (mover.mClimbing || mover.mHanging)) other->DetachFromParent();
    }
}

// Only the first: a script may have shown it again while it was being hidden.
void EraseFirst(ScHeapVector<GcCharacter*>& list, const GcCharacter* character) {
    // From A, B, A the first A goes and B, A stays; a list without the character is left as it is.
    if (const auto found = std::ranges::find(list, character); found != list.end()) list.erase(found);
}

}  // namespace

void GcCharacterDirector::Init() {
    sMainGuyNode = SrNew<GcCharacterGroup>(kCharacterDirector);
    GcGame::sMainNode->AddChild(sMainGuyNode.Get());

    sObjectTable = GcObjectTable::GetSLKFile(kObjectTableFile);
    if (sObjectTable) sObjectTable->CheckForDuplicates();
}

bool GcCharacterDirector::Add(std::string_view name, ScIdentifier characterID, bool isHuman, ScIdentifier id,
                              ScIdentifier animationSetID) {
    return Register(*SrNew<GcCharacter>(name, characterID, isHuman, id, animationSetID));
}

ScIdentifier GcCharacterDirector::AddAutoID(std::string_view name, ScIdentifier characterID, bool isHuman,
                                            ScIdentifier animationSetID) {
    // The character is built with 0 as its id, so the id to return is read back from it after
    // registering.
    constexpr ScIdentifier kNoID(0);
    const auto character = SrNew<GcCharacter>(name, characterID, isHuman, kNoID, animationSetID);
    return Register(*character) ? character->GetID() : kNoID;
}

bool GcCharacterDirector::Register(GcCharacter& character) {
    // The registry comes first: if it refuses the id, sAllCharacters gets no entry. That list
    // holds plain pointers and keeps nothing alive.
    if (!ScDirector::Add(&character, character.GetID(), kCharacterDirector)) return false;
    sAllCharacters.push_back(&character);
    return true;
}

GcCharacter* GcCharacterDirector::Get(ScIdentifier id) { return ScDirector::Get<GcCharacter>(id, kCharacterDirector); }

void GcCharacterDirector::Show(ScIdentifier id) {
    if (Defer(Show, id)) return;
    GcCharacter* character = Get(id);
    if (!character || character->IsShown()) return;

    sMainGuyNode->AddChild(character);
    sCharacters.push_back(character);
    // Decided only at this moment: a character that gains a volume while shown joins the collision
    // list when it is next hidden and shown.
    if (!character->mCollisionPhysics->mFlags.IsEmpty()) sCollisionCharacters.push_back(character);
    if (character->mIsHuman) ++mNumHumans;
}

void GcCharacterDirector::Hide(ScIdentifier id) {
    if (Defer(Hide, id)) return;
    // This reference keeps the character valid to the end, whatever the steps below release.
    const ScAutoRefPtr<GcCharacter> character(Get(id));
    if (!character || !character->IsShown()) return;

    sMainGuyNode->RemoveChild(character.Get());
    ReleaseDependents(*character);
    character->ForgetFloor();
    EraseFirst(sCharacters, character.Get());
    EraseFirst(sCollisionCharacters, character.Get());
    if (character->mIsHuman) --mNumHumans;
}

void GcCharacterDirector::Remove(ScIdentifier id) {
    if (Defer(Remove, id)) return;
    const ScAutoRefPtr<GcCharacter> character(Get(id));
    if (!character) return;

    DetachClimbers(*character);
    sMainGuyNode->RemoveChild(character.Get());
    for (auto* list : {&sAllCharacters, &sCharacters, &sCollisionCharacters}) std::erase(*list, character.Get());
    // Walks that still hold the character can tell by this mark that they must pass it over, as
    // HideTier does.
    character->MarkRemoved();
    ScDirector::Remove(id, kCharacterDirector);
}

void GcCharacterDirector::SetInputState(ScIdentifier id, ScIdentifier state) {
    // Needs no deferring, since it changes none of the lists.
    if (GcCharacter* character = Get(id)) character->SetInputState(state);
}

bool GcCharacterDirector::Defer(Action action, ScIdentifier id) {
    // The caller passes itself as the action, so the whole call runs again later and looks the id
    // up then. An id that is gone by that time is ignored.
    if (mCharacterArrayLocked) mActionQueue.push_back({id, action});
    return mCharacterArrayLocked;
}

void GcCharacterDirector::UnlockCharacterArray() {
    // Must be cleared first, or each action would only queue itself again. The exchange empties
    // the queue before the walk, so an action that locks the lists anew fills a fresh queue. Order
    // is kept: Show and then Hide leaves the character hidden.
    mCharacterArrayLocked = false;
    for (const auto& [id, action] : std::exchange(mActionQueue, {})) action(id);
}

void GcCharacterDirector::AddArena(std::string_view name) {
    const ScNameString file(name);
    mCurrentTier = 0;
    if (const auto arena = GcArena::GetSLKFile(file)) {
        arena->LoadArena();
        // Only files that could be opened are remembered, for ResetArena to go through.
        sArenaFiles.push_back(file);
    } else {
        MESSAGE("GcCharacterDirector::AddArena() Could not open arena slk file %s.\n", file.c_str());
    }
}

void GcCharacterDirector::RemoveArena() {
    GcArena::CleanupArena();
    sArenaFiles.clear();
}

void GcCharacterDirector::ResetArena() {
    mCurrentTier = 0;
    if (sObjectTable) sObjectTable->ClearCounts();

    // A copy: hiding an object may reach the script, and that may add or remove arenas.
    for (const ScNameString& file : ScHeapVector<ScNameString>(sArenaFiles)) {
        if (const auto arena = GcArena::GetSLKFile(file)) arena->ResetArena();
    }
}

void GcCharacterDirector::ShowTier(std::uint32_t tier) {
    // AddArena and ResetArena set the current tier to 0, so tier 2 can be shown again after a
    // reset. HideTier does not touch it.
    if (tier == mCurrentTier) return;
    mCurrentTier = tier;
    for (const GcCharacter* character : sAllCharacters) {
        // Asked anew for each character, because showing a human raises the count: once a fifth
        // one is shown, the detail objects that follow are left out.
        const bool leftOut = (character->mTier & kTierIsDetail) != 0 && IsCrowded();
        if ((character->mTier & kTierNumberMask) == tier && !leftOut) Show(character->GetID());
    }
}

void GcCharacterDirector::HideTier(std::uint32_t tier) {
    for (const auto& character : Hold(sAllCharacters)) {
        if (!character->IsRemoved() && (character->mTier & kTierNumberMask) == tier) Hide(character->GetID());
    }
}

std::uint32_t GcCharacterDirector::GetLoadedObjectCount(ScIdentifier id) {
    return sObjectTable ? sObjectTable->GetCount(id) : 0;
}

void GcCharacterDirector::ResetObjectTableFlags(GcCharacter& character) {
    const GsObjectRow* row = GetObjectRow(character);
    if (!row) return;
    row->ResetVarsAndFlags(character);
    character.mCollisionPhysics->Enable(GcCollisionPhysics::CollisionFlags::kAll);
}

const GsObjectRow* GcCharacterDirector::GetObjectRow(const GcCharacter& character) {
    return sObjectTable ? sObjectTable->GetData(GrObjectKey(character.GetID())) : nullptr;
}
