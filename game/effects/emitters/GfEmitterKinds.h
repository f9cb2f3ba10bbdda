#pragma once

#include <span>

class ScParticleTypeGroup;

// The type groups of the main particle system, in the order in which they are processed and drawn.
std::span<ScParticleTypeGroup* const> GrGetEmitterTypeGroups();
