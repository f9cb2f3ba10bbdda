// The script class "GcGame".
#include "engine/foundation/card/SfMemCard.h"
#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// Scripts call some functions that have no work to do on this console.
template <class... Ignored>
void DoNothing(Ignored...) {}

// Stands behind several names whose answer is fixed here, from GetFPS to GetLargestBlock. A script
// can't take these zeros as measurements.
std::int32_t AlwaysZero() { return 0; }

// The string is the name that scripts call, so the C++ function can be renamed freely but the
// string can't. A Setter writes straight into the variable and runs no code of ours; a value whose
// change needs further work must be bound as a Function instead, as SetPause is.
void BindState(ScOSIClass<>& game) {
    game.Function<&GcGame::GetMainView>("GetMainView")
        .Function<&GcGame::FireParticleEvent>("FireParticleEvent")
        .Function<&GcGame::KillParticleSystem>("KillParticleSystem")
        .Function<&GcGame::SetFixedFrameRate>("SetFixedFrameRate")
        .Function<&GcGame::SetPause>("SetPause")
        .Function<&AlwaysZero>("GetFPS")
        .Setter<&GcGame::sAttractModeActive>("SetAttractMode")
        .Function<&AlwaysZero>("GetCheatFlag")
        .Setter<&GcGame::mLoadAllAnimations>("LoadAllAnimationWithCharacterInit");
}

// Controllers are named in two ways: HasController takes an identifier, the other calls a number
// counted from 0, so "cnt1" is number 0. RumbleController holds up the calling script for as long
// as the motor runs.
void BindControllers(ScOSIClass<>& game) {
    game.Function<&GcGame::HasController>("HasController")
        .Function<&GcGame::GetControllerButtonValue>("GetControllerButtonValue")
        .Function<&GcGame::RumbleController>("RumbleController")
        .Function<&GcGame::SetScriptControllerContext>("SetScriptControllerContext")
        .Function<&GcGame::ReinitializeControllers>("ReinitializeControllers")
        .Function<&AlwaysZero>("CountControllers")
        .Function<&GcGame::IsControllerConnected>("IsControllerConnected");
}

// The types in DoNothing's brackets are the arguments that scripts pass to the call. They must
// match the scripts' calls even though the values are thrown away.
void BindArchivesAndCaches(ScOSIClass<>& game) {
    game.Function<&GcGame::FlushCache>("FlushCache")
        .Function<&DoNothing<>>("PrintCacheReport")
        .Function<&GcGame::CacheModel>("CacheModel")
        .Function<&GcGame::CacheSprite>("CacheSprite")
        .Function<&GcGame::UFSFilePreLoad>("UFSFilePreLoad")
        .Function<&GcGame::UFSFileRelease>("UFSFileRelease")
        .Function<&GcGame::UFSFileReleaseAll>("UFSFileReleaseAll")
        .Function<&DoNothing<bool>>("EnableModelCache")
        .Function<&DoNothing<std::string_view>>("ScanForGameObject");
}

// Progressive scan has working functions behind it. For 60 Hz PAL the query answers zero and the
// switch does nothing, so a script that asks first won't offer it.
void BindFogAndVideo(ScOSIClass<>& game) {
    game.Function<&GcGame::EnableFog>("EnableFog")
        .Function<&GcGame::DisableFog>("DisableFog")
        .Function<&GcGame::SetFogRange>("SetFogRange")
        .Function<&GcGame::LoadCameraSettings>("LoadCameraSettings")
        .Function<&GcGame::SetFogColor>("SetFogColor")
        .Function<&GcGame::SetScreenCenter>("SetScreenCenter")
        .Function<&GcGame::GetScreenCenterX>("GetScreenCenterX")
        .Function<&GcGame::GetScreenCenterY>("GetScreenCenterY")
        .Function<&GcGame::ProgressiveModeSupport>("ProgressiveModeSupport")
        .Function<&GcGame::EnableProgressiveMode>("EnableProgressiveMode")
        .Function<&AlwaysZero>("PAL60HzSupport")
        .Function<&DoNothing<bool>>("EnablePAL60Hz");
}

// optionalCount tells how many arguments a script may leave out. It has to be looked at again
// whenever the parameters of the bound function change. SetPitch and SetStreamFrequency are
// accepted but have no effect.
void BindStreams(ScOSIClass<>& game) {
    game.Function<&GcGame::LoadStream>("LoadStream", /*optionalCount=*/1)
        .Function<&GcGame::StartStream>("StartStream", /*optionalCount=*/2)
        .Function<&GcGame::StopStream>("StopStream")
        .Function<&DoNothing<std::uint32_t, float>>("SetPitch")
        .Function<&GcGame::SetStreamVolume>("SetStreamVolume")
        .Function<&GcGame::GetStreamVolume>("GetStreamVolume")
        .Function<&GcGame::IsStreaming>("IsStreaming")
        .Function<&DoNothing<std::uint32_t, std::uint32_t>>("SetStreamFrequency")
        .Function<&GcGame::GetStreamDuration>("GetStreamDuration");
}

// PlayAudio alone may be called with an argument missing. Of the volumes set here, only the master
// volume can be read back.
void BindSoundEffects(ScOSIClass<>& game) {
    game.Function<&GcGame::PlayAudio>("PlayAudio", /*optionalCount=*/1)
        .Function<&GcGame::StopAudio>("StopAudio")
        .Function<&GcGame::SetDistanceVolume>("SetDistanceVolume")
        .Function<&GcGame::SetMasterVolume>("SetMasterVolume")
        .Function<&GcGame::GetMasterVolume>("GetMasterVolume")
        .Function<&GcGame::SetSFXVolume>("SetSFXVolume")
        .Function<&GcGame::SetSFXPosition>("SetSFXPosition")
        .Function<&GcGame::PauseAllAudio>("PauseAllAudio")
        .Function<&GcGame::FlushSoundCache>("FlushSoundCache");
}

// The setters only store their values and start nothing. InitLoadingAnim puts the picture up and
// KillLoadingAnim must follow it, since until then ReinitializeControllers does nothing. PlayMpeg
// keeps the script waiting until the movie ends.
void BindLoadingAndMovie(ScOSIClass<>& game) {
    game.Function<&GcGame::InitLoadingAnim>("InitLoadingAnim")
        .Setter<&GcGame::sLoadingScale>("SetLoadingAnimScale")
        .Setter<&GcGame::sLoadingTrans>("SetLoadingAnimTrans")
        .Setter<&GcGame::sLoadingRot>("SetLoadingAnimRot")
        .Setter<&GcGame::sLoadingPostTrans>("SetLoadingAnimPostTrans")
        .Setter<&GcGame::sLoadingPostRot>("SetLoadingAnimPostRot")
        .Function<&GcGame::SetLoadingAnimColor>("SetLoadingAnimColor")
        .Function<&GcGame::KillLoadingAnim>("KillLoadingAnim")
        .Function<&GcGame::PlayMpeg>("PlayMpeg");
}

// Scripts name a card by channel and slot, but a channel has only one.
template <auto kOperation>
auto OnMemCard(std::uint32_t channel, std::uint32_t /*slot*/) {
    // The operation is a template argument, so each one gets a plain function of its own that a
    // script can call, with the operation's own return type. OnMemCard<&ScMemCardGCN::Format>(1,
    // 0) calls mMemCard.Format(1). An operation that needs more than the channel can't be bound
    // this way.
    return (GcGame::mMemCard.*kOperation)(channel);
}

// The card code takes no image name, so channel and name are dropped. The result is kOk in every
// case, which lets a script that checks it go on.
std::int32_t MemCardSetIconImage(std::uint32_t /*channel*/, std::string_view /*name*/) {
    GcGame::mMemCard.SetIconImage();
    return ScMemCardGCN::kOk;
}

// The same for each channel, whether or not a card is in it.
std::int32_t MemCardGetNumSlots(std::uint32_t /*channel*/) { return ScMemCardGCN::kSlotsPerChannel; }

// MemCardPoll goes through GcGame, not straight to the card, because switching polling off must
// first send a waiting change.
void BindMemoryCard(ScOSIClass<>& game) {
    game.Function<&OnMemCard<&ScMemCardGCN::GetFreeMem>>("MemCardGetFreeMem")
        .Function<&OnMemCard<&ScMemCardGCN::GetType>>("MemCardGetType")
        .Function<&OnMemCard<&ScMemCardGCN::IsFormatted>>("MemCardIsFormatted")
        .Function<&OnMemCard<&ScMemCardGCN::Format>>("MemCardFormat")
        .Function<&MemCardSetIconImage>("MemCardSetIconImage")
        .Function<&MemCardGetNumSlots>("MemCardGetNumSlots")
        .Function<&OnMemCard<&ScMemCardGCN::DoesSaveGameExist>>("MemCardHasSavedGame")
        .Function<&AlwaysZero>("MemCardOpenChannels")
        .Function<&GcGame::MemCardPoll>("MemCardPoll")
        .Function<&OnMemCard<&ScMemCardGCN::GetBlockSize>>("MemCardGetBlockSize");
}

// The three memory queries have fixed answers. ResetToDashBoard restarts the console, so a script
// shouldn't count on anything after it being run.
void BindSystem(ScOSIClass<>& game) {
    game.Function<&AlwaysZero>("GetTotalFreeMemory")
        .Function<&AlwaysZero>("GetTotalFreeBlocks")
        .Function<&AlwaysZero>("GetLargestBlock")
        .Function<&GcGame::ResetToDashBoard>("ResetToDashBoard")
        .Function<&GcGame::GetLanguage>("GetLanguage");
}

}  // namespace

// The groups only divide up a long list: they all add to this one object, so scripts see a single
// class. Its functions can be called only once this has run.
void GrRegisterGame() {
    ScOSIClass<> game("GcGame");
    BindState(game);
    BindControllers(game);
    BindArchivesAndCaches(game);
    BindFogAndVideo(game);
    BindStreams(game);
    BindSoundEffects(game);
    BindLoadingAndMovie(game);
    BindMemoryCard(game);
    BindSystem(game);
}
