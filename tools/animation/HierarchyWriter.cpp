/*
 * Lays out a skeleton as a 32-byte header, the rest matrices, the inverse bind matrices, a parent
 * byte for each bone and the child lists. The lists are built first in a buffer of their own,
 * because the header needs their number.
 */
#include "tools/animation/HierarchyWriter.h"

#include <stdexcept>

namespace tools {
namespace {

constexpr std::uint32_t kHeaderSize = 32;
constexpr std::uint32_t kMatrixSize = 64;

void WriteMatrix(ByteWriter& out, const Transform& t) {
    // Each axis ends in 0 and the origin in 1, which makes 16 floats, the 64 bytes of kMatrixSize.
    for (Vector3 axis : {t.x, t.y, t.z}) out.F32(axis.x).F32(axis.y).F32(axis.z).F32(0);
    out.F32(t.origin.x).F32(t.origin.y).F32(t.origin.z).F32(1);
}

// Writes the list of `parent` and then those of its descendants, and returns how many lists that made.
int WriteChildLists(ByteWriter& out, const std::vector<HierarchyBone>& bones, std::uint8_t parent) {
    Bytes children;
    for (std::size_t bone = 1; bone < bones.size(); ++bone) {
        if (bones[bone].parent == parent) children.push_back(bone);
    }
    if (children.empty()) return 0;
    out.U8(children.size()).U8(parent).Append(children);
    int lists = 1;
    for (std::uint8_t child : children) lists += WriteChildLists(out, bones, child);
    return lists;
}

}  // namespace

Bytes WriteHierarchy(const std::vector<HierarchyBone>& bones) {
    if (bones.size() > HierarchyBone::kNoParent) throw std::length_error("too many bones for one hierarchy");
    ByteWriter lists(std::endian::little);
    const int listCount = WriteChildLists(lists, bones, 0);

    // Offsets count from the start of the file. Two bones give 32, 160, 288 and 290.
    const std::uint32_t inverseBindOffset = kHeaderSize + bones.size() * kMatrixSize;
    const std::uint32_t parentsOffset = inverseBindOffset + bones.size() * kMatrixSize;
    ByteWriter out(std::endian::little);
    out.U32(kHeaderSize).U32(inverseBindOffset).U32(parentsOffset).U32(parentsOffset + bones.size());
    out.U8(bones.size()).U8(listCount).Align(kHeaderSize);
    for (const HierarchyBone& bone : bones) WriteMatrix(out, bone.rest);
    for (const HierarchyBone& bone : bones) WriteMatrix(out, bone.inverseBind);
    for (const HierarchyBone& bone : bones) out.U8(bone.parent);
    return out.Append(lists.Data()).Take();
}

}  // namespace tools
