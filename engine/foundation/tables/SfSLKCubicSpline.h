#pragma once

#include "engine/foundation/math/SfCubicSpline.h"
#include "engine/foundation/tables/SfSLKManager.h"

// A table of numbered splines, such as the channels of a camera's path.
class ScSLKCubicSpline : public ScSLKTable<ScSLKCubicSpline> {
public:
    explicit ScSLKCubicSpline(ScTableReader& table);

    void AfterConstruction() override;

    std::size_t GetCount() const { return mSplines.size(); }

    // Null beyond the count.
    const ScCubicSpline* GetSpline(std::size_t index) const { return index < GetCount() ? &mSplines[index] : nullptr; }

private:
    ScHeapVector<ScCubicSpline> mSplines;
};
