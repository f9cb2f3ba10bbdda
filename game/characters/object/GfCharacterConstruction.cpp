// Building a character from its files, and taking it apart. Any file may be missing: the character then does without.
#include <algorithm>

#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/input/SfAIController.h"
#include "engine/foundation/input/SfGamePad.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/render/animation/SfBKDAnimation.h"
#include "engine/render/animation/SfChain.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterFiles.h"
#include "game/characters/animation/GfAnimationEventFile.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/object/GfCharacterInfo.h"
#include "game/characters/rendering/GfCharacterDrawing.h"
#include "game/characters/rendering/GfCharacterShadow.h"
#include "game/characters/rendering/GfModelSwitcher.h"
#include "game/characters/water/GfCharacterWater.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/combat/targeting/GfTargetingSystem.h"
#include "game/effects/trails/GfMotionBlur.h"
#include "game/shell/GfGame.h"

// Puts a character together in its constructor and, in the destructor, undoes what reaches beyond
// the object itself. The constructor settles the identity, then makes the mover, the models and
// the bone arrays, and only then the parts that look at them: collision, targeting, head tracking
// and the chain. Flags and input state follow, because setting the state goes through the mover.
// Moves and animations are found by the animation set's id, models and tables by the character's
// own. A character without a move list gets no animation player and stays rigid.
SR_DEFINE_TYPE(GcCharacter, ScRenderNodeGroup);

namespace {

constexpr std::uint32_t kLastAutoID = 1000;

std::uint32_t sNextAutoID = 1;
std::uint32_t sNextHumanNumber = 0;

// Hands out 1 to 1000 and then starts over: 999 gives 1000 next, and 1000 % 1000 + 1 is 1 again.
// It never gives 0, which the constructor takes to mean that no id was chosen.
ScIdentifier TakeAutoID() { return ScIdentifier(std::exchange(sNextAutoID, sNextAutoID % kLastAutoID + 1)); }

ScAutoRefPtr<ScDrawableModel> LoadModel(ScIdentifier characterID, std::string_view suffix) {
    return GrLoadModel(GrCharacterFile(characterID, suffix));
}

// A missing model or one without a hierarchy counts as 0, so it has no say in the largest count.
std::uint32_t CountBones(const ScDrawableModel* model) {
    return model && model->GetModelHierarchy() ? model->GetModelHierarchy()->GetNumBones() : 0;
}

}  // namespace

GcCharacter::GcCharacter() = default;

// The team gets the id as passed, so a character that draws its own number here has team 0. Human
// numbers count up from 0 in order of construction, and whoever is not human also has 0.
GcCharacter::GcCharacter(std::string_view name, ScIdentifier characterID, bool isHuman, ScIdentifier id,
                         ScIdentifier animationSetID)
    : mName(name),
      mNameHash(SrHashString(name)),
      mCharacterID(characterID),
      mAnimationSetID(animationSetID != 0 ? animationSetID : characterID),
      mTeamID(id),
      mIsHuman(isHuman),
      mHumanNumber(isHuman ? sNextHumanNumber++ : 0) {
    // The input context is looked up by id, so the id has to be set first.
    SetID(id != 0 ? id : TakeAutoID());
    ScContextManager::GetContextProvider(GetID(), true)->SetCurrent(kNoInput);

    // Must come before the other steps: it makes the mover and loads the models, and head tracking
    // looks up its bones in their hierarchy.
    InitializeMoveList();
    InitializeCollisionPhysics();
    InitializeTargetingSystem();
    InitializeHeadtracking();
    InitializeChain();

    // The fighter test further down reads these flags, so they are set before it.
    mFlags = mIsHuman ? kHumanFlags : IsArena() ? kArenaPieceFlags : kPropFlags;
    SetInputState(mIsHuman ? kNormalInput : kNoInput);
    mMoveInterpreter->mAirborne = mIsHuman;  // a fighter starts by falling to the floor
    UpdateForwardVector();

    // The models are loaded by now, so the switcher is given a character that already has them.
    mModelSwitcher = GcModelSwitcher::GetSLKFile(GrCharacterFile(mCharacterID, "_models.slb"));
    if (mModelSwitcher) mModelSwitcher->Init(*this);
    mCharacterInfo = GcCharacterInfo::GetSLKFile(GrCharacterFile(mCharacterID, "_characterinfo.slb"));

    if (HasFlag(GeCharacterFlag::kFighter)) {
        mShadow = SrNew<GcCharacterShadow>(*this);
        AddChild(SrNew<ScRenderNode>(mShadow.Get()).Get());
    }
}

GcCharacter::~GcCharacter() {
    MarkRemoved();
    // Without a mover there is no input state to hand back, and SetInputState would dereference
    // null.
    if (!mMoveInterpreter) return;

    // Another character may have the id by now, or have had it all along. The pad and the input context are then its.
    if (GcCharacterDirector::Get(GetID())) return;

    if (const ScGamePad* pad = GetGamePad(); pad && mIsHuman && mRumbleEnabled) pad->Rumble(PADMotor::kStop);
    SetInputState(mIsHuman ? kInputToScript : kNoInput);
    ScContextManager::RemoveContextProvider(GetID());
}

// Takes the character out of its floor's list of shadows, which would otherwise go on naming it.
// ForgetFloor clears its link as it goes, so the destructor can call this again after an earlier
// removal.
void GcCharacter::MarkRemoved() {
    ForgetFloor();
    mLinkTarget.Cut();
}

void GcCharacter::SetInputState(ScIdentifier state) {
    if (state == mMoveInterpreter->mInputState) return;
    // The AI and its controller are made on the first switch to AI input and kept after that, so
    // later switches find them ready.
    const bool needsAI = state == kAIInput && !mAI;
    if (needsAI) {
        mAI = SrNew<GcCharacterAI>(*this);
        mAIController = std::make_unique<ScAIController>();
    }
    mMoveInterpreter->SetInputState(state);
    if (needsAI) mAI->ResetController();  // or its stick would lie in a corner until its first turn
}

void GcCharacter::InitializeMoveList() {
    mMoveInterpreter = SrNew<GcMoveInterpreter>(*this);
    AddChild(SrNew<ScRenderNode>(mMoveInterpreter.Get()).Get());
    SetTransformation(mMoveInterpreter->GetTransformation());
    // Has to be read before InitializeModel, which asks whether there is a move list to decide on
    // an animation player.
    mMoveInterpreter->GetMoveData(GrCharacterFile(mAnimationSetID, "_"));

    InitializeModel();
    // Rigid characters stop here; the rest needs the player.
    if (!mGepetto) return;

    if (GcGame::mLoadAllAnimations) {
        for (const GcMoveListBasicEntry& move : mMoveInterpreter->mMoveList->GetEntries()) {
            mGepetto->LoadAnimation(move.id);
        }
    }
    mMoveInterpreter->RegisterAnimations();
    mGepetto->ActivateAnimation(GetCurrentMove().id, 0);
    mMoveInterpreter->SetSplitAnimation(mMoveInterpreter->GetStandardMove(GeStandardMove::kIdle), kSwitchAtEnd);
    // Puts the bones in the world at once, so that whatever asks for a bone position before the
    // first frame gets a real one.
    TakeFirstPose();
}

void GcCharacter::InitializeModel() {
    if (mMoveInterpreter->HasMoveList()) {
        mGepetto = SrNew<GcFighterGepetto>(mAnimationSetID);
        InitializeAnimationEvents();
    }

    // A character with a numbered main model takes the one ending in 0; otherwise the name without
    // a suffix is used.
    const bool isNumbered = FileExists(GrCharacterFile(mCharacterID, "0.mdl"));
    mModels[kMainModelSlot] = LoadModel(mCharacterID, isNumbered ? "0" : "");
    mModels[kReflectionModelSlot] = LoadModel(mCharacterID, "r");
    mModels[kShadowModelSlot] = LoadModel(mCharacterID, "s");
    mMaxLOD = mModels[kReflectionModelSlot] ? kReflectionModelSlot : kMainModelSlot;

    std::uint32_t numBones = 0;
    // One array serves each of the models, so it takes the largest count: with 40, 0 and 25 bones
    // it holds 40.
    for (const auto& model : mModels) numBones = std::max(numBones, CountBones(model.Get()));
    mBoneMatrices.resize(numBones);
    mRenderBoneMatrices.resize(numBones);
}

void GcCharacter::InitializeCollisionPhysics() {
    mCollisionPhysics = SrNew<GcCollisionPhysics>();
    mCollisionPhysics->Init(*this);
}

void GcCharacter::InitializeTargetingSystem() { mTargetingSystem = SrNew<GcTargetingSystem>(*this); }
