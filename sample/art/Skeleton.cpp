/*
 * Holds a rest position and axes for each bone and turns poses into the transforms that the files
 * need. Place has to set up the joints before anything else is asked. Posed works in the space of
 * the whole model, Local gives a bone relative to its parent for the hierarchy and the animation
 * keys, and Skin takes a mesh from model space into the bones' own.
 */
#include "sample/art/Skeleton.h"

#include "tools/animation/HierarchyWriter.h"

namespace sample {
namespace {

Transform RotationOf(const Transform& transform) { return {transform.x, transform.y, transform.z}; }

}  // namespace

Pose Blend(const Pose& from, const Pose& to, float weight) {
    Pose pose{.shift = from.shift + (to.shift - from.shift) * weight};
    for (std::size_t i = 0; i < kBoneCount; ++i) pose.turns[i] = BlendRotations(from.turns[i], to.turns[i], weight);
    return pose;
}

void Skeleton::Place(GeBone bone, GeBone parent, Vector3 position, const Transform& axes) {
    mJoints[GrBoneIndex(bone)] = {parent, Translation(position) * axes};
}

Transform Skeleton::Posed(const Pose& pose, GeBone bone) const {
    // The recursion ends here, so every chain of parents has to lead to the root.
    if (bone == GeBone::kRoot) return Translation(pose.shift) * pose.turns[GrBoneIndex(bone)];
    const GeBone parent = JointOf(bone).parent;
    // Only rest positions enter, not rest axes: a turn is given along the model's axes, as carried
    // round by the parent.
    return Posed(pose, parent) * Translation(RestPosition(bone) - RestPosition(parent)) * pose.turns[GrBoneIndex(bone)];
}

void Skeleton::Aim(Pose& pose, GeBone bone, const Transform& rotation) const {
    // Takes the parent as it is posed now. Aim from the root outwards, since turning a parent
    // afterwards swings this bone with it.
    pose.turns[GrBoneIndex(bone)] = RotationOf(Inverse(Posed(pose, JointOf(bone).parent)) * rotation);
}

Transform Skeleton::Local(const Pose& pose, GeBone bone) const {
    const Transform& turn = pose.turns[GrBoneIndex(bone)];
    // The root itself stays still, as its shift and turn go to its children below. Giving them
    // here too would apply them twice.
    if (bone == GeBone::kRoot) return {};
    const Joint& joint = JointOf(bone);
    // The root's motion is handed down: the game's collisions read where the body is going from the pelvis's keys
    // alone.
    const Transform frame =
        joint.parent == GeBone::kRoot ? Posed(pose, GeBone::kRoot) : Inverse(JointOf(joint.parent).rest);
    // Under any other parent, the parent's own turn is left out: only its rest is undone, and this
    // bone's turn comes on top.
    return frame * Translation(joint.rest.origin) * turn * RotationOf(joint.rest);
}

Mesh Skeleton::Skin(Mesh mesh) const {
    mesh.ForEachVertex([&](tools::Vertex& vertex) {
        // The checked lookup throws for a vertex whose bone number is out of range.
        const Transform intoBone = Inverse(mJoints.at(vertex.bone).rest);
        vertex.position = intoBone.Point(vertex.position);
        vertex.normal = intoBone.Direction(vertex.normal);
    });
    return mesh;
}

tools::Bytes Skeleton::Write() const {
    const Pose rest;
    // The root's entry keeps its defaults, so the loop starts with bone 1.
    std::vector<tools::HierarchyBone> bones(1);
    for (std::size_t i = 1; i < kBoneCount; ++i) {
        bones.push_back({.parent = GrBoneIndex(mJoints[i].parent), .rest = Local(rest, static_cast<GeBone>(i))});
    }
    return tools::WriteHierarchy(bones);
}

}  // namespace sample
