#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "platform/audio/RateConverter.h"

namespace platform {

// Reads the frames of a ".thp" movie, in any order. Nothing in the file is trusted.
class MovieFile {
public:
    static constexpr std::uint32_t kBytesPerPixel = 4;

    // False if the file is missing, or its header is not that of a movie which the console can play.
    bool Open(const std::filesystem::path& path);

    std::uint32_t Width() const { return mWidth; }
    std::uint32_t Height() const { return mHeight; }
    std::uint32_t PictureSize() const { return mWidth * mHeight * kBytesPerPixel; }
    std::uint32_t FrameCount() const { return mFrameCount; }
    float FrameRate() const { return mFrameRate; }
    bool HasSound() const { return mChannels != 0; }
    std::uint32_t SoundRate() const { return mSoundRate; }

    // False if the file is cut short or its chain of frames is broken before the end of this one.
    bool Reaches(std::uint32_t frame);

    // Red, green, blue and alpha of each pixel, top row first. False if the frame is damaged.
    bool ReadPicture(std::uint32_t frame, std::span<std::uint8_t> pixels);

    // The sound that goes with a frame; empty if it is damaged.
    std::vector<Stereo> ReadSound(std::uint32_t frame);

private:
    struct Extent {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;

        std::uint64_t End() const { return offset + size; }
    };
    struct Frame {
        Extent picture;
        Extent sound;
    };

    std::vector<std::uint8_t> Read(Extent extent);
    bool ReadComponents(std::uint32_t offset, bool extended);
    bool FindNextFrame();

    std::ifstream mFile;
    std::uint64_t mFileSize = 0;
    std::uint32_t mWidth = 0;
    std::uint32_t mHeight = 0;
    std::uint32_t mFrameCount = 0;
    float mFrameRate = 0;
    std::uint32_t mChannels = 0;
    std::uint32_t mSoundRate = 0;
    std::vector<std::uint8_t> mComponents;
    std::vector<Frame> mFrames;  // those found so far
    Extent mNextFrame;
};

}  // namespace platform
