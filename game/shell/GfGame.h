#pragma once

#include <string_view>

// The game object: owns the singletons of the running game. Its functions are spread over the GfGame files by topic.
class GcGame {
public:
    GcGame() = delete;

    // Pause. The main loop adopts the script's wish at the start of a frame, never in the middle of one.
    static void SetPause(bool pause) { mAttemptPause = pause; }
    static bool GetPause() { return mPause; }

    // Archives (GfGameArchives.cpp). Preloads are counted by name; an archive that does not exist is ignored.
    static void UFSFilePreLoad(std::string_view name);
    static void UFSFileRelease(std::string_view name);
    static void UFSFileReleaseAll();

    static inline bool mPause = false;
    static inline bool mAttemptPause = false;
};
