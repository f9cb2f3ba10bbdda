// Which archives a name stands for, and what preloading them caches.
// The slots themselves belong to the engine's file layer.
#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/files/SfArchiveSlots.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/animation/SfBKDAnimation.h"
#include "game/shell/GfGame.h"

namespace {

// Some archives come with, or consist of, a pair of others. Their names end in `pairEnding` and 0 or 1, in place of
// `ending`.
struct GsArchivePair {
    std::string_view ending;
    std::string_view pairEnding;
};

constexpr GsArchivePair kMoveAnimations = {".MOV", ".CMOV"};
constexpr GsArchivePair kCharacterSelect = {"CHRSEL.UFS", "CHRSEL.UFZ"};
constexpr GsArchivePair kQuestText = {"QUESTTXT.UFS", "QUESTTXT.UFZ"};

// False if the name is not that of such an archive.
bool ForEachOfPair(std::string_view name, const GsArchivePair& pair, void (*action)(std::string_view name)) {
    if (!name.ends_with(pair.ending)) return false;
    name.remove_suffix(pair.ending.size());
    for (const char digit : {'0', '1'}) action(ScHeapString(name).append(pair.pairEnding) + digit);
    return true;
}

// What stays is what preloading puts in the caches.
void PreLoadAndRelease(std::string_view name) {
    GcGame::UFSFilePreLoad(name);
    GcGame::UFSFileRelease(name);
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
    {kMoveAnimations.ending, CacheAnimation},
    {kMoveAnimations.pairEnding, CacheAnimation},
};

void CacheEntries(std::string_view name, const UFS& archive) {
    for (const auto& [mark, cacheEntry] : kArchiveKinds) {
        if (name.find(mark) == name.npos) continue;
        for (const UFSEntry& entry : std::span(archive.directory).first(UFSGetFileCount(archive))) {
            if (!entry.name.empty()) cacheEntry(entry.name);
        }
    }
}

}  // namespace

void GcGame::UFSFilePreLoad(std::string_view name) {
    if (ScArchiveSlots::AddReference(name)) return;
    ForEachOfPair(name, kMoveAnimations, PreLoadAndRelease);
    if (ForEachOfPair(name, kCharacterSelect, UFSFilePreLoad)) return;
    if (const UFS* const archive = ScArchiveSlots::Open(name)) CacheEntries(name, *archive);
}

void GcGame::UFSFileRelease(std::string_view name) {
    // The quest text is a pair only here, not when it is preloaded.
    if (ForEachOfPair(name, kCharacterSelect, UFSFileRelease) || ForEachOfPair(name, kQuestText, UFSFileRelease))
        return;
    ScArchiveSlots::Release(name);
}

void GcGame::UFSFileReleaseAll() { ScArchiveSlots::ReleaseAll(); }
