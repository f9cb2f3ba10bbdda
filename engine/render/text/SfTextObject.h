#pragma once

#include "engine/foundation/containers/SfString.h"
#include "engine/render/text/SfTextStyle.h"

// One string: at a point, or stretched to fill a box.
class ScTextObject final : public ScTextElement {
public:
    SR_DECLARE_TYPE(ScTextObject);

    ScTextObject() = default;
    ScTextObject(float x, float y, float z, ScTileFont* font, std::string_view text);

    // One that fills the box.
    static ScAutoRefPtr<ScTextObject> CreateTextObject(float left, float top, float right, float bottom, float z,
                                                       ScTileFont* font, std::string_view text);

    int Render(ScRenderNode* node) override;

    void SetPosition(float x, float y, float z);
    void SetString(std::string_view text) { mText = text; }

    std::uint32_t GetLength() const;  // of the first line
    std::uint32_t GetHeight() const;  // of all lines

    bool mJustifyEnabled = false;
    bool mBoxFitEnabled = false;  // wins over justification

private:
    ScNameString mText;
    ScPoint2d mPosition;
};
