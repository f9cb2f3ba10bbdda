#pragma once

#include "engine/render/scene/SfRenderObject.h"
#include "engine/render/transforms/SfTransformation.h"

class ScPYRTransform;

// A render object that puts another one under a transformation. Either may be absent.
class ScTransformer : public ScRenderObject {
public:
    SR_DECLARE_TYPE(ScTransformer);

    explicit ScTransformer(ScRenderObject* child = nullptr, ScTransformation* transformation = nullptr)
        : mTransformation(transformation), mChild(child) {}

    // The object as a transformer; null if it is none.
    static const ScTransformer* From(const ScRenderObject* object);

    bool Process(float time, float deltaTime, ScRenderNode* node) override;
    void CacheWorldTransform(ScRenderNode* node) override;
    int Render(ScRenderNode* node) override;

    // The child's, untransformed.
    const ScVector& GetDefaultForward() const override;
    const ScVector& GetDefaultUp() const override;
    const ScVector& GetDefaultRight() const override;
    const ScPoint3d& GetDefaultPosition() const override;

    ScTransformation* GetTransformation() const { return mTransformation.Get(); }
    virtual void SetTransformation(ScTransformation* transformation) { mTransformation = transformation; }

    // Both take in the transformers nested in this one, innermost first. False when none has a transformation.
    bool GetLocalMatrix(ScMatrix& matrix) const;
    ScPoint3d GetLocalPosition() const;

private:
    ScAutoRefPtr<ScTransformation> mTransformation;
    ScAutoRefPtr<ScRenderObject> mChild;
};

// A transformer that always has an ScPYRTransform, which starts out facing as the child does.
class ScOrientor : public ScTransformer {
public:
    SR_DECLARE_TYPE(ScOrientor);

    explicit ScOrientor(ScRenderObject* child = nullptr, ScPYRTransform* transformation = nullptr);

    // Ignores any other kind.
    void SetTransformation(ScTransformation* transformation) override;
};

// The object's local matrix, if it is a transformer, followed by the transformation's. False when neither gives one.
bool SrComposeLocalMatrix(ScMatrix& matrix, const ScRenderObject* object, const ScTransformation* transformation);
