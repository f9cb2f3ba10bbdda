/*
 * Lets scripts create this emitter and call its functions, of which only creation has an effect:
 * it loads the model and prepares it for the default graphics context.
 */
#include "game/effects/emitters/Gf3DBurstEmitter.h"

#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/effects/emitters/GfEmitterScript.h"

// The arguments are those of GcBurstEmitter.
void Gc3DBurstEmitter::RegisterScriptClass() {
    GrEmitterClass<Gc3DBurstEmitter>("Gc3DBurstEmitter")
        .Function<&Create>("Create")
        .Function<&OSIGcEmitterIgnore<float, std::int32_t, float, float, float, StRGBABytes, StRGBABytes>>(
            "SetBehavior")
        .Function<&OSIGcEmitterIgnore<std::int32_t, ScPoint3d>>("Burst");
}

Gc3DBurstEmitter::Gc3DBurstEmitter(std::string_view model) : mModel(ScDrawableModel::Create(model)) {
    // A model that did not load is skipped here, and the emitter is still made.
    if (mModel) mModel->Optimize(*ScGraphicsDriver::mDefaultContext);
}

// Defined here because the header only forward-declares ScDrawableModel, and here the type that
// the reference lets go is complete.
Gc3DBurstEmitter::~Gc3DBurstEmitter() = default;
