/*
 * Makes the display elements and their two directors available to scripts. Templates bind what
 * several classes have in common, and each class then adds its own functions to the binding that
 * they return. A script creates an element, hands it to one director's Add function for its class,
 * and uses the id it gets back to show, hide or remove it.
 */
#include "engine/render/text/SfFontBox.h"
#include "engine/render/text/SfMultilineBox.h"
#include "engine/render/text/SfScrollBox.h"
#include "engine/render/text/SfTextObject.h"
#include "engine/script/SfOSIClass.h"
#include "game/presentation/hud/GfBigSprite.h"
#include "game/presentation/hud/GfEffectsDirector.h"
#include "game/presentation/hud/GfHudDirector.h"
#include "game/presentation/hud/GfRectangle.h"
#include "game/shell/GfScriptClasses.h"

namespace {

constexpr std::size_t kTiledAndSized = 2;  // the two switches that a script may leave out

// Scripts have a function for each class of element.
template <class Element>
ScIdentifier AddToHud(Element& element) {
    return GcHudDirector::Add(element);
}

// GcEffectsDirector::Add is overloaded and takes a base class. Each instance of this template is
// one function with the exact element class in its signature, so its address can be bound without
// a cast.
template <class Element>
ScIdentifier AddToEffects(Element& element) {
    return GcEffectsDirector::Add(element);
}

// An id is good only for the director that gave it. Each counts for itself, the HUD from 0 and the
// effects from 1, so the same number can stand for an element in both.
void RegisterDirectors() {
    ScOSIClass("GcEffectsDirector")
        .Function<&AddToEffects<GcSprite>>("AddSprite")
        .Function<&AddToEffects<GcRectangle>>("AddRectangle")
        .Function<&AddToEffects<GcBigSprite>>("AddBigSprite")
        .Function<&GcEffectsDirector::Remove>("Remove")
        .Function<&GcEffectsDirector::Show>("Show")
        .Function<&GcEffectsDirector::Hide>("Hide");

    ScOSIClass("GcHudDirector")
        .Function<&AddToHud<GcHudSprite>>("AddSprite")
        .Function<&AddToHud<GcRectangle>>("AddRectangle")
        .Function<&AddToHud<GcFilledRectangle>>("AddFilledRectangle")
        .Function<&AddToHud<GcBigSprite>>("AddBigSprite")
        .Function<&AddToHud<ScTextObject>>("AddTextObject")
        .Function<&AddToHud<ScFontBox>>("AddFontBox")
        .Function<&AddToHud<ScScrollBox>>("AddScrollBox")
        .Function<&AddToHud<ScMultilineBox>>("AddMultilineBox")
        .Function<&GcHudDirector::Remove>("Remove")
        .Function<&GcHudDirector::Show>("Show")
        .Function<&GcHudDirector::Hide>("Hide");
}

// The word template before each member call is needed because the class depends on a parameter;
// without it the < would be read as a comparison. Create takes no arguments, so position, depth
// and colour are set afterwards.
template <class Rectangle>
ScOSIClass<Rectangle> RectangleClass(std::string_view name) {
    return ScOSIClass<Rectangle>(name)
        .template Constructor<>("Create")
        .template Function<&Rectangle::SetZDepth>("SetZDepth")
        .template Function<&Rectangle::SetPosition>("SetPosition")
        .template Function<&Rectangle::SetColor>("SetColor");
}

void RegisterRectangles() {
    RectangleClass<GcRectangle>("GcRectangle");
    RectangleClass<GcFilledRectangle>("GcFilledRectangle")
        .Setter<&GcFilledRectangle::mAlphaChannel>("EnableAlphaChannel")
        .Function<&GcFilledRectangle::SetVertexColor>("SetVertexColor");
}

// The names are shared but the parameters are each class's own: SetPosition takes four edges for a
// GcHudSprite, but width, height and centre for a GcBigSprite.
template <class Sprite>
ScOSIClass<Sprite> SpriteClass(std::string_view name) {
    return ScOSIClass<Sprite>(name)
        .template Function<&Sprite::SetPosition>("SetPosition")
        .template Function<&Sprite::SetTransparency>("SetTransparency")
        .template Function<&Sprite::EnableAlphaChannel>("EnableAlphaChannel")
        .template Function<&Sprite::SetLinear>("SetLinear");
}

template <class Sprite>
ScOSIClass<Sprite> WorldSpriteClass(std::string_view name) {
    return SpriteClass<Sprite>(name)
        .template Function<&Sprite::FaceCamera>("FaceCamera")
        .template Function<&Sprite::Roll>("Roll")
        .template Function<&Sprite::Pitch>("Pitch")
        .template Function<&Sprite::Yaw>("Yaw")
        .template Function<&Sprite::SetRotate>("SetRotate");
}

void RegisterSprites() {
    SpriteClass<GcHudSprite>("GcHudSprite")
        .Constructor<float, float, float, float, std::string_view>("Create")
        .Function<&GcHudSprite::SetZDepth>("SetZDepth")
        .Setter<&GcHudSprite::mTransparent>("EnableTransparency");

    // Here the switch is a plain field, as in GcHudSprite. GcBigSprite binds a method of the same
    // name instead, because it has to reach every tile.
    WorldSpriteClass<GcSprite>("GcSprite")
        .Constructor<float, float, ScPoint3d, std::string_view>("Create")
        .Setter<&GcSprite::mTransparent>("EnableTransparency")
        .Function<&GcSprite::SetPostRotate>("SetPostRotate")
        .Function<&GcSprite::SetPostTranslate>("SetPostTranslate");

    // The factory that a script picks settles the form for good. SetPosition then has no effect on
    // a screen panel, nor SetHudPosition on one in the world.
    WorldSpriteClass<GcBigSprite>("GcBigSprite")
        .Function<&GcBigSprite::Create>("Create", kTiledAndSized)
        .Function<&GcBigSprite::LoadHudSprite>("LoadHudSprite", kTiledAndSized)
        .Function<&GcBigSprite::SetHudPosition>("SetHudPosition")
        .Function<&GcBigSprite::EnableTransparency>("EnableTransparency")
        .Function<&GcBigSprite::SetZDepth>("SetZDepth");
}

}  // namespace

// A new element class needs its own binding and, to be displayed, an Add function in a director,
// since those are bound class by class.
void GrRegisterDisplayElements() {
    RegisterRectangles();
    RegisterSprites();
    RegisterDirectors();
}
