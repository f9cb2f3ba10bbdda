/*
 * Builds a small world on top of the booted game and fills it through the character director.
 * BootWorld writes the three characters to the disc, boots and spawns the arena; fighters and
 * props come afterwards through Spawn. Changes to mFighter, mProp or mArena must be made before
 * BootWorld, which is when their files are written.
 */
#include "tests/game/support/WorldTest.h"

#include <stdexcept>

#include "game/characters/director/GfCharacterDirector.h"
#include "game/shell/GfGame.h"

void WorldTest::Put(const TestCharacter& character) {
    for (const auto& [name, bytes] : character.Files()) mDisc.Add(name, bytes);
}

void WorldTest::BootWorld(std::string_view script) {
    for (const TestCharacter* character : {&mFighter, &mProp, &mArena}) Put(*character);
    BootScript(script, {"pad 2 plug", "pad 3 plug", "pad 4 plug"});
    GcGame::SetFixedFrameRate(60);
    Spawn(mArena.id, mArena.id, false, kZeroPoint3d);
}

GcCharacter& WorldTest::Spawn(ScIdentifier characterID, ScIdentifier id, bool isHuman, const ScPoint3d& position,
                              float yaw) {
    if (!GcCharacterDirector::Add(SrAsString(characterID), characterID, isHuman, id, ScIdentifier(0u))) {
        throw std::invalid_argument("the character's id is taken");
    }
    GcCharacter& character = *GcCharacterDirector::Get(id);
    // The character is turned and moved before Show, so it does not appear anywhere else first.
    character.SetOrientation(yaw);
    character.MoveToPosition(position);
    GcCharacterDirector::Show(id);
    return character;
}

GcCharacter& WorldTest::AddFighter(int player, const ScPoint3d& position, float yaw) {
    // Ids count up from kControllerOne, so adding the same player twice makes Spawn throw.
    GcCharacter& fighter = Spawn(mFighter.id, ScIdentifier(kControllerOne + player - 1), true, position, yaw);
    fighter.mVars[kHealthVar].Reset(ScOSIVariant::Float(100));
    return fighter;
}

GcCharacter& WorldTest::AddProp(const ScPoint3d& position) {
    return Spawn(mProp.id, ScIdentifier(ScIdentifier("prp1") + mNumProps++), false, position);
}

GcCharacter& WorldTest::Arena() const { return *GcCharacterDirector::Get(mArena.id); }

void WorldTest::Settle() {
    RunFrames(2 * TestCharacter::kMoveFrames);
    TakeEvents();
}

void WorldTest::Tap(int pad, std::string_view button) {
    const std::string prefix = "pad " + std::to_string(pad);
    Do(prefix + " press " + std::string(button));
    RunFrames();
    // No frame runs after the release, so the game gets to it in the test's next RunFrames.
    Do(prefix + " release " + std::string(button));
}
