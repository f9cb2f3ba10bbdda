/*
 * Drives the frame: Process advances the time, flips the parity, gives each due process its turn
 * by priority, and then repeats those that were not ready. The stamps read their parity from
 * gProcessManager, so it must be set before any stamp is tested or marked.
 */
#include "engine/foundation/process/SfProcessManager.h"

#include <utility>

#include "engine/foundation/math/SfMatrix.h"
#include "engine/foundation/process/SfClock.h"

namespace {

constexpr int kMaxRetryPasses = 10;

ScIdentifier KeyOf(SeProcessPriority priority) { return ScIdentifier(static_cast<std::uint32_t>(priority)); }

// An extra turn for a process, which leaves the process's own stamp alone.
class ScReProcess final : public ScProcess {
public:
    explicit ScReProcess(ScProcess* process) : mProcess(process) {}

    bool Process(float time, float deltaTime) override { return mProcess->Process(time, deltaTime); }

private:
    ScAutoRefPtr<ScProcess> mProcess;
};

}  // namespace

ScProcessManager* gProcessManager = nullptr;

bool SxStateStamp::IsDue() const { return mStamp == gProcessManager->GetParity(); }

// Stores the parity of the next frame. Done at parity 1, the stamp becomes 0, which is not due now
// but is due after the flip.
void SxStateStamp::MarkDone() { mStamp = gProcessManager->GetParity() ^ 1; }

void ScProcessManager::AddProcess(ScProcess* process, SeProcessPriority priority) {
    mProcesses.insert(KeyOf(priority), process);
}

void ScProcessManager::RemoveProcess(ScProcess* process, SeProcessPriority priority) {
    mProcesses.erase(Find(process, priority));
}

void ScProcessManager::BeginProcessing() {
    // Real-time steps are measured from mTime, so without this the first one would reach back to
    // its old value.
    mTime = SrReadClock();
    Process();
}

void ScProcessManager::EndProcessing(bool releaseProcesses) {
    if (releaseProcesses) mProcesses.clear();
}

void ScProcessManager::Process() {
    AdvanceTime();
    // Must come before any process runs, since the flip is what makes those done in the last frame
    // due again.
    mParity ^= 1;

    using enum SeProcessPriority;
    for (SeProcessPriority priority : {kFirst, kEarly, kNormal, kLate, kLast}) RunPriority(priority);

    for (int pass = 0; pass < kMaxRetryPasses && !mRetries.empty(); ++pass) {
        // The list is emptied before the walk, so whatever asks for another turn meanwhile lands
        // in the next pass.
        for (const auto& process : std::exchange(mRetries, {})) Run(process);
    }
    // The limit on passes keeps a process that is never ready from holding up the frame; whatever
    // is still waiting is dropped.
    mRetries.clear();
    ++mFrameCount;
}

void ScProcessManager::ReProcess(ScProcess* process) { mRetries.push_back(SrNew<ScReProcess>(process)); }

const ScMatrix& ScProcessManager::GetWorldMatrix() const { return kIdentityMatrix; }

void ScProcessManager::AdvanceTime() {
    if (SlowMotion != 0) {
        // A setting of 30 makes each step 1/30 of a second, however long the frame really took.
        mDeltaTime = 1.0f / static_cast<float>(SlowMotion);
        mTime += mDeltaTime;
    } else {
        const float now = SrReadClock();
        // The exchange stores the new time and yields the old one: from 2.0 to 2.5 the step is
        // 0.5.
        mDeltaTime = now - std::exchange(mTime, now);
    }
}

void ScProcessManager::RunPriority(SeProcessPriority priority) {
    // Walks a copy, since a process may remove itself or others.
    ProcessList processes;
    for (const auto& entry : mProcesses.equal_range(KeyOf(priority))) processes.push_back(entry.value);

    for (const auto& process : processes) {
        // Both tests are made at the moment of the turn, because an earlier process may have run
        // this one already or removed it.
        if (process->IsDue() && Find(process.Get(), priority) != mProcesses.end()) Run(process);
    }
}

void ScProcessManager::Run(const ScAutoRefPtr<ScProcess>& process) {
    if (process->Process(mTime, mDeltaTime)) {
        process->MarkDone();
    } else {
        mRetries.push_back(process);
    }
}

ScProcessManager::ProcessMap::iterator ScProcessManager::Find(const ScProcess* process, SeProcessPriority priority) {
    // Compares by address, one entry after another within the priority, and gives end() when the
    // process is not there.
    for (auto [entry, last] = mProcesses.equal_range(KeyOf(priority)); entry != last; ++entry) {
        if (entry->value == process) return entry;
    }
    return mProcesses.end();
}

void SrInitMessageRegistry(bool) {}
