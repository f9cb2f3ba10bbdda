// The script class "GcCharacter": its AI. These do nothing until the character has been put under kAIInput.
#include "game/characters/script/GfCharacterScript.h"
#include "game/combat/ai/GfCharacterAI.h"

namespace {

// Turns a method of the AI into a free function on the character, which is the form that the
// binding takes. The method is a template argument, so each binding gets its own function:
// SetStupidityPercentage with 50 ends as SetAIStupidityPercentage(50) on mAI.
template <auto kMethod, class... Arguments>
void OSIGcCharacterTellAI(GcCharacter& character, Arguments... arguments) {
    if (character.mAI) (*character.mAI.*kMethod)(arguments...);
}

// Does the same for the setters of mPauses, which is a member inside the AI and so needs one more
// step to reach.
template <auto kSetter, class... Seconds>
void OSIGcCharacterSetPause(GcCharacter& character, Seconds... seconds) {
    if (character.mAI) (character.mAI->mPauses.*kSetter)(seconds...);
}

void OSIGcCharacterSetPossibleTaunt(GcCharacter& character) {
    if (character.mAI) character.mAI->mPerception.PossibleTaunt();
}

}  // namespace

void GrBindCharacterAI(GcCharacterScriptClass& binding) {
    using AI = GcCharacterAI;
    using Pauses = GcAIPauses;
    // The argument types are written out because they cannot be deduced from the method. They must
    // agree with its parameters, and they also fix what the script passes: four floats for
    // SetMovementPause, for example.
    binding.Function<&OSIGcCharacterTellAI<&AI::ClearRuleSet>>("ClearAIRuleSet")
        .Function<&OSIGcCharacterTellAI<&AI::LoadRuleSet, std::string_view>>("LoadAIRuleSet")
        .Function<&OSIGcCharacterTellAI<&AI::SetAIStupidityPercentage, std::uint32_t>>("SetStupidityPercentage")
        .Function<&OSIGcCharacterSetPause<&Pauses::SetAIPauseBeforeAttack, float, float>>("SetPauseBeforeAttack")
        .Function<&OSIGcCharacterSetPause<&Pauses::SetAIPauseAfterAttack, float, float>>("SetPauseAfterAttack")
        .Function<&OSIGcCharacterSetPause<&Pauses::SetAIPauseDelay, float>>("SetPauseDelay")
        .Function<&OSIGcCharacterSetPause<&Pauses::SetAIDistancePause, float, float>>("SetDistancePause")
        .Function<&OSIGcCharacterSetPause<&Pauses::SetAIMovementPause, float, float, float, float>>("SetMovementPause")
        .Function<&OSIGcCharacterSetPossibleTaunt>("SetPossibleTaunt");
}
