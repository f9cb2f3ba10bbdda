// Instructions: arrays and string tables. An index is an unsigned payload of any type. A read that fails gives nothing,
// and a write that fails changes nothing.
#pragma once

#include "engine/script/SfOSIArray.h"
#include "engine/script/SfOSIStringTable.h"
#include "engine/script/machine/SfOSIRun.h"

// Shared by the reads, the writes and the count, so a wrong container is reported in the same
// words by all of them.
inline constexpr const char* kOSINotAnArray = "array reference on non-array";
inline constexpr const char* kOSIAssignmentToTable = "Assigning into string table is illegal";

// Reports any other container, and gives null.
inline ScOSIArray* SrOSIArrayToChange(const ScOSIVirtualMachine& machine, const ScOSIVariant& container,
                                      const char* complaintForTable) {
    // Callers need only return on null, as the complaint has already been made here.
    ScOSIArray* array = container.As<ScOSIArray>();
    // String tables get a complaint of the caller's choosing, because a script may read them by
    // index and only the change is refused.
    if (!array) machine.Error("%s", container.As<ScOSIStringTable>() ? complaintForTable : kOSINotAnArray);
    return array;
}

ScOSIVariant BCLCreateArray(const ScOSIVirtualMachine& machine);
ScOSIVariant BCLElementsInArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container);

// These two are inline, as loops over arrays are made of them.

inline ScOSIVariant BCLGetArrayValue(const ScOSIVirtualMachine& machine, const ScOSIVariant& container,
                                     const ScOSIVariant& index) {
    if (const auto* array = container.As<ScOSIArray>()) {
        // The comparison is unsigned, so an index of -1 is a huge number and fails here without a
        // test of its own.
        if (index.Payload() < array->size()) [[likely]] {
            // The script gets a duplicate, so that the array keeps its own hold on the element and
            // either can be given up without the other.
            return (*array)[index.Payload()].Duplicate();
        }
        machine.Error("Reference beyond start/end of array");
    } else if (const auto* table = container.As<ScOSIStringTable>()) {
        // A table's entry is not a variant yet, so one is made for each read.
        if (index.Payload() < table->size()) return CreateVariant((*table)[index.Payload()]);
        machine.Error("Reference beyond end of string table");
    } else {
        machine.Error(kOSINotAnArray);
    }
    // All three errors end here, and the script goes on with nothing as the value.
    return {};
}

inline void BCLSetArrayValue(const ScOSIVirtualMachine& machine, const ScOSIVariant& container,
                             const ScOSIVariant& index, ScOSIVariant& value) {
    ScOSIArray* array = SrOSIArrayToChange(machine, container, kOSIAssignmentToTable);
    if (!array) return;
    // An index equal to the size is refused as well: a write never makes the array longer, which
    // is left to append and insert.
    if (index.Payload() >= array->size()) [[unlikely]] {
        return machine.Error("Access beyond end of array");
    }
    // The value is taken only after both checks, so a refused write leaves it with the caller.
    SrOSIStore((*array)[index.Payload()], SrOSITake(value));
}

void BCLAppendToArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, ScOSIVariant& value);
void BCLInsertIntoArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index,
                        ScOSIVariant& value);
// Later elements move down by one: after removing index 0, the old element 1 is at 0, so a loop
// that removes while counting up would skip it.
void BCLRemoveFromArray(const ScOSIVirtualMachine& machine, const ScOSIVariant& container, const ScOSIVariant& index);
