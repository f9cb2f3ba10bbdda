/*
 * Binds the spline table class to scripts, which call Create with a file name and then query
 * splines by index. The index is a byte, so only the first 256 splines of a table can be reached.
 */
#include "engine/script/libraries/SfOSIExtSpline.h"

#include "engine/script/SfOSIClass.h"
#include "engine/script/libraries/SfOSILibraries.h"

void SrRegisterSplineLibrary() {
    ScOSIClass<ScSLOSISLKCubicSpline>("ScSLOSISLKCubicSpline")
        .Function<&ScSLOSISLKCubicSpline::Create>("Create")
        .Function<&ScSLOSISLKCubicSpline::GetCount>("GetCount")
        .Function<&ScSLOSISLKCubicSpline::Interpolate>("Interpolate")
        .Function<&ScSLOSISLKCubicSpline::GetMinTime>("GetMinTime")
        .Function<&ScSLOSISLKCubicSpline::GetMaxTime>("GetMaxTime")
        .Function<&ScSLOSISLKCubicSpline::GetFirstDerivative>("GetFirstDerivative");
}
