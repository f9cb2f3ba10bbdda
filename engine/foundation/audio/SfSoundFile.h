#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/foundation/files/SfFile.h"
#include "platform/AX.h"

// What a voice must know to play a sound.
struct StSound {
    std::uint32_t sampleRate = 0;
    AXAddress address;
    AXAdpcm adpcm;
    AXAdpcmState loopState;
};

// A ".dsp" file on its way into auxiliary memory.
class ScSoundFile {
public:
    // Nothing if there is no file or, with a line of report, if it is damaged.
    static std::optional<ScSoundFile> Decode(std::string_view name, ScFileData file);

    std::uint32_t GetDataSize() const;  // the samples, in bytes
    std::uint32_t GetAramSize() const;  // the room that they take there

    // A sound that loops goes back to the silence, wherever its file says that the loop starts.
    StSound CopyToAram(std::uint32_t aramAddress);

private:
    ScSoundFile(ScFileData file, const StSound& sound) : mFile(std::move(file)), mSound(sound) {}

    ScFileData mFile;
    StSound mSound;  // its addresses count from the start of the samples
};
