#pragma once

#include "game/characters/director/GfContactResponse.h"

// Keeps characters out of each other, inside the arena and in the picture. It moves their volumes to where this frame's
// motion would take them, pushes those apart pair by pair, and leaves each mover the corrected step.
class GcBoundaryPass {
public:
    void Run(float deltaTime);

private:
    static constexpr std::size_t kMaxBodies = 200;  // any further ones collide with nothing

    // A character for the length of one run.
    struct Body {
        Body(GcCharacter& owner, float deltaTime);

        bool IsMoving(float tolerance) const;
        void Push(const ScVector& push);
        void Stop();
        void Commit();

        GcCharacter* character = nullptr;
        ScVector displacement;  // predicted, and then corrected
        ScVector rootMotion;    // the part of that which the animation will supply
        bool moved = false;     // noticeably since the last frame, or by a push
    };

    enum class Pairs {
        kWithFixed,       // at least one of the two does not give way
        kSolid,           // both do
        kMovedWithFixed,  // as the first, if either has moved
    };

    static bool IsAmong(Pairs pairs, const Body& a, const Body& b);

    // These two tell whether there was a contact that counted.
    bool Sweep(Pairs pairs);
    bool Collide(Body& a, Body& b);
    void KeepInView(Body& body);

    ScHeapVector<Body> mBodies;
    GcFallerTable mFallers;
};
