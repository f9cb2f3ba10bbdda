/*
 * Ends a shared object by delete, so it must come from new.
 */
#include "engine/foundation/core/SfReferenceCountable.h"

void SxReferenceCountable::Free() { delete this; }
