/*
 * Loads a skeleton from a file that starts with four offsets, to two tables of matrices, the
 * parents and the child lists, and shares it by name through a cache. Load sizes the tables, then
 * ReadChildList fills the matrices and lists, and FillHierarchyTable walks the parents from the
 * root. Concatenation uses the lists alone, while GetChildren and GetParent answer from the walk.
 */
#include "engine/render/drawables/SfModelHierarchy.h"

#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/render/drawables/SfResourceCache.h"

namespace {

constexpr std::size_t kMatrixSize = 64;

ScResourceCache<ScModelHierarchy> gHierarchies;

// The file's matrices act on row vectors: each row is an axis or the translation, and a fourth number.
ScFastMatrix ReadMatrix(const ScByteReader& matrices, std::uint32_t bone) {
    // Counts from the table's start for each bone: bone 3 lies 192 bytes in. The file's rows
    // become columns, since ScFastMatrix keeps its translation in a column.
    ScByteReader rows = matrices.At(matrices.Position() + bone * kMatrixSize);
    ScFastMatrix matrix;
    for (int column = 0; column <= ScFastMatrix::kTranslationColumn; ++column) {
        matrix.SetColumn(column, SrReadVector(rows));
        rows.Skip(sizeof(float));
    }
    return matrix;
}

}  // namespace

ScAutoRefPtr<ScModelHierarchy> ScModelHierarchy::Create(std::string_view name) {
    const auto decode = [](ScByteReader& file) {
        auto hierarchy = SrNew<ScModelHierarchy>();
        hierarchy->Load(file);
        return hierarchy;
    };
    return gHierarchies.FindOrLoad(name, [&] {
        // A file that fails gives null, which the cache does not keep, so the next Create tries
        // again.
        return SrDecodeFile(SrWithExtension(name, ".bhd"), std::endian::little, decode).value_or(nullptr);
    });
}

void ScModelHierarchy::FlushCache() { gHierarchies.Flush(); }

void ScModelHierarchy::Load(ScByteReader& file) {
    const ScByteReader matrices = file.At(file.U32());
    const ScByteReader inverseMatrices = file.At(file.U32());
    ScByteReader parents = file.At(file.U32());
    ScByteReader lists = file.At(file.U32());
    const std::uint8_t boneCount = file.U8();
    const std::uint8_t listCount = file.U8();
    if (boneCount == 0) return file.Fail();

    // Must come before the lists are read: GetNumBones, which bounds their indices, is the size of
    // mBoneMatrices.
    mBoneMatrices.resize(boneCount);
    mInverseBoneMatrices.resize(boneCount);
    mChildrenOfBone.resize(boneCount);
    mParents.resize(boneCount);
    for (int i = 0; i < listCount; ++i) ReadChildList(lists, matrices, inverseMatrices);
    FillHierarchyTable(kRootBone, parents.Bytes(boneCount));
}

void ScModelHierarchy::ReadChildList(ScByteReader& lists, const ScByteReader& matrices,
                                     const ScByteReader& inverseMatrices) {
    const std::uint8_t childCount = lists.U8();
    StChildList& list = mChildLists.emplace_back();
    list.parent = lists.U8();
    if (list.parent >= GetNumBones()) return lists.Fail();

    for (const std::uint32_t child : lists.Bytes(childCount)) {
        if (child >= GetNumBones()) return lists.Fail();
        list.children.push_back(child);
        mBoneMatrices[child] = ReadMatrix(matrices, child);
        mInverseBoneMatrices[child] = ReadMatrix(inverseMatrices, child);
    }
}

// The root is nobody's child, whatever parent it names, so the walk cannot run in a circle.
void ScModelHierarchy::FillHierarchyTable(std::uint32_t bone, std::span<const std::uint8_t> parents) {
    for (std::uint32_t child = kRootBone + 1; child < parents.size(); ++child) {
        // Parents of 0, 0, 1, 1 hang bone 1 from the root, and bones 2 and 3 from bone 1. Bones
        // that name each other in a ring are not reached and keep no parent.
        if (parents[child] != bone) continue;
        mChildrenOfBone[bone].push_back(child);
        mParents[child] = bone;
        FillHierarchyTable(child, parents);
    }
}

void ScModelHierarchy::RecurseConcatinateParentsToChildren(std::span<ScFastMatrix> matrices) const {
    // Nothing recurses here: a list's parent must be finished already. With 0 to 1 listed ahead of
    // 1 to 2, bone 2 meets a matrix that holds bone 0's too.
    for (const StChildList& list : mChildLists) {
        ScFastMatrix::PostMultiplyToSparseList(matrices, matrices[list.parent], list.children);
    }
}

std::span<const std::uint32_t> ScModelHierarchy::GetChildren(std::uint32_t bone) const {
    if (bone >= mChildrenOfBone.size()) return {};
    return mChildrenOfBone[bone];
}

std::optional<std::uint32_t> ScModelHierarchy::GetParent(std::uint32_t bone) const {
    return bone < mParents.size() ? mParents[bone] : std::nullopt;
}
