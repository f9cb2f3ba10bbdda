#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

class ScDrawableContext;

// The states that a drawable context caches. Each is a switch unless noted.
enum class SeRenderMode : std::uint8_t {
    kDepthWrite = 0,
    kDepthCompare = 1,  // an SeDepthCompare
    kGlobalAlpha = 6,   // 0 to 255; like its switch, it takes effect at the next SetupLights
    kBlend = 10,
    kAdditive = 11,  // while blending
    kGlobalAlphaEnable = 12,
    kDestinationAlpha = 13,  // while blending: by the frame buffer's alpha. It wins over kAdditive.
    kLighting = 14,
    kFog = 18,
    kScissorLeft = 21,  // the four edges are in virtual pixels
    kScissorRight = 22,
    kScissorTop = 23,
    kScissorBottom = 24,
    kScissor = 25,
};
inline constexpr std::size_t kNumRenderModes = 26;

// kAlways switches the depth buffer off altogether, writing included.
enum class SeDepthCompare : std::uint32_t {
    kNever,
    kAlways,
    kGreater,
    kGreaterOrEqual,
    kLess,
    kLessOrEqual,
    kNotEqual,
    kEqual,
};

// Sets render modes until the end of a block, and then gives each the value that it had before:
//
//     ScRenderModeScope modes(context, {{SeRenderMode::kBlend, true}, {SeRenderMode::kDepthWrite, false}});
//     if (mAdditive) modes.Set(SeRenderMode::kAdditive, true);
class ScRenderModeScope {
public:
    struct Setting {
        SeRenderMode mode{};
        std::uint32_t value = 0;
    };

    explicit ScRenderModeScope(ScDrawableContext& context, std::initializer_list<Setting> settings = {});
    ~ScRenderModeScope();

    ScRenderModeScope(const ScRenderModeScope&) = delete;
    ScRenderModeScope& operator=(const ScRenderModeScope&) = delete;

    void Set(SeRenderMode mode, std::uint32_t value);
    void SetDepthCompare(SeDepthCompare compare);

    // Restores a mode that something else will change inside the block.
    void Keep(SeRenderMode mode);

private:
    ScDrawableContext& mContext;
    std::array<Setting, kNumRenderModes> mSaved{};
    std::size_t mNumSaved = 0;
};
