// The floor below a character, and standing on it.
#include <algorithm>
#include <optional>

#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfEvents.h"

namespace {

// The search starts a little above the feet, which may have sunk into the floor.
constexpr ScVector kSearchOffset{0, 10, 0};

// In these moves a character that is not in the air stands on whatever lies below it.
constexpr ScFlags<GeMoveType> kGroundMoves(GeMoveType::kIdle, GeMoveType::kWalk, GeMoveType::kRun);

// Saves the search, when it stands on a platform's polygon.
std::optional<GsFloor> GetFloorStoodOn(const GcCharacter& character) {
    GcCharacter* platform = character.mStandingOn;
    // Something that has only a cylinder offers no polygon to reuse, so DetectFloor has to search.
    if (!platform || !platform->mCollisionPhysics->HasPolygons()) return std::nullopt;
    if (!platform->IsArena() && !platform->HasFlag(GeCharacterFlag::kPlatform)) return std::nullopt;

    GcBoundingPoly* polygon = platform->mCollisionPhysics->GetPolygon(character.mStandingPolygon);
    if (!polygon) return std::nullopt;
    // Inside an enclosure the character stands on its bottom, not on its top.
    // GetFloorUnderCharacter picks the height by this flag.
    return GsFloor{.character = platform, .polygon = polygon, .onTop = !polygon->IsEnclosure()};
}

// Among those of the floor's character; 0 for the top of a cylinder.
std::uint8_t GetFloorPolygonIndex(const GcCharacter& character) {
    // Compares addresses, so the third polygon in the list gives 2. The floor character must be
    // set before this is called.
    const auto& polygons = character.mFloorCharacter->mCollisionPhysics->mPolys;
    const auto found = std::find(polygons.begin(), polygons.end(), character.GetFloorPolygon());
    return found != polygons.end() ? static_cast<std::uint8_t>(found - polygons.begin()) : 0;
}

}  // namespace

// Takes the cheapest answer that holds: the polygon stood on, then the last result if neither side
// has moved, then a full search. Force skips both shortcuts.
void GcCharacter::DetectFloor(bool force) {
    if (!HasFlag(GeCharacterFlag::kTracksFloor)) return;

    const ScPoint3d position = GetPosition();
    std::optional<GsFloor> floor = force ? std::nullopt : GetFloorStoodOn(*this);
    if (!floor) {
        // Both positions are compared with those of the last test, because a moving floor can
        // slide away under a character that stands still.
        const bool nothingMoved = mFloorCharacter && !SrPointsDiffer(position, mLastFloorTestPosition) &&
                                  !SrPointsDiffer(mFloorCharacter->GetPosition(), mLastFloorCharacterPosition);
        if (nothingMoved && !force) return;
        floor = GcCharacterDirector::FindHighestFloor(position + kSearchOffset);
    }
    SetFloor(*floor);

    mLastFloorTestPosition = position;
    mLastFloorCharacterPosition = mFloorCharacter ? mFloorCharacter->GetPosition() : kZeroPoint3d;
    if (!mFloorCharacter) return;
    // Only fills an empty link, and sets it directly, so no standing event is sent as it would be
    // by StandOn.
    if (!mStandingOn && GetCurrentMove().type.HasAny(kGroundMoves) && !IsInAir()) {
        mStandingOn = mFloorCharacter;
        mStandingPolygon = GetFloorPolygonIndex(*this);
    }
}

// Shadows fall on polygons, but not on the top of a cylinder.
void GcCharacter::SetFloor(const GsFloor& floor) {
    // Going from one polygon to another of the same character leaves the list entry in place,
    // since the list belongs to the character and not to the polygon.
    const bool keepsShadow = floor.polygon && GetFloorPolygon() && floor.character == mFloorCharacter;
    if (!keepsShadow) {
        // Has to run before mFloorCharacter is overwritten, as that link is how the old list is
        // found.
        ForgetFloor();
        if (floor.polygon) floor.character->mShadowCharacters.emplace_back(this);
    }
    mFloorCharacter = floor.character;
    mFloorPolygon = floor.polygon;
    mFloorOnTop = floor.onTop;
}

void GcCharacter::ForgetFloor() {
    if (GcCharacter* floor = std::exchange(mFloorCharacter, nullptr)) {
        // Links that have become null are swept out along with this one.
        std::erase_if(floor->mShadowCharacters, [this](const GcCharacter* above) { return !above || above == this; });
    }
}

// The fallback is returned when there is no floor and also on the top of a cylinder, which has no
// polygon.
float GcCharacter::GetFloorUnderCharacter(float fallback) const {
    const GcBoundingPoly* polygon = GetFloorPolygon();
    if (!polygon) return fallback;
    return mFloorOnTop ? polygon->mTop : polygon->mBottom;
}

void GcCharacter::SnapToFloor(bool startLanding) {
    const GcCharacterLink floor = mFloorCharacter;
    if (floor) StandOn(floor, GetFloorPolygonIndex(*this));

    GcMoveInterpreter& mover = *mMoveInterpreter;
    if (startLanding) mover.SetSplitAnimation(mover.GetStandardMove(GeStandardMove::kIdle), kSwitchAtOnce);
    mover.mAirborne = false;
    // Drops the vertical part, or the speed of the fall would outlast the landing.
    mover.SetVelocity(mover.mVelocity.Horizontal());

    if (floor && HasFlag(GeCharacterFlag::kRider) && floor->HasFlag(GeCharacterFlag::kCarrier))
        mParentCharacter = floor;
    // While this link names the boss, FollowCarrier puts the mover back at the boss in every
    // frame, so landing must cut it.
    mThrower = nullptr;
}

void GcCharacter::StandOn(GcCharacter* platform, std::uint8_t polygon) {
    mStandingOn = platform;
    mStandingPolygon = polygon;
    // Arena pieces are stood on without an event; only other characters cause one.
    if (platform && !platform->IsArena()) GrSendEvent(GeEvent::kStandingOn, this, platform);
}
