/*
 * Forgets the current renderer, scene root and camera on a stop; a start leaves all three pointers
 * alone.
 */
#include "engine/render/scene/SfRenderDirectors.h"

void SrInitRendererDirector(bool stop) {
    if (stop) ScRendererDirector::sCurrentRenderer = nullptr;
}

void SrInitRenderObjectDirector(bool stop) {
    if (stop) ScRenderObjectDirector::sCurrentRenderObject = nullptr;
}

void SrInitCameraDirector(bool stop) {
    if (stop) ScCameraDirector::sCurrentCamera = nullptr;
}
