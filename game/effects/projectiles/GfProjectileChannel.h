#pragma once

#include <cmath>

// One quantity of a projectile: its value, and how much that changes a second. A script either sets the value, which
// then stays, or sends it towards a destination at a rate: the reciprocal of the time that it is to take. It reaches
// the destination in that time and goes on at the same pace until it is set again.
template <class T>
struct GsProjectileChannel {
    T value{};
    T change{};  // a second

    void SetCurrent(const T& newValue) {
        value = newValue;
        change = T{};
    }

    // A destination that is to be reached in no time is taken at once.
    void SetDestination(const T& destination, float rate) {
        if (!std::isfinite(rate)) return SetCurrent(destination);
        change = (destination - value) * rate;
    }

    void Advance(float deltaTime) { value += change * deltaTime; }
};
