#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/process/SfClock.h"

// The game object: owns the singletons of the running game. Its functions are spread over the GfGame files by topic.
class GcGame {
public:
    GcGame() = delete;

    // Set-up (GfGameSetUp.cpp). DoSetUp runs the other steps, once, before the first frame.
    static void DoSetUp();
    static void SetUpControllers();
    static void SetUpMountVolume();

    // Pause. The main loop adopts the script's wish at the start of a frame, never in the middle of one.
    static void SetPause(bool pause) { mAttemptPause = pause; }
    static bool GetPause() { return mPause; }

    // Game time then moves by one such frame each frame, however long it took. 0 is real time.
    static void SetFixedFrameRate(std::uint32_t framesPerSecond) { SlowMotion = framesPerSecond; }

    // Archives (GfGameArchives.cpp). Preloads are counted by name; an archive that does not exist is ignored.
    static void UFSFilePreLoad(std::string_view name);
    static void UFSFileRelease(std::string_view name);
    static void UFSFileReleaseAll();

    static inline bool mPause = false;
    static inline bool mAttemptPause = false;
};
