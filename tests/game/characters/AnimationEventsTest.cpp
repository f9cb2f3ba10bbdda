// Animation events: their table, when they fire, and the handlers that do not concern holding.
#include "game/characters/animation/GfAnimationEventFile.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "tests/game/support/WorldTest.h"

namespace {

// Its events therefore go on to the script, where TakeMarks can read them.
constexpr ScIdentifier kMark("mark");  // has no handler

class AnimationEvents : public WorldTest {
protected:
    // The walk and the punch have these events, and last a third of a second.
    GcCharacter& Start(std::vector<_GcAnimationEvent> punch, std::vector<_GcAnimationEvent> walk = {},
                       std::string_view script = "") {
        // The events must be in place before the world boots and the hero is made.
        mFighter.events = {{kPunchMove, std::move(punch)}, {kWalkMove, std::move(walk)}};
        BootWorld(script);
        GcCharacter& hero = AddFighter(1);
        Settle();
        // No frame of the punch has run when the hero is returned, so a test's first RunFrames
        // gives the punch its first frame. TakeEvents throws away what booting and settling have
        // sent.
        hero.SwitchAnimation(kPunchMove);
        TakeEvents();
        return hero;
    }

    // The first parameters of the events that have reached the script.
    static std::vector<int> TakeMarks() {
        // An event's values are the character, the move, the type and the time, and then its
        // parameters.
        constexpr std::size_t kFirstParameter = 4;
        std::vector<int> marks;
        for (const GameEvent& event : TakeEvents(GeEvent::kAnimationEvent)) {
            marks.push_back(event.values.at(kFirstParameter).Integer());
        }
        return marks;
    }
};

// Reads the same event from hand-laid bytes and from the writer's. Numbers are big-endian:
// 0x3E800000 is 0.25, and 0, 0, 1, 5 is 261, a parameter too large for one byte.
TEST_F(AnimationEvents, TableMatchesItsLiteralBytes) {
    // clang-format off
    const tools::Bytes literal = {
        0, 0, 0, 1,  0, 0, 0, 8,
        'k', 'i', 'c', 'k',  0, 0, 0, 1,  0, 0, 0, 20,
        'm', 'r', 'p', 'h',  0x3E, 0x80, 0, 0,  0, 0, 0, 1,  0, 0, 0, 2,  0, 0, 0, 3,  0, 0, 0, 4,  0, 0, 1, 5,
        4, 0, 0, 0,  16, 0, 0, 0,  2, 0, 0, 0,  0xEE, 0xFF, 0xC0, 0};
    // clang-format on
    const ScIdentifier kick("kick");
    const _GcAnimationEvent morph{Morph_Event, 0.25f, {1, 2, 3, 4, 261}};
    mDisc.Add("literal.slb", literal);
    // The second, empty list for kick must not hide the first.
    mDisc.Add("written.slb", tools::WriteAnimationEvents({{kick, {morph}}, {kick, {}}}));
    Boot();

    for (const char* name : {"literal.slb", "written.slb"}) {
        const auto table = GcAnimationEventFile::GetSLKFile(name);
        ASSERT_TRUE(table) << name;
        const auto events = table->GetEvents(kick);
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_EQ(events[0].type, morph.type);
        EXPECT_EQ(events[0].time, morph.time);
        EXPECT_EQ(events[0].parameters, morph.parameters);
        EXPECT_TRUE(table->GetEvents(kIdleMove).empty());
    }
}

// The list is walked in stored order and waits at the first event that is not yet due. The mark at
// 0.05 s is therefore stuck behind the one at 0.21 s, and both come in the frame that starts at 13
// / 60, about 0.217 s.
TEST_F(AnimationEvents, FireInStoredOrderAndReachTheScriptWithoutAHandler) {
    GcCharacter& hero = Start({{Morph_Event, 0, {1, 2, 3, 4, 5}},
                               {SwitchFace_Event, 0},
                               {Activate_All_Character_Collisions_Event, 0},
                               {kMark, 0.21f, {6}},
                               {kMark, 0.05f, {7}}});
    RunFrames();
    EXPECT_EQ(TakeEvents(GeEvent::kAnimationEvent),
              (GameEvents{{GeEvent::kAnimationEvent, {&hero, kPunchMove, Morph_Event, 0.0f, 1, 2, 3, 4, 5}}}));
    RunFrames(12);  // the last of these frames starts at 0.2 s
    EXPECT_TRUE(TakeMarks().empty());
    RunFrames();
    EXPECT_EQ(TakeMarks(), (std::vector{6, 7}));
}

// The switch comes before the punch has run a frame. Its flag and sphere events are still carried
// out, in order: 0111 less 0001 is 0110, and toggling 1010 gives 1100. The marks and the
// transparency are dropped, and the activation for word 3 leaves word 0 alone.
TEST_F(AnimationEvents, AMoveCutShortFiresOnlyThoseThatSwitchThings) {
    GcCharacter& hero = Start({{Activate_Character_Flags_Event, 0.2f, {0b0111, 0}},
                               {kMark, 0.2f, {1}},
                               {Transparency_Event, 0.2f, {0}},
                               {Deactivate_Character_Flags_Event, 0.2f, {0b0001, 0}},
                               {Toggle_Character_Flags_Event, 0.2f, {0b1010, 0}},
                               {Activate_Character_Flags_Event, 0.2f, {~0u, 3}},
                               {Activate_All_Spheres_Event, 0.2f}});
    hero.SwitchAnimation(kIdleMove);
    RunFrames(30);
    EXPECT_EQ(hero.GetFlags(0), 0b1100u);
    EXPECT_TRUE(hero.mCollisionPhysics->mAttackSpheres->GetSpheres().back().mActive);
    EXPECT_EQ(hero.mTransparency, 1);
    EXPECT_TRUE(TakeMarks().empty());
}

TEST_F(AnimationEvents, ASwitchInsideAHandlerStartsTheNewListFromItsBeginning) {
    // Both punch marks are due in the same frame, but the script switches to the walk while the
    // first is handled. Mark 2 goes with the old list, and the walk begins at mark 3 instead of at
    // the second place in its list.
    Start({{kMark, 0.11f, {1}}, {kMark, 0.11f, {2}}}, {{kMark, 0, {3}}, {kMark, 0.1f, {4}}}, R"(
        entry OnEvent(event, who: GcCharacter, move) { if (event == 18 && move == 'pnch') who.SwitchAnimation('walk'); }
    )");
    Do("pad 1 stick 0.5 0");
    RunFrames(10);
    EXPECT_EQ(TakeMarks(), (std::vector{1, 3}));
    RunFrames(6);
    EXPECT_EQ(TakeMarks(), std::vector{4});
}

TEST_F(AnimationEvents, ThoseThatPassWhileHandlingIsOffAreLost) {
    Start({{kMark, 0, {1}}, {kMark, 0.2f, {2}}});
    Execute("GcAnimationEventManager::DoHandleEvents(0);");
    // Five frames cover the mark at time 0, which is passed over and not given later. The mark at
    // 0.2 s is still ahead when handling is turned on again.
    RunFrames(5);
    Execute("GcAnimationEventManager::DoHandleEvents(2);");
    RunFrames(15);
    EXPECT_EQ(TakeMarks(), std::vector{2});
}

TEST_F(AnimationEvents, ChangeAppearanceEvenOfACharacterWithoutSubModelsOrSpheres) {
    mFighter.volumes.spheres.reset();
    const ScIdentifier sword("swrd");
    GcCharacter& hero = Start({{Model_Show_Event, 0, {sword}},
                               {Model_Hide_Event, 0, {sword}},
                               {Activate_Spheres_Event, 0},
                               {Activate_All_Spheres_Event, 0},
                               {Transparency_Event, 0, {0}},
                               {Transparency_Event, 0.1f, {1}}});
    // A transparency event with 0 takes the hero to this value, and one with 1 takes it back to 1.
    hero.mMaxTransparency = 0.3f;
    RunFrames();
    // The script hears of the sword although the hero has no such sub-model; the sphere events
    // must simply do no harm.
    EXPECT_EQ(TakeEvents(),
              (GameEvents{{GeEvent::kWeaponShown, {&hero, sword}}, {GeEvent::kWeaponHidden, {&hero, sword}}}));
    EXPECT_EQ(hero.mTransparency, 0.3f);
    RunFrames(10);
    EXPECT_EQ(hero.mTransparency, 1);
}

}  // namespace
