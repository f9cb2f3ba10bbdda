#pragma once

#include <cstdint>
#include <string_view>

#include "engine/foundation/tables/SfSLKCubicSpline.h"

// A script's hold on a table of splines. A spline that is not there, or a table that did not load, gives 0.
class ScSLOSISLKCubicSpline final : public SxReferenceCountable {
public:
    explicit ScSLOSISLKCubicSpline(std::string_view fileName) : mTable(ScSLKCubicSpline::GetSLKFile(fileName)) {}

    static ScAutoRefPtr<ScSLOSISLKCubicSpline> Create(std::string_view fileName) {
        return SrNew<ScSLOSISLKCubicSpline>(fileName);
    }

    ScSLKCubicSpline* GetTable() const { return mTable.Get(); }  // may be null
    std::size_t GetCount() const { return mTable ? mTable->GetCount() : 0; }

    float Interpolate(std::uint8_t index, float time) const { return Ask(index, &ScCubicSpline::Interpolate, time); }
    float GetMinTime(std::uint8_t index) const { return Ask(index, &ScCubicSpline::GetMinTime); }
    float GetMaxTime(std::uint8_t index) const { return Ask(index, &ScCubicSpline::GetMaxTime); }
    float GetFirstDerivative(std::uint8_t index, float time) const {
        return Ask(index, &ScCubicSpline::GetFirstDerivative, time);
    }

private:
    float Ask(std::uint8_t index, auto query, auto... arguments) const {
        return index < GetCount() ? (mTable->GetSpline(index)->*query)(arguments...) : 0;
    }

    ScAutoRefPtr<ScSLKCubicSpline> mTable;
};
