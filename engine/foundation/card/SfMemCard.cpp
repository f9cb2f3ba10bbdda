/*
 * Keeps the save on memory cards and reports on their state. An operation on a card's contents
 * probes the channel, holds the card in a MountedCard for the length of the call and gives up at
 * the first failure. WriteFile builds the whole image before Store touches the card, and ReadFile
 * fetches the whole file before it looks for the payload. GetMemCardInfo and Format note errors
 * per channel, to answer for a card while it is busy, until PollMemCards sees it leave.
 */
#include "engine/foundation/card/SfMemCard.h"

#include <algorithm>

#include "engine/foundation/card/SfSaveFile.h"
#include "platform/OS.h"

namespace {

using enum CARDResult;

constexpr std::string_view kIconFile = "mcicon.ico";
constexpr int kMaxProbes = 100000;
constexpr std::size_t kReadPieceSize = 512;

// Empty while a write is under way.
std::optional<CARDResult> sWriteResult;

void WriteCallback(std::uint32_t, CARDResult result) { sWriteResult = result; }

constexpr std::int32_t Code(CARDResult result) { return static_cast<std::int32_t>(result); }

bool NeedsFormatting(CARDResult result) { return result == kBroken || result == kEncoding; }

CARDResult Probe(std::uint32_t channel, std::uint32_t* sectorSize = nullptr) {
    CARDResult result = kBusy;
    // Asks again at once, without yielding. kBusy comes back only if every one of these probes
    // found the card busy.
    for (int i = 0; i < kMaxProbes && result == kBusy; ++i) result = CARDProbeEx(channel, sectorSize);
    return result;
}

// Mounts and checks a card, and unmounts it at the end of the block.
class MountedCard {
public:
    explicit MountedCard(std::uint32_t channel) : mChannel(channel), mResult(CARDMount(channel)) {
        // A card that needs formatting counts as mounted too, so that Format can reach it and the
        // destructor releases it.
        mMounted = mResult == kReady || NeedsFormatting(mResult);
        // This replaces the mount's result: a card that mounted as broken is usable if it passes
        // the check.
        if (mMounted) mResult = CARDCheck(channel);
    }
    ~MountedCard() {
        if (mMounted) CARDUnmount(mChannel);
    }
    // A copy would unmount the card a second time.
    MountedCard(const MountedCard&) = delete;
    MountedCard& operator=(const MountedCard&) = delete;

    bool IsMounted() const { return mMounted; }
    bool IsUsable() const { return mResult == kReady; }
    CARDResult Result() const { return mResult; }  // of the check, or of the mount if that failed

private:
    std::uint32_t mChannel = 0;
    CARDResult mResult = kNoCard;
    bool mMounted = false;
};

CARDResult SetAppearance(const CARDFileInfo& file) {
    CARDStat status;
    // Read first, so that everything but the appearance is written back as it was.
    if (const CARDResult result = CARDGetStatus(file, status); result != kReady) return result;
    status.appearance = SrSaveFileAppearance();
    return CARDSetStatus(file, status);
}

}  // namespace

void ScMemCardGCN::Init(void (*latchReset)()) {
    mLatchReset = latchReset;
    CARDInit();
}

void ScMemCardGCN::SetIconImage() {
    if (mIcon) return;
    mIcon = FileLoad(kIconFile);
    if (mIcon.Size() <= kMaxSaveIconSize) return;
    SrRefuseFile(kIconFile, "it does not fit in a save file");
    // Left empty, so the next call tries the file again.
    mIcon = {};
}

// ---- Writing

std::int32_t ScMemCardGCN::WriteFile(std::span<const std::uint8_t> payload, std::uint32_t channel) const {
    const ScFileData contents = SrBuildSaveFile(mIcon.Bytes(), payload);
    if (!contents) return kWriteFailed;
    const CARDResult result = Store(contents.Bytes(), channel);
    // An I/O error keeps its own code; every other failure, such as a missing card, becomes
    // kWriteFailed.
    return result == kReady || result == kIOError ? Code(result) : kWriteFailed;
}

// The new file replaces the old one only when it is closed. On any other way out, unmounting drops it.
CARDResult ScMemCardGCN::Store(std::span<const std::uint8_t> contents, std::uint32_t channel) const {
    std::uint32_t sectorSize = 0;
    if (const CARDResult probe = Probe(channel, &sectorSize); probe != kReady) return probe;
    // The image was built before the card was probed and takes no account of its sector size, so
    // just the one size is accepted.
    if (sectorSize != kCARDSectorSize) return kWrongDevice;

    const MountedCard card(channel);
    CARDFileInfo file;
    CARDResult result = card.Result();
    if (result == kReady)
        result = CARDCreate(channel, kSaveFileName, static_cast<std::uint32_t>(contents.size()), file);
    if (result == kReady) result = WriteAndWait(file, contents);
    if (result == kReady) result = SetAppearance(file);
    // The file is closed before the destructor of `card` runs, and so while the card is still
    // mounted.
    return result == kReady ? CARDClose(file) : result;
}

CARDResult ScMemCardGCN::WriteAndWait(const CARDFileInfo& file, std::span<const std::uint8_t> contents) const {
    // Reset before the start: a callback that came early would otherwise be wiped out, and the
    // loop below would not end.
    sWriteResult.reset();
    if (const CARDResult start = CARDWriteAsync(file, contents, 0, WriteCallback); start != kReady) return start;
    // Staying here until the callback has run keeps `contents` and `file` alive for the whole
    // transfer.
    while (!sWriteResult) {
        mLatchReset();
        OSYieldThread();
    }
    return *sWriteResult;
}

// ---- Reading

std::int32_t ScMemCardGCN::ReadFile(ScFileData& payload, std::uint32_t channel) const {
    // Emptied first, so that a failure, a bad checksum included, hands back no old data.
    payload = {};
    const ScFileData contents = Fetch(channel);
    const std::optional<StSavePayload> found = SrFindSavePayload(contents.Bytes());
    if (!found) return kReadFailed;
    if (!found->intact) return kBadChecksum;

    payload = ScFileData::Allocate(found->bytes.size());
    if (!payload) return kReadFailed;
    std::ranges::copy(found->bytes, payload.WritableBytes().begin());
    return kOk;
}

ScFileData ScMemCardGCN::Fetch(std::uint32_t channel) const {
    if (Probe(channel) != kReady) return {};
    const MountedCard card(channel);
    CARDFileInfo file;
    if (!card.IsUsable() || CARDOpen(channel, kSaveFileName, file) != kReady) return {};
    ScFileData contents = ReadPieces(file);
    // Closed whether or not the pieces could be read.
    CARDClose(file);
    return contents;
}

ScFileData ScMemCardGCN::ReadPieces(const CARDFileInfo& file) const {
    CARDStat status;
    if (CARDGetStatus(file, status) != kReady) return {};
    ScFileData contents = ScFileData::Allocate(status.length);
    for (std::uint32_t offset = 0; offset < contents.Size(); offset += kReadPieceSize) {
        // The last piece may be shorter: 1300 bytes would be read as 512, 512 and 276. Reading in
        // pieces lets mLatchReset run in between, and one failed piece discards the whole file.
        const auto piece = contents.WritableBytes().subspan(offset, std::min(kReadPieceSize, contents.Size() - offset));
        if (CARDRead(file, piece, offset) != kReady) return {};
        mLatchReset();
    }
    return contents;
}

std::int32_t ScMemCardGCN::DoesSaveGameExist(std::uint32_t channel) const {
    // A single probe, unlike elsewhere: a busy card counts as kReadFailed at once.
    if (CARDProbeEx(channel) != kReady) return kReadFailed;
    const MountedCard card(channel);
    if (!card.IsUsable()) return kReadFailed;

    CARDFileInfo file;
    const CARDResult result = CARDOpen(channel, kSaveFileName, file);
    // A missing file is an answer here, not an error.
    if (result != kReady) return result == kNoFile ? 0 : kReadFailed;
    CARDClose(file);
    return 1;
}

// ---- The card itself

CARDResult ScMemCardGCN::GetMemCardInfo(std::uint32_t channel, Space& space) {
    const CARDResult probe = Probe(channel);
    // A busy card tells nothing about itself, so the last noted error is given instead, if there
    // is one.
    if (probe != kReady) return probe == kBusy ? ResultWhileBusy(channel) : probe;
    const MountedCard card(channel);
    // A failed mount is passed on but not noted.
    if (!card.IsMounted()) return card.Result();
    return Remember(channel,
                    card.IsUsable() ? CARDFreeBlocks(channel, space.freeBytes, space.freeFiles) : card.Result());
}

std::int32_t ScMemCardGCN::GetFreeMem(std::uint32_t channel) {
    Space space;
    if (const CARDResult result = GetMemCardInfo(channel, space); result != kReady) return Code(result);
    // Without room for another file entry, the free bytes are of no use to a new save.
    return space.freeFiles > 0 ? static_cast<std::int32_t>(space.freeBytes) : 0;
}

std::int32_t ScMemCardGCN::GetType(std::uint32_t channel) {
    Space space;
    return Code(GetMemCardInfo(channel, space));
}

std::int32_t ScMemCardGCN::IsFormatted(std::uint32_t channel) {
    Space space;
    const CARDResult result = GetMemCardInfo(channel, space);
    if (result == kReady) return 1;
    return NeedsFormatting(result) ? 0 : Code(result);
}

std::int32_t ScMemCardGCN::Format(std::uint32_t channel) {
    const CARDResult probe = Probe(channel);
    // Any probe failure other than a busy card is reported as kCanceled, since nothing has been
    // formatted.
    if (probe != kReady) return Code(probe == kBusy ? ResultWhileBusy(channel) : kCanceled);
    const MountedCard card(channel);
    // A usable card is formatted as well; one that could not be mounted, or failed its check in
    // some other way, is turned away.
    if (!card.IsUsable() && !NeedsFormatting(card.Result())) return Code(kCanceled);
    return Code(Remember(channel, CARDFormat(channel)));
}

std::uint32_t ScMemCardGCN::GetBlockSize(std::uint32_t channel) const {
    std::uint32_t sectorSize = 0;
    // A card that stays busy through all the probes also gives 0.
    return Probe(channel, &sectorSize) == kReady ? sectorSize : 0;
}

std::optional<ScMemCardGCN::Change> ScMemCardGCN::PollMemCards() {
    const std::uint32_t channel = std::exchange(mChannelToPoll, (mChannelToPoll + 1) % kCARDChannels);
    const CARDResult probe = CARDProbeEx(channel);
    // A device of the wrong kind counts as present, so plugging it in is reported too.
    const bool holdsCard = probe == kReady || probe == kWrongDevice;
    Channel& state = mChannels[channel];
    // A busy probe leaves the state alone, so a change is reported on a later turn, once the
    // channel answers.
    if (probe == kBusy || holdsCard == state.holdsCard) return std::nullopt;

    state.holdsCard = holdsCard;
    // The next card in this channel must not answer with the error of the one that left.
    if (!holdsCard) state.lastError = kReady;
    return Change{.channel = channel, .inserted = holdsCard};
}

CARDResult ScMemCardGCN::Remember(std::uint32_t channel, CARDResult result) {
    // A success leaves an earlier error in place; only the card's removal clears it.
    if (result != kReady) mChannels[channel].lastError = result;
    return result;
}

CARDResult ScMemCardGCN::ResultWhileBusy(std::uint32_t channel) const {
    // Once kBroken has been noted, a busy card reports kBroken; with nothing noted, it reports
    // kBusy.
    const CARDResult lastError = mChannels[channel].lastError;
    return lastError != kReady ? lastError : kBusy;
}
