/*
 * Files shared objects under a pair of identifiers, which KeyOf folds into a single key for one
 * map. Add, Remove and Get all go through KeyOf, so the same pair in the same order finds the same
 * entry.
 */
#include "engine/foundation/registry/SfDirector.h"

#include "engine/foundation/containers/SfIdentifierMap.h"

namespace {

constinit ScIdentifierMap<ScAutoRefPtr<SxReferenceCountable>> sDirectorObjectMap;

// Element characters ABCD and director characters wxyz become the eight bytes AwBxCyDz, whose hash
// is the key.
ScIdentifier KeyOf(ScIdentifier element, ScIdentifier director) {
    char interleaved[8];
    for (int i = 0; i < 4; ++i) {
        interleaved[2 * i] = element.Character(i);
        interleaved[2 * i + 1] = director.Character(i);
    }
    // The length is passed along because the bytes have no terminator.
    return SrHashString({interleaved, sizeof interleaved});
}

}  // namespace

bool ScDirector::Add(SxReferenceCountable* object, ScIdentifier element, ScIdentifier director) {
    return sDirectorObjectMap.insert(KeyOf(element, director), object).second;
}

void ScDirector::Remove(ScIdentifier element, ScIdentifier director) {
    sDirectorObjectMap.erase(KeyOf(element, director));
}

SxReferenceCountable* ScDirector::Get(ScIdentifier element, ScIdentifier director) {
    const auto* object = sDirectorObjectMap.Lookup(KeyOf(element, director));
    return object ? object->Get() : nullptr;
}

void SrInitDirector(bool stop) {
    if (stop) sDirectorObjectMap.clear();
}
