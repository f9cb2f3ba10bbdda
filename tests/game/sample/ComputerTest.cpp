// The sample's computer fighters, left to themselves.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/foundation/memory/SfMemory.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/shell/GfInputStates.h"
#include "tests/game/sample/SampleTest.h"
#include "tests/support/Build.h"

namespace {

constexpr int kSeconds = kSanitized ? 30 : 600;

class SampleComputer : public SampleTest {
protected:
    static constexpr int kLongestStandstill = 10;  // seconds

    struct Record {
        int hits = 0;
        ScPoint3d place;
        int secondsThere = 0;
    };

    static GcCharacter* Player(std::size_t index) {
        return GcCharacterDirector::Get(ScIdentifier(kControllerOne + static_cast<std::uint32_t>(index)));
    }

    // Demonstration fights, one after another. Returns where everyone was in each second, and with what health.
    std::string Watch() {
        GetToTheTitle();
        std::ostringstream diary;
        for (int second = 0; second < kSeconds; ++second) {
            if (Global("gFight") == ScriptValue()) Execute("gScreen.outcome = kLeftAlone;");
            RunFrames(kFramesPerSecond);
            CountHits();
            const bool isDecided = CountAlive() < 2;
            for (std::size_t i = 0; i < mRecords.size(); ++i) {
                if (const GcCharacter* fighter = Player(i)) Observe(*fighter, isDecided, mRecords[i], diary);
            }
            diary << '\n';
        }
        for (const Record& record : mRecords) EXPECT_GT(record.hits, kSeconds / 60);
        return diary.str();
    }

private:
    void CountHits() {
        for (const GameEvent& hit : TakeEvents(GeEvent::kAttackHit)) {
            const std::size_t attacker = hit.values[0].As<GcCharacter>()->GetID() - kControllerOne;
            if (attacker < mRecords.size()) ++mRecords[attacker].hits;
        }
    }

    static std::size_t CountAlive() {
        std::size_t alive = 0;
        for (std::size_t i = 0; i < kNumPlayers; ++i) {
            if (const GcCharacter* fighter = Player(i); fighter && fighter->IsAlive()) ++alive;
        }
        return alive;
    }

    // The winner of a decided fight stands where it won until the next fight begins.
    static void Observe(const GcCharacter& fighter, bool isDecided, Record& record, std::ostream& diary) {
        const ScPoint3d place = fighter.GetPosition();
        diary << place.x << ' ' << place.y << ' ' << place.z << ' ' << fighter.mVars[kHealthVar]->AsNumber() << "; ";
        EXPECT_TRUE(std::abs(place.x) < 800 && std::abs(place.z) < 600 && place.y > -1 && place.y < 500)
            << place.x << ' ' << place.y << ' ' << place.z;

        if (isDecided || !fighter.IsAlive() || SrDistanceBetweenPoints(place, record.place) > 50) {
            record.place = place;
            record.secondsThere = 0;
        }
        EXPECT_NE(++record.secondsThere, kLongestStandstill) << "stuck at " << place.x << ' ' << place.z;
    }

    static constexpr std::size_t kNumPlayers = 4;
    std::array<Record, kNumPlayers> mRecords;
};

TEST_F(SampleComputer, FourFightOnWithoutStickingAndAlikeInEveryRun) {
    // A process can boot only once.
    const TempFolder folder;
    const pid_t twin = fork();
    if (twin == 0) {
        std::ofstream(folder.Path() / "diary") << Watch();
        std::_Exit(EXIT_SUCCESS);
    }
    const std::string diary = Watch();
    waitpid(twin, nullptr, 0);
    const std::vector<std::uint8_t> twinsDiary = folder.Read("diary");
    EXPECT_EQ(diary, std::string(twinsDiary.begin(), twinsDiary.end()));
}

}  // namespace

// Under the sanitizers the host serves every block, and the engine heap has no level to keep.
#ifndef __SANITIZE_ADDRESS__
namespace {

constexpr std::size_t kFightsWatched = 3;

// What a fight leaves may differ in a few blocks, such as the length of a text.
constexpr std::size_t kHeapSlack = 4096;  // bytes

// The engine heap, each time the title comes back after a demonstration fight.
TEST_F(SampleTest, DemonstrationFightsLeaveTheHeapAsTheyFoundIt) {
    GetToTheTitle();
    const ScriptValue title = Eval("kTitleState");
    std::vector<std::size_t> levels;
    bool wasAtTheTitle = true;
    constexpr std::size_t kLongestFight = 5 * 60 * kFramesPerSecond;
    for (std::size_t frame = 0; frame < (kFightsWatched + 1) * kLongestFight && levels.size() <= kFightsWatched;
         ++frame) {
        RunFrames();
        TakeEvents();  // which hold what they name
        const bool isAtTheTitle = Global("gState") == title;
        if (isAtTheTitle && !wasAtTheTitle) levels.push_back(SrHeapUsedBytes());
        wasAtTheTitle = isAtTheTitle;
    }
    ASSERT_EQ(levels.size(), kFightsWatched + 1);
    // The first fight may fill caches that stay.
    for (std::size_t fight = 1; fight < levels.size(); ++fight) {
        EXPECT_LE(levels[fight], levels[0] + kHeapSlack) << "after fight " << fight;
    }
}

}  // namespace
#endif
