// A native object for tests of the script machine, whose last release can run a script.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/script/SfOSIClass.h"
#include "engine/script/SfOSIVM.h"

// Counts its kind. While a machine mourns probes, the last release of each runs that machine's entry point "Mourn",
// with the arguments 1, 2 and 3.
struct Probe : SxReferenceCountable {
    static inline int sLive = 0;
    static inline ScOSIVirtualMachine* sMourner = nullptr;

    // Makes the class Probe known to scripts, with its function Create and its property next.
    static void Register() {
        ScOSIClass<Probe>("Probe").Function<&Probe::Create>("Create").Property<&Probe::next>("next");
    }

    static Probe* Create() { return new Probe; }
    Probe() { ++sLive; }
    ~Probe() override {
        --sLive;
        if (sMourner) sMourner->Call("Mourn", 1, 2, 3);
    }

    ScOSIOwnedVariant next;
};

// While it lives, the machine mourns probes.
class ScProbeMourner {
public:
    explicit ScProbeMourner(ScOSIVirtualMachine& machine) { Probe::sMourner = &machine; }
    ScProbeMourner(const ScProbeMourner&) = delete;
    ScProbeMourner& operator=(const ScProbeMourner&) = delete;
    ~ScProbeMourner() { Probe::sMourner = nullptr; }
};

// Runs `call` while the machine mourns probes, and gives what was reported meanwhile.
template <class Call>
std::string ReportWhileMourning(ScOSIVirtualMachine& machine, Call call) {
    const ScProbeMourner mourner(machine);
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}
