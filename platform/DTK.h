// The disc drive's track player: plays ".adp" files straight from the disc, once AIInit has been called.
#pragma once

#include <cstdint>

// The player here takes every command at once, and so is never busy.
enum class DTKState { kStopped = 0, kPlaying = 1, kPaused = 2, kBusy = 3 };

enum class DTKRepeat { kNone = 0, kTrack = 2 };

struct DTKVolume {
    std::uint8_t left = UINT8_MAX;
    std::uint8_t right = UINT8_MAX;
};

using DTKFlushCallback = void (*)();

// Stopped, with no tracks, no repeat and full volume.
void DTKInit();

// False if the disc has no such file.
bool DTKQueueTrack(const char* path);

// Stops, and empties the queue. The callback, which may be null, follows as an interrupt.
void DTKFlushTracks(DTKFlushCallback callback);

// Stopping goes back to the start of the track. The player stops by itself when the queue runs out.
void DTKSetState(DTKState state);
DTKState DTKGetState();

void DTKSetRepeatMode(DTKRepeat mode);
void DTKSetVolume(std::uint8_t left, std::uint8_t right);
DTKVolume DTKGetVolume();
