/*
 * Gives a character its interpreter: creates the transform that holds its place, loads the two
 * move tables, and makes the first move current. GetMoveData has to come before
 * RegisterAnimations, which does nothing while the list is absent or empty. Lookups hand out
 * pointers into the loaded list, so they last only as long as it does.
 */
#include "game/combat/moves/GfMoveInterpreter.h"

#include "engine/foundation/input/SfGamePad.h"
#include "engine/render/transforms/SfBasicTransforms.h"

namespace {

// By GeButton. Numbers 12 and 13 name no button.
constexpr ScController::ButtonMap kDefaultPadRemap = {
    ScGamePad::kRight,
    ScGamePad::kLeft,
    ScGamePad::kUp,
    ScGamePad::kDown,
    ScGamePad::kB,
    ScGamePad::kX,
    ScGamePad::kY,
    ScGamePad::kA,
    ScGamePad::kLeftTrigger,
    ScGamePad::kRightTrigger,
    ScGamePad::kRightTriggerCopy,
    ScGamePad::kZ,
    0,
    0,
    ScGamePad::kRightTriggerCopy,
    ScGamePad::kStart,
    ScGamePad::kStickX,
    ScGamePad::kStickY,
    ScGamePad::kCStickX,
    ScGamePad::kCStickY,
};

ScNameString JoinName(std::string_view prefix, std::string_view name) {
    ScNameString path(prefix);
    path.append(name);
    return path;
}

}  // namespace

GcMoveInterpreter::GcMoveInterpreter(GcCharacter& owner)
    : mCharacter(owner), mPlacement(SrNew<ScSOOPTransform>()), mPadRemap(kDefaultPadRemap) {
    ScTransformer::SetTransformation(mPlacement.Get());
}

GcMoveInterpreter::~GcMoveInterpreter() = default;

bool GcMoveInterpreter::GetMoveData(std::string_view prefix) {
    mMoveData = GcCharacterMoveData::GetSLKFile(JoinName(prefix, "movedata.slb"));
    mMoveList = GcCharacterMoveList::GetSLKFile(JoinName(prefix, "movelist.slb"));
    // Both tables are requested even if the first is missing, so after a false result one of them
    // may still be in place.
    return mMoveData && mMoveList;
}

void GcMoveInterpreter::RegisterAnimations() {
    if (!mMoveList || mMoveList->GetEntries().empty()) return;

    // The list holds basic moves first, so this is a basic one whenever that table has a row.
    mCurrentMove = &mMoveList->GetEntries().front();
    mPendingAnimation = kNoAnimation;
    mMoveChanged = true;
    for (const GcMoveListBasicEntry& move : mMoveList->GetEntries()) mRoles.Register(move);
}

const GcMoveListBasicEntry* GcMoveInterpreter::MoveListLookUp(ScIdentifier id) const {
    return mMoveList ? mMoveList->LookUp(id) : nullptr;
}
