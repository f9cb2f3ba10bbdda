/*
 * Puts a child object under a transformation and passes the render calls on to it. Process updates
 * the transformation, pushes its matrix for the child, then processes the child and takes over its
 * bounding sphere. Nested transformers push from the outside in, while local matrices and
 * positions are composed from the inside out.
 */
#include "engine/render/transforms/SfTransformer.h"

#include "engine/foundation/process/SfProcessManager.h"
#include "engine/render/transforms/SfPYRTransform.h"

SR_DEFINE_TYPE(ScTransformer, ScRenderObject);
SR_DEFINE_TYPE(ScOrientor, ScTransformer);

const ScTransformer* ScTransformer::From(const ScRenderObject* object) {
    return object && object->IsA<ScTransformer>() ? static_cast<const ScTransformer*>(object) : nullptr;
}

bool ScTransformer::Process(float time, float deltaTime, ScRenderNode* node) {
    if (!SrProcessIfDue(mTransformation, time, deltaTime)) return false;

    // Worked out once, for both the stack and the sphere. The transformation was processed before
    // this push, so it saw the world matrix without its own part.
    std::optional<ScMatrix> local;
    if (mTransformation) {
        local = mTransformation->GetLocalMatrix();
        gProcessManager->PushMatrixAndConcat(*local);
    }
    if (!mChild) return true;
    if (!SrProcessIfDue(mChild, time, deltaTime, node)) return false;

    mBoundingSphere = mChild->GetBoundingSphere();
    // The child's sphere does not include this transformation yet.
    if (local) mBoundingSphere.Transform(*local);
    return true;
}

void ScTransformer::CacheWorldTransform(ScRenderNode* node) {
    if (mTransformation) gProcessManager->PushMatrixAndConcat(mTransformation->GetLocalMatrix());
    if (mChild) mChild->CacheWorldTransform(node);
}

int ScTransformer::Render(ScRenderNode* node) { return mChild ? mChild->Render(node) : ScRenderNode::kDonePriority; }

const ScVector& ScTransformer::GetDefaultForward() const {
    return mChild ? mChild->GetDefaultForward() : kDefaultForward;
}

const ScVector& ScTransformer::GetDefaultUp() const { return mChild ? mChild->GetDefaultUp() : kDefaultUp; }

const ScVector& ScTransformer::GetDefaultRight() const { return mChild ? mChild->GetDefaultRight() : kDefaultRight; }

const ScPoint3d& ScTransformer::GetDefaultPosition() const {
    return mChild ? mChild->GetDefaultPosition() : ScRenderObject::GetDefaultPosition();
}

bool ScTransformer::GetLocalMatrix(ScMatrix& matrix) const {
    return SrComposeLocalMatrix(matrix, mChild.Get(), mTransformation.Get());
}

ScPoint3d ScTransformer::GetLocalPosition() const {
    const ScTransformer* inner = From(mChild.Get());
    // With a default position of 0, an inner translation of 1 and an outer scale of 2 give 2.
    ScPoint3d position = inner ? inner->GetLocalPosition() : GetDefaultPosition();
    if (mTransformation) SrPointXMatrix(position, mTransformation->GetLocalMatrix());
    return position;
}

ScOrientor::ScOrientor(ScRenderObject* child, ScPYRTransform* transformation) : ScTransformer(child) {
    // Holds a newly made transformation until the base class has its own reference.
    const ScAutoRefPtr<ScPYRTransform> turn = transformation ? transformation : SrNew<ScPYRTransform>();
    // The base class already has the child here, so these are the child's axes. They also replace
    // those of a transformation that was passed in.
    turn->SetOwnAxes(GetDefaultRight(), GetDefaultUp(), GetDefaultForward());
    ScTransformer::SetTransformation(turn.Get());
}

void ScOrientor::SetTransformation(ScTransformation* transformation) {
    // Null is ignored too, so the present transformation stays. A replacement keeps the axes it
    // comes with.
    if (transformation && transformation->IsA<ScPYRTransform>()) ScTransformer::SetTransformation(transformation);
}

bool SrComposeLocalMatrix(ScMatrix& matrix, const ScRenderObject* object, const ScTransformation* transformation) {
    matrix.MakeIdentity();
    const ScTransformer* transformer = ScTransformer::From(object);
    // The nested call comes before the concatenation because it resets the matrix to the identity.
    const bool transformed = transformer && transformer->GetLocalMatrix(matrix);
    if (transformation) matrix.PostConcat(transformation->GetLocalMatrix());
    return transformed || transformation;
}
