/*
 * Gives each bone that the game can name one number, and leads from that number to the bone's name
 * and to the hash of the name. The enumeration, the names and the hashes are parallel lists joined
 * by position alone, so a bone has to be added, moved or removed at the same place in the
 * enumeration and the names; the hashes follow from the names. The assertions at the end stop the
 * build when the two lists drift apart in length or at their fixed points.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfIdentifier.h"

// The bones that code and data can name. A bone's place in this table is its index in every model's hierarchy.
// clang-format off
enum class GeBone : std::uint8_t {
    kRoot, kPelvis, kSpine, kSpine1, kSpine2,
    // From here to the clavicles' end of the arm, right comes just before left: kRightThigh is 5
    // and kLeftThigh 6.
    kRightThigh, kLeftThigh, kRightCalf, kLeftCalf, kRightFoot, kLeftFoot,
    kRightClavicle, kLeftClavicle, kRightUpperArm, kLeftUpperArm, kRightForearm, kLeftForearm, kRightHand, kLeftHand,
    kNeck, kHead,
    // The fingers fill three runs of ten, from 21, 31 and 41, each in the same order. So
    // kLeftFinger32 is 41 + 2 * 3 + 1 = 48.
    kRightFinger0, kLeftFinger0, kRightFinger1, kLeftFinger1, kRightFinger2, kLeftFinger2,
    kRightFinger3, kLeftFinger3, kRightFinger4, kLeftFinger4,
    kRightFinger01, kLeftFinger01, kRightFinger11, kLeftFinger11, kRightFinger21, kLeftFinger21,
    kRightFinger31, kLeftFinger31, kRightFinger41, kLeftFinger41,
    kRightFinger02, kLeftFinger02, kRightFinger12, kLeftFinger12, kRightFinger22, kLeftFinger22,
    kRightFinger32, kLeftFinger32, kRightFinger42, kLeftFinger42,
    kRightToe0, kLeftToe0, kRightToe1, kLeftToe1, kRightToe2, kLeftToe2,
    kRightToe01, kLeftToe01, kRightToe11, kLeftToe11, kRightToe21, kLeftToe21,
    // Toes 3 and 4 come after both runs of toes 0 to 2, so the fingers' arithmetic does not work
    // for toes: kRightToe3 is 63.
    kRightToe3, kLeftToe3, kRightToe31, kLeftToe31, kRightToe4, kLeftToe4, kRightToe41, kLeftToe41,
    kMisc0, kMisc1, kMisc2, kMisc3, kMisc4, kMisc5, kMisc6, kMisc7, kMisc8, kMisc9,
    kMisc10, kMisc11, kMisc12, kMisc13, kMisc14, kMisc15, kMisc16, kMisc17, kMisc18, kMisc19,
    kMisc20, kMisc21, kMisc22, kMisc23, kMisc24, kMisc25, kMisc26, kMisc27, kMisc28,

    // An alias with the value 71. An enumerator added after it would count on from there and get
    // 72, which is kMisc1 again.
    kHoldPoint = kMisc0,  // where a character carries what it holds
};

// The array takes its length from the list, so a forgotten name makes kBoneCount smaller instead
// of leaving an empty entry.
inline constexpr auto kBoneNames = std::to_array<std::string_view>({
    "Bip01", "Bip01_Pelvis", "Bip01_Spine", "Bip01_Spine1", "Bip01_Spine2",
    "Bip01_R_Thigh", "Bip01_L_Thigh", "Bip01_R_Calf", "Bip01_L_Calf", "Bip01_R_Foot", "Bip01_L_Foot",
    "Bip01_R_Clavicle", "Bip01_L_Clavicle", "Bip01_R_UpperArm", "Bip01_L_UpperArm",
    "Bip01_R_Forearm", "Bip01_L_Forearm", "Bip01_R_Hand", "Bip01_L_Hand",
    "Bip01_Neck", "Bip01_Head",
    "Bip01_R_Finger0", "Bip01_L_Finger0", "Bip01_R_Finger1", "Bip01_L_Finger1", "Bip01_R_Finger2", "Bip01_L_Finger2",
    "Bip01_R_Finger3", "Bip01_L_Finger3", "Bip01_R_Finger4", "Bip01_L_Finger4",
    "Bip01_R_Finger01", "Bip01_L_Finger01", "Bip01_R_Finger11", "Bip01_L_Finger11",
    "Bip01_R_Finger21", "Bip01_L_Finger21", "Bip01_R_Finger31", "Bip01_L_Finger31",
    "Bip01_R_Finger41", "Bip01_L_Finger41",
    "Bip01_R_Finger02", "Bip01_L_Finger02", "Bip01_R_Finger12", "Bip01_L_Finger12",
    "Bip01_R_Finger22", "Bip01_L_Finger22", "Bip01_R_Finger32", "Bip01_L_Finger32",
    "Bip01_R_Finger42", "Bip01_L_Finger42",
    "Bip01_R_Toe0", "Bip01_L_Toe0", "Bip01_R_Toe1", "Bip01_L_Toe1", "Bip01_R_Toe2", "Bip01_L_Toe2",
    "Bip01_R_Toe01", "Bip01_L_Toe01", "Bip01_R_Toe11", "Bip01_L_Toe11", "Bip01_R_Toe21", "Bip01_L_Toe21",
    "Bip01_R_Toe3", "Bip01_L_Toe3", "Bip01_R_Toe31", "Bip01_L_Toe31",
    "Bip01_R_Toe4", "Bip01_L_Toe4", "Bip01_R_Toe41", "Bip01_L_Toe41",
    "MiscBone0", "MiscBone1", "MiscBone2", "MiscBone3", "MiscBone4", "MiscBone5", "MiscBone6", "MiscBone7",
    "MiscBone8", "MiscBone9", "MiscBone10", "MiscBone11", "MiscBone12", "MiscBone13", "MiscBone14", "MiscBone15",
    "MiscBone16", "MiscBone17", "MiscBone18", "MiscBone19", "MiscBone20", "MiscBone21", "MiscBone22", "MiscBone23",
    "MiscBone24", "MiscBone25", "MiscBone26", "MiscBone27", "MiscBone28",
});
// clang-format on

inline constexpr std::size_t kBoneCount = kBoneNames.size();

// The hash of each name: how tables and scripts refer to a bone.
inline constexpr auto kBoneIdentifiers = [] {
    std::array<ScIdentifier, kBoneCount> identifiers;
    for (std::size_t i = 0; i < kBoneCount; ++i) identifiers[i] = SrHashString(kBoneNames[i]);
    return identifiers;
}();

constexpr std::uint8_t GrBoneIndex(GeBone bone) { return static_cast<std::uint8_t>(bone); }
// There is no range check, so a GeBone cast from a number must be below kBoneCount.
constexpr ScIdentifier GrBoneIdentifier(GeBone bone) { return kBoneIdentifiers[GrBoneIndex(bone)]; }

// The last enumerator must be 99 for 100 names, which ties the two lengths together.
static_assert(kBoneCount == 100 && GrBoneIndex(GeBone::kMisc28) == kBoneCount - 1);
static_assert(GrBoneIndex(GeBone::kHead) == 20 && kBoneNames[20] == "Bip01_Head");
static_assert(GrBoneIndex(GeBone::kHoldPoint) == 71 && kBoneNames[71] == "MiscBone0");
