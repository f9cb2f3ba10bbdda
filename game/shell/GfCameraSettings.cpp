/*
 * Reads an arena's camera table and applies its one row to the main camera, the fog and the master
 * reverb. The row is first read whole into a plain struct, and LoadCameraSettings then hands the
 * values out, so the layout of the data matters in one place only.
 */
#include <array>

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/tables/SfSLKManager.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

namespace {

struct GsCameraSettings {
    float zoomInLimit = 0;
    float zoomOutLimit = 0;
    float zoomFactor = 0;
    bool fog = false;
    std::uint8_t fogRed = 0;
    std::uint8_t fogGreen = 0;
    std::uint8_t fogBlue = 0;
    float fogStart = 0;
    float fogEnd = 0;
    bool reverb = false;
    std::array<std::uint32_t, 3> reverbValues{};  // have no effect: there is one reverb, on or off
};

GsCameraSettings ReadCameraSettings(ScByteReader& row) {
    // Braced initialisers are evaluated from left to right, so the order here is the order of the
    // values in the row. Moving or dropping a read, even that of an unused value, would shift all
    // that follow it. The two flags differ in width: fog is read as U8, reverb as U32.
    return {.zoomInLimit = row.F32(),
            .zoomOutLimit = row.F32(),
            .zoomFactor = row.F32(),
            .fog = row.U8() != 0,
            .fogRed = row.U8(),
            .fogGreen = row.U8(),
            .fogBlue = row.U8(),
            .fogStart = row.F32(),
            .fogEnd = row.F32(),
            .reverb = row.U32() != 0,
            .reverbValues = {row.U32(), row.U32(), row.U32()}};
}

// How an arena looks and sounds from the camera: a table of one row.
struct GcSLKCamSettings : ScSLKTable<GcSLKCamSettings> {
    explicit GcSLKCamSettings(ScTableReader& table) : settings(ReadCameraSettings(table)) {}

    GsCameraSettings settings;
};

}  // namespace

void GcGame::LoadCameraSettings(std::string_view name) {
    const auto table = GcSLKCamSettings::GetSLKFile(name);
    if (!table) return;
    // A reference into the table and not a copy, so the table must be kept until the last use
    // below.
    const GsCameraSettings& settings = table->settings;

    sMainCamera->mZoomInLimit = settings.zoomInLimit;
    sMainCamera->mZoomOutLimit = settings.zoomOutLimit;
    sMainCamera->SetZoomFactor(settings.zoomFactor);

    if (settings.fog) {
        EnableFog();
        SetFogColor(settings.fogRed, settings.fogGreen, settings.fogBlue);
        SetFogRange(settings.fogStart, settings.fogEnd);
    } else {
        DisableFog();
    }
    mAudioSound.SetMasterReverb(settings.reverb);
}
