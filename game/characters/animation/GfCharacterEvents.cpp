// A character's place in the events of its current animation.
#include <algorithm>

#include "engine/foundation/registry/SfContextManager.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterFiles.h"
#include "game/characters/animation/GfAnimationEventFile.h"
#include "game/characters/animation/GfAnimationEventManager.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/combat/moves/GfMoveList.h"

namespace {

// These fire even if their animation is cut short, so that it leaves nothing switched on.
constexpr ScIdentifier kEventsThatAlwaysFire[] = {
    Activate_Spheres_Event,
    Deactivate_Spheres_Event,
    Activate_All_Spheres_Event,
    Deactivate_All_Spheres_Event,
    Activate_Character_Flags_Event,
    Deactivate_Character_Flags_Event,
    Toggle_Character_Flags_Event,
    Motion_Blur_Start_Event,
    Motion_Blur_End_Event,
    Activate_All_Character_Collisions_Event,
    Deactivate_All_Character_Collisions_Event,
};

bool AlwaysFires(const _GcAnimationEvent& event) { return std::ranges::count(kEventsThatAlwaysFire, event.type) != 0; }

}  // namespace

void GcCharacter::InitializeAnimationEvents() {
    mAnimationEventFile = GcAnimationEventFile::GetSLKFile(GrCharacterFile(mAnimationSetID, "_anim_events.slb"));
    if (mAnimationEventFile) ScContextManager::GetContextProvider(kEventContextProvider, true)->SetCurrent(kEventInput);
}

// Rewinds to the first event of the new list. Whatever the old list had yet to fire is forgotten,
// so CleanupAnimationEvents must come first if it matters. The serial goes up even for an empty
// list or the same animation, which is how a running ProcessAnimationEvents learns of the switch.
void GcCharacter::SetAnimationEvents(ScIdentifier animation) {
    mCurrentEventList = {};
    if (mAnimationEventFile) mCurrentEventList = mAnimationEventFile->GetEvents(animation);
    mEventsFired = 0;
    ++mEventListSerial;
}

void GcCharacter::ProcessAnimationEvents() {
    if (mCurrentEventList.empty()) return;

    // After a switch inside a handler, this time is no longer that of the list.
    const float time = mGepetto->GetTime();
    const std::uint32_t list = mEventListSerial;
    // Relies on ascending times, since it stops at the first event still to come: with events at
    // 0.1, 0.2 and 0.5 and a time of 0.3, two fire and the third waits for a later call.
    while (list == mEventListSerial && mEventsFired < mCurrentEventList.size() &&
           mCurrentEventList[mEventsFired].time <= time) {
        // The count goes up before the handler runs, so that if the handler switches animation,
        // the reset to 0 stands.
        GcAnimationEventManager::HandleEvents(*this, GetCurrentMove().id, mCurrentEventList[mEventsFired++]);
    }
}

// Takes the rest of the list whatever its times. Events that are passed over count as fired too,
// so a second call finds nothing left.
void GcCharacter::CleanupAnimationEvents() {
    while (mEventsFired < mCurrentEventList.size()) {
        const _GcAnimationEvent& event = mCurrentEventList[mEventsFired++];
        if (AlwaysFires(event)) GcAnimationEventManager::HandleEvents(*this, GetCurrentMove().id, event);
    }
}
