// The script class "GcCharacter": state, targets, position, motion and bones.
#include "game/characters/script/GfCharacterScript.h"

#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/combat/collision/GfBoundingPoly.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// State.

void OSIGcCharacterRemapButton(GcCharacter& character, std::uint8_t slot, std::uint8_t button) {
    // The interpreter is used without a test, here and in the motion functions below, so a
    // character must have its move interpreter before a script calls them. The AI and shadow
    // bindings, by contrast, test their pointers first.
    character.mMoveInterpreter->RemapButton(slot, button);
}

// Turning this on also enables morphing at once. Turning it off clears mAlwaysMorph alone, so
// mMorphEnabled stays as it was.
void OSIGcCharacterSetAlwaysMorph(GcCharacter& character, bool always) {
    character.mAlwaysMorph = always;
    if (always) character.mMorphEnabled = true;
}

// Returns a copy, so a caller holds nothing that belongs to the model. The bounds come from the
// model in kMainModelSlot, whatever the current level of detail, and a character with no model
// there, or whose model has no bounds, gets a default StBoundingInfo.
StBoundingInfo GetBounds(const GcCharacter& character) {
    const ScAutoRefPtr<ScDrawableModel>& model = character.mModels[GcCharacter::kMainModelSlot];
    return model && model->GetBoundingInfo() ? *model->GetBoundingInfo() : StBoundingInfo();
}

// The size is the model's own: mScale is not applied here, so a script that has set a scale must
// allow for it.
ScVector OSIGcCharacterGetSize(const GcCharacter& character) { return GetBounds(character).size; }

// Moves the centre of the box by the character's position only. With a centre of (0, 90, 5) and a
// position of (100, 0, 200) the result is (100, 90, 205), whichever way the character faces.
ScPoint3d OSIGcCharacterGetBBCenter(const GcCharacter& character) {
    return GetBounds(character).centre + character.GetPosition();
}

// Binds identity, flags, strength, combos, bounds and rumble. A plain field is bound straight to
// its member, and a wrapper function is used where the call must reach another object or do more
// than one thing.
void BindState(GcCharacterScriptClass& binding) {
    // GetController and GetCharacterID are different values: the first calls GetID, the second
    // reads mCharacterID. EnableRumble is a setter in spite of its name, so a script also turns
    // rumble off with it, by passing false.
    binding.Function<&GcCharacter::GetID>("GetController")
        .Getter<&GcCharacter::mCharacterID>("GetCharacterID")
        .Getter<&GcCharacter::mTeamID>("GetTeamID")
        .Setter<&GcCharacter::mTeamID>("SetTeamID")
        .Getter<&GcCharacter::mIsHuman>("IsHumanPlayer")
        .Function<&GcCharacter::SetInputState>("SetInputState")
        .Function<&OSIGcCharacterRemapButton>("RemapButton")
        .Function<&GcCharacter::GetFlags>("GetFlags")
        .Function<&GcCharacter::SetFlags>("SetFlags")
        .Function<&GcCharacter::ClearFlags>("ClearFlags")
        .Function<&OSIGcCharacterSetAlwaysMorph>("SetAlwaysMorph")
        .Setter<&GcCharacter::mStrength>("SetStrength")
        .Getter<&GcCharacter::mStrength>("GetStrength")
        .Setter<&GcCharacter::mSwingie1Combo>("SetSwingie1Combo")
        .Getter<&GcCharacter::mSwingie1Combo>("GetSwingie1Combo")
        .Setter<&GcCharacter::mSwingie2Combo>("SetSwingie2Combo")
        .Getter<&GcCharacter::mSwingie2Combo>("GetSwingie2Combo")
        .Setter<&GcCharacter::mThugCombo>("SetThugCombo")
        .Getter<&GcCharacter::mThugCombo>("GetThugCombo")
        .Function<&GcCharacter::GetWeight>("GetCharacterWeight")
        .Components<&OSIGcCharacterGetSize>("GetCharacterWidth", "GetCharacterHeight", "GetCharacterLength")
        .Components<&OSIGcCharacterGetBBCenter>("GetBBCenterX", "GetBBCenterY", "GetBBCenterZ")
        .Setter<&GcCharacter::mRumbleEnabled>("EnableRumble")
        .Getter<&GcCharacter::mRumbleEnabled>("GetRumbleState")
        .Properties<&GcCharacter::mVars>("mVar");
}

// Targets and other links.

void OSIGcCharacterClearTargetInRadius(GcCharacter& character) { character.mTargetInRadius = nullptr; }

// The links that scripts may read or change. The throw target, the thrower, the holder, the held
// character and what the character stands on get a getter alone here, so scripts can look at them
// but not set them through these bindings.
void BindLinks(GcCharacterScriptClass& binding) {
    binding.Getter<&GcCharacter::mCombatTarget>("GetCombatTarget")
        .Setter<&GcCharacter::mCombatTarget>("SetCombatTarget")
        .Getter<&GcCharacter::mPickupTarget>("GetPickupTarget")
        .Setter<&GcCharacter::mPickupTarget>("SetPickupTarget")
        .Getter<&GcCharacter::mThrowTarget>("GetThrowTarget")
        .Getter<&GcCharacter::mClimbTarget>("GetClimbTarget")
        .Setter<&GcCharacter::mClimbTarget>("SetClimbTarget")
        .Getter<&GcCharacter::mHangFromTarget>("GetHangFromTarget")
        .Setter<&GcCharacter::mHangFromTarget>("SetHangFromTarget")
        .Getter<&GcCharacter::mHighlightTarget>("GetHighlightTarget")
        .Setter<&GcCharacter::mHighlightTarget>("SetHighlightTarget")
        .Getter<&GcCharacter::mProjectileTarget>("GetProjectileTarget")
        .Setter<&GcCharacter::mProjectileTarget>("SetProjectileTarget")
        .Getter<&GcCharacter::mScriptTarget>("GetScriptTarget")
        .Setter<&GcCharacter::mScriptTarget>("SetScriptTarget")
        .Function<&OSIGcCharacterClearTargetInRadius>("ClearTargetInRadius")
        .Setter<&GcCharacter::mTargetingRadius>("SetTargetingRadius")
        .Setter<&GcCharacter::mTransitionTargetPoint>("SetTransitionTargetPoint")
        .Setter<&GcCharacter::mObjectParent>("SetObjectParent")
        .Getter<&GcCharacter::mStandingOn>("GetStandingOn")
        .Getter<&GcCharacter::mThrower>("GetThrower")
        .Getter<&GcCharacter::mHolder>("GetHolder")
        .Getter<&GcCharacter::mHeldCharacter>("GetHeldItem");
}

// Position and orientation. Scripts give angles in degrees.

void OSIGcCharacterSetPitch(GcCharacter& character, float angle) { character.mPitch = GrFoldDegrees(angle); }
// Yaw has no field of its own in these bindings: it goes through SetOrientation, and GetYaw reads
// it back with GetOrientation. Pitch and roll are written straight to their fields.
void OSIGcCharacterSetYaw(GcCharacter& character, float angle) { character.SetOrientation(GrFoldDegrees(angle)); }
void OSIGcCharacterSetRoll(GcCharacter& character, float angle) { character.mRoll = GrFoldDegrees(angle); }

// Both setters below come through here, so that mHasPostTransform stays in step with the two
// vectors. It is true while either is non-zero: a translation of (0, 5, 0) with no rotation sets
// it, and setting that translation back to zero clears it. Code that writes either vector directly
// must update the flag too. The rotation is expected in radians.
void SetPostTransform(GcCharacter& character, const ScVector& translation, const ScVector& rotation) {
    character.mPostTranslation = translation;
    character.mPostRotation = rotation;
    character.mHasPostTransform = translation != kZeroVector || rotation != kZeroVector;
}

// Passes the present rotation back in unchanged, so that the flag is worked out from both vectors.
void OSIGcCharacterSetPostTranslation(GcCharacter& character, const ScVector& translation) {
    SetPostTransform(character, translation, character.mPostRotation);
}

void OSIGcCharacterSetPostRotation(GcCharacter& character, const ScVector& angles) {
    // Folding works in degrees, so it has to come before the conversion to radians. A folded angle
    // of 90 is then stored as about 1.571.
    const ScVector folded(GrFoldDegrees(angles.x), GrFoldDegrees(angles.y), GrFoldDegrees(angles.z));
    SetPostTransform(character, character.mPostTranslation, folded * kDegreesToRadians);
}

// Supplies the argument, so that the script's SnapToFloor takes none.
void OSIGcCharacterSnapToFloor(GcCharacter& character) { character.SnapToFloor(true); }

// Looks up the surface layer of the floor polygon at the character's position. With no floor
// polygon the script gets kNoBamInfo, the polygon class's own value for no information.
std::int32_t OSIGcCharacterGetBamSurfaceInfo(const GcCharacter& character) {
    const GcBoundingPoly* floor = character.GetFloorPolygon();
    return floor ? floor->GetBamInfo(character.GetPosition(), GeSurfaceLayer::kSurface) : GcBoundingPoly::kNoBamInfo;
}

// Binds position, angles, post-transform, scale and floor queries. Where a getter returns a
// vector, Components gives it three script names, one for each axis.
void BindPlacement(GcCharacterScriptClass& binding) {
    // SetOrientation passes the script's angle on as it is, while SetYaw folds it first. GetPitch
    // and GetRoll return the folded angle, which may not be the number that the script set.
    binding.Function<&GcCharacter::MoveToPosition>("MoveToPosition")
        .Components<&GcCharacter::GetPosition>("GetPositionX", "GetPositionY", "GetPositionZ")
        .Components<&GcCharacter::GetTransPosition>("GetTransPositionX", "GetTransPositionY", "GetTransPositionZ")
        .Function<&GcCharacter::SetOrientation>("SetOrientation")
        .Function<&GcCharacter::GetOrientation>("GetOrientation")
        .Function<&OSIGcCharacterSetPitch>("SetPitch")
        .Function<&OSIGcCharacterSetYaw>("SetYaw")
        .Function<&OSIGcCharacterSetRoll>("SetRoll")
        .Getter<&GcCharacter::mPitch>("GetPitch")
        .Function<&GcCharacter::GetOrientation>("GetYaw")
        .Getter<&GcCharacter::mRoll>("GetRoll")
        .Function<&OSIGcCharacterSetPostTranslation>("SetPostTranslation")
        .Function<&OSIGcCharacterSetPostRotation>("SetPostRotation")
        .Setter<&GcCharacter::mScale>("SetScale")
        .Components<&GcCharacter::mScale>("GetScaleX", "GetScaleY", "GetScaleZ")
        .Function<&OSIGcCharacterSnapToFloor>("SnapToFloor")
        .Function<&GcCharacter::GetFloorUnderCharacter>("GetFloorUnderCharacter")
        .Function<&OSIGcCharacterGetBamSurfaceInfo>("GetBamSurfaceInfo")
        .Function<&GcCharacter::IsInAir>("IsInAir");
}

// Motion.

void OSIGcCharacterSetVelocity(GcCharacter& character, const ScVector& velocity) {
    character.mMoveInterpreter->SetVelocity(velocity);
}

// Reads the interpreter's field, so it sees velocity set by the moves as well as by scripts.
ScVector OSIGcCharacterGetVelocity(const GcCharacter& character) { return character.mMoveInterpreter->mVelocity; }

// Only the direction of the vector counts, not its length. A direction of (3, 0, 4) with a speed
// of 10 becomes (0.6, 0, 0.8) and then a velocity of (6, 0, 8).
void OSIGcCharacterSetVelocityNormalized(GcCharacter& character, const ScVector& direction, float speed) {
    character.mMoveInterpreter->SetVelocity(direction.Normalized() * speed);
}

// Scripts give degrees per second and the character keeps radians: 180 is stored as about 3.142.
// Unlike the angles above, a rate is not folded, since 720 degrees per second is not the same as
// none.
void OSIGcCharacterSetAngularVelocity(GcCharacter& character, const ScVector& degreesPerSecond) {
    character.mAngularVelocity = degreesPerSecond * kDegreesToRadians;
}

// Gravity has no switch of its own here: scripts turn it on by marking the character as airborne.
void OSIGcCharacterEnableGravity(GcCharacter& character) { character.mMoveInterpreter->mAirborne = true; }

void OSIGcCharacterDisableGravity(GcCharacter& character) {
    character.mMoveInterpreter->mAirborne = false;
    // The air push is switched off along with gravity. EnableGravity does not bring it back.
    character.mMoveInterpreter->mAirPushOn = false;
}

// The multiplier is stored as given, with no limits, and stays until something writes it again.
// The getter returns this same field.
void OSIGcCharacterSetSpeedMultiplier(GcCharacter& character, float multiplier) {
    character.mMoveInterpreter->mSpeedMultiplier = multiplier;
}

float OSIGcCharacterGetSpeedMultiplier(const GcCharacter& character) {
    return character.mMoveInterpreter->mSpeedMultiplier;
}

// Linear velocity, gravity and the speed multiplier live in the move interpreter, while angular
// velocity lives in the character itself.
void BindMotion(GcCharacterScriptClass& binding) {
    binding.Function<&OSIGcCharacterSetVelocity>("SetVelocity")
        .Components<&OSIGcCharacterGetVelocity>("GetVelocityX", "GetVelocityY", "GetVelocityZ")
        .Function<&OSIGcCharacterSetVelocityNormalized>("SetVelocityNormalized")
        .Function<&OSIGcCharacterSetAngularVelocity>("SetAngularVelocity")
        .Function<&OSIGcCharacterEnableGravity>("EnableGravity")
        .Function<&OSIGcCharacterDisableGravity>("DisableGravity")
        .Function<&GcCharacter::Fall>("Fall")
        .Function<&OSIGcCharacterSetSpeedMultiplier>("SetSpeedMultiplier")
        .Function<&OSIGcCharacterGetSpeedMultiplier>("GetSpeedMultiplier");
}

// Bones, which scripts name by their hashes, and points.

void BindBones(GcCharacterScriptClass& binding) {
    // The animated and the oriented point are each kept in a single field of the character, read
    // one axis at a time. A script should read all three axes before it asks for another point, or
    // it may mix two results.
    binding.Components<&GcCharacter::GetBonePosition>("GetBoneX", "GetBoneY", "GetBoneZ")
        .Components<&GcCharacter::GetBoneScale>("GetBoneScaleX", "GetBoneScaleY", "GetBoneScaleZ")
        .Function<&GcCharacter::SetBoneScale>("SetBoneScale")
        .Function<&GcCharacter::AnimatePoint>("AnimatePoint")
        .Components<&GcCharacter::mAnimatedPoint>("GetAnimatedPointX", "GetAnimatedPointY", "GetAnimatedPointZ")
        .Function<&GcCharacter::OrientPoint>("OrientPoint")
        .Components<&GcCharacter::mOrientedPoint>("GetOrientedPointX", "GetOrientedPointY", "GetOrientedPointZ");
}

}  // namespace

// Builds the whole script class on one binding object, which is passed by reference to each group
// in turn. The first five groups are in this file and the other four in files of their own. A new
// group has to be called from here, or scripts will not see its functions.
void GrRegisterCharacter() {
    GcCharacterScriptClass binding("GcCharacter");
    BindState(binding);
    BindLinks(binding);
    BindPlacement(binding);
    BindMotion(binding);
    BindBones(binding);
    GrBindCharacterMoves(binding);
    GrBindCharacterCombat(binding);
    GrBindCharacterAI(binding);
    GrBindCharacterAppearance(binding);
}
