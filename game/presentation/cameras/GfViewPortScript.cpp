// The script class "GcViewPort".
#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/scene/SfScreen.h"
#include "engine/script/SfOSIClass.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/shell/GfScriptClasses.h"

namespace {

constexpr float kFullIntensity = 255;

// The constructor has already put the viewport on the primary screen, so it lives on if the script
// drops the result. Only Cleanup takes it off again.
ScAutoRefPtr<GcViewPort> OSIGcViewPortCreate(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                             ScIdentifier id) {
    return SrNew<GcViewPort>(x, y, width, height, id);
}

void OSIGcViewPortSetColor(GcViewPort& viewPort, StRGBABytes color) {
    // Scripts give bytes and the viewport keeps fractions, so 255 becomes 1 and 51 becomes 0.2.
    // GetColor multiplies by the same factor on the way back.
    viewPort.mClearColor = {color.red / kFullIntensity, color.green / kFullIntensity, color.blue / kFullIntensity,
                            color.alpha / kFullIntensity};
}

StRGBABytes OSIGcViewPortGetColor(const GcViewPort& viewPort) {
    const auto toByte = [](float level) { return SrWrap<std::uint8_t>(level * kFullIntensity); };
    const ScRGBAFloats& color = viewPort.mClearColor;
    return {toByte(color.red), toByte(color.green), toByte(color.blue), toByte(color.alpha)};
}

void OSIGcViewPortMoveViewToFront(const GcViewPort& viewPort) {
    // The screen finds the viewport by its ID, so this relies on the ID being the one it was
    // created with.
    ScScreenManager::sPrimaryScreen->MoveViewToFront(viewPort.GetID());
}

void OSIGcViewPortMoveViewToBack(const GcViewPort& viewPort) {
    ScScreenManager::sPrimaryScreen->MoveViewToBack(viewPort.GetID());
}

}  // namespace

void GrRegisterViewPort() {
    // WorldToScreen returns nothing to the script. It leaves its answer in mScreenPoint, so a
    // script calls it first and then reads GetScreenX, GetScreenY and GetScreenZ, before the next
    // call overwrites them. The setters and getters of visibility and clearing work straight on
    // the fields.
    ScOSIClass<GcViewPort>("GcViewPort")
        .Function<&OSIGcViewPortCreate>("Create")
        .Function<&GcViewPort::GetCamera>("GetCamera")
        .Setter<&GcViewPort::mVisible>("SetVisible")
        .Getter<&GcViewPort::mVisible>("GetVisible")
        .Function<&GcViewPort::SetBoundingRect>("SetBoundingRect")
        .Function<&OSIGcViewPortSetColor>("SetColor")
        .Function<&OSIGcViewPortGetColor>("GetColor")
        .Setter<&GcViewPort::mClear>("SetClear")
        .Getter<&GcViewPort::mClear>("GetClear")
        .Function<&OSIGcViewPortMoveViewToFront>("MoveViewToFront")
        .Function<&OSIGcViewPortMoveViewToBack>("MoveViewToBack")
        .Function<&GcViewPort::WorldToScreen>("WorldToScreen")
        .Components<&GcViewPort::mScreenPoint>("GetScreenX", "GetScreenY", "GetScreenZ")
        .Function<&GcViewPort::Cleanup>("Cleanup");
}
