/*
 * Plays bone animations from files built in memory and compares the poses with worked values.
 * Parse() loads a file, WithKeys() builds one with a single track for bone 0, and PoseAt() plays
 * one bone at a frame, with 60 frames to the second. The cache tests put files on a test disc: a
 * cached animation first shows a stub with a fixed pose, and ProcessAramAnimRequests() replaces
 * that with the full keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/animation/SfBKDAnimation.h"
#include "tests/support/Damage.h"
#include "tests/support/Near.h"
#include "tests/support/TestDisc.h"
#include "tools/animation/AnimationWriter.h"

namespace {

using tools::Vector3;

tools::Quaternion TurnAboutZ(float degrees) {
    // A quaternion holds half the angle: 120 degrees gives sin 60 and cos 60.
    const float half = degrees * static_cast<float>(M_PI) / 360;
    return {0, 0, std::sin(half), std::cos(half)};
}

// Needs a turn about z alone. The result runs from -360 to 360, as q and -q are told apart.
float DegreesAboutZ(const ScQuat& q) { return std::atan2(q.z, q.w) * 360 / static_cast<float>(M_PI); }

ScAutoRefPtr<ScBKDAnimation> Parse(const tools::Bytes& file) {
    auto animation = SrNew<ScBKDAnimation>();
    EXPECT_TRUE(animation->LoadPreppedFromMemory(file));
    return animation;
}

ScAutoRefPtr<ScBKDAnimation> WithKeys(std::vector<tools::AnimationKey> keys) {
    return Parse(tools::WriteAnimation({.frames = 60, .tracks = {{.keys = std::move(keys)}}}));
}

StBonePose PoseAt(const ScAutoRefPtr<ScBKDAnimation>& animation, float frame, std::size_t bone = 0) {
    // Filled with nines, so a pose that playing leaves untouched does not pass for a neutral one.
    StBonePose pose{{9, 9, 9, 9}, {9, 9, 9}};
    animation->PlayPhase1({&pose, 1}, frame / 60, bone);
    return pose;
}

bool IsNeutral(const StBonePose& pose) { return pose.rotation == ScQuat() && pose.translation == kZeroVector; }

// clang-format off
const tools::Bytes kEveryKindOfKey = {
    4, 0,  4, 0,  60, 0,  1,
    5, 3, 4, 4,  // five keys for bone 3
    // Frame 5: at (1, 2, -2), unturned. The first position is absolute.
    0xC5,  0, 0, 0x80, 0x3F,  0, 0, 0, 0x40,  0, 0, 0, 0xC0,
           0, 0, 0, 0, 0, 0, 0xFF, 0x7F,  0, 0, 0, 0x0F, 0xF0, 0, 0, 0, 0xFF,
    // Frame 6: moved by (2, 1, 1) steps.
    0x41,  0x00, 0x08, 0x00, 0x20, 0x01,
    // Frame 15: unturned, but leaving towards the control point (0, 0, -1, 0).
    0x89,  0, 0, 0, 0, 0, 0, 0xFF, 0x7F,  0, 0, 0x20, 0, 0, 0, 0, 0, 0xFF,
    // Frame 25: moved by (-1, -1, -1) steps, unturned, and arriving from that same control point.
    0xCA,  0x7F, 0xFF, 0xFF, 0xFF, 0xFF,
           0, 0, 0, 0, 0, 0, 0xFF, 0x7F,  0, 0, 0, 0x0F, 0xF0, 0, 0x02, 0, 0,
    // Frame 45: moved by (0.5, 0, 0) steps, to the rotation (-0.5, 0.5, 0.5, 0.5).
    0x14,  0, 0, 0, 0x3F,  0, 0, 0, 0,  0, 0, 0, 0,
           0, 0xC0, 0, 0x40, 0, 0x40, 0, 0x40,  0, 0, 0, 0, 0, 0, 0, 0, 0,
};
// clang-format on

TEST(Animation, HitsEveryKindOfKeyInAnyOrder) {
    const auto animation = Parse(kEveryKindOfKey);
    EXPECT_FLOAT_EQ(animation->GetLength(), 1);

    // The visits jump back and forth, so no result may hang on the frame played before. A step is
    // 0.1: from frame 5 on, x goes 1, 1.2, 1.1 and 1.15. Nothing is shown before the first key,
    // and the last one is still held at frame 900. Frame 5.0001 keeps the rounding of frame / 60
    // from landing ahead of the key.
    const std::pair<float, ScVector> visits[] = {{25, {1.1f, 2, -2}},  {6, {1.2f, 2.1f, -1.9f}},
                                                 {45, {1.15f, 2, -2}}, {5.0001f, {1, 2, -2}},
                                                 {4, {0, 0, 0}},       {900, {1.15f, 2, -2}}};
    for (const auto& [frame, position] : visits) {
        EXPECT_TRUE(Near(PoseAt(animation, frame, 3).translation, position)) << "frame " << frame;
    }
    EXPECT_EQ(PoseAt(animation, 50, 3).rotation, (ScQuat{-0.5f, 0.5f, 0.5f, 0.5f}));
    // Midway, the curve is halfway from the keys to the control points, which lie half a turn away.
    EXPECT_NEAR(DegreesAboutZ(PoseAt(animation, 20, 3).rotation), -90, 0.1f);
    EXPECT_TRUE(IsNeutral(PoseAt(animation, 4, 3)));
    EXPECT_TRUE(IsNeutral(PoseAt(animation, 20, 2)));
}

TEST(Animation, PositionsFollowTheirTangents) {
    const auto at = [](int frame, float x) {
        return tools::AnimationKey{.frame = frame, .position = Vector3{x, 0, 0}};
    };

    // Both tangents are 12. A quarter of the way: 16 * 10/64 + 12 * (9/64 - 3/64).
    EXPECT_NEAR(PoseAt(WithKeys({at(0, 0), at(40, 16)}), 10).translation.x, 3.625f, 1e-4f);

    // The middle key's tangents are 0.625 * 0.3515625 * 32 = 7.03125 in, and 1.375 * (4.6875 + 5.0625) = 13.40625 out;
    // the ends' are 6.36328 and 21.97266. Midway the curve is at the mean plus an eighth of their difference.
    const auto uneven = WithKeys({at(0, 0), at(10, 8), at(40, 32)});
    // 4 + (6.36328 - 7.03125) / 8, and below 20 + (13.40625 - 21.97266) / 8.
    EXPECT_NEAR(PoseAt(uneven, 5).translation.x, 3.91650f, 1e-4f);
    EXPECT_NEAR(PoseAt(uneven, 25).translation.x, 18.92920f, 1e-4f);

    // Three keys on one frame: the middle one's tangents must not poison the curve.
    const auto stacked = WithKeys({at(0, 1), at(0, 2), at(0, 3), at(10, 3)});
    EXPECT_TRUE(Near(PoseAt(stacked, 0).translation, {3, 0, 0}));
    EXPECT_TRUE(std::isfinite(PoseAt(stacked, 5).translation.x));

    // Time stops at the length, even if keys lie beyond it.
    const auto cut = WithKeys({at(50, 0), at(70, 16)});
    // Frame 70 is held at 60, midway between the keys at 50 and 70, so half of 16.
    EXPECT_NEAR(PoseAt(cut, 70).translation.x, 8, 1e-3f);
}

TEST(Animation, TheFirstTrackOfABoneWinsAndBonesPastTheLimitAreNeutral) {
    const auto track = [](std::uint8_t bone, float x) {
        return tools::AnimationTrack{bone, {{.position = Vector3{x, 0, 0}}}};
    };
    // Bone 109 plays its first track, so the 2 is dropped; bone 110 is the first past the limit.
    const auto animation = Parse(tools::WriteAnimation({1, {track(109, 1), track(109, 2), track(110, 3)}}));
    EXPECT_EQ(PoseAt(animation, 0, 109).translation.x, 1);
    EXPECT_TRUE(IsNeutral(PoseAt(animation, 0, 110)));
}

TEST(Animation, PosesBlendAndBecomeMatrices) {
    const auto turning = WithKeys({{.frame = 0, .rotation = TurnAboutZ(0)},
                                   {.frame = 40, .position = Vector3{2, 4, 6}, .rotation = TurnAboutZ(120)}});
    EXPECT_NEAR(DegreesAboutZ(PoseAt(turning, 10).rotation), 30, 0.2f);

    const StBonePose neutral[1];
    StBonePose pose[] = {PoseAt(turning, 50)};
    // Output and second input are the same array, so blending has to work in place. Three quarters
    // of 120 degrees and of (2, 4, 6) leave 90 degrees and (1.5, 3, 4.5).
    ScBKDAnimation::BlendPhase1Data(pose, neutral, pose, 0.75f);
    ScFastMatrix matrix[1];
    ScBKDAnimation::PlayPhase2(matrix, pose);
    // A quarter turn, by the conjugate, and then the translation.
    EXPECT_TRUE(Near(matrix[0] * kXAxis, ScVector(1.5f, 3, 4.5f) - kYAxis, 1e-3f));
}

TEST(Animation, DamagedFilesAreSafeToPlay) {
    for (const tools::Bytes& file : CutCopies(kEveryKindOfKey, kEveryKindOfKey.size())) {
        EXPECT_FALSE(ScBKDAnimation().LoadPreppedFromMemory(file)) << file.size();
    }
    tools::Bytes miscounted = kEveryKindOfKey;
    // The first 4 behind the key count and the bone number. With 3 there, the track's counts no
    // longer fit its keys.
    miscounted[9] = 3;
    EXPECT_FALSE(ScBKDAnimation().LoadPreppedFromMemory(miscounted));

    for (const tools::Bytes& file : FlippedCopies(kEveryKindOfKey)) {
        const auto animation = SrNew<ScBKDAnimation>();
        // Loading may succeed or fail; either way the animation has to be playable, at times that
        // are negative, infinite or no number.
        animation->LoadPreppedFromMemory(file);
        for (float frame : {20.0f, -1.0f, NAN, 5.5f, INFINITY}) PoseAt(animation, frame, 3);
    }
}

class AnimationCache : public testing::Test {
protected:
    // Bone 0 goes from x = `start` to x = 20 in half a second.
    static tools::Bytes Slide(float start) {
        return tools::WriteAnimation({30,
                                      {{0,
                                        {{.frame = 0, .position = Vector3{start, 0, 0}, .rotation = TurnAboutZ(60)},
                                         {.frame = 30, .position = Vector3{20, 0, 0}, .rotation = TurnAboutZ(0)}}}}});
    }
    // Frame 31 lies just past the last key at 30.
    static float EndOf(const ScAutoRefPtr<ScBKDAnimation>& animation) { return PoseAt(animation, 31).translation.x; }

    void PreCache(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            mDisc.Add(name + ".bkd", Slide(1.27f));
            ScBKDAnimation::PreCache(name + ".bkd");
        }
    }
    void SetUp() override { mDisc.PowerOn(); }

    TestDisc mDisc;
};

TEST_F(AnimationCache, ShowsTheStubUntilTheRequestsAreProcessed) {
    PreCache({"walk", "jump"});
    // From here on only the cached copy can give the right keys.
    mDisc.Add("jump.bkd", "no longer looked at");
    const auto jump = ScBKDAnimation::Create("/Models/hero/jump.bkd");
    ScBKDAnimation::Create("walk.bkd");  // dropped while pending

    // Neither the stub nor the file is lost when the cache is refilled.
    ScBKDAnimation::FlushAramAnimCache();
    mDisc.Add("roll.bkd", Slide(7));
    ScBKDAnimation::PreCache("roll.bkd");

    EXPECT_TRUE(jump->IsLoaded());
    EXPECT_FLOAT_EQ(jump->GetLength(), 0.5f);
    // The stub holds the starting pose throughout, with 1.27 cut down to a step of 0.1.
    EXPECT_FLOAT_EQ(EndOf(jump), 1.2f);
    EXPECT_NEAR(DegreesAboutZ(PoseAt(jump, 31).rotation), 60, 0.01f);
    // Bone 99 has no track, and the stub gives it no turn, with the sign reversed; bone 100 is
    // past what the stub covers.
    EXPECT_EQ(PoseAt(jump, 0, 99).rotation, (ScQuat{0, 0, 0, -1}));
    EXPECT_TRUE(IsNeutral(PoseAt(jump, 0, 100)));

    ScBKDAnimation::ProcessAramAnimRequests();
    EXPECT_FLOAT_EQ(PoseAt(jump, 0).translation.x, 1.27f);
    EXPECT_NEAR(EndOf(jump), 20, 0.05f);
}

TEST_F(AnimationCache, KeysAreSharedOrBarredByTheirSpelling) {
    // b326 gets no slot, as a413 behind it has index 2. It shares that of a326, as z326 does,
    // while 325 and 414 need the exact first letter. acut is barred, and is parsed at once below.
    PreCache({"a325", "a326", "b326", "a413", "a414", "acut"});
    const std::pair<ScIdentifier, int> answers[] = {
        {ScIdentifier("a325"), 0}, {ScIdentifier("z325"), -1}, {ScIdentifier("z326"), 1},  {ScIdentifier("z413"), 2},
        {ScIdentifier("a414"), 3}, {ScIdentifier("z414"), -1}, {ScIdentifier("acut"), -2},
    };
    for (const auto& [key, index] : answers) EXPECT_EQ(ScBKDAnimation::FindAnimStub(key), index) << key.AsString();
    EXPECT_NEAR(EndOf(ScBKDAnimation::Create("acut.bkd")), 20, 0.05f);

    ScBKDAnimation::FlushAramAnimCache();
    EXPECT_EQ(ScBKDAnimation::FindAnimStub(ScIdentifier("a325")), ScBKDAnimation::kNotCached);
}

TEST_F(AnimationCache, TheTwentyFirstRequestIsParsedAtOnce) {
    PreCache({"walk"});
    // Each result is dropped at once, yet its request still takes one of the twenty places.
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(EndOf(ScBKDAnimation::Create("walk.bkd")), 1.2f);
    EXPECT_NEAR(EndOf(ScBKDAnimation::Create("walk.bkd")), 20, 0.05f);
    ScBKDAnimation::ProcessAramAnimRequests();
    // Processing has emptied the queue, so the stub is back.
    EXPECT_FLOAT_EQ(EndOf(ScBKDAnimation::Create("walk.bkd")), 1.2f);
}

TEST_F(AnimationCache, LeavesOutWhatIsMissingDamagedOrTooLarge) {
    tools::Bytes large = Slide(0);
    // This is 13 MiB. The zeros added after the keys do not stop the file from being parsed, as
    // Create() shows below.
    large.resize(0xD00000);  // all the room below the sounds, so that the spare unit does not fit
    mDisc.Add("torn.bkd", "torn").Add("vast.bkd", large);
    for (const char* name : {"gone.bkd", "torn.bkd", "vast.bkd"}) ScBKDAnimation::PreCache(name);
    PreCache({"walk"});
    // Index 0 shows that the three before it took no slot.
    EXPECT_EQ(ScBKDAnimation::FindAnimStub(ScIdentifier("walk")), 0);

    EXPECT_NEAR(EndOf(ScBKDAnimation::Create("vast.bkd")), 20, 0.05f);
    for (const char* name : {"gone.bkd", "torn.bkd"}) {
        // A failed load still gives an animation that can be played, with no length.
        const auto animation = ScBKDAnimation::Create(name);
        EXPECT_FALSE(animation->IsLoaded());
        EXPECT_EQ(animation->GetLength(), 0);
        EXPECT_TRUE(IsNeutral(PoseAt(animation, 10)));
    }
}

}  // namespace
