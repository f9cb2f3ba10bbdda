#pragma once

#include <cstdint>

#include "engine/foundation/containers/SfList.h"
#include "engine/render/scene/SfViewPort.h"

// Holds the viewports of one display, from back to front. Of several with one identifier, the hindmost is meant; an
// identifier that none has is ignored.
class ScScreen : public SxHeapObject {
public:
    using ViewPortList = ScList<ScAutoRefPtr<ScViewPort>>;

    explicit ScScreen(std::uint32_t id) : mID(id) {}

    std::uint32_t GetID() const { return mID; }
    const ViewPortList& GetViewPorts() const { return mViewPorts; }
    ScViewPort* GetViewPort(ScIdentifier id) const;

    // A viewport becomes visible when it is added (at the front) or moved, and invisible when it is removed.
    void AddViewPort(ScViewPort* viewPort);
    void RemoveViewPort(ScIdentifier id);
    void MoveViewToBack(ScIdentifier id) { MoveView(id, mViewPorts.begin()); }
    void MoveViewToFront(ScIdentifier id) { MoveView(id, mViewPorts.end()); }

private:
    ViewPortList::const_iterator Find(ScIdentifier id) const;
    void MoveView(ScIdentifier id, ViewPortList::const_iterator before);

    std::uint32_t mID = 0;
    ViewPortList mViewPorts;
};

// Owns the screens. The console has one.
class ScScreenManager {
public:
    ScScreenManager() = delete;

    static void QueryForScreens();
    static void AddScreen(ScScreen* screen);

    static inline std::uint32_t sNumScreens = 0;
    static inline ScScreen* sPrimaryScreen = nullptr;  // the first that was added
};

void SrInitScreenManager(bool stop);
