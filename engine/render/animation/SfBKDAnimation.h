#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/memory/SfAllocator.h"

// Where one bone stands against its parent; neutral unless given. Animations do not scale.
struct StBonePose {
    ScQuat rotation;
    ScVector translation;
};

// A bone animation, from a ".bkd" file. It is played in two phases, so that poses can be blended in between.
//
// An animation that comes from the cache in auxiliary memory is pending until the next ProcessAramAnimRequests: it
// knows its length, but shows a coarse copy of its first frame at any time.
class ScBKDAnimation final : public SxReferenceCountable {
public:
    static constexpr std::size_t kMaxBones = 110;
    static constexpr float kFramesPerSecond = 60;

    ScBKDAnimation();
    ~ScBKDAnimation() override;

    // Never null. If its file is missing or damaged, the animation is not loaded: it has no length, and its pose is
    // neutral.
    static ScAutoRefPtr<ScBKDAnimation> Create(std::string_view path);

    void LoadPrepped(std::string_view path);
    // False, with nothing loaded, if the file is damaged.
    bool LoadPreppedFromMemory(std::span<const std::uint8_t> file);

    bool IsLoaded() const { return mLoaded; }
    float GetLength() const { return mLength; }  // seconds

    // Element i of each span stands for bone `firstBone` + i, so that a part of the skeleton can be played alone.
    // Past the animation's length the last frame holds.
    void PlayPhase1(std::span<StBonePose> pose, float time, std::size_t firstBone = 0);

    // Weight 0 gives a, and 1 gives b. Either may be the output.
    static void BlendPhase1Data(std::span<StBonePose> out, std::span<const StBonePose> a, std::span<const StBonePose> b,
                                float weight);

    // Sets a matrix for each bone of the pose.
    static void PlayPhase2(std::span<ScFastMatrix> matrices, std::span<const StBonePose> pose);

    // The cache in auxiliary memory. It knows an animation by the first four characters of its base name alone.

    static constexpr std::int32_t kNotCached = -1;
    static constexpr std::int32_t kNeverCached = -2;

    // Does nothing if the animation is cached already, may not be, cannot be loaded, or does not fit.
    static void PreCache(std::string_view path);
    // The index of the key's entry, or one of the two answers above.
    static std::int32_t FindAnimStub(ScIdentifier key);
    // Once a frame: parses the pending animations.
    static void ProcessAramAnimRequests();
    static void FlushAramAnimCache();

private:
    struct StTrack;
    struct AramAnimEntry;
    struct StAramRequest;

    static constexpr std::uint8_t kNoTrack = 0xFF;

    StBonePose GetTrackPose(std::size_t bone, float frame);

    static ScIdentifier GetCacheKey(std::string_view path);
    ScAutoRefPtr<AramAnimEntry> CreateAnimStub(ScIdentifier key);
    void RequestFromAram(std::int32_t entryIndex);
    void FinishAramRequest(std::span<const std::uint8_t> file);

    static ScHeapVector<ScAutoRefPtr<AramAnimEntry>> mAramAnimCache;
    static ScHeapVector<StAramRequest> sAnimRequestsFrom;

    ScHeapVector<StTrack> mTracks;
    std::array<std::uint8_t, kMaxBones> mBoneMap{};  // bone to track
    float mLength = 0;
    bool mLoaded = false;
    ScAutoRefPtr<AramAnimEntry> mPendingEntry;  // counted, for the cache may be flushed meanwhile
};
