/*
 * Uploads pictures and meshes to OpenGL and manages off-screen render targets, with each
 * destructor deleting the names that its object holds. A mesh buffer describes its vertex layout
 * once, at construction; loading replaces the data and drawing uses the same vertex array. Render
 * targets are drawn into through the draw binding but copied and read through the read binding, so
 * one target can be copied into another that is bound for drawing. Every method that calls OpenGL
 * needs a current context and leaves its bindings as they are.
 */
#include "platform/graphics/Resources.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/graphics/Statistics.h"

namespace platform {
namespace {

// The locations that the vertex shader declares.
enum Attribute : GLuint { kPosition, kNormal, kTexCoord, kColor, kMatrixRow, kAttributeCount };

GLint ToGL(GXWrapMode mode) {
    // Indexed by the mode's value without a check, so the order must follow GXWrapMode.
    constexpr GLint kModes[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    return kModes[IndexOf(mode)];
}

const void* BufferOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
// buffer must be bound first. Colour bytes are normalised, 255 becoming 1.0, while the matrix row
// uses the integer call because the shader declares it as an int.
void DescribeVertex() {
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(Vertex, normal)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, BufferOffset(offsetof(Vertex, color)));
    glVertexAttribIPointer(kMatrixRow, 1, GL_INT, kStride, BufferOffset(offsetof(Vertex, matrixRow)));
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
}

template <typename Element>
void Fill(GLenum target, const std::vector<Element>& elements, GXArrayUse use) {
    // Replaces the whole store, so a mesh may be larger or smaller than the one before.
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(),
                 use == GXArrayUse::kConstant ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

}  // namespace

Texture::Texture(const Image& image, GXWrapMode wrapS, GXWrapMode wrapT) {
    glGenTextures(1, &mTexture);
    // Takes the place of whatever is bound on the active unit, so a texture made after those for a
    // draw have been bound can displace one of them.
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The default filter expects mipmaps. With only level 0 loaded, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGL(wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGL(wrapT));
    ++gGraphicsStatistics.texturesDecoded;
}

Texture::~Texture() { glDeleteTextures(1, &mTexture); }

void Texture::Bind(std::size_t map) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + map));
    glBindTexture(GL_TEXTURE_2D, mTexture);
}

MeshBuffer::MeshBuffer() {
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertices);
    glGenBuffers(1, &mCorners);
    // The vertex array must be bound first, as it records both the element buffer and the
    // attribute pointers.
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mCorners);
    DescribeVertex();
}

MeshBuffer::~MeshBuffer() {
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(1, &mVertices);
    glDeleteBuffers(1, &mCorners);
}

void MeshBuffer::Load(const Mesh& mesh, GXArrayUse use) {
    glBindVertexArray(mVertexArray);
    // Binding the vertex array brings back the element buffer but not GL_ARRAY_BUFFER, which is no
    // part of it.
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    Fill(GL_ARRAY_BUFFER, mesh.vertices, use);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.corners, use);
    mCornerCount = static_cast<int>(mesh.corners.size());
}

void MeshBuffer::Draw() const {
    glBindVertexArray(mVertexArray);
    glDrawElements(GL_TRIANGLES, mCornerCount, GL_UNSIGNED_INT, nullptr);
}

RenderTarget::RenderTarget(Size size, Depth depth) : mSize(size) {
    glGenFramebuffers(1, &mFrameBuffer);
    // Attach works on whatever is bound for drawing, so this comes first. The new target stays
    // bound.
    BindForDrawing();
    Attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (depth == Depth::kWith) Attach(mDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &mFrameBuffer);
    glDeleteRenderbuffers(1, &mColor);
    // Without depth the name is still 0, which OpenGL ignores here.
    glDeleteRenderbuffers(1, &mDepth);
}

void RenderTarget::Attach(unsigned& buffer, unsigned format, unsigned attachment) const {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, mSize.width, mSize.height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::BindForDrawing() const { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFrameBuffer); }

void RenderTarget::CopyTo(int left, int bottom, Size size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFrameBuffer);
    glBlitFramebuffer(0, 0, mSize.width, mSize.height, left, bottom, left + size.width, bottom + size.height,
                      GL_COLOR_BUFFER_BIT, size == mSize ? GL_NEAREST : GL_LINEAR);
}

Image RenderTarget::Read() const {
    Image image(mSize.width, mSize.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFrameBuffer);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Turns the picture so that the top row comes first. With 5 rows, 0 and 4 are swapped, then 1
    // and 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    }
    return image;
}

}  // namespace platform
