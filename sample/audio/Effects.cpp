/*
 * Synthesises the sound effects and puts them on the disc. Thumps, cracks and rumbles are layered
 * with instruments into one signal per effect, which Add scales to its own peak, encodes and files
 * in the sound archive. The table of sounds for events comes last and goes into the start-up
 * archive. It refers to effects by name, so a name must be changed in both places.
 */
#include "sample/Disc.h"
#include "sample/audio/Audio.h"
#include "sample/audio/Instruments.h"
#include "tools/audio/SoundTableWriter.h"
#include "tools/audio/SoundWriter.h"

namespace sample {
namespace {

// Preloading it caches every sound in it.
constexpr char kSoundArchive[] = "UFSFILES/SOUNDS.SFX";

constexpr float kD3 = 146.83f;
constexpr float kD5 = 587.33f;
constexpr float kA5 = 880;
constexpr float kD6 = 1174.66f;

// The pitch drops from three times `hertz`, most of the way within a fifth of the length: for a
// light hit, from 360 Hz towards 120 in 0.032 s.
Signal Thump(float hertz, float length) { return Struck(Sine({3 * hertz, hertz, length / 5}, length)); }
Signal Crack(float hertz, float length) { return Struck(BandPass(Noise(length), {2 * hertz, hertz, length}, 0.8f)); }
Signal Rumble(float hertz, float length) { return Struck(LowPass(Noise(length), {5 * hertz, hertz, length / 2})); }

Signal LightHit() { return Overdriven(Mix({{Thump(120, 0.16f)}, {Crack(1400, 0.09f), 2.2f}}), 2); }

Signal HeavyHit() {
    return Overdriven(Mix({{Thump(58, 0.42f)}, {Crack(800, 0.2f), 2}, {Rumble(300, 0.4f), 2, 0.015f}}), 3);
}

// WoodBlock has a fixed length, hence the 0 passed for it.
Signal Block() {
    return Mix({{WoodBlock(430, 0)}, {Thump(170, 0.08f), 0.6f}, {Bell(1730, 0.22f), 0.2f}, {Bell(2390, 0.16f), 0.15f}});
}

// The slide takes longer than the sound, so the pitch is still falling as it fades. A 0.2 s swing
// is loudest at 0.07 s.
Signal Swing(float hertz, float length) {
    return Swelled(BandPass(Noise(length), {3 * hertz, hertz, 1.3f * length}, 2.5f), 0.35f * length);
}

Signal Landing() { return Mix({{Thump(62, 0.2f)}, {Rumble(350, 0.18f), 1.6f}, {Crack(2200, 0.14f), 0.25f, 0.02f}}); }

// The boards give way, and their pieces come down one after another.
Signal Crate() {
    return Mix({{Overdriven(Mix({{Thump(85, 0.22f)}, {Crack(1100, 0.3f), 2.5f}}), 2)},
                {WoodBlock(310, 0), 0.6f, 0.01f},
                {WoodBlock(520, 0), 0.45f, 0.08f},
                {WoodBlock(390, 0), 0.4f, 0.17f},
                {WoodBlock(690, 0), 0.3f, 0.23f},
                {WoodBlock(450, 0), 0.22f, 0.34f},
                {WoodBlock(810, 0), 0.14f, 0.41f},
                {WoodBlock(600, 0), 0.08f, 0.52f}});
}

Signal Fireball() {
    const Signal roar = Overdriven(LowPass(Noise(0.85f), {2600, 250, 0.8f}, 1.6f), 5);
    const Signal core = LowPass(Saw({240, 60, 0.7f}, 0.7f), 700);
    return Mix({{Swelled(roar, 0.08f)}, {Swelled(core, 0.06f), 0.5f}, {Thump(70, 0.25f), 0.5f}});
}

Signal KnockOut() { return Mix({{HeavyHit()}, {Thump(40, 0.9f), 0.7f}, {Gong(kD3, 2.6f), 0.55f, 0.06f}}); }

Signal Chime(float first, float second) { return Mix({{Bell(first, 0.25f)}, {Bell(second, 0.5f), 1, 0.08f}}); }

// Dividing by the signal's own peak makes `peak` the loudest level, whatever the gains in the mix.
// Those set only the balance, except ahead of Overdriven, where they change the tone too. The
// signal must not be silent, or there is no peak to divide by.
void Add(Disc& disc, const std::string& name, const Signal& signal, float peak) {
    disc.Add(kSoundArchive, {name + ".dsp", tools::WriteDsp(ToSamples(signal, peak / Peak(signal)), kSoundRate)});
}

// In the order of SoundEventRow. A little chance in the volume keeps a flurry from sounding like a machine.
tools::NamedFile SoundTable() {
    constexpr GsSoundPlayback kVaried{.volume = 0.88f, .volumeRange = 0.12f};
    return tools::WriteSoundTable({{"swing", kVaried}, {"swing_heavy", kVaried}, {"landing", kVaried}, {"fireball"}});
}

}  // namespace

void AddSoundEffects(Disc& disc) {
    Add(disc, "hit_light", LightHit(), 0.3f);
    Add(disc, "hit_heavy", HeavyHit(), 0.35f);
    Add(disc, "block", Block(), 0.6f);
    Add(disc, "swing", Swing(700, 0.2f), 0.4f);
    Add(disc, "swing_heavy", Swing(380, 0.34f), 0.5f);
    Add(disc, "landing", Landing(), 0.3f);  // four fighters may land in the same frame
    Add(disc, "crate", Crate(), 0.5f);
    Add(disc, "fireball", Fireball(), 0.65f);
    Add(disc, "knock_out", KnockOut(), 0.45f);
    Add(disc, "menu_move", Bell(kA5, 0.14f), 0.35f);
    Add(disc, "menu_select", Chime(kA5, kD6), 0.45f);
    Add(disc, "menu_back", Chime(kA5, kD5), 0.4f);
    disc.Add(kStartUpArchive, SoundTable());
}

}  // namespace sample
