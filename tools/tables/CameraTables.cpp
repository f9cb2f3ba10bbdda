/*
 * Writes camera settings as one flat record, and camera keys as a spline table with one channel
 * for each of seven values.
 */
#include "tools/tables/CameraTables.h"

#include "tools/tables/SlbWriter.h"
#include "tools/tables/SplineTable.h"

namespace tools {

Bytes WriteCameraSettings(const CameraSettings& settings) {
    SlbWriter row;
    row.F32(settings.zoomInLimit).F32(settings.zoomOutLimit).F32(settings.zoomFactor);
    row.U8(settings.fog).U8(settings.fogColor.red).U8(settings.fogColor.green).U8(settings.fogColor.blue);
    // The fog switch shares a word with its colour, but this bool takes a whole word.
    row.F32(settings.fogStart).F32(settings.fogEnd).U32(settings.reverb);
    for (const std::uint32_t value : settings.reverbValues) row.U32(value);
    return row.Finish();
}

Bytes WriteCameraSpline(const std::vector<CameraKey>& keys) {
    std::vector<SplineKnots> channels;
    for (const CameraKey& key : keys) {
        const std::array values{key.eye.x,    key.eye.y,    key.eye.z,   key.zoomFactor,
                                key.target.x, key.target.y, key.target.z};
        // Only the first key makes the channels; without keys the table has none.
        channels.resize(values.size());
        // A knot is time, then value: channel 3 holds the zoom factor.
        for (std::size_t i = 0; i < values.size(); ++i) channels[i].push_back({key.time, values[i]});
    }
    return WriteSplineTable(channels);
}

}  // namespace tools
