#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/foundation/files/SfFile.h"
#include "platform/CARD.h"

// The memory cards, on each of which the game keeps one save file. A card is mounted only within a call.
//
// Results go to scripts as they are. A negative one is an error: a CARDResult, or one of those named here.
class ScMemCardGCN {
public:
    static constexpr std::int32_t kOk = 0;
    static constexpr std::int32_t kWriteFailed = -102;
    static constexpr std::int32_t kReadFailed = -103;
    static constexpr std::int32_t kBadChecksum = -1002;

    static constexpr std::int32_t kSlotsPerChannel = 1;

    struct Change {
        std::uint32_t channel = 0;
        bool inserted = false;
    };

    // `latchReset` is called during a transfer, which a reset must not cut short.
    void Init(void (*latchReset)());

    // Loads the banner and icons for the files written from now on, unless they are loaded already.
    void SetIconImage();

    // kOk, the card's I/O error or kWriteFailed. After any failure the card still holds the old save.
    std::int32_t WriteFile(std::span<const std::uint8_t> payload, std::uint32_t channel) const;

    // kOk, kReadFailed or kBadChecksum. The payload comes back with the zeros that fill its last sector.
    std::int32_t ReadFile(ScFileData& payload, std::uint32_t channel) const;

    // 1, 0 or kReadFailed.
    std::int32_t DoesSaveGameExist(std::uint32_t channel) const;

    std::int32_t GetFreeMem(std::uint32_t channel);   // in bytes; 0 if the card can take no further file
    std::int32_t GetType(std::uint32_t channel);      // kOk for a usable card
    std::int32_t IsFormatted(std::uint32_t channel);  // 1 or 0
    std::int32_t Format(std::uint32_t channel);
    std::uint32_t GetBlockSize(std::uint32_t channel) const;  // 0 without a card

    // Looks at one channel, the other next time. A card that was there from the start counts as inserted.
    std::optional<Change> PollMemCards();

private:
    struct Space {
        std::uint32_t freeBytes = 0;
        std::uint32_t freeFiles = 0;
    };

    struct Channel {
        bool holdsCard = false;  // when it was last polled
        CARDResult lastError = CARDResult::kReady;
    };

    CARDResult GetMemCardInfo(std::uint32_t channel, Space& space);
    CARDResult Store(std::span<const std::uint8_t> contents, std::uint32_t channel) const;
    CARDResult WriteAndWait(const CARDFileInfo& file, std::span<const std::uint8_t> contents) const;
    ScFileData Fetch(std::uint32_t channel) const;
    ScFileData ReadPieces(const CARDFileInfo& file) const;

    // Both only for a channel that has answered a probe, and so exists.
    CARDResult Remember(std::uint32_t channel, CARDResult result);
    CARDResult ResultWhileBusy(std::uint32_t channel) const;

    void (*mLatchReset)() = [] {};
    ScFileData mIcon;
    std::array<Channel, kCARDChannels> mChannels{};
    std::uint32_t mChannelToPoll = 0;
};
