// The script class "GcFighterCamera".
#include "engine/script/SfOSIClass.h"
#include "engine/script/libraries/SfOSIExtSpline.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfScriptClasses.h"

// Scripts find each method by its quoted name, so a C++ method can be renamed freely, while a
// changed string breaks the scripts that use it.
void GrRegisterFighterCamera() {
    // The origin counts as three numbers and the yaw as one: 3 + 1 = 4.
    constexpr std::size_t kOriginAndYaw = 4;
    ScOSIClass<GcFighterCamera>("GcFighterCamera")
        .Function<&GcFighterCamera::CameraCutScene>("CameraCutScene")
        .Function<&GcFighterCamera::SetCameraPosition>("SetCamPos")
        .Function<&GcFighterCamera::SetTargetPosition>("SetTargPos")
        .Components<&GcFighterCamera::GetCameraPosition>("GetCamX", "GetCamY", "GetCamZ")
        .Components<&GcFighterCamera::GetTargetPosition>("GetTargX", "GetTargY", "GetTargZ")
        .Function<&GcFighterCamera::SetAspectRatio>("SetAspectRatio")
        .Function<&GcFighterCamera::GetAspectRatio>("GetAspectRatio")
        .Function<&GcFighterCamera::AddPitch>("AddPitch")
        .Function<&GcFighterCamera::AddYaw>("AddYaw")
        .Function<&GcFighterCamera::SetCameraAIMode>("SetCameraAIMode")
        .Function<&GcFighterCamera::GetCameraAIMode>("GetCameraAIMode")
        .Function<&GcFighterCamera::SetCameraAISpline>("SetCameraAISpline", kOriginAndYaw)
        .Function<&GcFighterCamera::GetZoomFactor>("GetZoomFactor")
        .Function<&GcFighterCamera::SetZoomFactor>("SetZoomFactor")
        .Function<&GcFighterCamera::PositionCameraAlongSpline>("PositionCameraAlongSpline")
        .Function<&GcFighterCamera::SetCutoff>("SetCutoff")
        .Function<&GcFighterCamera::SetMinDist>("SetMinDist")
        .Function<&GcFighterCamera::SetMaxDist>("SetMaxDist")
        .Function<&GcFighterCamera::TurnOffFrustum>("TurnOffFrustum");
}
