#pragma once

#include <map>
#include <optional>

#include "platform/graphics/Program.h"
#include "platform/graphics/Resources.h"

namespace platform {

// Draws through OpenGL into the embedded frame buffer, and keeps the external ones. All of them have the resolution at
// which the picture is shown, whatever size the game takes them to be.
class Renderer {
public:
    explicit Renderer(Size resolution);

    void Draw(const PipelineState& state, const MeshBuffer& mesh);
    void Draw(const PipelineState& state, const Mesh& mesh);

    // Takes effect with the next frame.
    void SetResolution(Size resolution) { mResolution = resolution; }

    void CopyFrame(const void* frameBuffer);
    void ClearFrame(const PipelineState& state);

    // Null if nothing has been copied to it.
    const RenderTarget* FindFrame(const void* frameBuffer) const;

    // Tells a frame buffer's contents from what it held before.
    std::uint64_t CopyCount() const { return mCopyCount; }

    // Opens the scissor box and the write masks, for work outside the pipeline. The next draw sets them again.
    void ReleaseRasterState();

private:
    void MakeEmbeddedFrame();
    void UseProgram(const ShaderKey& key);

    Size mResolution{};
    std::optional<RenderTarget> mEmbedded{};
    std::map<const void*, std::optional<RenderTarget>> mExternal{};
    std::uint64_t mCopyCount = 0;

    std::map<ShaderKey, Program> mPrograms{};
    const std::pair<const ShaderKey, Program>* mProgramInUse = nullptr;
    std::optional<RasterState> mRasterInUse{};
    MeshBuffer mStream{};
};

// Null with --no-video, and before power-on: then nothing may reach OpenGL.
Renderer* ActiveRenderer();

}  // namespace platform
