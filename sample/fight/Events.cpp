#include <algorithm>

#include "game/characters/GfCharacterFlags.h"
#include "sample/art/Props.h"
#include "sample/art/fighter/Clips.h"
#include "sample/audio/Audio.h"
#include "sample/fight/Moves.h"

namespace sample {
namespace {

using Event = _GcAnimationEvent;
using Events = std::vector<Event>;
using enum GeCharacterFlag;

// These have no handler, and so reach the script. scripts/fight/moves.ember has the same names.
constexpr ScIdentifier kKneedCue("knee");
constexpr ScIdentifier kFlooredCue("flor");
constexpr ScIdentifier kFireballCue("fbal");  // the fireball leaves the hands

// The blade leaves a trail from its guard to its tip as it strikes. The ribbon's edges are measured from a point one
// unit behind the hold point, along the blade.
constexpr std::uint32_t kTrailMaterial = 0;
constexpr std::uint32_t kTrailFromGuard = static_cast<std::uint32_t>(kSabreGuard) + 1;
constexpr std::uint32_t kTrailToTip = static_cast<std::uint32_t>(kSabreTip) + 1;
constexpr std::uint32_t kTrailMilliseconds = 150;

// At the start of an animation, for flags of word 2.
Event FlagEvent(ScIdentifier type, GcCharacterFlags flags) {
    constexpr std::uint32_t kWord = 2;
    return {type, 0, {flags.GetWord(kWord), kWord}};
}

// What follows from the clip's own description.
Events Handling(const Clip& clip) {
    Events events;
    if (clip.strike) {
        events.push_back(
            {Activate_Spheres_Event, Seconds(clip.strike->frames.begin), {GrBoneIdentifier(clip.strike->bone)}});
        events.push_back({Deactivate_All_Spheres_Event, Seconds(clip.strike->frames.end)});
        events.push_back(
            {Sound_Effect_Event, Seconds(clip.strike->frames.begin), {clip.weapon ? kHeavySwingSound : kSwingSound}});
    }
    if (clip.weapon) {
        events.push_back({Model_Show_Event, Seconds(clip.weapon->begin), {kSabre}});
        events.push_back({Model_Hide_Event, Seconds(clip.weapon->end), {kSabre}});
    }
    if (clip.weapon && clip.strike) {
        const std::uint32_t bone = GrBoneIdentifier(clip.strike->bone);
        events.push_back({Motion_Blur_Start_Event,
                          Seconds(clip.strike->frames.begin),
                          {bone, kTrailMaterial, kTrailFromGuard, kTrailMilliseconds, kTrailToTip}});
        events.push_back({Motion_Blur_End_Event, Seconds(clip.strike->frames.end), {bone}});
    }
    if (clip.impact) events.push_back({Sound_Effect_Event, Seconds(*clip.impact), {kLandingSound}});
    if (clip.grab) events.push_back({Grab_Event, Seconds(*clip.grab)});
    return events;
}

// A fighter who is knocked down cannot be hit until it is up again.
Events Consequences(const Clip& clip) {
    const auto is = [&](const char(&id)[5]) { return clip.id == ScIdentifier(id); };
    constexpr GcCharacterFlagSet kDown(kInvulnerable, kLandsKnockedDown);
    const Event floored = FlagEvent(Activate_Character_Flags_Event, kDown);
    const int kneeFrame = FighterClip(ScIdentifier("knee")).strike->frames.begin;
    if (is("thrw")) return {{Throw_Event, Seconds(*clip.release)}};
    if (is("cast")) {
        return {{kFireballCue, Seconds(*clip.release)}, {Sound_Effect_Event, Seconds(*clip.release), {kFireballSound}}};
    }
    if (is("kdwn")) return {floored, {kFlooredCue, Seconds(*clip.impact)}};
    if (is("held")) return {floored, {kKneedCue, Seconds(kneeFrame)}, {kFlooredCue, Seconds(*clip.impact)}};
    if (is("tmbl")) return {floored};
    if (is("idle")) return {FlagEvent(Deactivate_Character_Flags_Event, kDown)};
    return {};
}

}  // namespace

std::vector<tools::AnimationEvents> FighterEvents() {
    std::vector<tools::AnimationEvents> animations;
    for (const Clip& clip : FighterClips()) {
        Events events = Handling(clip);
        for (const Event& event : Consequences(clip)) events.push_back(event);
        std::ranges::stable_sort(events, {}, &Event::time);
        if (!events.empty()) animations.push_back({clip.id, events});
    }
    return animations;
}

}  // namespace sample
