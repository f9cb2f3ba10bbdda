#include "engine/render/text/SfTextObject.h"

#include "engine/render/text/SfTextReader.h"

SR_DEFINE_TYPE(ScTextObject, ScRenderObject);

ScTextObject::ScTextObject(float x, float y, float z, ScTileFont* font, std::string_view text)
    : ScTextElement({}, z, font), mText(text), mPosition{x, y} {}

ScAutoRefPtr<ScTextObject> ScTextObject::CreateTextObject(float left, float top, float right, float bottom, float z,
                                                          ScTileFont* font, std::string_view text) {
    auto object = SrNew<ScTextObject>(0.0f, 0.0f, z, font, text);
    object->SetBox(left, top, right, bottom, z);
    object->mBoxFitEnabled = true;
    return object;
}

int ScTextObject::Render(ScRenderNode*) {
    ScTileFont& font = FontForDrawing();
    if (mBoxFitEnabled) return font.DrawBox(mBox, mText);
    return font.DrawJust(mJustifyEnabled ? mJustification : ScFontJustification(), mPosition.x, mPosition.y, mText);
}

void ScTextObject::SetPosition(float x, float y, float z) {
    mPosition = {x, y};
    mZDepth = z;
}

std::uint32_t ScTextObject::GetLength() const { return FontForMeasuring().GetStrLen(mText, false); }

std::uint32_t ScTextObject::GetHeight() const { return SrCountLines(mText) * FontForMeasuring().GetFontHeight(); }
