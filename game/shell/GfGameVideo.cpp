/*
 * Hands fog, screen centre and progressive scan requests on to the graphics driver and the
 * console's settings.
 */
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/shell/GfGame.h"
#include "platform/OS.h"

namespace {

// Held on the first controller, it asks for the offer of progressive scan.
constexpr std::size_t kProgressiveScanButton = 4;

}  // namespace

void GcGame::EnableFog() { ScGraphicsDriver::mDefaultContext->SetRenderMode(SeRenderMode::kFog, true); }

void GcGame::DisableFog() { ScGraphicsDriver::mDefaultContext->SetRenderMode(SeRenderMode::kFog, false); }

void GcGame::SetFogRange(float start, float end) { ScGraphicsDriver::mDefaultContext->SetFogRange(start, end); }

void GcGame::SetFogColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    ScGraphicsDriver::mDefaultContext->SetFogColor(red, green, blue);
}

void GcGame::SetScreenCenter(std::uint32_t x, std::uint32_t y) {
    ScGraphicsDriver::SetScreenCenter(static_cast<float>(x), static_cast<float>(y));
}

std::uint32_t GcGame::GetScreenCenterX() { return SrToUInt32(ScGraphicsDriver::GetScreenCenterX()); }

std::uint32_t GcGame::GetScreenCenterY() { return SrToUInt32(ScGraphicsDriver::GetScreenCenterY()); }

bool GcGame::ProgressiveModeSupport() {
    // Without a display connection that can carry progressive scan there is nothing to offer. A
    // stored setting then counts as a yes, and only without one does the held button decide.
    if (!VIGetDTVStatus()) return false;
    if (OSGetProgressiveMode()) return true;
    ScGamePad* const pad = ScControllerGroup::GetConnectedController(0);
    if (!pad) return false;
    // The button's number belongs to the default map. That map stays on the pad until the script's
    // is installed again.
    pad->SetDefaultButtonMap();
    return pad->GetButton(kProgressiveScanButton).IsDown();
}

// Switching off only stores the setting; the current video mode stays as it is.
void GcGame::EnableProgressiveMode(bool on) {
    OSSetProgressiveMode(on);
    if (on) ScGraphicsDriver::SwitchToProgressiveScan();
}
