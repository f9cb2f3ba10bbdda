// Owners of OpenGL's objects.
#pragma once

#include "platform/graphics/Image.h"
#include "platform/graphics/PipelineState.h"

namespace platform {

class Resource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

protected:
    Resource() = default;
    ~Resource() = default;
};

class Texture : Resource {
public:
    explicit Texture(const Image& image, GXWrapMode wrapS = GXWrapMode::kClamp, GXWrapMode wrapT = GXWrapMode::kClamp);
    ~Texture();

    void Bind(std::size_t map) const;

private:
    unsigned mTexture = 0;
};

class MeshBuffer : Resource {
public:
    MeshBuffer();
    ~MeshBuffer();

    void Load(const Mesh& mesh, GXArrayUse use);
    void Draw() const;

private:
    unsigned mVertexArray = 0;
    unsigned mVertices = 0;
    unsigned mCorners = 0;
    int mCornerCount = 0;
};

// A picture to draw into or copy to. Its rows run upwards, as OpenGL's do.
class RenderTarget : Resource {
public:
    enum class Depth { kWithout, kWith };

    RenderTarget(Size size, Depth depth);
    ~RenderTarget();

    Size GetSize() const { return mSize; }

    void BindForDrawing() const;

    // Stretches the picture over a part of whatever is bound for drawing, within the scissor box.
    void CopyTo(int left, int bottom, Size size) const;

    Image Read() const;

private:
    void Attach(unsigned& buffer, unsigned format, unsigned attachment) const;

    Size mSize{};
    unsigned mFrameBuffer = 0;
    unsigned mColor = 0;
    unsigned mDepth = 0;
};

}  // namespace platform
