#pragma once

#include <optional>

#include "engine/foundation/audio/SfAudioSound.h"
#include "engine/foundation/files/SfPath.h"

// The audio system: the effects, and two kinds of music. Streams are read from the disc itself, never from an archive;
// their names start with a slash and have no extension. Their levels run from 0 to 100.
class ScMultiStream : public ScAudioSound {
public:
    void Init();
    void Quit();  // before a reset

    // Stops and forgets all effects, and forgets the mono stream unless it is playing.
    void FlushCache();

    // The mono stream: a ".dsp" sound that is loaded whole and is heard once, as an effect is. It flushes the effects
    // if it needs their room. If it cannot be loaded, the one before it stays.
    void LoadStream(std::string_view name);
    void StartStream();
    void StopStream() { StopVoice(kStreamSlot); }
    void SetStreamVolume(std::uint32_t level);
    float GetStreamDuration() const;  // seconds, a little short

    // The stereo stream: an ".adp" track that the drive plays.
    void LoadStereoStream(std::string_view name);
    void StartStereoStream(bool loop);  // at half volume; if there is no such track, the one before it plays on
    void StopStereoStream();
    void SetStereoStreamVolume(std::uint32_t level);
    std::uint32_t GetStereoStreamVolume() const;

    // These know of the stereo stream alone.
    bool IsStreaming() const;
    void MasterPause();
    void MasterResume();

private:
    void StopStreamAndWait();

    std::optional<StSound> mMonoStream;
    std::uint32_t mMonoStreamSize = 0;  // its samples, in bytes
    ScPath mStereoStreamPath;
    bool mPaused = false;
};
