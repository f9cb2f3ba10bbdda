#pragma once

#include <cstdint>

#include "engine/foundation/containers/SfIdentifierMap.h"
#include "engine/foundation/containers/SfList.h"
#include "engine/foundation/process/SfProcess.h"

struct ScMatrix;

// In the order in which they run.
enum class SeProcessPriority : std::uint32_t { kFirst, kEarly, kNormal, kLate, kLast };

// Runs its processes once in a frame: by priority, and within a priority newest first.
class ScProcessManager {
public:
    void AddProcess(ScProcess* process, SeProcessPriority priority);
    void RemoveProcess(ScProcess* process, SeProcessPriority priority);

    // Sets the clock and runs a first frame, whose step is therefore zero.
    void BeginProcessing();
    void EndProcessing(bool releaseProcesses);

    void Process();

    // Gives a process a turn in this frame's next retry pass. Only for calls from inside a process.
    void ReProcess(ScProcess* process);

    // The manager keeps no stack of matrices: every process is at the world's origin.
    void PushMatrix(const ScMatrix&) {}
    void PushMatrixAndConcat(const ScMatrix&) {}
    const ScMatrix& GetWorldMatrix() const;

    std::uint8_t GetParity() const { return mParity; }
    std::int32_t GetFrameCount() const { return mFrameCount; }

private:
    using ProcessList = ScList<ScAutoRefPtr<ScProcess>>;
    using ProcessMap = ScIdentifierMultiMap<ScAutoRefPtr<ScProcess>, 5>;  // a bucket for each priority

    void AdvanceTime();
    void RunPriority(SeProcessPriority priority);
    void Run(const ScAutoRefPtr<ScProcess>& process);
    ProcessMap::iterator Find(const ScProcess* process, SeProcessPriority priority);

    float mTime = 0;
    float mDeltaTime = 0;
    ProcessMap mProcesses;
    ProcessList mRetries;  // for the next retry pass
    std::uint8_t mParity = 0;
    std::int32_t mFrameCount = 0;
};

extern ScProcessManager* gProcessManager;

void SrInitMessageRegistry(bool stop);
