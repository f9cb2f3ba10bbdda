// The transformations that turn an object to face somewhere.
#pragma once

#include "engine/render/scene/SfRenderNode.h"

// Turns an object's own axes onto those of a reference basis.
class ScPYRTransform : public ScTransformation {
public:
    SR_DECLARE_TYPE(ScPYRTransform);

    ScMatrix GetLocalMatrix() const override;

    // Says which way the object itself faces, and turns the reference basis the same way.
    void SetOwnAxes(const ScVector& right, const ScVector& up, const ScVector& forward);

    // Each sets one axis of the reference basis to a unit vector, and takes the other two along by the shortest turn.
    void SetRight(const ScVector& right);
    void SetUp(const ScVector& up);
    void SetForward(const ScVector& forward);

    ScPoint3d mPosition;  // an offset that is turned with the object
    ScPoint3d mOrigin;    // where the reference basis stands

protected:
    // Starts from the object's own right and up, so that no roll builds up over the frames.
    void Face(const ScVector& forward);

private:
    struct Basis {
        ScVector right = ScRenderObject::kDefaultRight;
        ScVector up = ScRenderObject::kDefaultUp;
        ScVector forward = ScRenderObject::kDefaultForward;

        // Takes the default axes onto these.
        ScMatrix ToMatrix() const;
    };

    Basis mOwn;
    Basis mReference;
};

// Keeps the forward axis pointing away from a point, as suits what looks along its minus z.
class ScLookAtTransform : public ScPYRTransform {
public:
    SR_DECLARE_TYPE(ScLookAtTransform);

    bool Process(float time, float deltaTime) override;

    ScPoint3d mTarget;
};

// Keeps the forward axis pointing at a node. It is not ready in a frame until that node has been processed.
class ScLookAtTargetTransform : public ScPYRTransform {
public:
    SR_DECLARE_TYPE(ScLookAtTargetTransform);

    explicit ScLookAtTargetTransform(ScRenderNode* target = nullptr) : mTarget(target) {}

    bool Process(float time, float deltaTime) override;

    ScPoint3d mTargetOffset;

private:
    ScAutoRefPtr<ScRenderNode> mTarget;
};
