#pragma once

#include "engine/foundation/core/SfTypeInfo.h"
#include "engine/foundation/math/SfMatrix.h"
#include "engine/foundation/process/SfProcess.h"

// Yields a local matrix, and may change it from frame to frame. This one is the identity.
class ScTransformation : public SxTypedBase, public ScProcess {
public:
    SR_DECLARE_TYPE(ScTransformation);

    bool Process(float, float) override { return true; }

    virtual ScMatrix GetLocalMatrix() const { return kIdentityMatrix; }

    // Adds this transformation after what the matrix already does.
    virtual void TransformMatrix(ScMatrix& matrix) const { matrix.PostConcat(GetLocalMatrix()); }
};
