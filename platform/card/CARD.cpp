/*
 * Carries out the memory card calls on slots that are each backed by a host folder. OnCard checks
 * the channel, the planned fault and the card, OnMountedCard adds the mount, and OnDirectory adds
 * a fresh listing of the folder. CARDCreate starts a draft in memory, CARDWriteAsync fills it, and
 * CARDClose saves it through Commit. A failed call on the slot in between spoils the draft, and
 * the file on disk stays as it was.
 */
#include "platform/CARD.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/Console.h"
#include "platform/card/CardFolder.h"
#include "platform/card/Cards.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"

namespace platform {
namespace {

using enum CARDResult;

// Long enough for an event to pull the card during a write.
constexpr Ticks kWriteTime = kTicksPerRetrace;

// A file between CARDCreate and CARDClose. Its contents have their full size from the start, and
// failure keeps the first bad result since then.
struct Draft {
    std::string name{};
    std::vector<std::uint8_t> contents{};
    CARDAppearance appearance{};
    CARDResult failure = kReady;
};

struct Slot {
    CardFolder Folder() const {
        // An empty option must stay empty: with the letter added it would name a folder under the
        // current directory.
        const std::filesystem::path cards = GetOptions().cards;
        return CardFolder(cards.empty() ? cards : cards / letter);
    }

    // Pulling a card leaves its folder on the host, so the flag has to be checked as well.
    bool HoldsCard() const { return !pulled && Folder().Exists(); }
    bool IsDraft(const CARDFileInfo& file) const { return draft && draft->name == file.name; }

    // An unsaved draft is lost here, so a card pulled before CARDClose keeps its old file.
    void Unmount() {
        mounted = false;
        draft.reset();
    }

    const char* letter = "";
    bool pulled = false;
    bool mounted = false;
    std::optional<Draft> draft{};
    // Kept in memory only, by file name; a save writes just the contents to the folder.
    std::map<std::string, CARDAppearance> appearances{};
};

struct Slots final : Device {
    void OnEvent(const Event& event) override {
        const auto* card = std::get_if<CardEvent>(&event);
        if (!card) return;
        Slot& slot = byChannel[card->slot];
        slot.pulled = !card->inserted;
        // A card put back in is not mounted: pulling it cleared the flag, and CARDMount has to be
        // called again.
        if (card->inserted) {
            slot.Folder().Make();
        } else {
            slot.Unmount();
        }
    }

    bool NeedsPower() const override {
        return std::ranges::any_of(byChannel, [](const Slot& slot) { return slot.draft.has_value(); });
    }

    std::array<Slot, kCARDChannels> byChannel{{{.letter = "A"}, {.letter = "B"}}};
};

Slots sSlots;
int sCallsBeforeFault = -1;  // none is planned
CARDResult sPlannedFault = kReady;

// Counts down once a call. Starting from 2, two calls pass, the third finds 0 and takes the fault,
// and the count rests at -1, so later calls pass.
CARDResult TakePlannedFault() { return sCallsBeforeFault >= 0 && sCallsBeforeFault-- == 0 ? sPlannedFault : kReady; }

// Every call goes through here, so that no failure can leave a draft fit to be saved.
template <typename Operation>
CARDResult OnCard(std::uint32_t channel, Operation operation) {
    if (channel >= kCARDChannels) return kNoCard;
    Slot& slot = sSlots.byChannel[channel];
    CARDResult result = TakePlannedFault();
    // A planned fault takes the place of the operation, which then does not run at all.
    if (result == kReady) result = slot.HoldsCard() ? operation(slot) : kNoCard;
    // Any failure counts, even of a call about another file, such as CARDOpen with a name that is
    // not there. Later failures do not replace the first.
    if (slot.draft && slot.draft->failure == kReady) slot.draft->failure = result;
    return result;
}

template <typename Operation>
CARDResult OnMountedCard(std::uint32_t channel, Operation operation) {
    return OnCard(channel, [&](Slot& slot) { return slot.mounted ? operation(slot) : kNoCard; });
}

// The operation also gets the card's directory.
template <typename Operation>
CARDResult OnDirectory(std::uint32_t channel, Operation operation) {
    return OnMountedCard(channel, [&](Slot& slot) {
        std::optional<CardFolder::Directory> directory = slot.Folder().List();
        return directory ? operation(slot, *directory) : kIOError;
    });
}

std::uint32_t FreeBytes(const CardFolder::Directory& directory) {
    std::uintmax_t sectors = kCARDSectors;
    for (const auto& [name, length] : directory) {
        // Lengths round up to whole sectors, so a file of one byte uses one and an empty file
        // none. The min keeps the unsigned count from wrapping when the folder holds more than a
        // card could.
        sectors -= std::min(sectors, (length + kCARDSectorSize - 1) / kCARDSectorSize);
    }
    return static_cast<std::uint32_t>(sectors) * kCARDSectorSize;
}

std::uint32_t FreeFiles(const CardFolder::Directory& directory) {
    return kCARDMaxFiles - static_cast<std::uint32_t>(std::min<std::size_t>(directory.size(), kCARDMaxFiles));
}

CARDFileInfo Describe(std::uint32_t channel, std::string_view name) {
    CARDFileInfo file{.channel = channel};
    // Cuts off a longer name, and adds no terminating zero of its own.
    name.copy(file.name, kCARDLongestName);
    return file;
}

CARDResult FindLength(const CardFolder::Directory& directory, std::string_view name, std::uint32_t& length) {
    const auto entry = directory.find(name);
    if (entry == directory.end()) return kNoFile;
    // A host file can be larger than a whole card, which no real card file could be.
    if (entry->second > kCARDSectors * kCARDSectorSize) return kBroken;
    length = static_cast<std::uint32_t>(entry->second);
    return kReady;
}

CARDResult Commit(Slot& slot) {
    const Draft& draft = *slot.draft;
    // Hands the earlier failure to the caller of CARDClose, without touching the folder.
    if (draft.failure != kReady) return draft.failure;
    if (!slot.Folder().Replace(draft.name, draft.contents)) return kIOError;
    // Comes after Replace, so that a failed save leaves the old file with its old appearance.
    slot.appearances[draft.name] = draft.appearance;
    return kReady;
}

}  // namespace

void AttachCards() { Attach(sSlots); }

void FailCardCall(int callsToPass, CARDResult result) {
    sCallsBeforeFault = callsToPass;
    sPlannedFault = result;
}

}  // namespace platform

using namespace platform;

void CARDInit() {
    const Slot& first = sSlots.byChannel.front();
    // Only the first slot gets a folder at the start. The other has a card if its folder is there
    // already or once an event inserts one.
    if (!first.pulled) first.Folder().Make();
}

CARDResult CARDProbeEx(std::uint32_t channel, std::uint32_t* sectorSize) {
    return OnCard(channel, [&](Slot&) {
        if (sectorSize) *sectorSize = kCARDSectorSize;
        return kReady;
    });
}

CARDResult CARDMount(std::uint32_t channel) {
    // The operation cannot fail, so kBroken and kEncoding come only from a planned fault. A
    // channel out of range gives kNoCard and never reaches the index below.
    const CARDResult result = OnCard(channel, [](Slot&) { return kReady; });
    // A card in need of formatting mounts too, or it could never be formatted.
    if (result == kReady || result == kBroken || result == kEncoding) sSlots.byChannel[channel].mounted = true;
    return result;
}

void CARDUnmount(std::uint32_t channel) {
    if (channel < kCARDChannels) sSlots.byChannel[channel].Unmount();
}

CARDResult CARDCheck(std::uint32_t channel) {
    return OnDirectory(channel, [](Slot&, const CardFolder::Directory&) { return kReady; });
}

CARDResult CARDFreeBlocks(std::uint32_t channel, std::uint32_t& freeBytes, std::uint32_t& freeFiles) {
    return OnDirectory(channel, [&](Slot&, const CardFolder::Directory& directory) {
        freeBytes = FreeBytes(directory);
        freeFiles = FreeFiles(directory);
        return kReady;
    });
}

CARDResult CARDFormat(std::uint32_t channel) {
    return OnDirectory(channel, [](Slot& slot, const CardFolder::Directory& directory) {
        const CardFolder folder = slot.Folder();
        const auto remove = [&](const auto& entry) { return folder.Remove(entry.first); };
        // Stops at the first file that cannot be removed; those before it are gone by then. An
        // empty card succeeds if it is writable.
        return folder.IsWritable() && std::ranges::all_of(directory, remove) ? kReady : kIOError;
    });
}

CARDResult CARDOpen(std::uint32_t channel, std::string_view name, CARDFileInfo& file) {
    return OnDirectory(channel, [&](Slot&, const CardFolder::Directory& directory) {
        if (!directory.contains(name)) return kNoFile;
        file = Describe(channel, name);
        return kReady;
    });
}

CARDResult CARDRead(const CARDFileInfo& file, std::span<std::uint8_t> buffer, std::uint32_t offset) {
    return OnDirectory(file.channel, [&](Slot& slot, const CardFolder::Directory& directory) {
        // Looks only at the folder, so a draft cannot be read back before it is closed. Until then
        // an older file of that name is what is read.
        std::uint32_t length = 0;
        if (const CARDResult found = FindLength(directory, file.name, length); found != kReady) return found;
        if (offset + buffer.size() > length) return kPastEnd;
        return slot.Folder().Read(file.name, buffer, offset) ? kReady : kIOError;
    });
}

CARDResult CARDCreate(std::uint32_t channel, std::string_view name, std::uint32_t size, CARDFileInfo& file) {
    return OnDirectory(channel, [&](Slot& slot, CardFolder::Directory& directory) {
        if (!CardFolder::IsFileName(name)) return kBadName;
        if (!slot.Folder().IsWritable()) return kIOError;
        // Takes the old file out of this listing only, not off the disk. The new one will replace
        // it, so a full card can still save over one of its own files.
        directory.erase(std::string(name));
        if (FreeFiles(directory) == 0) return kNoFreeEntry;
        if (size > FreeBytes(directory)) return kNoSpace;
        // A slot has one draft, and this drops any earlier one that was not closed. The new
        // contents start as zeros.
        slot.draft = {.name = std::string(name), .contents = std::vector<std::uint8_t>(size)};
        file = Describe(channel, name);
        return kReady;
    });
}

CARDResult CARDWriteAsync(const CARDFileInfo& file, std::span<const std::uint8_t> data, std::uint32_t offset,
                          CARDCallback callback) {
    // Runs after this call has returned, so it captures copies. It checks the card again, and a
    // card pulled in the meantime reaches the callback as a failure.
    const auto complete = [file, callback] {
        callback(file.channel, OnMountedCard(file.channel, [](Slot&) { return kReady; }));
    };
    return OnMountedCard(file.channel, [&](Slot& slot) {
        if (!slot.IsDraft(file)) return kNoFile;
        if (offset + data.size() > slot.draft->contents.size()) return kPastEnd;
        // The data is taken at once, so the caller's buffer need not outlive the call. Only the
        // callback waits, and it comes only if this call returns kReady.
        std::ranges::copy(data, slot.draft->contents.begin() + offset);
        RaiseInterrupt(complete, kWriteTime);
        return kReady;
    });
}

CARDResult CARDGetStatus(const CARDFileInfo& file, CARDStat& status) {
    return OnDirectory(file.channel, [&](Slot& slot, const CardFolder::Directory& directory) {
        // A draft has no entry in the folder yet, or only that of the file it will replace, so it
        // must be looked for first.
        if (slot.IsDraft(file)) {
            status = {static_cast<std::uint32_t>(slot.draft->contents.size()), slot.draft->appearance};
            return kReady;
        }
        // An unknown name gets a default appearance here, even if FindLength then returns kNoFile.
        status.appearance = slot.appearances[file.name];
        return FindLength(directory, file.name, status.length);
    });
}

CARDResult CARDSetStatus(const CARDFileInfo& file, const CARDStat& status) {
    return OnMountedCard(file.channel, [&](Slot& slot) {
        (slot.IsDraft(file) ? slot.draft->appearance : slot.appearances[file.name]) = status.appearance;
        return kReady;
    });
}

CARDResult CARDClose(const CARDFileInfo& file) {
    const CARDResult result =
        OnMountedCard(file.channel, [&](Slot& slot) { return slot.IsDraft(file) ? Commit(slot) : kReady; });
    // The draft goes whether or not it was saved, or NeedsPower would stay true. The channel is
    // tested again because OnMountedCard only turns a bad one into a result.
    if (file.channel < kCARDChannels) {
        if (Slot& slot = sSlots.byChannel[file.channel]; slot.IsDraft(file)) slot.draft.reset();
    }
    return result;
}
