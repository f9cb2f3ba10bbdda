/*
 * Loads the global settings and publishes them through a plain pointer, with a default object in
 * place of a missing table.
 */
#include "game/shell/GfGlobalSettings.h"

const GcGlobalSettings* gGlobalSettings = nullptr;

namespace {

constexpr char kSettingsFile[] = "/KTL/GlobalData/bkd_gnrl_globalsettings.slb";

constinit ScAutoRefPtr<GcGlobalSettings> sNeverUseMe;  // only owns what gGlobalSettings points to

}  // namespace

GcGlobalSettings::GcGlobalSettings(ScTableReader& table) {
    table.Skip(sizeof(std::uint32_t));  // unused
    // Braces evaluate from left to right, so the three reads follow the table's order: red, green,
    // blue.
    mBipedColorAdjust = {.red = table.F32(), .green = table.F32(), .blue = table.F32()};
}

void GrInitializeGlobalSettings() {
    sNeverUseMe = GcGlobalSettings::GetSLKFile(kSettingsFile);
    if (!sNeverUseMe) sNeverUseMe = SrNew<GcGlobalSettings>();
    gGlobalSettings = sNeverUseMe.Get();
}
