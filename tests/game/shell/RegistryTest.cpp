/*
 * Boots the game and inspects what start-up has left in the script registry and in the list of
 * start-up functions. The totals and the order are exact, so a function or class registered
 * anywhere in the program changes the numbers here, as does one that goes missing.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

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
        // Adds one for a function that may be called with fewer arguments than its maximum.
        optional += function.minArguments < function.maxArguments;
    }
    EXPECT_EQ(registry.Functions().size(), 764);
    EXPECT_EQ(classes.size(), 54);
    EXPECT_EQ(optional, 28);
    EXPECT_EQ(registry.VariableCount(), 37);
    // Forty tags starting at 32 end at 71, so this count and the tags tested below change
    // together.
    EXPECT_EQ(registry.TypeCount(), 40);
    EXPECT_TRUE(classes.contains(ScOSISystem::GetToken("Debug")));
    // The tags run from 32 to 71.
    EXPECT_NE(registry.GetTypeString(static_cast<SeOSIType>(71)), "");
    EXPECT_EQ(registry.GetTypeString(static_cast<SeOSIType>(72)), "");
}

TEST_F(Registry, PropertiesAreTheScriptVariablesOfTheirClasses) {
    Boot();
    const ScOSISystem& registry = ScOSISystem::Get();
    const auto has = [&](std::string_view className, std::string_view name) {
        // The key takes the variable's token first and its class's second.
        return registry.FindVariable({ScOSISystem::GetToken(name), ScOSISystem::GetToken(className)}) != nullptr;
    };
    for (int index = 0; index < 20; ++index) {
        const std::string name = "mVar" + std::to_string(index);
        EXPECT_TRUE(has("GcCharacter", name)) << name;
        // Comparing with the condition also proves that mVar10 to mVar19 are absent from the
        // particle container.
        EXPECT_EQ(has("ScSLOSIParticleContainer", name), index < 10) << name;
    }
    EXPECT_TRUE(has("ScSLOSIEmitter", "mScriptVariable"));
    for (const char* className : {"GcProjectile", "Gc3DStreamEmitter", "GcFlameThrowerEmitter", "GcImplosionEmitter",
                                  "GcShockwaveEmitter", "GcShockwave2DEmitter"}) {
        EXPECT_TRUE(has(className, "mVar")) << className;
    }
}

TEST_F(Registry, StartUpFunctionsRunOnceInTheirOrder) {
    Boot();
    // ElementsAre wants the same functions in the same order with nothing extra, so a function
    // that ran twice or in another place fails the test. A new start-up function has to be entered
    // at its place in this list.
    EXPECT_THAT(
        SrStartedFunctions(),
        ElementsAre(SrInitTimer, SrInitIdentifierMapsBase, SrInitList, SrInitDirector, SrInitCameraDirector,
                    SrInitRenderer, SrInitMessageRegistry, SrInitContextManager, SrInitRendererDirector,
                    SrInitRenderObjectDirector, SrCleanupNoise, SrInitScreenManager, InitSLOSIDebug, ScSLKManagerInit));
}

}  // namespace
