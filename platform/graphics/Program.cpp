/*
 * Links a vertex and a fragment shader made for one key, and fills their uniforms from a pipeline
 * state before a draw. The uniform locations are looked up once, when the program is built. A
 * location of -1 shows that these shaders do not read a value, which SetUniforms and SetLighting
 * use to skip the work of preparing it.
 */
#include "platform/graphics/Program.h"

#include <epoxy/gl.h>

#include "platform/Console.h"
#include "platform/graphics/Statistics.h"

namespace platform {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& text) {
    const GLuint shader = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // OpenGL only marks an attached shader for deletion and keeps it as long as the program needs
    // it.
    glDeleteShader(shader);
}

GLuint Link(const ShaderKey& key) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShaderText(key));
    AttachShader(program, GL_FRAGMENT_SHADER, FragmentShaderText(key));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail as well, so this one test covers both
    // steps.
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Fail(ExitStatus::kFailure, "OpenGL refuses a shader: %s", log);
    }
    ++gGraphicsStatistics.shadersCompiled;
    return program;
}

template <std::size_t kCount>
void SetRows(int uniform, const std::array<Row, kCount>& rows) {
    if (uniform >= 0) glUniform4fv(uniform, kCount, rows[0].data());
}

void SetRow(int uniform, const Row& row) { SetRows(uniform, std::array<Row, 1>{row}); }

}  // namespace

Program::Program(const ShaderKey& key) : mProgram(Link(key)) {
    // glUniform1i acts on the program in use, so this comes first. The map numbers stay with the
    // program and need setting only once.
    Use();
    glUniform1i(Uniform("uMap0"), IndexOf(GXTexMap::k0));
    glUniform1i(Uniform("uMap1"), IndexOf(GXTexMap::k1));
}

int Program::Uniform(const char* name) const { return glGetUniformLocation(mProgram, name); }

void Program::Use() const { glUseProgram(mProgram); }

void Program::SetUniforms(const PipelineState& state) const {
    SetRows(mPalette, state.palette.rows);
    // Three rows, one matrix, beginning at the current slot.
    glUniform4fv(mCurrentMatrix, 3, state.palette.Data(state.currentMatrix));
    SetRows(mProjection, state.projection.rows);
    SetRows(mTexMatrix, state.texMatrices.rows);
    SetLighting(state);
    SetRow(mRegister1, UnitColor(state.register1));
    if (mFogRamp >= 0) {
        // Makes a ramp from 0 at the start to 1 at the end. From 100 to 300 the slope is 0.005 and
        // the offset -0.5, so a distance of 200 gives 0.5.
        const float slope = 1 / (state.fog.end - state.fog.start);
        SetRow(mFogRamp, {slope, -state.fog.start * slope, 0, 0});
        SetRow(mFogColor, UnitColor(state.fog.color));
    }
    glUniform1f(mConstantAlpha, state.raster.constantAlpha.value_or(0) / kFullIntensity);
}

void Program::SetLighting(const PipelineState& state) const {
    SetRows(mMaterial, std::array{UnitColor(state.channels[0].material), UnitColor(state.channels[1].material)});
    // Shaders without lights end here; the material comes before because they may still read it.
    if (mLightColor < 0) return;

    std::array<Row, kChannelCount * kGXLightCount> positions{};
    std::array<Row, kChannelCount * kGXLightCount> colors{};
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        // Each channel has its own range of places, filled from the front without gaps: a mask of
        // binary 101 puts lights 0 and 2 in the first two. Places left over stay zero.
        std::size_t place = channel * kGXLightCount;
        for (std::size_t i = 0; i < kGXLightCount; ++i) {
            if (!(state.channels[channel].lightMask & 1u << i)) continue;
            const GXLightObj& light = state.lights[i];
            positions[place] = {light.position.x, light.position.y, light.position.z, light.falloff};
            colors[place++] = UnitColor(light.color);
        }
    }
    SetRows(mAmbient, std::array{UnitColor(state.channels[0].ambient), UnitColor(state.channels[1].ambient)});
    SetRows(mLightPosition, positions);
    SetRows(mLightColor, colors);
}

}  // namespace platform
