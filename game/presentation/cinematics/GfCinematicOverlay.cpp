/*
 * Draws the letterbox, the faces and the subtitles of a cut scene and animates them by its clock.
 * The calls that start a fade or a slide store its start and duration and raise a flag. Each later
 * Process works out the state from the time it is given, not from the time since the last call,
 * and drops the flag on the first pass after the end. Subtitle scrolling works alike, with its
 * duration as the flag. Faces and subtitles take their places from kSides by their side's index.
 */
#include "game/presentation/cinematics/GfCinematicOverlay.h"

#include "engine/foundation/core/SfNumeric.h"

namespace {

constexpr std::uint8_t kOpaque = 255;

// From back to front: bars, faces that have arrived, subtitles, and then incoming faces and soft edges at 0.
constexpr float kBarDepth = 5;
constexpr float kFaceDepth = 2;
constexpr float kSubtitleDepth = 1;

struct GsBarLayout {
    std::string_view texture;
    StTextRect box;
    bool isSoftEdge = false;
};

// The rows are matched to mBars by index, so there must be as many as that array holds. The soft
// edges lie along the top and bottom of the two text boxes.
constexpr GsBarLayout kBars[] = {
    {"bt0_gnrl_shadow", {0, 0, 639, 120}},
    {"bt0_gnrl_shadow", {0, 359, 639, 479}},
    {"bs8_cing_fadebarb", {140, 28, 600, 41}, true},
    {"bs8_cing_fadebart", {140, 107, 600, 119}, true},
    {"bs8_cing_fadebarb", {39, 360, 499, 372}, true},
    {"bs8_cing_fadebart", {39, 438, 499, 451}, true},
};

struct GsSideLayout {
    ScPoint2d faceStart;  // its top left corner, just off the screen
    float faceTravel = 0;
    StTextRect textBox;
    ScFontJustification justification;
};

constexpr float kFaceSize = 80;
// Each face stops beside its text. On side 0 its left edge ends at -80 + 130 = 50 and its right
// edge at 130, short of the text at 140; on side 1 it ends at 639 - 130 = 509, past the text's end
// at 499.
constexpr GsSideLayout kSides[kNumCinematicSides] = {
    {{-80, 32}, 130, {140, 29, 600, 119}, SeFontJustify::kMiddle},
    {{639, 367}, -130, {39, 360, 499, 450}, {SeFontJustify::kMiddle, SeFontJustify::kRight}},
};

constexpr float kTextScale = 0.703125f;
constexpr std::uint32_t kTextOffset = 12;
constexpr std::uint32_t kVisibleTextHeight = 68;

// The first test also catches a span without duration, for which GetProgress would divide by zero.
// A fifth of the way through, a fade in gives 255 * 0.2 = 51 and a fade out 204.
std::uint8_t GetFadeLevel(const GsTimeSpan& fade, bool fadingIn, float now) {
    if (fade.IsOver(now)) return fadingIn ? kOpaque : 0;
    const float progress = fade.GetProgress(now);
    return SrSaturate<std::uint8_t>(kOpaque * (fadingIn ? progress : 1 - progress));
}

ScAutoRefPtr<GcHudSprite> MakeSprite(const StTextRect& box, std::string_view texture) {
    auto sprite = SrNew<GcHudSprite>(box.left, box.top, box.right, box.bottom, texture);
    sprite->mTransparent = true;
    return sprite;
}

StTextRect GetFaceBox(std::size_t side, float progress) {
    const GsSideLayout& layout = kSides[side];
    const float left = layout.faceStart.x + layout.faceTravel * progress;
    return {left, layout.faceStart.y, left + kFaceSize, layout.faceStart.y + kFaceSize};
}

}  // namespace

void GcLetterbox::FadeIn(GsTimeSpan span) {
    for (std::size_t i = 0; i < mBars.size(); ++i) {
        GcHudSlot<GcHudSprite>& bar = mBars[i];
        const GsBarLayout& layout = kBars[i];
        // Bars left from an earlier fade are used again, but start from level 0 like new ones.
        if (!bar) bar.Put(MakeSprite(layout.box, layout.texture));
        bar->SetZDepth(layout.isSoftEdge ? 0 : kBarDepth);
        bar->EnableAlphaChannel(layout.isSoftEdge);
        bar->SetTransparency(0);
        bar.Show();
    }
    StartFade(span, true);
}

// The bars stay on the HUD at level 0 when the fade is done, until Clear removes them.
void GcLetterbox::FadeOut(GsTimeSpan span) {
    for (std::size_t i = 0; i < mBars.size(); ++i) {
        if (!kBars[i].isSoftEdge && mBars[i]) mBars[i]->SetTransparency(kOpaque);
    }
    StartFade(span, false);
}

void GcLetterbox::StartFade(GsTimeSpan span, bool show) {
    mLetterboxFadeStart = span.start;
    mLetterboxFadeTime = span.duration;
    mDoLetterboxFade = true;
    mLetterboxFadeShow = show;
}

void GcLetterbox::Process(float now) {
    if (!mDoLetterboxFade) return;
    const GsTimeSpan fade{mLetterboxFadeStart, mLetterboxFadeTime};
    for (const auto& bar : mBars) {
        if (bar) bar->SetTransparency(GetFadeLevel(fade, mLetterboxFadeShow, now));
    }
    // The flag falls only after the levels are set, so the last pass leaves them at exactly 0 or
    // 255.
    if (fade.IsOver(now)) mDoLetterboxFade = false;
}

void GcLetterbox::Clear() {
    for (auto& bar : mBars) bar.Clear();
    mDoLetterboxFade = false;
}

void GcCinematicFace::SlideIn(std::string_view texture, GsTimeSpan span) {
    // A face still on its way takes the settled one's place at once, so a side never holds more
    // than two pictures.
    if (mIncoming) SettleIncoming();
    mIncoming.Put(MakeSprite(GetFaceBox(mSide, 0), texture));
    mGraphicSlideStart = span.start;
    mGraphicSlideTime = span.duration;
    mDoGraphicSlide = true;
}

void GcCinematicFace::FadeOut(GsTimeSpan span) {
    // Hide uses mFace without a test, so its flag may rise only while there is a face.
    if (!mFace) return;
    mGraphicHideStart = span.start;
    mGraphicHideTime = span.duration;
    mDoGraphicHide = true;
}

void GcCinematicFace::Process(float now) {
    if (mDoGraphicSlide) Slide(now);
    if (mDoGraphicHide) Hide(now);
}

void GcCinematicFace::Slide(float now) {
    const GsTimeSpan slide{mGraphicSlideStart, mGraphicSlideTime};
    const bool hasArrived = slide.IsOver(now);
    // After the end, progress would exceed 1 and carry the face too far, hence the fixed 1.
    const StTextRect box = GetFaceBox(mSide, hasArrived ? 1 : slide.GetProgress(now));
    mIncoming->SetPosition(box.left, box.top, box.right, box.bottom);
    if (hasArrived) SettleIncoming();
}

void GcCinematicFace::Hide(float now) {
    const GsTimeSpan hide{mGraphicHideStart, mGraphicHideTime};
    mFace->SetTransparency(GetFadeLevel(hide, false, now));
    if (!hide.IsOver(now)) return;
    mFace.Clear();
    mDoGraphicHide = false;
}

void GcCinematicFace::Freeze() { mDoGraphicSlide = mDoGraphicHide = false; }

void GcCinematicFace::Clear() {
    Freeze();
    mFace.Clear();
    mIncoming.Clear();
}

void GcCinematicFace::SettleIncoming() {
    mFace.TakeFrom(mIncoming);
    mFace->SetZDepth(kFaceDepth);
    // TakeFrom has emptied mIncoming, which Slide uses without a test, so the slide must end here
    // too.
    mDoGraphicSlide = false;
}

void GcSubtitle::Show(std::string_view text, ScTileFont* font, GsTimeSpan fade, float scrollDuration) {
    if (!mBox) {
        const StTextRect& box = kSides[mSide].textBox;
        mBox.Put(SrNew<ScScrollBox>(box.left, box.top, box.right, box.bottom, kSubtitleDepth, font, ""));
        mBox->mJustification = kSides[mSide].justification;
    }
    mBox->SetString(text);
    mBox->SetTransparency(0);
    mBox->SetScale(kTextScale, kTextScale);
    mBox->mTextPosition = 0;
    mBox->mTextOffset = kTextOffset;

    mTextStartTime = fade.start;
    mTextFadeTime = fade.duration;
    mTextScrollTime = scrollDuration;
    mDoTextFade = mDoTextFadeShow = true;
}

void GcSubtitle::FadeOut(GsTimeSpan span) {
    if (!mBox) return;
    mTextStartTime = span.start;
    mTextFadeTime = span.duration;
    mDoTextFade = true;
    mDoTextFadeShow = false;
}

void GcSubtitle::Process(float now) {
    if (!mBox) return;
    // Scrolling comes first because a finished fade out removes the box that it needs.
    if (mTextScrollTime > 0) Scroll(now);
    if (mDoTextFade) Fade(now);
}

// A reading point runs down the text at a steady pace, and the text moves once that has reached the box's bottom.
void GcSubtitle::Scroll(float now) {
    const GsTimeSpan scroll{mTextStartTime, mTextScrollTime};
    std::uint32_t read = mBox->GetTextHeight();
    if (scroll.IsOver(now)) {
        // The full height stays in use for this last pass, so the text rests exactly at its end.
        mTextScrollTime = 0;
    } else {
        read = SrToUInt32(static_cast<float>(read) * scroll.GetProgress(now));
    }
    // A text 168 high that scrolls for 10 seconds is read down to 84 after 5, which puts it at 84
    // - 68 = 16; it ends at 100. The test also keeps the unsigned difference from wrapping when
    // the text fits.
    if (read > kVisibleTextHeight) mBox->mTextPosition = read - kVisibleTextHeight;
}

void GcSubtitle::Fade(float now) {
    const GsTimeSpan fade{mTextStartTime, mTextFadeTime};
    mBox->SetTransparency(GetFadeLevel(fade, mDoTextFadeShow, now));
    if (!fade.IsOver(now)) return;
    mDoTextFade = false;
    if (!mDoTextFadeShow) Clear();
}
