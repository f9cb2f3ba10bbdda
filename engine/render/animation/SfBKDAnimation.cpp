/*
 * Parses bone animations into one track of keys per bone and plays them as poses, then matrices.
 * Create takes an animation from the cache in auxiliary memory or loads its file, and
 * LoadPreppedFromMemory does the parsing on both paths. PlayPhase1 samples the tracks, or the
 * coarse stub while a cached animation is pending. BlendPhase1Data can mix the results before
 * PlayPhase2 turns them into matrices. Key times are in frames, while callers give times in
 * seconds.
 */
#include "engine/render/animation/SfBKDAnimation.h"

#include <algorithm>
#include <optional>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/render/animation/SfBKDAnimationStub.h"
#include "engine/render/animation/SfBKDFormat.h"
#include "engine/render/animation/SfTCBInterpolator.h"

namespace {

// Reads signed fields that are packed from the most significant bit on. The caller ends on a whole byte.
class ScBitFieldReader {
public:
    explicit ScBitFieldReader(ScByteReader& file) : mFile(file) {}

    float Signed(int width) {
        // The width must be from 1 to 25: up to 7 bits can be left over, and they share the 32
        // bits with the new bytes.
        for (; mBitCount < width; mBitCount += 8) mBits = mBits << 8 | mFile.U8();
        // Shifting left drops the bits already handed out, and shifting back right repeats the
        // sign. From the byte 0xE5, two reads of 4 bits give -2 and then 5.
        const auto topAligned = static_cast<std::int32_t>(mBits << (32 - mBitCount));
        mBitCount -= width;
        return static_cast<float>(topAligned >> (32 - width));
    }

private:
    ScByteReader& mFile;
    std::uint32_t mBits = 0;
    int mBitCount = 0;  // the low bits of mBits that have not been handed out
};

// The result runs from -1 to just below 1: with 8 bits, -128 gives -1 and 64 gives 0.5.
constexpr float Fraction(float value, int bits) { return value / static_cast<float>(1 << (bits - 1)); }

ScVector ReadPackedSteps(ScByteReader& file) {
    ScBitFieldReader bits(file);
    bits.Signed(1);  // spare
    // Braces fix the order of evaluation from left to right, so x, y and z are read in file order.
    // Parentheses would not guarantee that.
    return {bits.Signed(kBKDPositionStepBits), bits.Signed(kBKDPositionStepBits), bits.Signed(kBKDPositionStepBits)};
}

ScVector ReadPosition(ScByteReader& file, SeBKDKeyKind kind, const std::optional<ScVector>& previous) {
    // A track's first position is a full vector, whatever its kind says. Later ones are steps from
    // the position before.
    if (!previous) return SrReadVector(file);
    const ScVector steps = kind == SeBKDKeyKind::kPreciseBoth ? SrReadVector(file) : ReadPackedSteps(file);
    return *previous + kBKDPositionStep * steps;
}

StRotationKey ReadRotationKey(ScByteReader& file, float time) {
    ScBitFieldReader bits(file);
    const auto key = [&] { return Fraction(file.S16(), kBKDRotationBits); };
    const auto control = [&] { return Fraction(bits.Signed(kBKDControlBits), kBKDControlBits); };
    // The order here is the order in the file. The bit reader takes no byte until the first
    // control value, so the four whole 16-bit numbers are read before it.
    return {.time = time,
            .value = {key(), key(), key(), key()},
            .outgoing = {control(), control(), control(), control()},
            .incoming = {control(), control(), control(), control()}};
}

}  // namespace

// The keys of one bone.
struct ScBKDAnimation::StTrack {
    explicit StTrack(ScByteReader& file);
    void ReadKeys(ScByteReader& file, int count);

    std::uint8_t bone = 0;
    ScTCBInterpolator positions;
    ScTCBQuatInterpolator rotations;
};

ScBKDAnimation::StTrack::StTrack(ScByteReader& file) {
    const int keyCount = file.U8();
    bone = file.U8();
    const std::size_t positionCount = file.U8();
    const std::size_t rotationCount = file.U8();

    positions.Reserve(positionCount);
    rotations.Reserve(rotationCount);
    ReadKeys(file, keyCount);
    // Key counts that differ from the announced ones fail the reader, and with it the load of the
    // whole animation.
    if (positions.GetKeyCount() != positionCount || rotations.GetKeyCount() != rotationCount) file.Fail();
    positions.PrepareTrack();
}

void ScBKDAnimation::StTrack::ReadKeys(ScByteReader& file, int count) {
    float time = 0;
    std::optional<ScVector> position;
    for (int i = 0; i < count && file.Ok(); ++i) {
        const std::uint8_t head = file.U8();
        const auto kind = static_cast<SeBKDKeyKind>(head >> kBKDFrameDeltaBits);
        // The low bits of the head count the frames since the previous key of either sort, so a
        // key with only a rotation also moves the time of the next position.
        time += static_cast<float>(head % (1 << kBKDFrameDeltaBits));
        if (kind != SeBKDKeyKind::kRotationOnly) {
            // The last position is kept across keys that have only a rotation, because the next
            // step builds on it.
            position = ReadPosition(file, kind, position);
            positions.AddKey({.time = time, .value = *position});
        }
        if (kind != SeBKDKeyKind::kPositionOnly) rotations.AddKey(ReadRotationKey(file, time));
    }
}

// Left at zero, the map would send each bone to track 0.
ScBKDAnimation::ScBKDAnimation() { mBoneMap.fill(kNoTrack); }

// Defined here because destroying the tracks needs the full StTrack, which the header only
// declares.
ScBKDAnimation::~ScBKDAnimation() = default;

ScAutoRefPtr<ScBKDAnimation> ScBKDAnimation::Create(std::string_view path) {
    auto animation = SrNew<ScBKDAnimation>();
    // Both negative answers, not cached and never cached, lead to the file.
    if (const std::int32_t entryIndex = FindAnimStub(GetCacheKey(path)); entryIndex >= 0) {
        animation->RequestFromAram(entryIndex);
    } else {
        animation->LoadPrepped(path);
    }
    return animation;
}

void ScBKDAnimation::LoadPrepped(std::string_view path) {
    const ScFileData file = FileLoad(path);
    if (file && !LoadPreppedFromMemory(file.Bytes())) SrRefuseFile(path);
}

bool ScBKDAnimation::LoadPreppedFromMemory(std::span<const std::uint8_t> bytes) {
    ScByteReader file(bytes, std::endian::little);
    file.U16();  // the position keys of all tracks together
    file.U16();  // and the rotation keys
    const float frameCount = file.U16();
    const std::size_t trackCount = file.U8();

    // The tracks are built aside, so a damaged file leaves the current tracks, map and length as
    // they were.
    ScHeapVector<StTrack> tracks;
    tracks.reserve(trackCount);
    while (tracks.size() < trackCount && file.Ok()) tracks.emplace_back(file);
    if (!file.Ok()) return false;

    mTracks = std::move(tracks);
    mBoneMap.fill(kNoTrack);
    for (std::size_t i = 0; i < trackCount; ++i) {
        const std::size_t bone = mTracks[i].bone;
        // The first track for a bone wins, and a track for a bone beyond the map is not played.
        // The track count is one byte, so an index is at most 254 and cannot equal kNoTrack.
        if (bone < kMaxBones && mBoneMap[bone] == kNoTrack) mBoneMap[bone] = static_cast<std::uint8_t>(i);
    }
    // 90 frames make 1.5 seconds.
    mLength = frameCount * (1 / kFramesPerSecond);
    mLoaded = true;
    return true;
}

void ScBKDAnimation::PlayPhase1(std::span<StBonePose> pose, float time, std::size_t firstBone) {
    // With a length of 1.5 seconds, a time of 2 gives frame 90. The start is not clamped.
    const float frame = std::min(time, mLength) * kFramesPerSecond;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // The stub has one pose, so the frame plays no part while the animation is pending.
        pose[i] = mPendingEntry ? mPendingEntry->GetStubPose(firstBone + i) : GetTrackPose(firstBone + i, frame);
    }
}

StBonePose ScBKDAnimation::GetTrackPose(std::size_t bone, float frame) {
    // A bone without a track gets the neutral pose.
    if (bone >= kMaxBones || mBoneMap[bone] == kNoTrack) return {};
    StTrack& track = mTracks[mBoneMap[bone]];
    return {track.rotations.InterpValue(frame), track.positions.InterpValue(frame)};
}

void ScBKDAnimation::BlendPhase1Data(std::span<StBonePose> out, std::span<const StBonePose> a,
                                     std::span<const StBonePose> b, float weight) {
    // The inputs must be at least as long as the output. Element i depends on no other index,
    // which lets the output be one of the inputs.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].rotation.InterpolateSLERP(a[i].rotation, b[i].rotation, weight);
        out[i].translation = (1 - weight) * a[i].translation + weight * b[i].translation;
    }
}

void ScBKDAnimation::PlayPhase2(std::span<ScFastMatrix> matrices, std::span<const StBonePose> pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].rotation.ToMatrix(matrices[i]);
        // Set after the rotation, so that it stands whatever ToMatrix writes there.
        matrices[i].SetTranslation(pose[i].translation);
    }
}
