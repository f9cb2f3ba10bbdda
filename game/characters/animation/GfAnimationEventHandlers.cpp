// What the game's own types of animation event do.
#include <algorithm>

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/foundation/math/SfRandom.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/animation/GfAnimationEventManager.h"
#include "game/characters/animation/GfEventEditorSoundTable.h"
#include "game/characters/rendering/GfModelSwitcher.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfGame.h"

namespace {

// For retired types that tables still hold. It keeps them from the script.
struct GcIgnoredEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter&, const _GcAnimationEvent&) const override {}
};
using GcSwitchFaceEventHandler = GcIgnoredEventHandler;
using GcActivateAllCollisionsEventHandler = GcIgnoredEventHandler;
using GcDeactivateAllCollisionsEventHandler = GcIgnoredEventHandler;

// Holding.

struct GcGrabEventHandler final : GcAnimationEventHandler {
    // The second test looks at what is held after Pickup(), so idle is requested both when there
    // was nothing to take and when the attempt left the hands empty. A character that already
    // holds something keeps its current move.
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent&) const override {
        GcMoveInterpreter& mover = *character.mMoveInterpreter;
        if (character.mMarkedPickup && !mover.mAirborne) {
            // Only a marked pickup becomes the target, and only on the ground. An airborne
            // character falls through to the test below with its mark untouched.
            character.mPickupTarget = character.mMarkedPickup;
            character.Pickup();
        }
        if (!character.mHeldCharacter) {
            mover.SetSplitAnimation(mover.GetStandardMove(GeStandardMove::kIdle), kSwitchAtEnd);
        }
    }
};

// The held character takes the hit values of the move that throws it, and collides again.
void PrepareToThrow(const GcCharacter& thrower, GcCharacter& held) {
    // Outside an attack the held character keeps the reaction parameters it already had. The hit
    // values come from the thrower's current move, so this has to run before anything switches
    // that move.
    const GcMoveListBasicEntry& move = thrower.GetCurrentMove();
    if (move.Is(GeMoveType::kAttack)) held.mReactionParameters = move.hitValues;
    held.SetFlag(GeCharacterFlag::kPickup);
    // The thrower keeps the collision flags that belong to what it holds. They are handed back
    // here while the two are still linked, before either kind of throw ends the hold.
    held.mCollisionPhysics->mFlags.Set(thrower.mHeldSavedCollisionFlags);
}

// Ends a hold in one of two ways, chosen by the flags of the held character. With empty hands, or
// with something held that is neither throwie nor thug, the event does nothing. If both flags are
// set, throwie wins.
struct GcThrowEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent&) const override {
        GcCharacter* held = character.mHeldCharacter;
        if (!held || !held->mFlags.HasAny({GeCharacterFlag::kThrowie, GeCharacterFlag::kThug})) return;

        PrepareToThrow(character, *held);
        if (held->HasFlag(GeCharacterFlag::kThrowie)) {
            character.Throw(false);
        } else {
            // A thug is just let go: its own animation carries it off.
            held->mHolder = nullptr;
            // Throw() is not called on this path, so the link is cut here by hand at both ends:
            // mHolder on the thug and mHeldCharacter on the thrower. Clearing only one would leave
            // one of them still pointing at the other.
            held->mThrower = &character;
            held->SetFlag(GeCharacterFlag::kHittable);
            character.mHeldCharacter = nullptr;
        }
    }
};

// Differs from the plain throw in the argument to Throw() and in what it accepts: a held character
// that is only a thug is ignored and stays held.
struct GcGuidedThrowEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent&) const override {
        GcCharacter* held = character.mHeldCharacter;
        if (!held || !held->HasFlag(GeCharacterFlag::kThrowie)) return;

        PrepareToThrow(character, *held);
        character.Throw(true);
    }
};

struct GcPlantEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent&) const override {
        GcCharacter* held = character.mHeldCharacter;
        // Only a thug is released through UnGrab(), with its thrower recorded first. Everything
        // else goes to Plant(), and that includes the case where nothing is held, so Plant() is
        // also called with mHeldCharacter null.
        if (held && held->HasFlag(GeCharacterFlag::kThug)) {
            held->mThrower = &character;
            character.UnGrab();
        } else {
            character.Plant();
        }
    }
};

// Appearance.

template <auto kSwitch, GeEvent kReport>
struct GcWeaponEventHandler final : GcAnimationEventHandler {
    // One body serves showing and hiding: kSwitch is the member function to call on the switcher,
    // kReport the event to send. The report goes out even for a character without a model
    // switcher, so listeners can't take it as proof that a sub-model changed.
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        const ScIdentifier model(event.parameters[0]);
        if (GcModelSwitcher* switcher = character.mModelSwitcher.Get()) (switcher->*kSwitch)(model);
        GrSendEvent(kReport, &character, model);
    }
};
using GcWeaponShowEventHandler = GcWeaponEventHandler<&GcModelSwitcher::Show, GeEvent::kWeaponShown>;
using GcWeaponHideEventHandler = GcWeaponEventHandler<&GcModelSwitcher::Hide, GeEvent::kWeaponHidden>;

struct GcTransparencyEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        // The parameter holds a whole number, not the bits of a float, so it is converted by
        // value: 128 becomes 128.0.
        character.SetTransparency(static_cast<float>(event.parameters[0]));
    }
};

// Ribbons.

float ToSeconds(std::uint32_t milliseconds) { return static_cast<float>(milliseconds) / 1000; }

struct GcBlurStartEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        // The names follow the order in the table, where the duration stands between the two
        // offsets. AddMotionBlur() takes the duration ahead of both, so the order changes in the
        // call. A duration of 250 arrives as 0.25 seconds.
        const auto [bone, material, offset1, duration, offset2] = event.parameters;
        // The offsets are signed numbers stored in unsigned parameters: 0xFFFFFFFE is -2. Casting
        // straight to float would turn it into about 4.29 billion.
        character.AddMotionBlur(ScIdentifier(bone), material, ToSeconds(duration), static_cast<std::int32_t>(offset1),
                                static_cast<std::int32_t>(offset2));
        // The ribbon is added first and then shown by the same bone, which is also the key by
        // which the end event hides it.
        character.ShowMotionBlur(ScIdentifier(bone));
    }
};

struct GcBlurEndEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        character.HideMotionBlur(ScIdentifier(event.parameters[0]));
    }
};

struct GcNoBonesBlurStartEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        // A structured binding must name all five elements of the array, hence the last name,
        // though this event has only four parameters.
        const auto [material, duration, height1, height2, unused] = event.parameters;
        // Both ends of the ribbon are measured from where the character stands when the event
        // fires. Heights of 20 and 180 give points at 20 and 180 times kYAxis from its position.
        // Unlike the offsets of the bone ribbons, heights are read as unsigned, so they can't
        // point downwards.
        const auto above = [&](std::uint32_t height) {
            return character.GetPosition() + kYAxis * static_cast<float>(height);
        };
        character.StartMotionBlurNoBones(material, ToSeconds(duration), above(height1), above(height2));
    }
};

struct GcNoBonesBlurEndEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent&) const override {
        character.StopMotionBlurNoBones();
    }
};

// Sound.

void PlaySoundAt(std::string_view name, float volume, const ScPoint3d& position) {
    // Distances and volume of the falloff, the same for every sound played from an animation
    // event. They are applied on top of the volume chosen for the single sound.
    constexpr float kNearDistance = 500;
    constexpr float kFarDistance = 3000;
    constexpr float kFarVolume = 0.55f;
    ScAudioSound& audio = GcGame::mAudioSound;
    const ScPath file = SrWithExtension(name, ".dsp");
    audio.PreCache(file);
    // Volume, position and falloff are all set through the handle, which exists only once the
    // sound has been started, so they have to follow this call.
    const std::uint32_t handle = audio.PlaySound(file, /*nonPositional=*/false);
    audio.SetVolume(handle, volume);
    audio.SetPosition(handle, position);
    audio.SetDistanceVolume(handle, kNearDistance, kFarDistance, kFarVolume);
}

struct GcSoundEffectEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        // The number of draws depends on how far the event gets: one if there is no table, no row
        // or a silent character, two if the row's chance silences it, three if it plays. Moving a
        // draw changes the sequence for whatever else uses the same generator.
        const float variantDraw = SrRandomUnit();  // drawn even if nothing is played
        const GcEventEditorSoundTable* table = GcGame::sEventEditorSoundTable.Get();
        if (!table || character.HasFlag(GeCharacterFlag::kSilent)) return;

        const GsSoundRow* row = table->Choose(event.parameters[0], variantDraw);
        // The missing row is tested first, which both protects the read of the row and saves the
        // second draw. With a silenceChance of 0.25, a draw of 0.2 stops here and one of 0.25 goes
        // on to play.
        if (!row || SrRandomUnit() < row->playback.silenceChance) return;
        // The range only adds to the base volume. A base of 0.8 with a range of 0.6 and a draw of
        // 0.5 gives 1.1, which the clamp below brings down to 1.
        const float volume = row->playback.volume + SrRandomUnit() * row->playback.volumeRange;
        PlaySoundAt(row->name, std::clamp(volume, 0.0f, 1.0f), character.GetPosition());
    }
};

// Flags.

template <auto kChange>
struct GcCharacterFlagsEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        // The mask comes first and the word second, both in the table and in the arguments of the
        // three flag functions that kChange can stand for.
        const std::uint32_t mask = event.parameters[0];
        const std::uint32_t word = event.parameters[1];
        (character.*kChange)(mask, word);
    }
};
using GcActivateCharacterFlagsEventHandler = GcCharacterFlagsEventHandler<&GcCharacter::SetFlags>;
using GcDeactivateCharacterFlagsEventHandler = GcCharacterFlagsEventHandler<&GcCharacter::ClearFlags>;
using GcToggleCharacterFlagsEventHandler = GcCharacterFlagsEventHandler<&GcCharacter::ToggleFlags>;

// Attack spheres. Those of a held item switch with the hand that holds it.

GcAttackSpheres* GetSpheres(const GcCharacter* character) {
    // A null character counts as one without spheres, so callers can pass mHeldCharacter
    // unchecked. A character that does exist must have its collision physics.
    return character ? character->mCollisionPhysics->mAttackSpheres.Get() : nullptr;
}

// Treats the two owners differently: the character's own spheres switch bone by bone, those of the
// held item all together. The item is handled outside the first test, so it still switches when
// the character has no spheres itself.
template <auto kSwitchBone, auto kSwitchAll>
struct GcSpheresEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const override {
        const auto& bones = event.parameters;
        if (GcAttackSpheres* spheres = GetSpheres(&character)) {
            // In the first place 0 names the spheres that have no bone; in the others it is padding.
            for (std::size_t i = 0; i < bones.size(); ++i) {
                // With bones {0, A, 0, 0, 0} this switches the boneless spheres and those of A;
                // with {A, 0, 0, 0, 0} only those of A.
                if (i == 0 || bones[i] != 0) (spheres->*kSwitchBone)(ScIdentifier(bones[i]));
            }
        }

        const std::uint32_t hand = GrBoneIdentifier(GeBone::kHoldPoint);
        GcAttackSpheres* item = GetSpheres(character.mHeldCharacter);
        // The hold point may stand in any of the five places. However often it is listed, the item
        // is switched once.
        if (item && std::ranges::count(bones, hand) != 0) (item->*kSwitchAll)();
    }
};
using GcActivateSpheresEventHandler = GcSpheresEventHandler<&GcAttackSpheres::Activate, &GcAttackSpheres::ActivateAll>;
using GcDeactivateSpheresEventHandler =
    GcSpheresEventHandler<&GcAttackSpheres::Deactivate, &GcAttackSpheres::DeactivateAll>;

// Needs no bone list, so a held item switches along with its holder whatever hand is involved.
// Either of the two may lack spheres and is then skipped.
template <auto kSwitchAll>
struct GcAllSpheresEventHandler final : GcAnimationEventHandler {
    void HandleEvent(GcCharacter& character, const _GcAnimationEvent&) const override {
        for (GcAttackSpheres* spheres : {GetSpheres(&character), GetSpheres(character.mHeldCharacter)}) {
            if (spheres) (spheres->*kSwitchAll)();
        }
    }
};
using GcActivateAllSpheresEventHandler = GcAllSpheresEventHandler<&GcAttackSpheres::ActivateAll>;
using GcDeactivateAllSpheresEventHandler = GcAllSpheresEventHandler<&GcAttackSpheres::DeactivateAll>;

template <class Handler>
void Register(ScIdentifier type) {
    // The manager keeps the address of the handler, so it must have static storage; a plain local
    // would dangle after this call. There is one instance for each handler type, and the aliases
    // of GcIgnoredEventHandler share a single one.
    static constexpr Handler kHandler;
    GcAnimationEventManager::RegisterHandler(type, kHandler);
}

}  // namespace

// Has to run before animations play, since a type not yet registered goes to the script.
// Morph_Event is left out on purpose of that fallback. As the first handler of a type stays, a
// handler registered earlier elsewhere takes precedence over the one given here.
void GrRegisterAnimationEventHandlers() {
    Register<GcSwitchFaceEventHandler>(SwitchFace_Event);
    Register<GcGrabEventHandler>(Grab_Event);
    Register<GcThrowEventHandler>(Throw_Event);
    Register<GcGuidedThrowEventHandler>(Guided_Throw_Event);
    Register<GcPlantEventHandler>(Plant_Event);
    Register<GcWeaponShowEventHandler>(Model_Show_Event);
    Register<GcWeaponHideEventHandler>(Model_Hide_Event);
    Register<GcActivateCharacterFlagsEventHandler>(Activate_Character_Flags_Event);
    Register<GcDeactivateCharacterFlagsEventHandler>(Deactivate_Character_Flags_Event);
    Register<GcToggleCharacterFlagsEventHandler>(Toggle_Character_Flags_Event);
    Register<GcActivateSpheresEventHandler>(Activate_Spheres_Event);
    Register<GcDeactivateSpheresEventHandler>(Deactivate_Spheres_Event);
    Register<GcActivateAllSpheresEventHandler>(Activate_All_Spheres_Event);
    Register<GcDeactivateAllSpheresEventHandler>(Deactivate_All_Spheres_Event);
    Register<GcTransparencyEventHandler>(Transparency_Event);
    Register<GcSoundEffectEventHandler>(Sound_Effect_Event);
    Register<GcBlurStartEventHandler>(Motion_Blur_Start_Event);
    Register<GcBlurEndEventHandler>(Motion_Blur_End_Event);
    Register<GcNoBonesBlurStartEventHandler>(No_Bones_Motion_Blur_Start_Event);
    Register<GcNoBonesBlurEndEventHandler>(No_Bones_Motion_Blur_End_Event);
    Register<GcActivateAllCollisionsEventHandler>(Activate_All_Character_Collisions_Event);
    Register<GcDeactivateAllCollisionsEventHandler>(Deactivate_All_Character_Collisions_Event);
}
