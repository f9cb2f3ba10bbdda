/*
 * Loads a character's collision volumes, switches them on and off, and moves them along with their
 * owner. Init must run first: it takes the cylinder from a table and then lets numbered volume
 * files add to it or replace it. The flags, together with each polygon's own switch, decide which
 * volumes are moved and tested. Transform compares the owner's place with the last one it applied,
 * and rebuilds the volumes from their local shapes when the difference is large enough.
 */
#include "game/combat/collision/GfCollisionPhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/files/SfDecodeFile.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterFiles.h"

namespace {

using enum GeCollisionFlag;

// The volumes stay where they are until their owner has gone further than this, along some axis or in degrees.
constexpr float kLeastMove = 0.1f;
constexpr float kLeastTurn = 0.01f;

// A ".cdx" file. Its kind tells which of the volumes it holds.
struct VolumeFile {
    ScFlags<GeCollisionFlag> kind;
    ScAutoRefPtr<GcBoundingCylinder> cylinder;
    ScAutoRefPtr<GcBoundingPoly> polygon;
    ScAutoRefPtr<GcAttackSpheres> spheres;
};

VolumeFile ReadVolumeFile(ScByteReader& reader, GcCharacter& owner) {
    constexpr std::uint32_t kFirstInvalidKind = 32;

    VolumeFile file;
    const std::uint32_t kind = reader.U32();
    // The limit equals kSphereCylinders, so a file cannot claim that flag, which belongs to
    // AddCylinders. An invalid file comes back empty, adds no volume and thereby ends the loading.
    if (kind >= kFirstInvalidKind) return file;
    file.kind = ScFlags<GeCollisionFlag>(kind);

    // A file that claims several kinds still has one block, which each of them reads from its start.
    if (ScByteReader block = reader; file.kind.Has(kPolygons)) file.polygon = SrNew<GcBoundingPoly>(block, owner);
    if (ScByteReader block = reader; file.kind.Has(kAttackSpheres)) file.spheres = SrNew<GcAttackSpheres>(block, owner);
    // The cylinder is read last and may use up the reader itself, as the others have worked on
    // copies.
    if (file.kind.Has(kCylinder)) {
        file.cylinder = SrNew<GcBoundingCylinder>();
        file.cylinder->LoadFromCDX(reader, owner);
    }
    return file;
}

auto DecodeNumberedFile(const GcCharacter& owner, std::size_t number, const char* extension, auto decode) {
    const ScNameString path = GrCharacterFile(owner.mCharacterID, SrFormat("%zu%s", number, extension));
    return SrDecodeFile(path, std::endian::little, decode);
}

void LoadSurfaceAndPath(GcBoundingPoly& polygon, std::size_t number) {
    const GcCharacter& owner = polygon.mCharacter;
    const auto readMap = [](ScByteReader& reader) { return GcSurfaceMap(reader); };
    // Both companion files carry the polygon's own number, and either may be absent: the polygon
    // then keeps its empty map or stays out of the path finder.
    if (auto map = DecodeNumberedFile(owner, number, ".bam", readMap)) polygon.mBamData = std::move(*map);
    if (auto node = DecodeNumberedFile(owner, number, ".aip", GcPathFind::ReadNode))
        polygon.SetPathEdges(std::move(*node));
}

bool IsNoticeable(const ScVector& move) {
    // Each axis is judged alone: a move of 0.09 along all three is not noticeable, though it is
    // about 0.156 long.
    return std::max({std::abs(move.x), std::abs(move.y), std::abs(move.z)}) > kLeastMove;
}

bool Includes(GcCollisionPhysics::CollisionFlags which, GcCollisionPhysics::CollisionFlags part) {
    return which == part || which == GcCollisionPhysics::CollisionFlags::kAll;
}

}  // namespace

void GcCollisionPhysics::Init(GcCharacter& owner) {
    mCharacter = &owner;
    mCylinder = GcBoundingCylinder::GetSLKFile(GrCharacterFile(owner.mCharacterID, "_cylinder.slb"));
    if (mCylinder) {
        mCylinder->Init(owner);
        // The flags are set outright here, so this has to come before the volume files add theirs.
        mFlags = {kCylinder, kBoundary};
    }
    LoadVolumeFiles();
}

// The next file's number is the count of volumes so far, so a file that adds none, or only replaces one, is the last.
void GcCollisionPhysics::LoadVolumeFiles() {
    const auto decode = [&](ScByteReader& reader) { return ReadVolumeFile(reader, *mCharacter); };
    bool hadCylinderRecord = false;
    // The cylinder from the table is not counted, since it has no numbered file. One from a file
    // stays counted even after a polygon has displaced it, or the next number would be one already
    // read.
    const auto countVolumes = [&] { return mPolys.size() + (hadCylinderRecord ? 1 : 0) + (mAttackSpheres ? 1 : 0); };

    std::size_t number = 0;
    do {
        // With two polygons and a set of spheres, files 0, 1 and 2 are read, the count reaches 3,
        // and the missing file 3 ends the loop.
        number = countVolumes();
        const std::optional<VolumeFile> file = DecodeNumberedFile(*mCharacter, number, ".cdx", decode);
        if (!file) return;

        mFlags.Set(file->kind);
        if (file->spheres) mAttackSpheres = file->spheres;
        if (file->polygon) {
            LoadSurfaceAndPath(*file->polygon, number);
            mPolys.push_back(file->polygon);
        }
        // The flags gather over all files, so polygons win over a cylinder whichever comes first,
        // and the one from the table goes too.
        if (mFlags.Has(kPolygons)) {
            mFlags.Clear(kCylinder);
            mCylinder = nullptr;
        } else if (file->cylinder) {
            mCylinder = file->cylinder;
            hadCylinderRecord = true;
        }
        // Attack spheres alone do not make a character look for boundary contacts.
        if (file->polygon || file->cylinder) mFlags.Set(kBoundary);
    } while (countVolumes() != number);
}

void GcCollisionPhysics::Enable(CollisionFlags which, std::uint8_t polygon) {
    // The flag is set only if spheres were loaded, so asking for them on a character without any
    // changes nothing.
    if (Includes(which, CollisionFlags::kAttackSpheres) && mAttackSpheres) mFlags.Set(kAttackSpheres);
    if (!Includes(which, CollisionFlags::kBoundary)) return;

    if (mCylinder) {
        mFlags.Set({kCylinder, kBoundary});
    } else if (!mPolys.empty()) {
        mFlags.Set({kPolygons, kBoundary});
        // A single polygon is enabled whatever index was asked for. With a body, the index is not
        // looked at.
        if (polygon == kAllPolygons || mPolys.size() == 1) {
            for (const auto& each : mPolys) each->mEnabled = true;
        } else {
            EnablePolygon(polygon, true);
        }
    }
}

void GcCollisionPhysics::Disable(CollisionFlags which, std::uint8_t polygon) {
    if (Includes(which, CollisionFlags::kAttackSpheres)) mFlags.Clear(kAttackSpheres);
    if (!Includes(which, CollisionFlags::kBoundary)) return;

    if (polygon == kAllPolygons) {
        // This leaves each polygon's own switch as it was. Enabling one polygon later therefore
        // also brings back those that were still switched on.
        mFlags.Clear({kCylinder, kPolygons, kBoundary});
    } else {
        EnablePolygon(polygon, false);
    }
}

void GcCollisionPhysics::EnablePolygon(std::uint8_t polygon, bool enabled) {
    // kFirstPolygon is a special value for index 0. An index without a polygon is ignored.
    if (GcBoundingPoly* found = GetPolygon(polygon == kFirstPolygon ? 0 : polygon)) found->mEnabled = enabled;
}

void GcCollisionPhysics::AddCylinders() {
    // The last condition makes a second call harmless; it would otherwise add another cylinder for
    // each sphere.
    if (!HasAttackSpheres() || !HasCylinder() || HasSphereCylinders()) return;

    mFlags.Clear(kCylinder);
    mFlags.Set(kSphereCylinders);
    // The cylinders are made in the order of the spheres, because MoveVolumes pairs the two lists
    // by index.
    for (const GcAttackSphere& sphere : mAttackSpheres->GetSpheres()) {
        mSphereCylinders.push_back(SrNew<GcBoundingCylinder>());
        mSphereCylinders.back()->CreateFromSphere(sphere, *mCharacter);
    }
}

// If absolute, the move is the owner's position; otherwise it is a step from where the volumes
// are.
void GcCollisionPhysics::Transform(const ScVector& move, float orientation, bool absolute) {
    if (!absolute) {
        if (!IsNoticeable(move)) return;
        // Keeps the stored position equal to where the volumes are, so a later absolute call
        // compares with the right place.
        mLastPosition += move;
        MoveVolumes(move, orientation);
    } else if (std::abs(mLastOrientation - orientation) > kLeastTurn || IsNoticeable(mLastPosition - move)) {
        // MoveVolumes adds to the current place, so an absolute position needs the volumes back at
        // the origin first.
        ResetTransform();
        mLastOrientation = orientation;
        mLastPosition = move;
        MoveVolumes(move, orientation);
    } else {
        // Even without a move the old heights must catch up, or the last change of height would
        // seem to go on.
        StoreOldHeights();
    }
}

void GcCollisionPhysics::ResetTransform() {
    if (HasBody()) mCylinder->ResetTransform();
    if (HasPolygons()) {
        for (const auto& polygon : mPolys) {
            // A disabled polygon is neither reset nor moved, and stays where it was last placed.
            if (polygon->mEnabled) polygon->ResetTransform();
        }
    }
    if (HasSphereCylinders()) {
        for (const auto& cylinder : mSphereCylinders) cylinder->ResetTransform();
    }
}

void GcCollisionPhysics::MoveVolumes(const ScVector& move, float orientation) {
    if (HasBody()) mCylinder->Transform(move);
    if (HasPolygons()) {
        for (const auto& polygon : mPolys) {
            if (polygon->mEnabled) polygon->Transform(move, orientation);
        }
    }
    if (HasSphereCylinders()) {
        // The cylinders copy the spheres' centres, so the spheres must be brought up to date
        // first.
        TransformAttackSpheres();
        const std::span<const GcAttackSphere> spheres = mAttackSpheres->GetSpheres();
        for (std::size_t i = 0; i < std::min(spheres.size(), mSphereCylinders.size()); ++i) {
            mSphereCylinders[i]->TransformFromSphere(spheres[i]);
        }
    }
}

void GcCollisionPhysics::StoreOldHeights() {
    if (HasBody()) mCylinder->StoreOldHeights();
    for (const auto& polygon : mPolys) {
        if (polygon->mEnabled) polygon->StoreOldHeights();
    }
    for (const auto& cylinder : mSphereCylinders) cylinder->StoreOldHeights();
}

void GcCollisionPhysics::TransformAttackSpheres() {
    if (mAttackSpheres) mAttackSpheres->Transform();
}

// A character has either a body or polygons.
const GcHeightSpan* GcCollisionPhysics::GetHeights(std::uint8_t polygon) const {
    if (HasBody()) return mCylinder.Get();
    // The result is null without a body or a matching polygon. GetTop and GetBottom then answer 0,
    // which can also be a real height.
    return HasPolygons() ? GetPolygon(polygon) : nullptr;
}

float GcCollisionPhysics::GetTop(std::uint8_t polygon) const {
    const GcHeightSpan* heights = GetHeights(polygon);
    return heights ? heights->mTop : 0;
}

float GcCollisionPhysics::GetBottom(std::uint8_t polygon) const {
    const GcHeightSpan* heights = GetHeights(polygon);
    return heights ? heights->mBottom : 0;
}

float GcCollisionPhysics::GetFloor(std::uint8_t polygon) const {
    const GcBoundingPoly* found = GetPolygon(polygon);
    // For an enclosure from 0 to 60 the floor is 0, for a block of the same heights it is 60. When
    // no polygon is found, GetTop gives the top of the body, or 0 if there is none.
    return found && !found->IsBlock() ? GetBottom(polygon) : GetTop(polygon);
}
