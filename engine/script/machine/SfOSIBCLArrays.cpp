/*
 * Carries out the script instructions that create, measure, extend and shrink arrays. Those that
 * change one first get it through SrOSIArrayToChange, which reports string tables and non-arrays.
 */
#include "engine/script/machine/SfOSIBCLArrays.h"

ScOSIVariant BCLCreateArray(const ScOSIVirtualMachine&) { return CreateVariant(new ScOSIArray); }

ScOSIVariant BCLElementsInArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container) {
    // String tables can be counted too, though not changed.
    if (const auto* array = container.As<ScOSIArray>()) return CreateVariant(array->size());
    if (const auto* table = container.As<ScOSIStringTable>()) return CreateVariant(table->size());
    machine.Error(kOSINotAnArray);
    return ScOSIVariant::Integer(0);
}

void BCLAppendToArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, ScOSIVariant& value) {
    // The value is taken only once there is an array to hold it; on failure it stays with the
    // caller.
    if (ScOSIArray* array = SrOSIArrayToChange(machine, container, kOSIAssignmentToTable))
        array->push_back(SrOSITake(value));
}

void BCLInsertIntoArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index,
                        ScOSIVariant& value) {
    ScOSIArray* array = SrOSIArrayToChange(machine, container, kOSIAssignmentToTable);
    if (!array) return;
    // Inserting at the very end is reported, yet done.
    if (index.Payload() >= array->size()) SrOSIError("insertion outside of array bounds");
    // With three elements, index 3 appends, while index 4 leaves both the array and the value
    // untouched.
    if (index.Payload() <= array->size()) array->insert(array->begin() + index.Word(), SrOSITake(value));
}

void BCLRemoveFromArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index) {
    ScOSIArray* array = SrOSIArrayToChange(machine, container, "Removal from string table is illegal");
    if (!array) return;
    if (index.Payload() >= array->size()) return machine.Error("removal outside of array bounds");
    // Copied out first, because erasing closes the gap over the element. It is disposed of last,
    // when the array no longer lists it.
    const ScOSIVariant removed = (*array)[index.Payload()];
    array->erase(array->begin() + index.Word());
    removed.Dispose();
}
