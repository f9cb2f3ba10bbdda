/*
 * Runs particle emitters through a shared arena of limited size and checks the noise and force
 * functions. Each test group numbers its records as they are created and logs its update and death
 * hooks, so the order of events can be compared as a string such as "u1u2d2". A hook can also run
 * a test's own code in the middle of a frame. The system must be initialised with its groups
 * before an emitter is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include "engine/particles/SlNoise.h"
#include "engine/particles/SlParticleForces.h"
#include "engine/particles/SlParticleSystem.h"
#include "tests/support/Near.h"

namespace {

// A record is its life, a serial number, and the low byte of that number up to its end.
struct Numbered : ScParticle {
    std::int32_t number = 0;
};

// Logs "u3" for an update of particle 3 and "d3" for its death, and then lets the test interfere.
struct Group final : ScParticleTypeGroup {
    Group(int type, std::int32_t size) : ScParticleTypeGroup(static_cast<eParticleType>(type), size) {}

    void init(ScParticleEmitter& emitter) override {
        auto* bytes = &emitter.GetCurrent<std::uint8_t>();
        // memset keeps the low byte of the number: 300 is 0x12C and fills with 0x2C. The number
        // itself goes in last, as the fill covers its field too.
        std::memset(bytes + sizeof(ScParticle), ++lastNumber, mParticleSize - sizeof(ScParticle));
        emitter.GetCurrent<Numbered>().number = lastNumber;
    }
    SeParticleFate update(ScParticleEmitter& emitter) override {
        // Numbers start at 1, so the default `doomed` of 0 picks no particle.
        return Note('u', emitter) == doomed ? SeParticleFate::kKill : SeParticleFate::kKeep;
    }
    void die(ScParticleEmitter& emitter) override { Note('d', emitter); }

    std::int32_t Note(char hook, ScParticleEmitter& emitter) {
        // The number is read first, because interfere() may move or end the record.
        const std::int32_t number = emitter.GetCurrent<Numbered>().number;
        const std::string entry = hook + std::to_string(number);
        log += entry;
        if (entry == trigger) interfere();
        return number;
    }

    std::int32_t lastNumber = 0;
    std::int32_t doomed = 0;
    std::string log;
    std::string trigger;
    std::function<void()> interfere;
};

class ParticleSystem : public testing::Test {
protected:
    using Emitter = ScAutoRefPtr<ScParticleEmitter>;

    void Init(std::uint32_t bytes) { mSystem.init(mGroups, bytes); }

    // The system keeps a reference of its own, so a caller may drop the result and the emitter
    // lives on.
    Emitter Add(Group& group, int reservation, int particles) {
        const auto emitter = SrNew<ScParticleEmitter>();
        mSystem.AddEmitter(group.mType, *emitter, reservation);
        while (particles-- > 0) EXPECT_TRUE(emitter->AddParticle());
        return emitter;
    }

    std::string Frame() {
        // Only the small group's log is cleared and returned. Each frame takes 1 off a limited
        // life, so a life of 1 ends in it.
        mSmall.log.clear();
        mSystem.Process(0, 1, nullptr);
        return mSmall.log;
    }

    static std::ptrdiff_t Distance(const Emitter& from, const Emitter& to) {
        return &to->GetParticle<std::byte>(0) - &from->GetParticle<std::byte>(0);
    }

    Group mSmall{1, 16};
    Group mMedium{2, 36};
    Group mLarge{3, 60};
    std::array<ScParticleTypeGroup*, 3> mGroups{&mSmall, &mMedium, &mLarge};
    // Declared last and so destroyed first, while the groups still exist.
    ScParticleSystem mSystem;
};

TEST_F(ParticleSystem, RecordsOfMixedSizesSurviveChurnInAFullArena) {
    struct Tracked {
        Group* group = nullptr;
        Emitter emitter{};
        std::set<std::int32_t> numbers{};
    };
    Init(2001);
    std::mt19937 random(1);
    std::array<Tracked, 7> all;
    int refusals = 0;
    for (int turn = 0; turn < 4000; ++turn) {
        Tracked& one = all[random() % all.size()];
        if (!one.emitter || random() % 40 == 0) {
            if (one.emitter) one.emitter->kill();
            auto* group = static_cast<Group*>(mGroups[random() % mGroups.size()]);
            one = {group, Add(*group, random() % 8, 0)};
        } else if (random() % 4 == 0 && !one.numbers.empty()) {
            auto& victim = one.emitter->GetParticle<Numbered>(random() % one.numbers.size());
            victim.mLife = ScParticle::kDead;
            // Erased before Frame(), which may overwrite the record that `victim` refers to.
            one.numbers.erase(victim.number);
            Frame();
        } else if (one.emitter->AddParticle()) {
            one.numbers.insert(one.group->lastNumber);
        } else {
            ++refusals;
        }

        for (const auto& [group, emitter, numbers] : all) {
            std::set<std::int32_t> found;
            for (int i = 0; emitter && i < emitter->GetNumParticles(); ++i) {
                const std::int32_t number = emitter->GetParticle<Numbered>(i).number;
                found.insert(number);
                ASSERT_EQ((&emitter->GetParticle<std::uint8_t>(i))[group->mParticleSize - 1], number & 0xFF);
            }
            ASSERT_EQ(found, numbers) << "turn " << turn;
        }
    }
    EXPECT_GT(refusals, 50);

    mSystem.reset();
    EXPECT_EQ(mSystem.GetNumEmitters(), 0);
    for (const Tracked& one : all) EXPECT_EQ(one.emitter->GetReferenceCount(), 1);
    // 2008 / 16 is 125 records, or 2000 bytes. A 126th would need 2016.
    EXPECT_FALSE(Add(mSmall, 1, 2008 / 16)->AddParticle());
}

TEST_F(ParticleSystem, ArraysArePlacedFromTheTopAndPushTheCheaperSideAway) {
    Init(1600);
    const Emitter top = Add(mSmall, 3, 2);
    const Emitter middle = Add(mSmall, 1, 1);
    const Emitter bottom = Add(mSmall, 2, 2);
    // The large emitter reserved nothing, yet starts 600 bytes below: room for ten records of 60.
    EXPECT_EQ(Distance(Add(mLarge, 0, 1), bottom), 600);
    EXPECT_EQ(Distance(bottom, top), 48);

    // Above lie 32 bytes and then a gap of 16; below lie 32 and then one of 536. A tie goes downwards.
    middle->AddParticle();
    // The gap of 536 is 600 less one record of 60, rounded up to 64.
    EXPECT_EQ(Distance(bottom, top), 48 + 536);
    EXPECT_EQ(Distance(middle, top), 32);

    const auto stray = SrNew<ScParticleEmitter>();
    mSystem.AddEmitter(eParticleType{9}, *stray, 1);
    EXPECT_FALSE(stray->AddParticle());
    EXPECT_EQ(stray->GetReferenceCount(), 1);
}

TEST_F(ParticleSystem, ATableEndsAtItsEndMarker) {
    ScParticleTypeGroup end(eParticleType::kEndOfGroups, 16);
    ScParticleTypeGroup* const table[] = {&mSmall, &end, &mMedium};
    ScParticleSystem system;
    system.init(table, 100);
    const std::pair<ScParticleTypeGroup*, bool> cases[] = {{&mSmall, true}, {&end, false}, {&mMedium, false}};
    for (const auto& [group, joins] : cases) {
        const auto emitter = SrNew<ScParticleEmitter>();
        system.AddEmitter(group->mType, *emitter, 1);
        EXPECT_EQ(emitter->IsInSystem(), joins) << static_cast<int>(group->mType);
    }
}

TEST_F(ParticleSystem, UpdateComesBeforeAgeingAndTheLastRecordFillsAHole) {
    Init(1000);
    const Emitter emitter = Add(mSmall, 10, 7);
    const float lives[] = {ScParticle::kImmortal, 0.5f, 1.5f, NAN, INFINITY, -INFINITY, ScParticle::kImmortal};
    for (int i = 0; i < 7; ++i) emitter->GetParticle(i).mLife = lives[i];
    // Particle 2 ends at 0.5 - 1, and 7, the last record, moves into its place and is updated
    // next. Particle 3 is left with 0.5, and NaN does not end 4.
    EXPECT_EQ(Frame(), "u1u2d2u7u3u4u5u6d6");
    mSmall.doomed = 1;
    // 5 fills the place of 1, and then 4 that of 3, which leaves 5, 7, 4 in the array.
    EXPECT_EQ(Frame(), "u1d1u5u7u3d3u4");

    // An endless life, and one that is no number, ends with the emitter.
    EXPECT_TRUE(std::isinf(emitter->GetParticle(0).mLife));
    EXPECT_TRUE(std::isnan(emitter->GetParticle(2).mLife));
    mSmall.log.clear();
    emitter->kill();
    EXPECT_EQ(mSmall.log, "d5d4d7");
}

TEST_F(ParticleSystem, AHookMayAddToItsOwnEmitterAtEitherEnd) {
    Init(1000);
    const Emitter emitter = Add(mSmall, 4, 3);
    emitter->GetParticle(1).mLife = 1;
    mSmall.trigger = "u2";
    mSmall.interfere = [&] {
        emitter->AddParticle();  // the last room above
        emitter->AddParticle();
    };
    EXPECT_EQ(Frame(), "u1u2d2u4u3");
    // The fifth record went in front of the first, so the frame that added it did not reach it:
    // the array was 5, 1, 2, 3, 4, and 4 took the place of 2.
    EXPECT_EQ(Frame(), "u5u1u4u3");
}

TEST_F(ParticleSystem, AHookMayKillEmittersAndEachParticleDiesOnce) {
    Init(1000);
    const struct {
        const char* trigger;
        bool killAll;
        const char* log;
    } cases[] = {
        {"u1", false, "u1d3d1d2u4"},
        {"d1", false, "u1d1d3d2u4"},
        {"u1", true, "u1d1d2d3d4"},
        {"d1", true, "u1d1d2d3d4"},
    };
    for (const auto& test : cases) {
        mSmall.lastNumber = 0;
        // Only the system holds these emitters, so the hook drops their last references while one
        // of them is being updated.
        ScParticleEmitter* first = Add(mSmall, 4, 2).Get();
        ScParticleEmitter* second = Add(mSmall, 4, 1).Get();
        Add(mSmall, 4, 1);
        first->GetParticle(0).mLife = 1;
        mSmall.trigger = test.trigger;
        mSmall.interfere = [&] {
            if (test.killAll) return mSystem.reset();
            second->kill();
            first->kill();
        };
        EXPECT_EQ(Frame(), test.log);
        mSystem.reset();
    }
}

TEST_F(ParticleSystem, ADyingEmitterTakesNoParticlesAndSurvivesAReset) {
    Init(1000);
    ScParticleEmitter* emitter = Add(mSmall, 4, 2).Get();
    Add(mSmall, 4, 1);
    mSmall.trigger = "d1";
    mSmall.interfere = [&] {
        EXPECT_FALSE(emitter->AddParticle());
        mSystem.reset();
    };
    emitter->kill();
    // The reset ends 3 at once but leaves the dying emitter to the kill() under way, which then
    // ends 2.
    EXPECT_EQ(mSmall.log, "d1d3d2");
    EXPECT_EQ(mSystem.GetNumEmitters(), 0);
}

TEST(Noise, InterpolatesTheSeededTableAndWraps) {
    // The table is shared by the whole process and still empty here, so this must run ahead of the
    // first Initialize().
    EXPECT_EQ(ScNoise::Noise1d(1), 0);
    SrSetRandomSeed(6);
    float table[4];
    for (float& entry : table) entry = SrRandomSigned();
    ScNoise::Initialize(4, 6);

    EXPECT_EQ(ScNoise::Noise1d(-2), table[2]);
    EXPECT_EQ(ScNoise::Noise1d(4), table[0]);
    // 7.25 wraps to 3.25, and the entry after the last is the first.
    EXPECT_FLOAT_EQ(ScNoise::Noise1d(7.25f), table[3] + 0.25f * (table[0] - table[3]));
    // Far beyond the range of an int, and a multiple of 4, as a float this large has to be.
    EXPECT_EQ(ScNoise::Noise1d(3e38f), table[0]);
    EXPECT_EQ(ScNoise::Noise1d(NAN), 0);
    EXPECT_EQ(ScNoise::Noise1d(-INFINITY), 0);
}

TEST(ParticleForces, GravityFallsOffAndTurbulenceMultipliesThreeLookups) {
    EXPECT_EQ(ScParticleForces::GetGravityForcePlanar({0, -1, 0}, 0, {0, INFINITY, 0}), ScVector(0, -1, 0));
    // The factor is e^2: the point lies 2 units up against the pull, with a falloff of 1.
    EXPECT_TRUE(Near(ScParticleForces::GetGravityForcePlanar({0, -1, 0}, 1, {0, 2, 0}), {0, -7.389056f, 0}));
    // 5 * e^(-0.1 * 10), towards the origin.
    EXPECT_TRUE(Near(ScParticleForces::GetGravityForceSpherical(5, 0.1f, {10, 0, 0}), {-1.839397f, 0, 0}));
    EXPECT_EQ(ScParticleForces::GetGravityForceSpherical(5, 0, kZeroPoint3d), kZeroVector);

    ScNoise::Initialize(256, 6);
    const auto n = ScNoise::Noise1d;
    // The position times 2, each axis with its own offset. In each component below, the lookup of
    // its own axis gives way to one at 3.
    const float x = n(2), y = n(4 + 57.2758f), z = n(6 - 67.587494f);
    const ScVector expected{z * n(3) * y, z * x * n(3 + 57.2758f), n(3 - 67.587494f) * x * y};
    EXPECT_TRUE(Near(ScParticleForces::GetTurbulenceForce(30, 10, 5, 2, {1, 2, 3}), expected * 10));
}

}  // namespace
