/*
 * Plays a cinematic as a table of timed actions on one clock. PlayCinematic loads the tables and
 * starts the clock below zero. Process then moves it on each frame, updates the letterbox, faces
 * and subtitles, and runs the rows that have come due. An end action or KillCinematic starts a
 * fade-out, during which no more rows run. When it is over, Finish stops the streams, clears the
 * overlays and sends the end event.
 */
#include "game/presentation/cinematics/GfCinematicDirector.h"

#include <algorithm>

#include "engine/script/SfOSIClass.h"
#include "engine/script/libraries/SfOSIExtSpline.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cinematics/GfCinematicOverlay.h"
#include "game/presentation/cinematics/GfCinematicTables.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfScriptClasses.h"

// Null when no cinematic is loaded, which makes Process do nothing.
ScAutoRefPtr<GcCinematicSLK> GcCinematicDirector::mCinematic;
ScAutoRefPtr<GcCinematicStringTable> GcCinematicDirector::mTextStringTable;
ScAutoRefPtr<ScTileFont> GcCinematicDirector::mFont;
// Holds the spline while the camera works from its table.
ScAutoRefPtr<ScSLOSISLKCubicSpline> GcCinematicDirector::mCameraSpline;

namespace {

using CameraMode = GcFighterCamera::CameraAIModes;

// The face parameter of an action is an index into this list, so the order must match the
// cinematic tables. Valid numbers are 0 to 21.
constexpr std::string_view gGraphicStringTable[] = {
    "bs0_cinz_face00", "bs0_cine_face00", "bs0_cina_face00", "bs0_cinm_face00", "bs0_cinp_face00", "bs0_cinb_face00",
    "bs0_cind_face00", "bs0_cinn_face00", "bs0_cinj_face00", "bs0_cino_face00", "bs0_cink_face00", "bs0_ct00_face00",
    "bs0_ct01_face00", "bs0_ct02_face00", "bs0_ct03_face00", "bs0_ct04_face00", "bs0_ct05_face00", "bs0_ct06_face00",
    "bs0_ct07_face00", "bs0_ct08_face00", "bs0_ct09_face00", "bs0_ct10_face00",
};

constexpr std::string_view kDefaultFont = "/KTL/fonts/font_30";

// Hundredths of a second.
constexpr std::uint32_t kOpeningDuration = 100;
constexpr std::uint32_t kEndingDuration = 100;
constexpr std::uint32_t kSpeakerInDuration = 25;
constexpr std::uint32_t kSpeakerOutDuration = 50;

// A scroll that is longer than the first ends early by the second, to leave time for reading the last line.
constexpr std::uint32_t kLongScroll = 100;
constexpr std::uint32_t kReadingTime = 50;

GcLetterbox sLetterbox;
// The index is the side, and each object is told its own side when it is made.
std::array<GcCinematicFace, kNumCinematicSides> sFaces{GcCinematicFace(0), GcCinematicFace(1)};
std::array<GcSubtitle, kNumCinematicSides> sSubtitles{GcSubtitle(0), GcSubtitle(1)};

float ToSeconds(std::uint32_t hundredths) { return static_cast<float>(hundredths) / 100; }

// Gives null for a character that is not in the director's list.
ScAutoRefPtr<GcCharacter> FindShown(ScIdentifier characterID) {
    const auto& shown = GcCharacterDirector::sCharacters;
    const auto found = std::ranges::find(shown, characterID, &GcCharacter::mCharacterID);
    return found != shown.end() ? *found : nullptr;
}

// At the character's place and turned as it is, if there is one.
void CutToSpline(const ScSLOSISLKCubicSpline& spline, CameraMode mode, const GcCharacter* character) {
    GcFighterCamera& camera = *GcGame::sMainCamera;
    // The spline goes in before the mode that uses it. This call also sets the speed back to 1.
    camera.SetCameraAISpline(spline, 0, character ? character->GetPosition() : kZeroPoint3d,
                             character ? character->GetOrientation() : 0);
    camera.SetCameraAIMode(mode);
    camera.CameraCutScene();
}

void SwitchAnimation(ScIdentifier characterID, ScIdentifier animation) {
    if (const auto character = FindShown(characterID)) character->SwitchAnimation(animation);
}

}  // namespace

void GcCinematicDirector::PlayCinematic(ScIdentifier id, std::string_view actionTable, std::string_view stringTable,
                                        ScTileFont* font) {
    mCinematic = GcCinematicSLK::GetSLKFile(actionTable);
    // Without its table a cinematic ends at once, but the end event is still sent, so whoever
    // waits for it can go on.
    if (!mCinematic) return Finish();

    mTextStringTable = GcCinematicStringTable::GetSLKFile(stringTable);
    mPlayer = id;
    mFont = font;
    // The clock starts at -1, so that an action at time 0 runs when the letterbox has finished
    // coming in.
    mCinematicTime = -ToSeconds(kOpeningDuration);
    mCleanupTime = 0;
    mCurAction = 0;
    for (GcCinematicFace& face : sFaces) face.Freeze();
    for (GcSubtitle& subtitle : sSubtitles) subtitle.Freeze();
    sLetterbox.FadeIn(FromNow(kOpeningDuration));
}

void GcCinematicDirector::KillCinematic() {
    // Once the ending has begun, another call does not start it over.
    if (IsRunningActions()) BeginEnding();
}

void GcCinematicDirector::Process(float, float deltaTime) {
    if (!mCinematic) return;
    mCinematicTime += deltaTime;
    // Above 0 this is the time left of the ending, and 0 means that no ending is under way.
    if (mCleanupTime > 0) {
        mCleanupTime -= deltaTime;
        if (mCleanupTime <= 0) return Finish();
    }

    // The overlays come before the actions, so whatever an action starts is first processed in the
    // next frame.
    sLetterbox.Process(mCinematicTime);
    for (GcCinematicFace& face : sFaces) face.Process(mCinematicTime);
    for (GcSubtitle& subtitle : sSubtitles) subtitle.Process(mCinematicTime);
    RunDueActions();
}

bool GcCinematicDirector::IsRunningActions() { return mCinematic && mCleanupTime == 0; }

// An action may reach the script, and that may start another cinematic: hence the copy, and the step before it runs.
void GcCinematicDirector::RunDueActions() {
    // Several rows may run in one frame. The loop stops at the first that is not yet due, so rows
    // must be sorted by time. The running check is repeated because an action may begin the
    // ending.
    while (IsRunningActions() && mCurAction < mCinematic->GetActions().size()) {
        const ActionNode action = mCinematic->GetActions()[mCurAction];
        if (action.mTime > mCinematicTime) return;
        ++mCurAction;
        HandleAction(action);
    }
}

void GcCinematicDirector::HandleAction(const ActionNode& action) {
    using enum GeCinematicAction;
    const auto [p0, p1, p2, p3] = action.mParams;
    switch (action.mType) {
    case kPlaySpline: return PlaySpline(p0, ScIdentifier(p1), p2);
    case kStartStream: return StartStream(p0, p1, p2);
    case kSwitchAnimation: return SwitchAnimation(ScIdentifier(p0), ScIdentifier(p1));
    case kShowLetterbox: return sLetterbox.FadeIn(FromNow(p0));
    case kHideLetterbox: return sLetterbox.FadeOut(FromNow(p0));
    case kShowFace: return ShowFace(p0, p1, p2);
    case kHideFace: return HideFace(p0, p1);
    case kShowSubtitle: return ShowSubtitle(p0, p1, p2, p3);
    case kHideSubtitle: return HideSubtitle(p0, p1);
    case kEnd: return BeginEnding();
    case kFrameFight: return FrameFight(p0);
    // This row names the side before the face, the other way round from kShowFace, hence the
    // swapped arguments.
    case kSpeak: ShowFace(p1, p0, kSpeakerInDuration); return ShowSubtitle(p2, p0, kSpeakerInDuration, p3);
    }
}

void GcCinematicDirector::PlaySpline(std::uint32_t spline, ScIdentifier characterID, std::uint32_t duration) {
    if (spline >= mCinematic->GetSplineNames().size()) return;
    // If the named character is not shown, the spline is played about the world's origin, as with
    // 0.
    const auto character = characterID != 0 ? FindShown(characterID) : nullptr;
    CutToSpline(LoadSpline(spline), CameraMode::kSplinePlaybackMode, character.Get());
    // Has to follow CutToSpline, which resets the speed. A duration of 250 gives 1 / 2.5 = 0.4, so
    // a spline whose time runs from 0 to 1 takes 2.5 seconds. With 0 the speed stays at 1.
    if (duration != 0) GcGame::sMainCamera->mSplineSpeed = 1 / ToSeconds(duration);
}

void GcCinematicDirector::FrameFight(std::uint32_t spline) {
    // No character is passed because FindSplineTime compares points with the spline as stored,
    // neither turned nor moved.
    if (spline < mCinematic->GetSplineNames().size())
        CutToSpline(LoadSpline(spline), CameraMode::kFramingMode, nullptr);
}

// It stays until another action or cinematic replaces it.
const ScSLOSISLKCubicSpline& GcCinematicDirector::LoadSpline(std::uint32_t spline) {
    // The callers have already checked the number against the list of names.
    mCameraSpline = ScSLOSISLKCubicSpline::Create(mCinematic->GetSplineNames()[spline]);
    return *mCameraSpline;
}

// There is only one mono stream, so the first slot's handle starts whichever was loaded.
void GcCinematicDirector::StartStream(std::uint32_t slot, std::uint32_t number, std::uint32_t option) {
    constexpr std::uint32_t kFirstGameSlot = 2;
    if (slot >= mStreamHandle.size()) return;
    // The folder is the ID given to PlayCinematic, and the number has at least two digits, so 7
    // becomes 07.
    const ScNameString path = SrFormat("/Streams/%s/%02d", SrAsString(mPlayer).c_str(), static_cast<int>(number));
    mStreamHandle[slot] = GcGame::LoadStream(kFirstGameSlot + slot, path, 0, /*mono=*/true);
    GcGame::StartStream(mStreamHandle.front(), option, /*once=*/true);
}

void GcCinematicDirector::ShowFace(std::uint32_t face, std::uint32_t side, std::uint32_t duration) {
    if (face >= std::size(gGraphicStringTable) || side >= kNumCinematicSides) return;
    sFaces[side].SlideIn(gGraphicStringTable[face], FromNow(duration));

    // One side speaks at a time, so the other side's face and subtitle fade out. The check above
    // limits side to 0 or 1, which keeps this in range.
    const std::uint32_t otherSide = 1 - side;
    HideFace(otherSide, kSpeakerOutDuration);
    HideSubtitle(otherSide, kSpeakerOutDuration);
}

void GcCinematicDirector::HideFace(std::uint32_t side, std::uint32_t duration) {
    if (side < kNumCinematicSides) sFaces[side].FadeOut(FromNow(duration));
}

void GcCinematicDirector::ShowSubtitle(std::uint32_t string, std::uint32_t side, std::uint32_t fade,
                                       std::uint32_t scroll) {
    if (!mTextStringTable || string >= mTextStringTable->GetStrings().size() || side >= kNumCinematicSides) return;
    // A cinematic that was given no font gets the default one at its first subtitle, and Finish
    // lets it go.
    if (!mFont) mFont = SrNew<ScTileFont>(kDefaultFont);
    // A scroll of 300 becomes 250, or 2.5 seconds, while 100 stays as it is.
    if (scroll > kLongScroll) scroll -= kReadingTime;
    sSubtitles[side].Show(mTextStringTable->GetStrings()[string], mFont.Get(), FromNow(fade), ToSeconds(scroll));
}

void GcCinematicDirector::HideSubtitle(std::uint32_t side, std::uint32_t duration) {
    if (side < kNumCinematicSides) sSubtitles[side].FadeOut(FromNow(duration));
}

void GcCinematicDirector::BeginEnding() {
    const GsTimeSpan ending = FromNow(kEndingDuration);
    // A value above 0 makes IsRunningActions false, which holds back the remaining rows while
    // everything fades.
    mCleanupTime = ending.duration;
    sLetterbox.FadeOut(ending);
    for (GcCinematicFace& face : sFaces) face.FadeOut(ending);
    for (GcSubtitle& subtitle : sSubtitles) subtitle.FadeOut(ending);
}

// The camera stays in the mode that the last action gave it.
void GcCinematicDirector::Finish() {
    for (std::uint32_t& handle : mStreamHandle) {
        // The handle is set to 0 as its stream is stopped, so a second Finish does not stop it
        // again.
        if (handle != 0) GcGame::StopStream(std::exchange(handle, 0));
    }
    sLetterbox.Clear();
    for (GcCinematicFace& face : sFaces) face.Clear();
    for (GcSubtitle& subtitle : sSubtitles) subtitle.Clear();
    mCinematic = nullptr;
    mFont = nullptr;
    mCleanupTime = 0;
    // Sent last, when the old state is gone, so a cinematic that is started in answer to it is not
    // cleared away here.
    GrSendEvent(GeEvent::kCinematicEnded);
}

// The span starts at the present clock time, which may be negative: the opening one starts at -1
// and lasts 1 second.
GsTimeSpan GcCinematicDirector::FromNow(std::uint32_t hundredths) { return {mCinematicTime, ToSeconds(hundredths)}; }

void GrRegisterCinematicDirector() {
    ScOSIClass<>("GcCinematicDirector")
        .Function<&GcCinematicDirector::PlayCinematic>("PlayCinematic")
        .Function<&GcCinematicDirector::KillCinematic>("KillCinematic");
}
