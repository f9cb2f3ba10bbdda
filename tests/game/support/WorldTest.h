#pragma once

#include "game/characters/GfCharacter.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/TestCharacter.h"
#include "tests/support/Near.h"

// A game with characters in it, at exactly 60 frames a second:
//
//     mFighter.Move(kPunchMove).hitValues = {5, 0, 0, 0};
//     BootWorld("entry OnEvent(event, a, b) { ... }");
//     GcCharacter& hero = AddFighter(1, {0, 0, 0});
//     GcCharacter& rival = AddFighter(2, {0, 0, 100}, 180);
//     Settle();
//     Tap(1, "A");
//     RunFrames(20);
//     EXPECT_EQ(TakeEvents(GeEvent::kAttackHit).size(), 1);
//
// The camera looks along -z until a test moves it, so a stick to the right is +x and up is -z.
class WorldTest : public GameTest {
protected:
    void Put(const TestCharacter& character);  // on the disc

    // Puts the three characters below on the disc, boots with four pads, and shows the arena under its own id.
    void BootWorld(std::string_view script = "");

    // These add a character, place it and show it. Only the director holds it.
    static GcCharacter& Spawn(ScIdentifier characterID, ScIdentifier id, bool isHuman, const ScPoint3d& position,
                              float yaw = 0);
    // Player 1 has the id and the team 'cnt1', and pad 1. Its health, mVar10, is 100.
    GcCharacter& AddFighter(int player, const ScPoint3d& position = {}, float yaw = 0);
    // The first has the id 'prp1'.
    GcCharacter& AddProp(const ScPoint3d& position);
    GcCharacter& Arena() const;

    // Runs until fighters that were added near the floor have landed and are idle, and drops the events so far.
    static void Settle();

    // Holds a button for one frame.
    static void Tap(int pad, std::string_view button);

    TestCharacter mFighter = TestFighter();
    TestCharacter mProp = TestProp();
    TestCharacter mArena = TestArena();

private:
    int mNumProps = 0;
};
