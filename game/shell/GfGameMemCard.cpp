/*
 * Routes save files to the memory card by channel, ignoring the slot, and turns cards going in or
 * out into events while polling is on.
 */
#include "engine/foundation/card/SfMemCard.h"
#include "engine/foundation/files/SfByteFile.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfReset.h"

constinit ScMemCardGCN GcGame::mMemCard;

void GcGame::SetUpMemCard() {
    mMemCard.Init(GrLatchReset);
    gSaveFileHooks.read = [](ScFileData& data, std::uint32_t channel, std::uint32_t /*slot*/) {
        return mMemCard.ReadFile(data, channel);
    };
    gSaveFileHooks.write = [](std::span<const std::uint8_t> data, std::uint32_t channel, std::uint32_t /*slot*/) {
        return mMemCard.WriteFile(data, channel);
    };
}

void GcGame::SendMemCardEvents() {
    constexpr int kSlot = 0;
    if (!mPollMemCards) return;
    if (const auto change = mMemCard.PollMemCards()) {
        GrSendEvent(change->inserted ? GeEvent::kMemoryCardInserted : GeEvent::kMemoryCardRemoved, change->channel,
                    kSlot);
    }
}

std::int32_t GcGame::MemCardPoll(bool poll) {
    // Must come before the assignment: SendMemCardEvents still sees the old setting, so a change
    // waiting when polling is switched off is sent, not lost.
    if (!poll) SendMemCardEvents();
    mPollMemCards = poll;
    return 0;
}
