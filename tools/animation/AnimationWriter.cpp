/*
 * Turns an animation into bytes: a little-endian header of totals, then each track's counts
 * followed by its keys. WriteAnimation checks the counts and hands each track to WriteKeys, which
 * writes a byte of kind and frame delta before a key's position and rotation. Positions after a
 * track's first are stored as steps from the one before, so keys must be written in order. A key
 * that doesn't fit raises an exception, and no bytes are returned.
 */
#include "tools/animation/AnimationWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/animation/SfBKDFormat.h"

namespace tools {
namespace {

constexpr std::size_t kMaxCount = 255;  // of tracks, and of a track's keys

// Packs fields most significant bit first. The caller ends on a whole byte.
class BitPacker {
public:
    explicit BitPacker(ByteWriter& out) : mOut(out) {}

    void Put(std::int32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            // Old bits fall off the top of the 8-bit value, so it needs no reset between bytes.
            mByte = mByte << 1 | (value >> bit & 1);
            if (++mBitCount % 8 == 0) mOut.U8(mByte);
        }
    }

private:
    ByteWriter& mOut;
    std::uint8_t mByte = 0;
    int mBitCount = 0;
};

// A number from -1 to 1 as a signed fraction of `bits` bits; 1 itself comes out one step short.
std::int32_t ToFraction(float value, int bits) {
    // With 16 bits, 0.5 becomes 16384 and -1 becomes -32768, while 1 would be 32768 and is clamped
    // to 32767.
    const long one = 1 << (bits - 1);
    return std::clamp(std::lround(value * one), -one, one - 1);
}

SeBKDKeyKind KindOf(const AnimationKey& key) {
    if (key.position && key.rotation) return key.precise ? SeBKDKeyKind::kPreciseBoth : SeBKDKeyKind::kBoth;
    if (key.precise || !(key.position || key.rotation)) throw std::invalid_argument("no kind of key holds this");
    return key.position ? SeBKDKeyKind::kPositionOnly : SeBKDKeyKind::kRotationOnly;
}

// Returns the position that the engine will arrive at. The next step starts there, so rounding does not add up.
Vector3 WritePosition(ByteWriter& out, const AnimationKey& key, std::optional<Vector3> previous) {
    if (!previous) {
        out.F32(key.position->x).F32(key.position->y).F32(key.position->z);
        return *key.position;
    }
    Vector3 steps = (*key.position - *previous) * (1 / kBKDPositionStep);
    if (key.precise) {
        out.F32(steps.x).F32(steps.y).F32(steps.z);
    } else {
        steps = {std::round(steps.x), std::round(steps.y), std::round(steps.z)};
        BitPacker bits(out);
        bits.Put(0, 1);
        for (float step : {steps.x, steps.y, steps.z}) {
            // This must come before the packing, which would silently drop the high bits of a
            // larger step.
            if (std::abs(step) >= 1 << (kBKDPositionStepBits - 1)) throw std::out_of_range("a key moves too far");
            bits.Put(static_cast<std::int32_t>(step), kBKDPositionStepBits);
        }
    }
    // With steps of 0.1, a move from 0 to 0.26 is stored as 3 steps and returns 0.3. A next key at
    // 0.52 is then 2 steps away and lands on 0.5, not 0.6.
    return *previous + steps * kBKDPositionStep;
}

void WriteRotation(ByteWriter& out, const AnimationKey& key) {
    const Quaternion q = *key.rotation;
    for (float part : {q.x, q.y, q.z, q.w}) out.S16(ToFraction(part, kBKDRotationBits));
    // One packer takes all eight control values, and eight values of equal width end on a whole
    // byte.
    BitPacker bits(out);
    for (Quaternion c : {key.outgoing.value_or(q), key.incoming.value_or(q)}) {
        for (float part : {c.x, c.y, c.z, c.w}) bits.Put(ToFraction(part, kBKDControlBits), kBKDControlBits);
    }
}

void WriteKeys(ByteWriter& out, const std::vector<AnimationKey>& keys) {
    int frame = 0;
    // Stays set across keys without a position, so the next step starts from the last position
    // written.
    std::optional<Vector3> position;
    for (const AnimationKey& key : keys) {
        // Reads the old frame and stores the new one at once: frames 0, 10 and 70 give deltas 0,
        // 10 and 60.
        const int delta = key.frame - std::exchange(frame, key.frame);
        if (delta < 0 || delta >= 1 << kBKDFrameDeltaBits) throw std::out_of_range("keys are 0 to 63 frames apart");
        out.U8(static_cast<int>(KindOf(key)) << kBKDFrameDeltaBits | delta);
        if (key.position) position = WritePosition(out, key, position);
        if (key.rotation) WriteRotation(out, key);
    }
}

}  // namespace

Bytes WriteAnimation(const Animation& animation) {
    if (animation.tracks.size() > kMaxCount) throw std::length_error("too many tracks for one animation");
    ByteWriter tracks(std::endian::little);
    // Cannot overflow: 255 tracks of 255 keys make 65025.
    std::uint16_t allPositions = 0;
    std::uint16_t allRotations = 0;
    for (const auto& [bone, keys] : animation.tracks) {
        if (keys.size() > kMaxCount) throw std::length_error("too many keys for one track");
        const auto positions = std::ranges::count_if(keys, [](const auto& key) { return key.position.has_value(); });
        const auto rotations = std::ranges::count_if(keys, [](const auto& key) { return key.rotation.has_value(); });
        tracks.U8(keys.size()).U8(bone).U8(positions).U8(rotations);
        WriteKeys(tracks, keys);
        allPositions += positions;
        allRotations += rotations;
    }
    ByteWriter out(std::endian::little);
    out.U16(allPositions).U16(allRotations).U16(animation.frames).U8(animation.tracks.size());
    return out.Append(tracks.Data()).Take();
}

}  // namespace tools
