// The start-up registry: each subsystem's start-up function runs once, in the order of registration.
#pragma once

#include <span>

// Called with false to start a subsystem and with true to stop it.
using ScStartUpFunction = void (*)(bool stop);

// Constructing one registers the function. Only a function's first registration decides its place.
class ScInitFunc {
public:
    ScInitFunc(ScStartUpFunction function);
};

// Starts what has been registered and is not yet started.
void SrInitializeAll();

// What has been started, first first.
std::span<const ScStartUpFunction> SrStartedFunctions();

// Stops all that was started, last first.
void SrDestroyAll();
