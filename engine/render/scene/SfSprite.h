#pragma once

#include <string_view>

#include "engine/foundation/containers/SfString.h"
#include "engine/render/scene/SfRenderObject.h"

// Base of the textured quads. It can place a quad so that it faces the camera, but draws nothing itself.
class ScSprite : public ScRenderObject {
public:
    SR_DECLARE_TYPE(ScSprite);

    ScSprite() = default;
    ScSprite(std::string_view textureName, float width, float height);

    // A see-through sprite of the world waits for the transparent list.
    int Render(ScRenderNode* node) override;

    bool IsSeeThrough() const { return mTransparent || mAlphaChannel; }

    ScNameString mTextureName;
    float mHalfWidth = 0;
    float mHalfHeight = 0;
    ScPoint2d mCorner;
    bool mTransparent = false;  // mTransparency applies
    float mTransparency = 1;    // 0 is invisible
    bool mAlphaChannel = false;
    bool mScreenMode = false;  // lies on the screen, not in the world

protected:
    // Draws the quad, under the renderer's model transformation.
    virtual void DoRender() {}

private:
    ScMatrix GetPlacement(const ScRenderNode* node) const;
};
