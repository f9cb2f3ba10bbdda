#pragma once

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/core/SfReferenceCountable.h"

// The program-wide registry of shared objects, in which every director keeps its elements. It holds a reference to
// each.
class ScDirector {
public:
    // False when the place is taken. An object that nobody else holds is then lost.
    static bool Add(SxReferenceCountable* object, ScIdentifier element, ScIdentifier director);
    static void Remove(ScIdentifier element, ScIdentifier director);

    // Null when there is none.
    static SxReferenceCountable* Get(ScIdentifier element, ScIdentifier director);

    // Also null for an object of another class: two directors' keys can collide, and scripts choose the elements.
    template <class T>
    static T* Get(ScIdentifier element, ScIdentifier director) {
        return dynamic_cast<T*>(Get(element, director));
    }
};

void SrInitDirector(bool stop);
