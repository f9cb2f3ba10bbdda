// Both tunes are in D minor, mostly on its five-note scale, so that the menu's bells suit either.
#include "sample/Disc.h"
#include "sample/audio/Audio.h"
#include "sample/audio/Loop.h"
#include "tools/audio/SoundWriter.h"

namespace sample {
namespace {

// Eight bars of sixteenths, over Dm Dm Bb C, Dm Dm Bb A.
tools::StereoSamples FightTune() {
    // 128 steps at 592 a minute, four to the beat, come to about 13 s.
    Loop loop(8 * 16, 4 * 148);
    loop.Play({Drum, 0.75f}, "A1 - - A1 - - A1 - A1 - - A1 - - - - | A1 - - A1 - - A1 - A1 - A1 - - - - -");
    // Four bars, played twice; the fills close every second bar.
    loop.Play({Drum, 0.4f, -0.4f},
              "- - - - - - - - - - - - - - - - | - - - - - - - - - -  -  -  - -  D3 A2 |"
              "- - - - - - - - - - - - - - - - | - - - - - - - - - F3 F3 D3 - D3 A2 A2");
    // Half a bar, played 16 times, which puts the snare on the second and fourth beats.
    loop.Play({Snare, 0.45f, 0.1f}, "- - - - G3 - - -");
    // For the shaker a note is only the centre of its band of noise: A8 is 7040 Hz. A held step
    // makes a longer shake.
    loop.Play({Shaker, 0.3f, 0.5f}, "A8 - A8 . A8 A8 A8 .");
    // One pass over all eight bars. The closing C#2 belongs to the A chord and leads back up to
    // the D at the start.
    loop.Play({Bass, 0.45f},
              "D2  . D2  D3  - D2  D2  . D2  . D2  D3  - C3 A2 . | D2 . D2 D3 - D2 D2 . D2 . F2 . G2 . A2  . |"
              "Bb1 . Bb1 Bb2 - Bb1 Bb1 . Bb1 . Bb1 Bb2 - F2 D2 . | C2 . C2 C3 - C2 C2 . C2 . G2 . C3 . C2  . |"
              "D2  . D2  D3  - D2  D2  . D2  . D2  D3  - C3 A2 . | D2 . D2 D3 - D2 D2 . D2 . F2 . D2 . C2  . |"
              "Bb1 . Bb1 Bb2 - Bb1 Bb1 . Bb1 . Bb1 Bb2 - F2 D2 . | A1 . A1 A2 - A1 A1 . A1 . E2 . A2 . C#2 .");
    // Four bars, played twice. The last keeps to E, G and A, which suits both the C of bar four
    // and the A of bar eight.
    loop.Play({Zither, 0.25f, -0.5f, 0.3f},
              "D4 - A3 D4 F4 - D4 A4 D4 - A3 D4 F4 - G4 A4  | D4 - A3 D4 F4 - D4 A4 D4 - A3 D4 F4 - D4 A3 |"
              "D4 - Bb3 D4 F4 - D4 Bb4 D4 - Bb3 D4 F4 - D4 Bb3 | E4 - A3 E4 G4 - E4 A4 E4 - A3 E4 G4 - E4 A3");
    loop.Play({Brass, 0.42f, 0.15f, 0.3f},
              "D5 . . A4 . . D5 . F5 . . . G5 . F5 . | A5 . . . . . G5 F5 G5  . F5 . D5 . C5  . |"
              "D5 . . .  . . F5 . G5 . . F5 . . D5 . | C5 . . D5 . . E5 . G5  . .  . E5 . C5  . |"
              "D5 . . A4 . . D5 . F5 . . . G5 . A5 . | C6 . . . . . A5 G5 A5  . G5 . F5 . G5  . |"
              "F5 . . D5 . . F5 . G5 . . F5 . . G5 . | A5 . . . . . .  .  E5  . .  . C#5 . A4 .");
    return loop.Finish();
}

// Four bars of eighths, over Dm Bb F C.
tools::StereoSamples TitleTune() {
    Loop loop(4 * 8, 2 * 72);
    // The three string parts each hold one note a bar and together make the chord, first D, A and
    // F. They ring on into the next bar, and from the last bar into the first.
    loop.Play({Strings, 0.3f}, "D2 . . . . . . . | Bb1 . . . . . . . | F2 . . . . . . . | C2 . . . . . . .");
    loop.Play({Strings, 0.16f, -0.6f}, "A3 . . . . . . . | Bb3 . . . . . . . | A3 . . . . . . . | G3 . . . . . . .");
    loop.Play({Strings, 0.14f, 0.6f}, "F4 . . . . . . . | D4 . . . . . . . | C4 . . . . . . . | E4 . . . . . . .");
    loop.Play({Zither, 0.45f, -0.3f, 0.25f},
              "D3 A3 D4 F4 A4 F4 D4 A3 | Bb2 F3 Bb3 D4 F4 D4 Bb3 F3 |"
              "F3 C4 F4 G4 A4 G4 F4 C4 | C3  G3 C4  D4 G4 E4 C4  G3");
    loop.Play({Flute, 0.2f, 0.2f, 0.22f},
              "A4 . D5 . F5 . . G5 | F5 . . . D5 . . - | C5 . F5 G5 A5 . C6 A5 | G5 . . . E5 . D5 C5");
    // Two bars, played twice; the closing D2 leads into the next downbeat.
    loop.Play({Drum, 0.25f}, "D2 - - - - - - - | - - - - - - - D2");
    return loop.Finish();
}

}  // namespace

// A score that Play rejects throws from here. If it is the title's, the fight tune has already
// been added.
void AddTunes(Disc& disc) {
    disc.AddLoose("Streams/fight.adp", tools::WriteAdp(FightTune()));
    disc.AddLoose("Streams/title.adp", tools::WriteAdp(TitleTune()));
}

}  // namespace sample
