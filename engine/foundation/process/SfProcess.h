#pragma once

#include <cstdint>

#include "engine/foundation/core/SfReferenceCountable.h"

// Lets an object that can be reached from several places run once in a frame. The stamp is compared with the parity of
// gProcessManager, which flips every frame.
class SxStateStamp {
public:
    SxStateStamp() = default;
    SxStateStamp(const SxStateStamp&) = default;
    SxStateStamp& operator=(const SxStateStamp&) { return *this; }

    bool IsDue() const;
    void MarkDone();
    void MarkNeverDue() { mStamp = kNever; }

private:
    static constexpr std::int32_t kNever = -1;

    std::int32_t mStamp = 1;
};

// Something that changes over time.
class ScProcess : public SxReferenceCountable, public SxStateStamp {
public:
    // Times are seconds. False means not ready: the process wants another turn later in this frame.
    virtual bool Process(float time, float deltaTime) = 0;
};

// Gives an object its turn, unless it is null or has had it in this frame. False when it wants another.
template <class T, class... Arguments>
bool SrProcessIfDue(ScAutoRefPtr<T> object, Arguments... arguments) {
    if (!object || !object->IsDue()) return true;
    if (!object->Process(arguments...)) return false;
    object->MarkDone();
    return true;
}
