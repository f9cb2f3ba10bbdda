// Input contexts: named stacks of states, which say where a controller's input goes.
#pragma once

#include <array>
#include <cstddef>

#include "engine/foundation/containers/SfIdentifierMap.h"
#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"

inline constexpr ScIdentifier kNoContext("nCTX");
inline constexpr ScIdentifier kAllContexts("aCTX");
inline constexpr ScIdentifier kNoContextProvider("nPVR");
inline constexpr ScIdentifier kDefaultContextProvider("dPVR");

class ScContextProvider;

// Hears of a context becoming the current one, and ceasing to be.
class ScContextSwitchCallback {
public:
    virtual ~ScContextSwitchCallback() = default;
    virtual void ContextEntered(ScIdentifier context, ScContextProvider* provider) = 0;
    virtual void ContextLeft(ScIdentifier context, ScContextProvider* provider) = 0;
};

// A stack of contexts, with the current one on top.
class ScContextProvider : public SxReferenceCountable {
public:
    static constexpr std::size_t kMaxContextStackSize = 25;

    explicit ScContextProvider(ScIdentifier id) : mID(id) {}

    ScIdentifier GetID() const { return mID; }
    ScIdentifier GetCurrent() const { return mDepth > 0 ? mStack[mDepth - 1] : kNoContext; }

    // On a full stack the context takes the top's place.
    void Push(ScIdentifier context);

    // Replaces the top, and returns what was current.
    ScIdentifier SetCurrent(ScIdentifier context);

private:
    using Notification = void (ScContextSwitchCallback::*)(ScIdentifier, ScContextProvider*);

    void SwitchTo(ScIdentifier context, std::size_t depth);
    void CallSwitchCallbacks(Notification notification);

    ScIdentifier mID;
    std::array<ScIdentifier, kMaxContextStackSize> mStack{};
    std::size_t mDepth = 0;
    ScIdentifierMultiMap<ScContextSwitchCallback*> mSwitchCallbacks;  // by the context watched, or kAllContexts
};

class ScContextManager {
public:
    // Null when there is no such provider and none is to be created.
    static ScContextProvider* GetContextProvider(ScIdentifier id, bool create);
    static bool RemoveContextProvider(ScIdentifier id);
};

void SrInitContextManager(bool stop);
