// The card slots as the rest of the console, and tests, see them.
#pragma once

#include "platform/CARD.h"

namespace platform {

// Lets the events file pull and insert the cards.
void AttachCards();

// For tests: lets this many card calls pass, and fails the one after. Every call that has a result counts, and so does
// the completion of a write.
void FailCardCall(int callsToPass, CARDResult result = CARDResult::kIOError);

}  // namespace platform
