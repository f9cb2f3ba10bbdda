#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfFastMatrix.h"

class ScDrawableContext;

// A resource that is loaded once and then drawn any number of times. Names are paths without an extension.
class ScDrawable : public SxReferenceCountable {
public:
    bool IsLoaded() const { return mLoaded; }

    // Returns IsLoaded().
    virtual bool Load(std::string_view name) = 0;

    // Null for the kinds that cannot be copied.
    virtual ScAutoRefPtr<ScDrawable> Clone() const { return nullptr; }

    // The matrices lead to world space: one for a rigid thing, or one for each bone. Materials are animated by
    // `timeStep` seconds.
    virtual void Draw(ScDrawableContext& context, std::span<const ScFastMatrix> matrices, float timeStep) = 0;
    void Draw(ScDrawableContext& context, const ScFastMatrix& matrix, float timeStep = 0) {
        Draw(context, {&matrix, 1}, timeStep);
    }

    // Owners call this once before they draw.
    virtual void Optimize(ScDrawableContext&) {}

    virtual std::uint32_t GetReqMatrixCount() const { return 0; }

protected:
    bool mLoaded = false;
};

// Gives the drawable even if it failed to load.
template <class Drawable>
ScAutoRefPtr<Drawable> SrNewLoaded(std::string_view name) {
    auto drawable = SrNew<Drawable>();
    drawable->Load(name);
    return drawable;
}
