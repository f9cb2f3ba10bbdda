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
        void ApplyPush();
        void Stop();
        void Commit();

        GcCharacter* character = nullptr;
        ScVector displacement;  // predicted, and then corrected
        ScVector rootMotion;    // the part of that which the animation will supply
        // Not applied yet: a pair that ends without the contact counting leaves its push for the next one.
        ScVector push;
        bool moved = false;  // noticeably since the last frame, or by a push
    };

    // What the contacts of one sweep had in common.
    struct Sweeping {
        void Note(const GsBoundaryResult& first, const GsBoundaryResult& second);
        // Only a character held on a top, with every other contact a stop, and the camera's walls untouched.
        bool KeepsLeftOverPushes() const;

        bool touched = false;  // a contact that counted
        bool firstOnlyStopped = true;
        bool secondNeverJustStopped = true;
        bool keptInView = false;
        bool heldOnTop = false;
    };

    enum class Pairs {
        kWithFixed,       // at least one of the two does not give way
        kSolid,           // both do
        kMovedWithFixed,  // as the first, if either has moved
    };

    static bool IsAmong(Pairs pairs, const Body& a, const Body& b);

    bool Sweep(Pairs pairs);  // whether there was a contact that counted
    void Collide(Body& a, Body& b, Sweeping& sweeping);
    void KeepInView(Body& body, Sweeping& sweeping);

    ScHeapVector<Body> mBodies;
    GcFallerTable mFallers;
};
