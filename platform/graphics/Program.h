#pragma once

#include "platform/graphics/Shaders.h"

namespace platform {

// A linked pair of shaders. It lasts as long as the OpenGL context.
class Program {
public:
    explicit Program(const ShaderKey& key);

    void Use() const;

    // The program must be in use.
    void SetUniforms(const PipelineState& state) const;

private:
    int Uniform(const char* name) const;
    void SetLighting(const PipelineState& state) const;

    // A uniform that these shaders do not read is at -1, which OpenGL ignores.
    unsigned mProgram = 0;
    int mPalette = Uniform("uPalette");
    int mCurrentMatrix = Uniform("uCurrentMatrix");
    int mProjection = Uniform("uProjection");
    int mTexMatrix = Uniform("uTexMatrix");
    int mAmbient = Uniform("uAmbient");
    int mMaterial = Uniform("uMaterial");
    int mLightPosition = Uniform("uLightPosition");
    int mLightColor = Uniform("uLightColor");
    int mFogRamp = Uniform("uFogRamp");
    int mFogColor = Uniform("uFogColor");
    int mRegister1 = Uniform("uRegister1");
    int mConstantAlpha = Uniform("uConstantAlpha");
};

}  // namespace platform
