/*
 * Keeps auxiliary memory as a plain array, so that a transfer is a copy made at once.
 */
#include "platform/AR.h"

#include <algorithm>

#include "platform/audio/Voice.h"
#include "platform/system/Clock.h"

namespace {

std::uint8_t sAram[kARSize];

}  // namespace

std::uint8_t platform::ReadAram(std::uint32_t address) { return sAram[address]; }

void ARQPostRequest(const ARQRequest& request, ARQCallback callback) {
    const std::size_t size = request.memory.size();
    if (request.aramAddress + size > kARSize) {
        OSReport("A transfer of %zu bytes at 0x%X passes the end of auxiliary memory\n", size, request.aramAddress);
    } else if (request.direction == ARQDirection::kToAram) {
        std::ranges::copy(request.memory, sAram + request.aramAddress);
    } else {
        std::copy_n(sAram + request.aramAddress, size, request.memory.begin());
    }
    // The request is captured by value because the callback runs later, as an interrupt. It is
    // raised after a refused transfer too.
    if (callback) platform::RaiseInterrupt([request, callback] { callback(request); });
}
