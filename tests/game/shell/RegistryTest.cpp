#include <gmock/gmock.h>

#include <set>

#include "engine/foundation/containers/SfNodePool.h"
#include "engine/foundation/core/SfInit.h"
#include "engine/foundation/process/SfProcessManager.h"
#include "engine/foundation/process/SfTimer.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/foundation/registry/SfDirector.h"
#include "engine/foundation/tables/SfSLKManager.h"
#include "engine/particles/SlNoise.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfRenderer.h"
#include "engine/render/scene/SfScreen.h"
#include "engine/script/SfOSISystem.h"
#include "engine/script/libraries/SfOSILibraries.h"
#include "tests/game/support/GameTest.h"

namespace {

using testing::ElementsAre;

using Registry = GameTest;

// What scripts can reach once the program has started, whoever registered it.
TEST_F(Registry, StartUpRegistersEveryClassFunctionAndProperty) {
    Boot();
    const ScOSISystem& registry = ScOSISystem::Get();

    std::set<ScOSIToken> classes;
    int optional = 0;
    for (const ScOSISystem::RegisteredFunction& function : registry.Functions()) {
        classes.insert(ScOSISystem::GetToken(function.className));
        optional += function.minArguments < function.maxArguments;
    }
    EXPECT_EQ(registry.Functions().size(), 764);
    EXPECT_EQ(classes.size(), 54);
    EXPECT_EQ(optional, 28);
    EXPECT_EQ(registry.VariableCount(), 37);
    EXPECT_EQ(registry.TypeCount(), 40);
    EXPECT_TRUE(classes.contains(ScOSISystem::GetToken("Debug")));
}

TEST_F(Registry, StartUpFunctionsRunOnceInTheirOrder) {
    Boot();
    EXPECT_THAT(
        SrStartedFunctions(),
        ElementsAre(SrInitTimer, SrInitIdentifierMapsBase, SrInitList, SrInitDirector, SrInitCameraDirector,
                    SrInitRenderer, SrInitMessageRegistry, SrInitContextManager, SrInitRendererDirector,
                    SrInitRenderObjectDirector, SrCleanupNoise, SrInitScreenManager, InitSLOSIDebug, ScSLKManagerInit));
}

}  // namespace
