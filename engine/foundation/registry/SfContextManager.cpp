/*
 * Keeps context providers by identifier, and moves each provider's stack from one context to the
 * next while telling the callbacks that watch it. Push and SetCurrent only work out the new depth;
 * SwitchTo makes the change for both. The default provider is held apart from the map, and is made
 * and dropped by SrInitContextManager.
 */
#include "engine/foundation/registry/SfContextManager.h"

#include <algorithm>

namespace {

constinit ScIdentifierMap<ScAutoRefPtr<ScContextProvider>> sProviders;
constinit ScAutoRefPtr<ScContextProvider> sDefaultContextProvider;

}  // namespace

// At depth 25 the sum of 26 is cut back to 25, so slot 24 is written again.
void ScContextProvider::Push(ScIdentifier context) { SwitchTo(context, std::min(mDepth + 1, kMaxContextStackSize)); }

ScIdentifier ScContextProvider::SetCurrent(ScIdentifier context) {
    const ScIdentifier replaced = GetCurrent();
    // An empty stack is raised to depth 1, because SwitchTo writes at depth - 1 and 0 would wrap
    // round.
    SwitchTo(context, std::max<std::size_t>(mDepth, 1));
    return replaced;
}

void ScContextProvider::SwitchTo(ScIdentifier context, std::size_t depth) {
    // This has to come before the depth and the slot change, since the callbacks are given
    // whatever GetCurrent returns at that moment.
    if (mDepth > 0) CallSwitchCallbacks(&ScContextSwitchCallback::ContextLeft);
    mDepth = depth;
    mStack[mDepth - 1] = context;
    CallSwitchCallbacks(&ScContextSwitchCallback::ContextEntered);
}

void ScContextProvider::CallSwitchCallbacks(Notification notification) {
    const ScIdentifier context = GetCurrent();
    for (ScIdentifier key : {context, kAllContexts}) {
        for (const auto& entry : mSwitchCallbacks.equal_range(key)) (entry.value->*notification)(context, this);
    }
}

ScContextProvider* ScContextManager::GetContextProvider(ScIdentifier id, bool create) {
    if (id == kDefaultContextProvider && sDefaultContextProvider) return sDefaultContextProvider.Get();
    if (const auto* provider = sProviders.Lookup(id)) return provider->Get();
    return create ? sProviders.insert(id, SrNew<ScContextProvider>(id)).first->value.Get() : nullptr;
}

bool ScContextManager::RemoveContextProvider(ScIdentifier id) { return sProviders.erase(id); }

void SrInitContextManager(bool stop) {
    if (stop) sProviders.clear();
    sDefaultContextProvider = stop ? nullptr : SrNew<ScContextProvider>(kNoContextProvider);
}
