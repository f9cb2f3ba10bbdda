// Tells the optimiser what the code keeps true, so that it can leave out the tests that follow from it.
#pragma once

// The condition must hold: where it does not, behaviour is undefined, and the sanitizers' build stops there. It is
// evaluated, so it should be cheap and change nothing.
inline void SrAssume(bool condition) {
#if defined(__GNUC__)
    if (!condition) __builtin_unreachable();
#else
    static_cast<void>(condition);
#endif
}
