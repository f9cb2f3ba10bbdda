/*
 * Keeps the viewports of a screen in drawing order, and the screens in a global map that owns
 * them. Adding, moving and removing a viewport also set its mVisible. SrInitScreenManager drops
 * all screens and, on a start, makes the primary one anew.
 */
#include "engine/render/scene/SfScreen.h"

#include <algorithm>

#include "engine/foundation/core/SfAutoPtr.h"

namespace {

constexpr std::uint32_t kPrimaryScreenID = 0;

constinit ScIdentifierMap<ScAutoPtr<ScScreen>> gScreenMap;  // by order of addition, from 1

}  // namespace

ScViewPort* ScScreen::GetViewPort(ScIdentifier id) const {
    const auto viewPort = Find(id);
    return viewPort != mViewPorts.end() ? viewPort->Get() : nullptr;
}

void ScScreen::AddViewPort(ScViewPort* viewPort) {
    mViewPorts.emplace_back(viewPort);
    viewPort->mVisible = true;
}

void ScScreen::RemoveViewPort(ScIdentifier id) {
    const auto viewPort = Find(id);
    if (viewPort == mViewPorts.end()) return;
    (*viewPort)->mVisible = false;
    // This comes last because it may release the viewport.
    mViewPorts.erase(viewPort);
}

ScScreen::ViewPortList::const_iterator ScScreen::Find(ScIdentifier id) const {
    return std::ranges::find_if(mViewPorts, [id](const auto& viewPort) { return viewPort->GetID() == id; });
}

void ScScreen::MoveView(ScIdentifier id, ViewPortList::const_iterator before) {
    const auto viewPort = Find(id);
    if (viewPort == mViewPorts.end()) return;
    // A splice moves the list node itself, so the iterator stays valid for the next line.
    mViewPorts.splice(before, mViewPorts, viewPort);
    (*viewPort)->mVisible = true;
}

void ScScreenManager::QueryForScreens() { AddScreen(new ScScreen(kPrimaryScreenID)); }

void ScScreenManager::AddScreen(ScScreen* screen) {
    // The count goes up first, so the first screen has key 1, although its own ID is 0.
    gScreenMap.insert(ScIdentifier(++sNumScreens), ScAutoPtr<ScScreen>(screen));
    if (sNumScreens == 1) sPrimaryScreen = screen;
}

void SrInitScreenManager(bool stop) {
    gScreenMap.clear();
    // Back at 0, so that the next screen added becomes the primary one.
    ScScreenManager::sNumScreens = 0;
    ScScreenManager::sPrimaryScreen = nullptr;
    if (!stop) ScScreenManager::QueryForScreens();
}
