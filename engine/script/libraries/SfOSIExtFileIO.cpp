/*
 * Lets scripts read and write text files through an object, and save or load whole script values
 * in one call. The value functions all pass through Save or Load, which convert the value and
 * close the file. The memory card versions choose the port and slot before the file is made or
 * loaded, and ask for the error code only after it is closed.
 */
#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/files/SfByteFile.h"
#include "engine/script/SfOSIClass.h"
#include "engine/script/libraries/SfOSILibraries.h"
#include "engine/script/libraries/SfOSISavedValue.h"

namespace {

// Positive, so a script can tell it from the negative error codes that share the same return
// value.
constexpr std::int32_t kSaved = 2;

// A script's text file. One that was created becomes the card's save file, whatever its name, when the script lets go.
class ScSLOSIFileIO final : public SxReferenceCountable {
public:
    // Takes over the file, which stays open until the last reference to this object goes and the
    // destructor closes it.
    explicit ScSLOSIFileIO(StByteFile file) : mFile(std::move(file)) {}
    ~ScSLOSIFileIO() override { Close_File(mFile); }

    static ScSLOSIFileIO* Create(std::string_view /*name*/) { return new ScSLOSIFileIO(Create_File(/*swap=*/false)); }
    static ScSLOSIFileIO* Open(std::string_view name) {
        return new ScSLOSIFileIO(Load_File(name, /*swap=*/true, /*fromCard=*/false));
    }

    // The next line, with its own newline and one more.
    ScNameString Read() {
        // The last newline is added even when Read_Text finds nothing, so an empty result cannot
        // mark the end of the file; a script has to ask IsEOF.
        ScNameString line;
        if (Read_Text(mFile, line, '\n')) line.append("\n");
        line.append("\n");
        return line;
    }

    void Write(std::string_view text) { Write_Text(mFile, text); }
    bool IsEOF() const { return At_Eof(mFile); }

private:
    StByteFile mFile;
};

void Save(StByteFile file, const ScOSIVariant& value, const ScOSIVirtualMachine& machine) {
    SrPutVariantToBuffer(file, value, machine);
    // Closing comes after the value is written in full, as a created file becomes the save file at
    // that point.
    Close_File(file);
}

ScOSIOwnedVariant Load(StByteFile file, const ScOSIVirtualMachine& machine) {
    // The value is built completely before the file is closed, since the reader takes its bytes
    // from there.
    ScOSIOwnedVariant value = SrGetVariantFromBuffer(file, machine);
    Close_File(file);
    return value;
}

// Unlike the card version, it chooses no port or slot and returns no result to the script.
void SaveOSIObject(ScOSIVirtualMachine& machine, std::string_view /*name*/, const ScOSIVariant& value) {
    Save(Create_File(/*swap=*/true), value, machine);
}

ScOSIOwnedVariant LoadOSIObject(ScOSIVirtualMachine& machine, std::string_view name) {
    return Load(Load_File(name, /*swap=*/false, /*fromCard=*/false), machine);
}

std::int32_t SaveOSIObjectToMemCard(ScOSIVirtualMachine& machine, std::string_view /*name*/, const ScOSIVariant& value,
                                    std::uint32_t channel, std::uint32_t slot) {
    // Has to come before Create_File and the closing in Save, so that they work on the chosen
    // card.
    Set_Port_And_Slot(channel, slot);
    Save(Create_File(/*swap=*/false), value, machine);
    // Read after Save has closed the file, so that an error from closing counts too.
    return GetLastErrorCode() < 0 ? GetLastErrorCode() : kSaved;
}

ScOSIOwnedVariant LoadOSIObjectFromMemCard(ScOSIVirtualMachine& machine, std::string_view name, std::uint32_t channel,
                                           std::uint32_t slot) {
    Set_Port_And_Slot(channel, slot);
    ScOSIOwnedVariant value = Load(Load_File(name, /*swap=*/false, /*fromCard=*/true), machine);
    // On an error the script gets the negative code as an integer in place of whatever was loaded.
    if (GetLastErrorCode() < 0) value.Reset(CreateVariant(GetLastErrorCode()));
    return value;
}

// Bound under two names below: a script that asks whether a file exists always hears 0, and a
// request to run a program does nothing.
std::int32_t NotOnThisConsole(std::string_view /*name*/) { return 0; }

}  // namespace

void SrRegisterFileLibrary() {
    ScOSIClass<ScSLOSIFileIO>("ScSLOSIFileIO")
        .Function<&ScSLOSIFileIO::Create>("Create")
        .Function<&ScSLOSIFileIO::Open>("Open")
        .Function<&ScSLOSIFileIO::Read>("Read")
        .Function<&ScSLOSIFileIO::Write>("Write")
        .Function<&ScSLOSIFileIO::IsEOF>("IsEOF")
        .Function<&NotOnThisConsole>("DoesFileExist")
        .Function<&LoadOSIObject>("LoadOSIObject")
        .Function<&SaveOSIObject>("SaveOSIObject")
        .Function<&SaveOSIObjectToMemCard>("SaveOSIObjectToMemCard")
        .Function<&LoadOSIObjectFromMemCard>("LoadOSIObjectFromMemCard")
        .Function<&NotOnThisConsole>("RunEXE");
}
