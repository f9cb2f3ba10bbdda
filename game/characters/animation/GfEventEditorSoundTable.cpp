#include "game/characters/animation/GfEventEditorSoundTable.h"

#include "engine/foundation/core/SfNumeric.h"

namespace {

constexpr std::size_t kRowSize = 28;
constexpr std::uint16_t kNoVariant = GsSoundPlayback::kNoVariant;

GsSoundRow ReadSoundRow(ScTableReader& row) {
    GsSoundRow sound{.name = row.String(), .playback = {.volume = row.F32()}};
    row.Skip(sizeof(std::uint32_t));  // unused
    sound.playback.volumeRange = row.F32();
    sound.playback.silenceChance = row.F32();
    for (std::uint16_t& variant : sound.playback.variants) variant = row.U16();
    return sound;
}

// Each variant has a third of the draws. If the second is missing, the row itself has its share; if the third is, the
// first has.
std::uint16_t ChooseVariant(const GsSoundPlayback& playback, float draw) {
    const auto& [first, second, third] = playback.variants;
    if (first == kNoVariant) return kNoVariant;
    const std::array choices{first, second, third != kNoVariant ? third : first};
    const std::uint32_t choice = SrToUInt32(choices.size() * draw);
    return choice < choices.size() ? choices[choice] : kNoVariant;
}

}  // namespace

GcEventEditorSoundTable::GcEventEditorSoundTable(ScTableReader& table) : mRows(table.Array(kRowSize, ReadSoundRow)) {}

const GsSoundRow* GcEventEditorSoundTable::Choose(std::uint32_t row, float draw) const {
    if (mRows.empty()) return nullptr;
    const std::uint16_t variant = ChooseVariant(GetRow(row).playback, draw);
    return &GetRow(variant != kNoVariant ? variant : row);
}
