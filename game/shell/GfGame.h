#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfMatrix.h"
#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/process/SfClock.h"

class GcEventEditorSoundTable;
class GcCharacter;
class GcFighterCamera;
class GcOrthoCamera;
class GcViewPort;
class ScMemCardGCN;
class ScMultiStream;
class ScOSIVirtualMachine;
class ScParticleSystem;
class ScRenderNodeGroup;
class ScViewPort;
class ScSLOSIController;
struct GcDebugOptions;

enum class GeLanguage { kEnglish = 1, kFrench, kSpanish, kGerman, kItalian };

// The game object: owns the singletons of the running game. Its functions are spread over the GfGame files by topic.
class GcGame {
public:
    static constexpr ScIdentifier kScriptProvider{"scrP"};
    static constexpr std::uint8_t kNoController = 255;

    // The bits of the script controller's context, which choose what "Input" hears of.
    static constexpr std::uint8_t kAllInputContext = 1;
    static constexpr std::uint8_t kStartOnlyContext = 4;

    GcGame() = delete;

    // Set-up (GfGameSetUp.cpp). DoSetUp runs the other steps, once, before the first frame.
    static void DoSetUp();
    static void SetUpControllers();
    static void SetUpMountVolume();
    static void SetUpScripting();
    static void SetUpLights();  // nothing to do: scripts load each arena's lights with the arena
    static void SetColorAdjustToDefault();

    // The scene (GfGameScene.cpp). A viewport is null once a script has taken it off the screen.
    static void SetUpRenderer();
    static void SetUpCamera();
    static void SetUpDatabase();
    static void SetUpView();
    static GcViewPort* GetMainView();
    static ScViewPort* GetHudView();

    static constexpr ScIdentifier kMainViewID{"MnVw"};
    static inline GcFighterCamera* sMainCamera = nullptr;
    static inline GcOrthoCamera* sHudCamera = nullptr;  // (0, 0) is the top left, (640, 480) the bottom right
    static ScAutoRefPtr<ScRenderNodeGroup> sMainNode;   // the root of the world

    // Sets the main camera's zoom limits, fog and reverb (GfCameraSettings.cpp). A missing table changes nothing.
    static void LoadCameraSettings(std::string_view name);

    // Particles (GfGameParticles.cpp). These two systems and gScriptedParticleSystem last for the whole run.
    static void SetUpParticleSystems();
    static void ProcessParticleSystems();
    static void RenderParticleSystems();
    static void KillParticleSystem();  // ends every effect
    // Only passes its arguments on to "OnEvent".
    static void FireParticleEvent(GcCharacter* first, GcCharacter* second, bool flag, std::uint16_t a, std::uint16_t b,
                                  std::uint16_t c, std::uint16_t d);

    static ScAutoRefPtr<ScParticleSystem> sParticleSystem;      // the main one, for every kind of GcEmitter
    static ScAutoRefPtr<ScParticleSystem> sRuneParticleSystem;  // has no types, and so stays empty

    // Pause. The main loop adopts the script's wish at the start of a frame, never in the middle of one.
    static void SetPause(bool pause) { mAttemptPause = pause; }
    static bool GetPause() { return mPause; }

    // Game time then moves by one such frame each frame, however long it took. 0 is real time.
    static void SetFixedFrameRate(std::uint32_t framesPerSecond) { SlowMotion = framesPerSecond; }

    // Archives (GfGameArchives.cpp). Preloads are counted by name; an archive that does not exist is ignored.
    static void UFSFilePreLoad(std::string_view name);
    static void UFSFileRelease(std::string_view name);
    static void UFSFileReleaseAll();

    // Caches (GfGameCaches.cpp). What is cached outlives its archive; a flush drops whatever is not in use.
    static void CacheModel(std::string_view name);
    static void CacheSprite(std::string_view name);
    static void FlushCache();

    // Fog and video (GfGameVideo.cpp).
    static void EnableFog();
    static void DisableFog();
    static void SetFogRange(float start, float end);
    static void SetFogColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static void SetScreenCenter(std::uint32_t x, std::uint32_t y);
    static std::uint32_t GetScreenCenterX();
    static std::uint32_t GetScreenCenterY();
    static bool ProgressiveModeSupport();        // whether to offer it
    static void EnableProgressiveMode(bool on);  // "off" changes only the console's setting, not the picture

    // Sound effects (GfGameAudio.cpp). Volumes run from 0 to 100. Only a cached effect plays, and only once: its name
    // has no extension, and its place and the loop flag are ignored.
    static std::uint32_t PlayAudio(std::string_view name, float, float, float, bool loop, bool nonPositional);
    static void StopAudio(std::uint32_t handle);
    static void SetDistanceVolume(std::uint32_t handle, float nearDistance, float farDistance, std::uint32_t farVolume);
    static void SetMasterVolume(std::uint32_t volume);
    static std::uint32_t GetMasterVolume();
    static void SetSFXVolume(std::uint32_t handle, std::uint32_t volume);
    static void SetSFXPosition(std::uint32_t handle, const ScPoint3d& position);
    static void FlushSoundCache();

    // Music (GfGameAudio.cpp). A handle with the bit kStereoStream names the disc track, any other the mono stream.
    static constexpr std::uint32_t kMonoStream = 0;
    static constexpr std::uint32_t kStereoStream = 0x80000000;
    static std::uint32_t LoadStream(std::uint32_t slot, std::string_view name, float, bool mono);  // gives the handle
    static void StartStream(std::uint32_t handle, std::uint32_t, bool once);
    static void StopStream(std::uint32_t handle);
    static void SetStreamVolume(std::uint32_t handle, std::uint32_t volume);
    static std::uint32_t GetStreamVolume(std::uint32_t handle);  // 0 for the mono stream
    static bool IsStreaming(std::uint32_t);                      // always of the disc track
    static float GetStreamDuration(std::uint32_t);               // always of the mono stream
    static void PauseAllAudio(bool pause);                       // only the disc track

    static ScMultiStream mAudioSound;
    static ScAutoRefPtr<GcEventEditorSoundTable> sEventEditorSoundTable;  // null if the disc has none

    // Controllers (GfGameControllers.cpp), by logical number. Buttons have the script's numbers.
    static void ProcessInput();
    static void SetScriptControllerContext(std::uint8_t context);
    static std::uint8_t ContIdToContNum(ScIdentifier id);  // 'cnt1' is 0; kNoController for what names none
    static bool HasController(ScIdentifier id);
    static bool IsControllerConnected(std::int32_t number);
    static std::uint8_t GetControllerButtonValue(std::uint8_t number, std::uint8_t button);
    static void RumbleController(std::int32_t number, bool, std::uint8_t, std::int32_t loopSteps);  // blocks meanwhile
    static void ReinitializeControllers();

    // Memory cards (GfGameMemCard.cpp). The script hears of them coming and going only while it has polling on.
    static void SetUpMemCard();
    static void SendMemCardEvents();
    static std::int32_t MemCardPoll(bool poll);  // looks once more before it stops; always 0

    static ScMemCardGCN mMemCard;
    static inline bool mPollMemCards = false;

    // Plays the intro movie, whatever the name, until it ends or is skipped (GfGameMovie.cpp).
    static void PlayMpeg(std::string_view name);

    // The loading picture (GfLoadingAnim.cpp). While it is up, nothing else may draw.
    static void InitLoadingAnim(std::string_view name);
    static void KillLoadingAnim();
    static void SetLoadingAnimColor(StRGBABytes color);

    // Scripts set these, but the picture's place and colour are fixed.
    static inline ScVector sLoadingScale{128, -128, 1};
    static inline ScVector sLoadingTrans{320, 240, 0};
    static inline ScVector sLoadingRot{};
    static inline ScVector sLoadingPostTrans{};
    static inline ScVector sLoadingPostRot{};
    static inline ScRGBFloats sLoadingColor{128, 128, 128};

    // The console (GfGameSystem.cpp).
    static GeLanguage GetLanguage();
    static void ResetToDashBoard();

    static ScAutoRefPtr<ScOSIVirtualMachine> sVM;  // runs the main script
    static ScAutoRefPtr<GcDebugOptions> mDebugOptions;

    // From the modelling tool's axes to the game's, and back.
    static inline ScMatrix sRotateToGame;
    static inline ScMatrix sRotateToMax;

    static inline ScRGBFloats sBipedColorAdjust;

    static inline bool mPause = false;
    static inline bool mAttemptPause = false;
    static inline bool mLoadAllAnimations = false;  // when a character is made
    static inline bool sLoadingScreenActive = false;
    static inline bool sAttractModeActive = false;

private:
    static void SetUpScriptController();

    static ScSLOSIController sScriptController;
};
