/*
 * Sets the game up once, then produces frames without end. Each frame waits for the drive and
 * checks for a reset, then settles the pause state and the clock, since the game work that follows
 * reads both. Drawing comes after all of the game work, and the buffer swap closes the frame. The
 * steps share their state through the statics of GcGame and the global frame times rather than
 * through arguments.
 */
#include "game/shell/GfAppMain.h"

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/foundation/process/SfProcessManager.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/script/SfOSIVM.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/presentation/cinematics/GfCinematicDirector.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfInputStates.h"
#include "game/shell/GfReset.h"
#include "game/shell/GfTimer.h"

namespace {

// Compares the wish with the state in force, so the button and rumble work runs only on a change
// and not in each paused frame. A pause that is asked for and taken back within one frame leaves
// both flags equal, and nothing happens here.
void AdoptPauseRequest() {
    if (GcGame::mAttemptPause == GcGame::mPause) return;
    GcGame::mPause = GcGame::mAttemptPause;
    if (GcGame::mPause) {
        ScControllerGroup::SaveButtonStates();
        ScControllerGroup::StopAllRumble();
    } else {
        ScControllerGroup::RestoreButtonStates();
    }
}

void SendControllerEvents() {
    ScControllerGroupGCN::CheckControllers();
    // Held in a local of its own, because each event sent below runs script code before the next
    // entry is looked at.
    const ScControllerGroup::Events events = ScControllerGroup::GetEvents();
    const auto sendEach = [](GeEvent event, const auto& happened) {
        for (std::size_t number = 0; number < happened.size(); ++number) {
            if (happened[number]) GrSendEvent(event, number);
        }
    };
    sendEach(GeEvent::kControllerConnected, events.back);
    if (events.newController) GrSendEvent(GeEvent::kControllerConnected, kNewController);
    sendEach(GeEvent::kControllerLost, events.lost);
}

// Whoever projects a point or draws from here on does so through the main camera.
void LoadMainCamera() { GcGame::sMainCamera->Render(nullptr); }

void ProcessWorld() {
    GcGame::sMainNode->Process(gCurrentTime, gDeltaTime);
    GcProjectile::ProcessAll(gCurrentTime, gDeltaTime);
    GcGame::ProcessParticleSystems();
}

// All of a frame's game work. Scripts and tuned data rely on the order.
void handleProcess() {
    // While the loading picture is up, connections are neither checked nor reported, but polling
    // and input go on.
    if (!GcGame::sLoadingScreenActive) SendControllerEvents();
    ScControllerGroupGCN::PollControllers();
    GcGame::ProcessInput();
    GcGame::SendMemCardEvents();
    if (!GcGame::GetPause()) GcGame::sMainCamera->Process(gCurrentTime, gDeltaTime, nullptr);
    // Called during a pause as well. It gets the real step, which keeps running then, while
    // gDeltaTime is 0.
    GcGame::sVM->Call("Process", gCurrentTime, gTrueDeltaTime, 0);
    gProcessManager->Process();
    if (!GcGame::GetPause()) ProcessWorld();
    GcHudDirector::sMainHudNode->Process(gCurrentTime, gDeltaTime);
    GcTimer::Process(gCurrentTime, gDeltaTime);
    GcCinematicDirector::Process(gCurrentTime, gDeltaTime);
    GcLightDirector::Process(gCurrentTime, gDeltaTime);
    // The camera may have been processed since GrRunFrame loaded it, so it is loaded again before
    // the sound step reads the view matrix.
    LoadMainCamera();
    GcGame::mAudioSound.Process(ScGraphicsDriver::mViewMatrix);
}

void DrawFrame() {
    ScGraphicsDriver::mDefaultContext->FrameStart();
    if (ScViewPort* world = GcGame::GetMainView()) world->Render();
    // Projectiles and particles are drawn outside the viewports, so they need the main camera
    // loaded here, whether or not there was a main view to render.
    LoadMainCamera();
    GcProjectile::RenderAll();
    GcGame::RenderParticleSystems();
    if (ScViewPort* hud = GcGame::GetHudView()) hud->Render();
}

[[noreturn]] void taskMainLoop() {
    for (;;) GrRunFrame();
}

}  // namespace

void AppMain() {
    GrBeginGame();
    taskMainLoop();
}

void GrBeginGame() {
    // Static, because gProcessManager goes on pointing at it in each frame after this function has
    // returned.
    static ScProcessManager processManager;
    gProcessManager = &processManager;

    GcGame::mAudioSound.Init();
    GcGame::DoSetUp();
    processManager.BeginProcessing();
    // Comes last, so that game time starts from the clock as it stands after set-up, however long
    // that took.
    GrStartFrameClock();
}

void GrRunFrame() {
    SrWaitForDrive();
    GrCheckForReset();
    AdoptPauseRequest();
    GrAdvanceFrameClock(GcGame::GetPause());
    // The script runs in handleProcess well before the camera is loaded there. This load serves
    // whatever projects a point until then.
    LoadMainCamera();
    handleProcess();
    DrawFrame();
    ScGraphicsDriver::SwapBuffers();
}
