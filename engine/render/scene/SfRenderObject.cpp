/*
 * Supplies what a render object does by default, which is to finish processing at once, draw
 * nothing and ask for no list, and carries its default position and axes through a matrix.
 */
#include "engine/render/scene/SfRenderObject.h"

#include "engine/foundation/math/SfMatrix.h"
#include "engine/render/scene/SfRenderNode.h"

SR_DEFINE_TYPE(ScRenderObject, SxTypedBase);

bool ScRenderObject::Process(float, float, ScRenderNode*) { return true; }

int ScRenderObject::Render(ScRenderNode*) { return ScRenderNode::kDonePriority; }

void ScRenderObject::GetTransformedOrientation(ScPoint3d& position, ScVector& forward, ScVector& up, ScVector& right,
                                               const ScMatrix& matrix) const {
    position = GetDefaultPosition();
    forward = GetDefaultForward();
    up = GetDefaultUp();
    right = GetDefaultRight();

    SrPointXMatrix(position, matrix);
    // The axes are not normalized here; a caller that needs unit length must see to it.
    for (ScVector* axis : {&forward, &up, &right}) SrVectorXMatrix(*axis, matrix);
}
