// A character's bone chains: hair, tails and cloth. Each bone of a chain has a link, and there is one more at each end.
#include <algorithm>
#include <cmath>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/render/animation/SfChain.h"
#include "engine/render/drawables/SfModelHierarchy.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterAngles.h"
#include "game/characters/GfCharacterFiles.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"

namespace {

constexpr std::uint32_t kEndLinks = 2;
constexpr std::size_t kChainRecordSize = 28;

struct GsChainRecord {
    StChainSettings settings;
    ScFlags<SeChainFlag> flags;
};

GsChainRecord ReadChainRecord(ScByteReader& row) {
    GsChainRecord record;
    record.settings.firstBone = row.U16();
    record.flags = ScFlags<SeChainFlag>(row.U16());
    record.settings.linkCount = row.U16() + kEndLinks;
    row.Skip(sizeof(std::uint16_t));
    record.settings.linkLength = row.F32();
    record.settings.stiffness = row.F32();
    record.settings.mass = row.F32();
    record.settings.taper = row.F32();
    record.settings.gravity = row.F32();
    return record;
}

// A ".bci" file. One that is not exactly as long as its count says holds no chains.
ScHeapVector<GsChainRecord> LoadChainRecords(std::string_view path) {
    const ScFileData data = FileLoad(path);
    ScByteReader file(data.Bytes(), std::endian::little);
    const std::uint32_t count = file.U32();
    if (file.Remaining() != count * kChainRecordSize) return {};
    return file.Array(count, kChainRecordSize, ReadChainRecord);
}

// How many bones it moves, from its first one on.
std::size_t CountBones(const ScChain& chain) {
    const bool isPendulum = chain.HasFlag(SeChainFlag::kPendulum) && !chain.HasFlag(SeChainFlag::kDrivesBones);
    return isPendulum ? 1 : chain.GetLinkCount() - kEndLinks;
}

std::span<ScFastMatrix> GetChainBones(const ScChain& chain, std::span<ScFastMatrix> bones) {
    return bones.subspan(chain.GetFirstBone(), CountBones(chain));
}

// What the chain hangs from: its ancestors, up to the first that belongs to the trunk or a limb.
ScFastMatrix GetAnchor(const ScChain& chain, const ScModelHierarchy& hierarchy, std::span<const ScFastMatrix> bones) {
    ScFastMatrix anchor;
    for (auto bone = hierarchy.GetParent(chain.GetFirstBone()); bone; bone = hierarchy.GetParent(*bone)) {
        anchor = anchor * bones[*bone];
        if (*bone < GrBoneIndex(GeBone::kNeck)) break;
    }
    return anchor;
}

void Bend(ScFastMatrix& bone, float degrees) {
    bone = bone * ScFastMatrix::RotationX(SrWrapRadiansTurnsFirst(degrees * kDegreesToRadians));
}

void SwingPendulum(ScChain& chain, ScFastMatrix& bone, const ScPoint3d& root, float deltaTime) {
    constexpr float kWildestSwing = 36000;
    const float angle = chain.Update(root, deltaTime);
    if (std::abs(angle) <= kWildestSwing) Bend(bone, angle);
}

void BendAlongRope(ScChain& chain, std::span<ScFastMatrix> chainBones, float tilt) {
    float previous = tilt;
    for (std::size_t i = 0; i < chainBones.size(); ++i) {
        const float elevation = chain.GetLink(i + 1).GetElevation();
        Bend(chainBones[i], elevation - previous);
        previous = elevation;
    }
}

// The elevation of a chain's first bone in the world, in degrees.
float GetWorldTilt(const ScFastMatrix& bone) {
    const float fromUpright = GrArcCosine(bone[1][2]) * kRadiansToDegrees;
    return (bone[1][1] < 0 ? -fromUpright : fromUpright) - kHalfTurnDegrees / 2;
}

// Gives each link its bone, laid out straight behind the one before, for the chain to bend and carry into the world.
void AttachBones(ScChain& chain, std::span<ScFastMatrix> chainBones) {
    ScFastMatrix straight;
    straight.SetTranslation({0, 0, -chain.GetLinkLength()});
    for (std::size_t i = 0; i < chainBones.size(); ++i) {
        if (i > 0) chainBones[i] = straight;
        chain.GetLink(i + 1).SetMatrix(&chainBones[i]);
    }
}

// What chains are pushed out of: the spheres on the bones, without those that stand for the whole body.
class GcChainObstacles {
public:
    explicit GcChainObstacles(std::span<const GcAttackSphere> spheres) {
        for (std::size_t i = GcAttackSpheres::kNumBodySpheres; i < spheres.size() && mCount < kMaxSpheres; ++i) {
            mCentres[mCount] = spheres[i].mCentre;
            mRadii[mCount++] = spheres[i].mRadius;
        }
    }

    void LendTo(ScChain& chain) const { chain.SetSpheres({mCentres.data(), mCount}, {mRadii.data(), mCount}); }

private:
    static constexpr std::size_t kMaxSpheres = 100;

    std::array<ScPoint3d, kMaxSpheres> mCentres{};
    std::array<float, kMaxSpheres> mRadii{};
    std::size_t mCount = 0;
};

}  // namespace

void GcCharacter::InitializeChain() {
    for (const GsChainRecord& record : LoadChainRecords(GrCharacterFile(mCharacterID, "0.bci"))) {
        auto chain = std::make_unique<ScChain>(record.settings);
        chain->SetFlag(record.flags);
        const std::size_t numBones = CountBones(*chain);
        const bool fitsSkeleton = numBones > 0 && chain->GetFirstBone() + numBones <= mBoneMatrices.size();
        if (fitsSkeleton) mChains.push_back(std::move(chain));
    }
}

// The bones are still relative to their parents here, and z is up.
void GcCharacter::ProcessChainMatrix(float deltaTime) {
    for (const auto& chain : mChains) {
        if (chain->HasFlag(SeChainFlag::kDrivesBones)) continue;

        const ScFastMatrix anchor = GetAnchor(*chain, *GetHierarchy(), mBoneMatrices);
        const ScVector offset = anchor.GetTranslation();
        const ScPoint3d root = mMoveInterpreter->GetPosition() + ScVector(offset.x, offset.z, -offset.y);
        const std::span<ScFastMatrix> chainBones = GetChainBones(*chain, mBoneMatrices);

        if (chain->HasFlag(SeChainFlag::kPendulum)) {
            SwingPendulum(*chain, chainBones.front(), root, deltaTime);
        } else {
            const float tilt = GrArcCosine(anchor[2][2]) * kRadiansToDegrees - kHalfTurnDegrees;
            chain->Update(root, tilt, mMoveInterpreter->GetOrientation(), deltaTime);
            BendAlongRope(*chain, chainBones, tilt);
        }
    }
}

// Here they are in the world.
void GcCharacter::ChainEffect(float deltaTime) {
    if (mChains.empty() || !mMoveInterpreter->HasMoveList() || !mCollisionPhysics->mAttackSpheres) return;

    const GcChainObstacles obstacles(mCollisionPhysics->mAttackSpheres->GetSpheres());
    for (const auto& chain : mChains) {
        if (!chain->HasFlag(SeChainFlag::kDrivesBones)) continue;

        const std::span<ScFastMatrix> chainBones = GetChainBones(*chain, mBoneMatrices);
        const ScFastMatrix first = chainBones.front();
        if (chain->HasFlag(SeChainFlag::kCollides)) obstacles.LendTo(*chain);
        AttachBones(*chain, chainBones);
        chain->Update(first.GetTranslation(), GetWorldTilt(first), mMoveInterpreter->GetOrientation(), deltaTime);
    }
}
