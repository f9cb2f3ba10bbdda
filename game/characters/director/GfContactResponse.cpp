/*
 * Turns the boundary contacts of one character into changes of its state.
 * GrProcessCollisionResults goes through them in order and hands each to a handler for every kind
 * that its code carries; the handlers steer the AI, make the character fall, hang, land or let go,
 * and queue reports for the script. The faller table remembers for two frames who left which
 * platform, so that a caller can ask WouldCatch before it lets a platform catch someone.
 */
#include "game/characters/director/GfContactResponse.h"

#include <algorithm>
#include <limits>

#include "game/characters/director/GfCollisionReport.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

using enum GeCharacterFlag;

namespace {

// The computer's fighters hop onto anything lower than this.
constexpr float kHopHeight = 250;

// The flag on either of the two is enough. With a camera wall only the character's own flag
// counts.
bool IsReported(const GcCharacter& character, const GcCharacter* other) {
    return character.HasFlag(kReportsContacts) || (other && other->HasFlag(kReportsContacts));
}

void WarnAIOfObstacle(GcCharacter& character, const GcCharacter& obstacle, std::uint8_t polygon) {
    const bool mustGoRound = obstacle.mFlags.HasAny({kSwingie1, kSwingie2, kClimbable});
    // Measured from the character's position: at y 100, a top at 300 is 200 up and low, while one
    // at 350 is exactly 250 up and no longer low.
    const bool isLow = obstacle.mCollisionPhysics->GetTop(polygon) - character.GetPosition().y < kHopHeight;
    // Something to swing on or climb is always worth a warning, whatever its height. Anything else
    // is passed over if it is solid or too high to hop onto.
    if (!mustGoRound && (obstacle.HasFlag(kSolid) || !isLow)) return;

    // It could not pick up what it stood on.
    const bool isWanted = character.mAI->mPerception.mNearestThrowie == &obstacle;
    character.SetFlag(mustGoRound || isWanted ? kSteerAroundRequest : kHopRequest);
    character.mAI->SetObstaclePoint(obstacle.GetPosition());
}

void OnSideContact(GcCharacter& character, GcCharacter* other, GsContact contact) {
    // A hanging contact is dropped here, before it can cause a report or a warning.
    if (contact.code.Has(GeContact::kHanging)) return;

    const GcMoveInterpreter& mover = *character.mMoveInterpreter;
    if (IsReported(character, other)) {
        GcCollisionReport::Add({.type = GcCollisionReport::Type::kSide,
                                .character = &character,
                                .other = other,
                                .speed = mover.mVelocity.Length()});
    }
    // The warning uses mAI without a check, so it is kept to characters under AI input. A camera
    // wall is no obstacle to warn of.
    if (other && mover.mInputState == kAIInput) WarnAIOfObstacle(character, *other, contact.polygon);
}

void OnHeadContact(GcCharacter& character, GcCharacter* other, GsContact contact) {
    // While climbing, a bumped head neither makes the character fall nor gets reported; at most it
    // asks to hang, if there is something to hang from.
    if (contact.code.Has(GeContact::kClimbing)) {
        if (character.mHangFromTarget) character.SetFlag(kHangRequest);
        return;
    }

    GcMoveInterpreter& mover = *character.mMoveInterpreter;
    // The speed at which it hit, before its fall stops it.
    const float verticalSpeed = mover.mVelocity.y;
    if (character.HasFlag(kIdlesOnHeadContact)) {
        mover.SetSplitAnimation(mover.GetStandardMove(GeStandardMove::kIdle), kSwitchAtOnce);
    } else {
        character.Fall();
    }
    if (IsReported(character, other)) {
        GcCollisionReport::Add({.type = GcCollisionReport::Type::kHead,
                                .character = &character,
                                .other = other,
                                .speed = verticalSpeed,
                                .height = character.mCollisionPhysics->GetTop()});
    }
}

void OnLanding(GcCharacter& character, GcCharacter* other, GsContact contact) {
    // A climber that reaches the ground just lets go. It does not go through Land, and nothing is
    // reported.
    if (contact.code.Has(GeContact::kClimbing)) return character.UnGrab();

    // The speed at which it came down, before the landing stops it.
    const float verticalSpeed = character.mMoveInterpreter->mVelocity.y;
    const GcCollisionPhysics& physics = *character.mCollisionPhysics;
    // The thrower is forgotten, the attack spheres are switched off and any hold is released
    // before Land, so that what Land starts finds none of them left over from the flight.
    character.mThrower = nullptr;
    if (physics.mAttackSpheres) physics.mAttackSpheres->DeactivateAll();
    if (character.mMoveInterpreter->mClimbing) character.UnGrab();
    character.Land(other, contact.polygon);

    // The height is read after Land and the speed before it, so this must stay below both.
    if (IsReported(character, other)) {
        GcCollisionReport::Add({.type = GcCollisionReport::Type::kLanding,
                                .character = &character,
                                .other = other,
                                .speed = verticalSpeed,
                                .height = physics.GetBottom(),
                                .marked = other && other->HasFlag(kMarksLandings)});
    }
}

void StepDownOrFall(GcCharacter& character) {
    constexpr float kBottomless = std::numeric_limits<float>::lowest();
    character.DetectFloor(/*force=*/true);
    // With kBottomless for a floor the drop exceeds any step, so the character falls. A drop of
    // exactly kStepHeight is a fall as well.
    if (character.GetPosition().y - character.GetFloorUnderCharacter(kBottomless) < kStepHeight) {
        character.SnapToFloor(/*startLanding=*/false);
    } else {
        character.Fall();
    }
}

}  // namespace

// To be called once a frame, before the first Add. A pair added in frame 1 is in mCurrent then, in
// mPrevious during frame 2, and gone when frame 3 begins; a second call in one frame would forget
// it too soon.
void GcFallerTable::BeginFrame() {
    mPrevious.swap(mCurrent);
    mCurrent.clear();
}

void GcFallerTable::Add(GcCharacter& faller, GcCharacter* platform, std::uint8_t polygon) {
    if (mCurrent.size() == kMaxFallers) mCurrent.pop_back();
    mCurrent.push_back({&faller, platform, polygon});
}

// Faller, platform and polygon must all match, so another polygon of the same platform can still
// catch the character.
bool GcFallerTable::WouldCatch(GcCharacter& faller, GcCharacter& platform, std::span<const GsContact> contacts) const {
    return std::ranges::any_of(contacts, [&](GsContact contact) {
        if (!contact.code.Has(GeContact::kLanding)) return false;
        const Faller landing{&faller, &platform, contact.polygon};
        return std::ranges::count(mCurrent, landing) + std::ranges::count(mPrevious, landing) != 0;
    });
}

void GrProcessCollisionResults(GcCharacter& character, GcCharacter* other, std::span<const GsContact> contacts,
                               GcFallerTable& fallers) {
    if (contacts.empty()) return;
    if (character.HasFlag(kSolid)) character.ClearFlag(kObject);  // it is no longer at rest

    // The tests are not exclusive: a contact with several kinds in its code passes through each
    // handler, in this order.
    for (const GsContact& contact : contacts) {
        if (contact.code.Has(GeContact::kSide)) OnSideContact(character, other, contact);
        if (contact.code.Has(GeContact::kHead)) OnHeadContact(character, other, contact);
        if (contact.code.Has(GeContact::kLanding)) OnLanding(character, other, contact);
        if (contact.code.Has(GeContact::kEdge)) {
            StepDownOrFall(character);
            // Noted whether the character stepped down or fell.
            fallers.Add(character, other, contact.polygon);
        }
    }
}
