// The script class "GcAttackCollisionInfo".
#include "engine/script/SfOSIClass.h"
#include "game/combat/attacks/GfAttackSpheres.h"
#include "game/shell/GfScriptClasses.h"

void GrRegisterAttackCollisionInfo() {
    using Info = GcAttackCollisionInfo;
    // The script can read these details but not change them, as only getters are bound. The
    // contact point is split into x, y and z, named in that order.
    ScOSIClass<Info>("GcAttackCollisionInfo")
        .Components<&Info::mContactPoint>("GetContactPointX", "GetContactPointY", "GetContactPointZ")
        .Getter<&Info::mAttackerBoneID>("GetAttackerBoneID")
        .Getter<&Info::mAttackeeBoneID>("GetAttackeeBoneID")
        .Getter<&Info::mAttackerMagic>("GetAttackerMagic")
        .Getter<&Info::mAttackeeMagic>("GetAttackeeMagic");
}
