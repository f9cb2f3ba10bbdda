/*
 * Draws a viewport with its own renderer, camera and scene root, or with the current ones where it
 * has none. Scope guards put its own in place and later restore the previous ones, so viewports
 * can be nested.
 */
#include "engine/render/scene/SfViewPort.h"

#include "engine/render/scene/SfRenderDirectors.h"

namespace {

// Makes an object, if there is one, a director's current one until the end of the scope.
template <class T>
class ScMakeCurrent {
public:
    ScMakeCurrent(T*& current, const ScAutoRefPtr<T>& object) : mCurrent(current), mPrevious(current), mObject(object) {
        if (mObject) mCurrent = mObject.Get();
    }
    ScMakeCurrent(const ScMakeCurrent&) = delete;
    ~ScMakeCurrent() {
        if (mObject) mCurrent = mPrevious;
    }

private:
    T*& mCurrent;
    T* mPrevious;
    // Held, so that the object outlives its time as the current one.
    ScAutoRefPtr<T> mObject;
};

}  // namespace

void ScViewPort::Render() {
    const ScMakeCurrent ownRenderer(ScRendererDirector::sCurrentRenderer, mRenderer);
    const ScMakeCurrent ownCamera(ScCameraDirector::sCurrentCamera, mCameraNode);
    const ScMakeCurrent ownRoot(ScRenderObjectDirector::sCurrentRenderObject, mSceneRoot);

    // Read only after the guards, so that the viewport's own renderer is found. They also undo
    // their work on the early return below.
    ScRenderer* renderer = ScRendererDirector::sCurrentRenderer;
    if (!mVisible || !renderer) return;

    renderer->Start();
    renderer->SetViewPort(*this);
    if (mClear) renderer->ClearRect(mRect, mClearColor);
    // The camera's answer is dropped, so it is never queued in a list from here.
    if (ScCameraDirector::sCurrentCamera) ScCameraDirector::sCurrentCamera->Render();
    renderer->Render(ScRenderObjectDirector::sCurrentRenderObject);
    renderer->Finish();
}
