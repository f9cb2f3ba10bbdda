// What a cinematic puts on the HUD. All times are those of the cinematic's clock, in seconds.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/render/text/SfScrollBox.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/presentation/hud/GfHudSprite.h"

// Speakers take turns at the top of the screen and at the bottom.
inline constexpr std::size_t kNumCinematicSides = 2;

// The time that a fade, a slide or a scroll takes.
struct GsTimeSpan {
    bool IsOver(float now) const { return duration <= 0 || now > start + duration; }
    float GetProgress(float now) const { return (now - start) / duration; }

    float start = 0;
    float duration = 0;
};

// An element of the HUD with its id, or nothing.
template <class Element>
class GcHudSlot {
public:
    explicit operator bool() const { return !mElement.IsNULL(); }
    Element* operator->() const { return mElement.Get(); }

    // These two replace what it holds.
    void Put(const ScAutoRefPtr<Element>& element) {
        Clear();
        mElement = element;
        mID = GcHudDirector::Add(*element);
        Show();
    }
    void TakeFrom(GcHudSlot& other) {
        Clear();
        std::swap(*this, other);
    }

    void Show() const { GcHudDirector::Show(mID); }
    void Clear() {
        if (mElement) GcHudDirector::Remove(mID);
        mElement = nullptr;
    }

private:
    ScAutoRefPtr<Element> mElement;
    ScIdentifier mID;
};

// The two black bars, and the four soft edges behind which subtitles scroll away.
class GcLetterbox {
public:
    void FadeIn(GsTimeSpan span);
    void FadeOut(GsTimeSpan span);
    void Process(float now);
    void Clear();

private:
    void StartFade(GsTimeSpan span, bool show);

    std::array<GcHudSlot<GcHudSprite>, 6> mBars;
    float mLetterboxFadeTime = 0;  // seconds
    float mLetterboxFadeStart = 0;
    bool mDoLetterboxFade = false;
    bool mLetterboxFadeShow = false;  // in, or out
};

// A speaker's picture. A new one slides in from the edge of the screen, over the one before.
class GcCinematicFace {
public:
    explicit GcCinematicFace(std::size_t side) : mSide(side) {}

    void SlideIn(std::string_view texture, GsTimeSpan span);
    void FadeOut(GsTimeSpan span);  // only a face that has arrived
    void Process(float now);
    void Freeze();  // where it is
    void Clear();

private:
    void Slide(float now);
    void Hide(float now);
    void SettleIncoming();

    std::size_t mSide = 0;
    GcHudSlot<GcHudSprite> mFace;
    GcHudSlot<GcHudSprite> mIncoming;
    float mGraphicSlideTime = 0;  // seconds
    float mGraphicSlideStart = 0;
    bool mDoGraphicSlide = false;
    float mGraphicHideTime = 0;
    float mGraphicHideStart = 0;
    bool mDoGraphicHide = false;
};

// A speaker's words. A text that is too long for its box scrolls to its end.
class GcSubtitle {
public:
    explicit GcSubtitle(std::size_t side) : mSide(side) {}

    // A box that is still up keeps its font.
    void Show(std::string_view text, ScTileFont* font, GsTimeSpan fade, float scrollDuration);
    void FadeOut(GsTimeSpan span);
    void Process(float now);
    void Freeze() { mDoTextFade = false; }
    void Clear() { mBox.Clear(); }

private:
    void Scroll(float now);
    void Fade(float now);

    std::size_t mSide = 0;
    GcHudSlot<ScScrollBox> mBox;
    float mTextFadeTime = 0;    // seconds
    float mTextStartTime = 0;   // of the latest fade, and of the scroll
    float mTextScrollTime = 0;  // 0 once it is done
    bool mDoTextFade = false;
    bool mDoTextFadeShow = false;  // in, or out
};
