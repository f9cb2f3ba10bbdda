#pragma once

#include <array>

#include "game/characters/GfBoneTable.h"
#include "sample/art/Shapes.h"
#include "tools/ByteWriter.h"

namespace sample {

// How a skeleton departs from its rest pose. A joint turns about the model's axes as its parents have carried them
// along, whatever axes the game wants its bone to have.
struct Pose {
    Vector3 shift{};  // of the whole body
    std::array<Transform, kBoneCount> turns{};

    void Turn(GeBone bone, Angles angles) { turns[GrBoneIndex(bone)] = Rotation(angles); }
};

Pose Blend(const Pose& from, const Pose& to, float weight);

// The full bone table in its rest pose. A bone that is never placed is a child of the root, at the origin.
class Skeleton {
public:
    // `position` and the bone's `axes` (see Space.h) are in model space.
    void Place(GeBone bone, GeBone parent, Vector3 position, const Transform& axes = {});

    Vector3 RestPosition(GeBone bone) const { return JointOf(bone).rest.origin; }

    // Where a joint has got to in model space, and how far it has turned in all.
    Transform Posed(const Pose& pose, GeBone bone) const;

    // Turns a joint so that its turn in all is `rotation`, whatever its parents do.
    void Aim(Pose& pose, GeBone bone, const Transform& rotation) const;

    // What an animation stores: the bone's matrix in its parent's space.
    Transform Local(const Pose& pose, GeBone bone) const;

    // Takes a mesh built round the rest pose into the spaces of its vertices' bones.
    Mesh Skin(Mesh mesh) const;

    // The ".bhd" file.
    tools::Bytes Write() const;

private:
    struct Joint {
        GeBone parent = GeBone::kRoot;
        Transform rest{};
    };

    const Joint& JointOf(GeBone bone) const { return mJoints[GrBoneIndex(bone)]; }

    std::array<Joint, kBoneCount> mJoints{};
};

}  // namespace sample
