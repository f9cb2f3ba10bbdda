/*
 * Changes render modes for the length of a scope and then puts the old values back. Each change
 * first goes through Keep, which saves the mode's value as it was before the scope touched it. The
 * destructor restores the saved values, last saved first.
 */
#include "engine/render/driver/SfRenderMode.h"

#include "engine/render/driver/SfDrawableContext.h"

ScRenderModeScope::ScRenderModeScope(ScDrawableContext& context, std::initializer_list<Setting> settings)
    : mContext(context) {
    for (const auto& [mode, value] : settings) Set(mode, value);
}

ScRenderModeScope::~ScRenderModeScope() {
    for (std::size_t i = mNumSaved; i-- > 0;) mContext.SetRenderMode(mSaved[i].mode, mSaved[i].value);
}

void ScRenderModeScope::Set(SeRenderMode mode, std::uint32_t value) {
    Keep(mode);
    mContext.SetRenderMode(mode, value);
}

void ScRenderModeScope::SetDepthCompare(SeDepthCompare compare) {
    Keep(SeRenderMode::kDepthCompare);
    mContext.SetDepthCompare(compare);
}

void ScRenderModeScope::Keep(SeRenderMode mode) {
    for (std::size_t i = 0; i < mNumSaved; ++i) {
        // A mode that goes from 1 to 0 and then to 2 must still return to 1.
        if (mSaved[i].mode == mode) return;
    }
    mSaved[mNumSaved++] = {mode, mContext.GetRenderMode(mode)};
}
