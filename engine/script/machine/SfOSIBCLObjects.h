// Instructions: script objects, and the properties of native objects.
#pragma once

#include "engine/script/SfOSIObject.h"
#include "engine/script/machine/SfOSIBCLControl.h"

inline ScOSIVariant BCLCreateObject(const ScOSIVirtualMachine& machine, StOSIClassIndex index) {
    return machine.ConstructObject(index.value);
}

// Members by id. Reading one that is not there gives nothing, or no method; a value written to it is dropped.
ScOSIVariant BCLGetMemberValue(const ScOSIVirtualMachine& machine, StOSIMemberId id, const ScOSIVariant& object);
void BCLSetMemberValue(const ScOSIVirtualMachine& machine, StOSIMemberId id, ScOSIVariant& value,
                       const ScOSIVariant& object);
ScOSIVariant BCLGetMemberFunction(const ScOSIVirtualMachine& machine, StOSIMemberId id, const ScOSIVariant& object);

// Members by name.
ScOSIVariant BCLGetMemberValueFromString(const ScOSIVirtualMachine& machine, const ScOSIVariant& object,
                                         const ScOSIVariant& name);
void BCLSetMemberValueFromString(const ScOSIVirtualMachine& machine, ScOSIVariant& value, const ScOSIVariant& object,
                                 const ScOSIVariant& name);
ScOSIVariant BCLGetMemberFunctionFromString(const ScOSIVirtualMachine& machine, const ScOSIVariant& object,
                                            const ScOSIVariant& name);

// Members of the running method's own object, which is its first argument.

inline const ScOSIVariant& SrOSIThis(const ScOSIRun& run) {
    static constexpr ScOSIVariant kNothing;
    return run.Frame().empty() ? kNothing : run.Frame().front();
}

// Reports a property that is not there, and gives null.
inline ScOSIVariant* SrOSIFindThisProperty(const ScOSIRun& run, std::uint16_t index) {
    ScOSIObject* object = SrOSIThis(run).As<ScOSIObject>();
    if (object && index < object->GetNumberOfProperties()) return &object->GetPropertyFromIndex(index);
    run.Machine().Error(object ? "Reference beyond the properties of the object"
                               : "Member property of non member variable");
    return nullptr;
}

inline ScOSIVariant BCLGetThisMemberValue(ScOSIRun& run, std::uint16_t index) {
    const ScOSIVariant* property = SrOSIFindThisProperty(run, index);
    return property ? property->Duplicate() : ScOSIVariant();
}

inline void BCLSetThisMemberValue(ScOSIRun& run, std::uint16_t index, ScOSIVariant& value) {
    if (ScOSIVariant* property = SrOSIFindThisProperty(run, index)) SrOSIStore(*property, SrOSITake(value));
}

inline ScOSIVariant BCLGetThisMemberFunction(ScOSIRun& run, StOSIMemberId id) {
    return BCLGetMemberFunction(run.Machine(), id, SrOSIThis(run));
}

// Both counts include the object.
inline bool BCLMemberFunctionArgumentCheck(ScOSIRun& run, std::uint8_t declared) {
    const auto passed = static_cast<std::uint8_t>(run.Frame().size());
    if (passed > declared) run.Machine().Error("Too many arguments to method");
    return passed >= declared || BCLCreateStackVariables(run, static_cast<std::uint8_t>(declared - passed));
}
