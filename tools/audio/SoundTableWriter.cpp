/*
 * Turns the list of sounds into one named table file with a row for each sound, in the order
 * given, because events refer to a sound by its row.
 */
#include "tools/audio/SoundTableWriter.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

void WriteRow(SlbWriter& row, const SoundRow& sound) {
    const GsSoundPlayback& playback = sound.playback;
    row.String(sound.name).F32(playback.volume).U32(0).F32(playback.volumeRange).F32(playback.silenceChance);
    for (const std::uint16_t variant : playback.variants) row.U16(variant);
    row.U16(0);
}

}  // namespace

NamedFile WriteSoundTable(const std::vector<SoundRow>& rows) {
    return {"bka_gnrl_eventeditorsounds.slb", SlbWriter().Array(rows, WriteRow).Finish()};
}

}  // namespace tools
