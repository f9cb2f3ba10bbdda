#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"

class GcCinematicSLK;
class GcCinematicStringTable;
class ScSLOSISLKCubicSpline;
class ScTileFont;
struct ActionNode;
struct GsTimeSpan;

// Plays a cut scene from a table of timed actions, which move the main camera, switch animations, start speech, and
// show faces and subtitles in a letterbox. The script hears when it has ended, or could not start.
class GcCinematicDirector {
public:
    GcCinematicDirector() = delete;

    // The id names the folder of its streams. Without a font it takes the usual one. A cinematic that is playing is
    // replaced, and leaves its faces and subtitles up.
    static void PlayCinematic(ScIdentifier id, std::string_view actionTable, std::string_view stringTable,
                              ScTileFont* font);

    // Fades everything out, which takes a second.
    static void KillCinematic();

    // May raise script events.
    static void Process(float time, float deltaTime);

private:
    static bool IsRunningActions();
    static void RunDueActions();
    static void HandleAction(const ActionNode& action);

    // An action whose spline, face, string, side or slot does not exist is skipped.
    static void PlaySpline(std::uint32_t spline, ScIdentifier characterID, std::uint32_t duration);
    static void FrameFight(std::uint32_t spline);
    static void StartStream(std::uint32_t slot, std::uint32_t number, std::uint32_t option);
    static void ShowFace(std::uint32_t face, std::uint32_t side, std::uint32_t duration);
    static void HideFace(std::uint32_t side, std::uint32_t duration);
    static void ShowSubtitle(std::uint32_t string, std::uint32_t side, std::uint32_t fade, std::uint32_t scroll);
    static void HideSubtitle(std::uint32_t side, std::uint32_t duration);
    static void BeginEnding();

    static const ScSLOSISLKCubicSpline& LoadSpline(std::uint32_t spline);
    static void Finish();
    static GsTimeSpan FromNow(std::uint32_t hundredths);

    static ScAutoRefPtr<GcCinematicSLK> mCinematic;  // null while none plays
    static ScAutoRefPtr<GcCinematicStringTable> mTextStringTable;
    static ScAutoRefPtr<ScTileFont> mFont;
    static ScAutoRefPtr<ScSLOSISLKCubicSpline> mCameraSpline;  // the latest that an action gave the camera
    static inline ScIdentifier mPlayer;
    static inline float mCinematicTime = 0;
    static inline float mCleanupTime = 0;  // counts down while it is ending
    static inline std::size_t mCurAction = 0;
    static inline std::array<std::uint32_t, 2> mStreamHandle{};
};
