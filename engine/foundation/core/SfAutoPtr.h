#pragma once

#include <memory>

#include "engine/foundation/memory/SfMemory.h"

// The single owner of an object, which derives from SxHeapObject so as to lie on the engine heap.
template <class T>
using ScAutoPtr = std::unique_ptr<T>;
