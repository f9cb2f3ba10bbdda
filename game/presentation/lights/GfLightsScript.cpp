// The script classes "GcLightsFile" and "GcLightDirector".
#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/presentation/lights/GfLightsSLK.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// A script's hold on a lights table. Without the table, or for an id that it lacks, every answer is 0.
class GcLightsFile final : public SxReferenceCountable {
public:
    // A missing table leaves mTable null.
    explicit GcLightsFile(std::string_view name) : mTable(GcLightsSLK::GetSLKFile(name)) {}

    // A script gets an object even when the table is missing, and has to ask IsNULL to find out.
    static ScAutoRefPtr<GcLightsFile> Create(std::string_view name) { return SrNew<GcLightsFile>(name); }

    bool IsNULL() const { return mTable.IsNULL(); }
    // Tells a missing row from a row of zeros, which the getters cannot.
    float LightIDExist(ScIdentifier id) const { return Find(id) ? 1 : 0; }  // scripts expect a float

    // One getter serves every column: kField points to the member to read, and the return type
    // follows it, a float for the intensity, a byte for a colour and a vector for posDir.
    template <auto kField>
    auto Get(ScIdentifier id) const {
        const GsLightInfo* const row = Find(id);
        // A default row stands in for a missing one. The result is returned by value, so nothing
        // refers to that temporary afterwards.
        return (row ? *row : GsLightInfo()).*kField;
    }

private:
    // Tests the table first, which lets the callers check only for a null row.
    const GsLightInfo* Find(ScIdentifier id) const { return mTable ? mTable->GetLightInfo(id) : nullptr; }

    // This reference keeps the table, and so the rows that Find points to, alive while the script
    // holds the object.
    ScAutoRefPtr<GcLightsSLK> mTable;
};

}  // namespace

// Binds each getter to the name by which scripts call it, so the strings must stay in step with
// the scripts. The position is one vector in the row but three functions to a script, named in the
// order x, y, z.
void GrRegisterLightsFile() {
    ScOSIClass<GcLightsFile>("GcLightsFile")
        .Function<&GcLightsFile::Create>("Create")
        .Function<&GcLightsFile::IsNULL>("IsNULL")
        .Components<&GcLightsFile::Get<&GsLightInfo::posDir>>("GetPosDirX", "GetPosDirY", "GetPosDirZ")
        .Function<&GcLightsFile::Get<&GsLightInfo::nearAttenStart>>("GetNearAttenStart")
        .Function<&GcLightsFile::Get<&GsLightInfo::nearAttenEnd>>("GetNearAttenEnd")
        .Function<&GcLightsFile::Get<&GsLightInfo::farAttenStart>>("GetFarAttenStart")
        .Function<&GcLightsFile::Get<&GsLightInfo::farAttenEnd>>("GetFarAttenEnd")
        .Function<&GcLightsFile::Get<&GsLightInfo::intensity>>("GetIntensity")
        .Function<&GcLightsFile::Get<&GsLightInfo::red>>("GetRed")
        .Function<&GcLightsFile::Get<&GsLightInfo::green>>("GetGreen")
        .Function<&GcLightsFile::Get<&GsLightInfo::blue>>("GetBlue")
        .Function<&GcLightsFile::Get<&GsLightInfo::type>>("GetType")
        .Function<&GcLightsFile::LightIDExist>("LightIDExist");
}

// No type is given to the class because there is no object behind it: the director cannot be
// constructed and its functions are static. Scripts hold a light by its slot number alone. If
// CreateLight finds no free slot, its answer can still be passed to the other functions, which
// ignore it.
void GrRegisterLightDirector() {
    ScOSIClass<>("GcLightDirector")
        .Function<&GcLightDirector::CreateLight>("CreateLight")
        .Function<&GcLightDirector::SetPosDir>("SetPosDir")
        .Function<&GcLightDirector::SetAttenuation>("SetAttenuation")
        .Function<&GcLightDirector::SetIntensity>("SetIntensity")
        .Function<&GcLightDirector::SetColor>("SetColor")
        .Function<&GcLightDirector::SetTarget>("SetTarget")
        .Function<&GcLightDirector::AttachToCharacter>("AttachToCharacter")
        .Function<&GcLightDirector::RemoveLight>("RemoveLight")
        .Function<&GcLightDirector::RemoveAllLights>("RemoveAllLights")
        .Function<&GcLightDirector::LoadLights>("LoadLights");
}
