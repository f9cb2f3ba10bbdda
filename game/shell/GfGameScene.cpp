/*
 * Builds what a frame is drawn with: the renderer, the HUD's camera, the root node of the scene
 * and the two viewports. Most of these are registered with a director under an identifier, and
 * later steps look them up by it. The set-up methods therefore run in the order renderer, camera,
 * database, view.
 */
#include "engine/foundation/registry/SfDirector.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfScreen.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfOrthoCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/presentation/hud/GfEffectsDirector.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/shell/GfGame.h"

namespace {

constexpr ScIdentifier kHudCameraID("orth");
constexpr ScIdentifier kMainNodeID("main");

constexpr auto kScreenWidth = static_cast<std::int32_t>(kVirtualScreenWidth);
constexpr auto kScreenHeight = static_cast<std::int32_t>(kVirtualScreenHeight);
constexpr ScPoint3d kHudCameraTarget{0, 0, -1500};

// Keeps sMainCamera alive even if a script takes the main viewport off the screen.
constinit ScAutoRefPtr<GcViewPort> gMainView;

// Finds its scene and camera by identifier, so SetUpCamera and SetUpDatabase must have run.
void SetUpHudView() {
    constexpr ScIdentifier kID = GcHudDirector::kHudDirector;
    const auto view = SrNew<ScViewPort>(kID, ScBoundingRect(kZeroPoint2d, {kScreenWidth, kScreenHeight}));
    // The HUD lies over the main view, and clearing would wipe out the picture beneath it.
    view->mClear = false;
    view->mSceneRoot = ScDirector::Get<ScRenderNode>(kID, ScRenderObjectDirector::kRenderObjectDirector);
    view->mCameraNode = ScDirector::Get<ScRenderNode>(kHudCameraID, ScCameraDirector::kCameraDirector);
    ScScreenManager::sPrimaryScreen->AddViewPort(view.Get());
}

}  // namespace

constinit ScAutoRefPtr<ScRenderNodeGroup> GcGame::sMainNode;

void GcGame::SetUpRenderer() {
    const auto renderer = SrNew<ScRenderer>();
    ScDirector::Add(renderer.Get(), kMainViewID, ScRendererDirector::kRendererDirector);
    ScRendererDirector::sCurrentRenderer = renderer.Get();
}

void GcGame::SetUpCamera() {
    // Looks from the origin along negative z, without perspective, over an area as large as the
    // virtual screen.
    sHudCamera = new GcOrthoCamera(kZeroPoint3d, kHudCameraTarget, kYAxis, 0, kScreenWidth, 0, kScreenHeight);
    ScDirector::Add(new ScRenderNode(sHudCamera), kHudCameraID, ScCameraDirector::kCameraDirector);
}

void GcGame::SetUpDatabase() {
    // Has to exist before GcEffectsDirector::Init, which is handed a reference to it.
    sMainNode = SrNew<ScRenderNodeGroup>();
    ScDirector::Add(sMainNode.Get(), kMainNodeID, ScRenderObjectDirector::kRenderObjectDirector);
    ScRenderObjectDirector::sCurrentRenderObject = sMainNode.Get();

    GcHudDirector::Init();
    GcEffectsDirector::Init(*sMainNode);
    SetUpParticleSystems();
}

void GcGame::SetUpView() {
    gMainView = SrNew<GcViewPort>(0, 0, kScreenWidth, kScreenHeight, kMainViewID);
    sMainCamera = gMainView->GetCamera();
    // Reads sMainCamera at each call, not once here, so it follows the pointer if that is changed.
    ScTransparentRenderListCallback::sGetCameraPoint = [] { return sMainCamera->GetCameraPosition(); };

    SetUpHudView();
}

// Gives null if the view under this identifier is not a GcViewPort, so callers should test the
// result.
GcViewPort* GcGame::GetMainView() {
    return dynamic_cast<GcViewPort*>(ScScreenManager::sPrimaryScreen->GetViewPort(kMainViewID));
}

ScViewPort* GcGame::GetHudView() { return ScScreenManager::sPrimaryScreen->GetViewPort(GcHudDirector::kHudDirector); }
