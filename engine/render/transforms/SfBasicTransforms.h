// The transformations that change only when their owner changes them.
#pragma once

#include <array>

#include "engine/render/transforms/SfTransformation.h"

class ScTranslateTransform : public ScTransformation {
public:
    SR_DECLARE_TYPE(ScTranslateTransform);

    explicit ScTranslateTransform(const ScPoint3d& translation = kZeroPoint3d) : mTranslation(translation) {}

    ScMatrix GetLocalMatrix() const override;
    void TransformMatrix(ScMatrix& matrix) const override { matrix.Translate(mTranslation); }

    ScPoint3d mTranslation;
};

class ScRotateTransform : public ScTransformation {
public:
    SR_DECLARE_TYPE(ScRotateTransform);

    explicit ScRotateTransform(const ScQuaternion& rotation = kIdentityQuaternion) : mRotation(rotation) {}

    ScMatrix GetLocalMatrix() const override { return SrQuaternionToMatrix(mRotation); }
    void TransformMatrix(ScMatrix& matrix) const override { matrix.Rotate(mRotation); }

    ScQuaternion mRotation;
};

class ScScaleTransform : public ScTransformation {
public:
    SR_DECLARE_TYPE(ScScaleTransform);

    static constexpr ScPoint3d kNoScale = kOnePoint3d;

    explicit ScScaleTransform(const ScPoint3d& scale = kNoScale) : mScale(scale) {}

    ScMatrix GetLocalMatrix() const override;
    void TransformMatrix(ScMatrix& matrix) const override { matrix.Scale(mScale); }

    ScPoint3d mScale;
};

class ScMatrixTransform : public ScTransformation {
public:
    SR_DECLARE_TYPE(ScMatrixTransform);

    explicit ScMatrixTransform(const ScMatrix& matrix = kIdentityMatrix) : mMatrix(matrix) {}

    ScMatrix GetLocalMatrix() const override { return mMatrix; }

    ScMatrix mMatrix;
};

// Scale, offset, orientation and position: four transformations that act in this order. Any may be absent.
class ScSOOPTransform : public ScTransformation {
public:
    SR_DECLARE_TYPE(ScSOOPTransform);

    bool Process(float time, float deltaTime) override;

    // Also brings the orientation's quaternion back to unit length.
    ScMatrix GetLocalMatrix() const override;

    // These make the part if it is absent.
    void SetRotation(const ScQuaternion& rotation);
    void SetTranslation(const ScPoint3d& translation);

    ScAutoRefPtr<ScTransformation> mScale;
    ScAutoRefPtr<ScTransformation> mOffset;
    ScAutoRefPtr<ScRotateTransform> mOrientation;
    ScAutoRefPtr<ScTranslateTransform> mPosition;

private:
    std::array<ScTransformation*, 4> GetParts() const;
};
