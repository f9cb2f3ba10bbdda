#pragma once

#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/tables/SfSLKManager.h"

// The settings that hold for the whole run.
class GcGlobalSettings : public ScSLKTable<GcGlobalSettings> {
public:
    GcGlobalSettings() = default;
    explicit GcGlobalSettings(ScTableReader& table);

    const ScRGBFloats& GetBipedColorAdjust() const { return mBipedColorAdjust; }

private:
    ScRGBFloats mBipedColorAdjust;
};

// Never null once initialised: without the table, every setting is 0.
extern const GcGlobalSettings* gGlobalSettings;

void GrInitializeGlobalSettings();
