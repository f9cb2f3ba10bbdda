#include "engine/script/machine/SfOSIBCLArrays.h"

#include "engine/script/SfOSIArray.h"
#include "engine/script/SfOSIStringTable.h"

namespace {

constexpr const char* kNotAnArray = "array reference on non-array";
constexpr const char* kAssignmentToTable = "Assigning into string table is illegal";

// Reports any other container, and gives null.
ScOSIArray* ArrayToChange(const ScOSIVirtualMachine& machine, const ScOSIVariant& container,
                          const char* complaintForTable) {
    ScOSIArray* array = container.As<ScOSIArray>();
    if (!array) machine.Error("%s", container.As<ScOSIStringTable>() ? complaintForTable : kNotAnArray);
    return array;
}

}  // namespace

ScOSIVariant BCLCreateArray(const ScOSIVirtualMachine&) { return CreateVariant(new ScOSIArray); }

ScOSIVariant BCLElementsInArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container) {
    if (const auto* array = container.As<ScOSIArray>()) return CreateVariant(array->size());
    if (const auto* table = container.As<ScOSIStringTable>()) return CreateVariant(table->size());
    machine.Error(kNotAnArray);
    return ScOSIVariant::Integer(0);
}

ScOSIVariant BCLGetArrayValue(const ScOSIVirtualMachine& machine, const ScOSIVariant& container,
                              const ScOSIVariant& index) {
    if (const auto* array = container.As<ScOSIArray>()) {
        if (index.Payload() < array->size()) return (*array)[index.Payload()].Duplicate();
        machine.Error("Reference beyond start/end of array");
    } else if (const auto* table = container.As<ScOSIStringTable>()) {
        if (index.Payload() < table->size()) return CreateVariant((*table)[index.Payload()]);
        machine.Error("Reference beyond end of string table");
    } else {
        machine.Error(kNotAnArray);
    }
    return {};
}

void BCLSetArrayValue(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index,
                      ScOSIVariant& value) {
    ScOSIArray* array = ArrayToChange(machine, container, kAssignmentToTable);
    if (!array) return;
    if (index.Payload() >= array->size()) return machine.Error("Access beyond end of array");
    SrOSIStore((*array)[index.Payload()], SrOSITake(value));
}

void BCLAppendToArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, ScOSIVariant& value) {
    if (ScOSIArray* array = ArrayToChange(machine, container, kAssignmentToTable)) array->push_back(SrOSITake(value));
}

void BCLInsertIntoArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index,
                        ScOSIVariant& value) {
    ScOSIArray* array = ArrayToChange(machine, container, kAssignmentToTable);
    if (!array) return;
    // Inserting at the very end is reported, yet done.
    if (index.Payload() >= array->size()) SrOSIError("insertion outside of array bounds");
    if (index.Payload() <= array->size()) array->insert(array->begin() + index.Word(), SrOSITake(value));
}

void BCLRemoveFromArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index) {
    ScOSIArray* array = ArrayToChange(machine, container, "Removal from string table is illegal");
    if (!array) return;
    if (index.Payload() >= array->size()) return machine.Error("removal outside of array bounds");
    const ScOSIVariant removed = (*array)[index.Payload()];
    array->erase(array->begin() + index.Word());
    removed.Dispose();
}
