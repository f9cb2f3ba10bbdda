#pragma once

#include <string_view>

#include "game/effects/emitters/GfEmitter.h"

class ScDrawableModel;

// A burst of models, which this console does without. No group has its type, so the particle system never takes it: all
// it does is keep its model loaded for as long as a script holds it.
class Gc3DBurstEmitter final : public GcEmitter {
public:
    static constexpr GsEmitterKind kKind{.type = eParticleType{33}, .reservation = 200};

    static void RegisterScriptClass();
    static ScAutoRefPtr<Gc3DBurstEmitter> Create(std::string_view model, float /*gravity*/) {
        return Launch<Gc3DBurstEmitter>(model);
    }
    explicit Gc3DBurstEmitter(std::string_view model);
    ~Gc3DBurstEmitter() override;

private:
    void Advance() override {}

    ScAutoRefPtr<ScDrawableModel> mModel;  // null if it could not be loaded
};
