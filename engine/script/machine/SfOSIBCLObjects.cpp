#include "engine/script/machine/SfOSIBCLObjects.h"

#include "engine/foundation/containers/SfString.h"

namespace {

// The finders report a property that is not there, and give null.

ScOSIVariant* FindNativeProperty(const ScOSIVariant& object, ScOSIToken name) {
    const ScOSISystem& system = ScOSISystem::Get();
    if (const auto* variable = system.FindVariable({name, system.GetTypeToken(object.Type())})) {
        return &variable->Of(object);
    }
    SrOSIError("Reference to unregistered Game Variable");
    return nullptr;
}

[[gnu::cold]] ScOSIVariant* ReportMissingProperty(const ScOSIVirtualMachine& machine, std::string_view name) {
    machine.Error("Reference to non-existant member property \"%s\"", ScNameString(name).c_str());
    return nullptr;
}

ScOSIVariant* FindProperty(const ScOSIVirtualMachine& machine, const ScOSIVariant& object, StOSIMemberId id) {
    const ScOSIScript& script = machine.GetScript();
    if (ScOSIObject* instance = object.As<ScOSIObject>()) {
        ScOSIVariant* property = instance->GetProperty(id.value);
        return property ? property : ReportMissingProperty(machine, script.GetMemberName(id.value));
    }
    if (object.IsGameObject()) return FindNativeProperty(object, script.GetMemberTableToken(id.value));
    machine.Error("Member property of non member variable");
    return nullptr;
}

ScOSIVariant* FindProperty(const ScOSIVirtualMachine& machine, const ScOSIVariant& object, std::string_view name) {
    if (ScOSIObject* instance = object.As<ScOSIObject>()) {
        ScOSIVariant* property = instance->GetProperty(machine.GetScript().FindMemberID(name));
        return property ? property : ReportMissingProperty(machine, name);
    }
    if (object.IsGameObject()) return FindNativeProperty(object, ScOSISystem::GetToken(name));
    machine.Error("Member property of non object variable");
    return nullptr;
}

}  // namespace

ScOSIVariant BCLGetMemberValue(const ScOSIVirtualMachine& machine, StOSIMemberId id, const ScOSIVariant& object) {
    const ScOSIVariant* property = FindProperty(machine, object, id);
    return property ? property->Duplicate() : ScOSIVariant();
}

void BCLSetMemberValue(const ScOSIVirtualMachine& machine, StOSIMemberId id, ScOSIVariant& value,
                       const ScOSIVariant& object) {
    if (ScOSIVariant* property = FindProperty(machine, object, id)) SrOSIStore(*property, SrOSITake(value));
}

ScOSIVariant BCLGetMemberFunction(const ScOSIVirtualMachine& machine, StOSIMemberId id, const ScOSIVariant& object) {
    if (const ScOSIObject* instance = object.As<ScOSIObject>()) {
        return CreateVariant(instance->FindMethod(id.value, machine.GetScript()));
    }
    machine.Error("Member method of non member variable");
    return CreateVariant(ScOSIObject::kNoMethod);
}

ScOSIVariant BCLGetMemberValueFromString(const ScOSIVirtualMachine& machine, const ScOSIVariant& object,
                                         const ScOSIVariant& name) {
    if (!name.IsString()) machine.Error("Invalid type for member access (must be a string)");
    const ScOSIVariant* property = FindProperty(machine, object, machine.TextOf(name));
    return property ? property->Duplicate() : ScOSIVariant();
}

void BCLSetMemberValueFromString(const ScOSIVirtualMachine& machine, ScOSIVariant& value, const ScOSIVariant& object,
                                 const ScOSIVariant& name) {
    if (!name.IsString()) machine.Error("Invalid type for member set (must be a string)");
    if (ScOSIVariant* property = FindProperty(machine, object, machine.TextOf(name))) {
        SrOSIStore(*property, SrOSITake(value));
    }
}

ScOSIVariant BCLGetMemberFunctionFromString(const ScOSIVirtualMachine& machine, const ScOSIVariant& object,
                                            const ScOSIVariant& name) {
    if (!name.IsString()) machine.Error("Invalid method type for function call (must be a string)");
    return BCLGetMemberFunction(machine, {machine.GetScript().FindMemberID(machine.TextOf(name))}, object);
}
