// Which archives a name stands for, and what preloading them caches.
// The slots themselves belong to the engine's file layer.
#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/files/SfArchiveSlots.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/animation/SfBKDAnimation.h"
#include "game/shell/GfGame.h"

namespace {

// Some archives come with, or consist of, a pair of others. A name that holds the mark anywhere stands for the two
// names made by putting `replacement` and 0 or 1 in place of its last `replacedCount` characters.
struct GsArchivePair {
    std::string_view mark;
    std::size_t replacedCount;
    std::string_view replacement;
};

constexpr GsArchivePair kMoveAnimations = {".MOV", 3, "CMOV"};  // X.MOV gives X.CMOV0
constexpr std::string_view kMoveAnimationsPairMark = ".CMOV";
constexpr GsArchivePair kCharacterSelect = {"CHRSEL.UFS", 1, "Z"};  // CHRSEL.UFZ0
constexpr GsArchivePair kQuestText = {"QUESTTXT.UFS", 1, "Z"};

// False if the name is not that of such an archive.
bool ForEachOfPair(std::string_view name, const GsArchivePair& pair, void (*action)(std::string_view name)) {
    if (name.find(pair.mark) == name.npos) return false;
    name.remove_suffix(pair.replacedCount);  // the mark is at least as long
    for (const char digit : {'0', '1'}) action(ScHeapString(name).append(pair.replacement) + digit);
    return true;
}

// The names made for a pair are plain archives: the pair rules are not applied to them again, for a made name may
// hold its mark once more (X.MOVIES gives X.MOVCMOV0), and the rule would then go on for ever.
void PreLoadArchive(std::string_view name);

// What stays is what preloading puts in the caches.
void PreLoadAndRelease(std::string_view name) {
    PreLoadArchive(name);
    ScArchiveSlots::Release(name);
}

void CacheSound(std::string_view entryName) { GcGame::mAudioSound.PreCache(entryName); }

void CacheEffect(std::string_view entryName) {
    const std::string_view stem = entryName.substr(0, entryName.rfind('.'));
    const std::string_view extension = entryName.substr(stem.size());
    if (extension == ".mdl") GcGame::CacheModel(stem);
    if (extension == ".mtl") GcGame::CacheSprite(stem);
}

void CacheAnimation(std::string_view entryName) {
    if (entryName.find(".bkd") != entryName.npos) ScBKDAnimation::PreCache(entryName);
}

// An archive whose name holds the mark has each of its entries cached as it opens.
struct GsArchiveKind {
    std::string_view mark;
    void (*cacheEntry)(std::string_view entryName);
};

constexpr GsArchiveKind kArchiveKinds[] = {
    {".SFX", CacheSound},
    {".FX", CacheEffect},
    {kMoveAnimations.mark, CacheAnimation},
    {kMoveAnimationsPairMark, CacheAnimation},
};

void CacheEntries(std::string_view name, const UFS& archive) {
    for (const auto& [mark, cacheEntry] : kArchiveKinds) {
        if (name.find(mark) == name.npos) continue;
        for (const UFSEntry& entry : std::span(archive.directory).first(UFSGetFileCount(archive))) {
            if (!entry.name.empty()) cacheEntry(entry.name);
        }
    }
}

void PreLoadArchive(std::string_view name) {
    if (ScArchiveSlots::AddReference(name)) return;
    if (const UFS* const archive = ScArchiveSlots::Open(name)) CacheEntries(name, *archive);
}

}  // namespace

void GcGame::UFSFilePreLoad(std::string_view name) {
    if (ScArchiveSlots::AddReference(name)) return;
    ForEachOfPair(name, kMoveAnimations, PreLoadAndRelease);
    if (ForEachOfPair(name, kCharacterSelect, PreLoadArchive)) return;
    PreLoadArchive(name);
}

void GcGame::UFSFileRelease(std::string_view name) {
    // The quest text is a pair only here, not when it is preloaded.
    if (ForEachOfPair(name, kCharacterSelect, ScArchiveSlots::Release) ||
        ForEachOfPair(name, kQuestText, ScArchiveSlots::Release))
        return;
    ScArchiveSlots::Release(name);
}

void GcGame::UFSFileReleaseAll() { ScArchiveSlots::ReleaseAll(); }
