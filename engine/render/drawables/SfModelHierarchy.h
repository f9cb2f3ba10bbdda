#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/memory/SfAllocator.h"

class ScByteReader;

// The skeleton of a model, from its ".bhd" file. It has at least one bone.
class ScModelHierarchy : public SxReferenceCountable {
public:
    static constexpr std::uint32_t kRootBone = 0;

    // Cached by the whole name. Null if the file is missing or damaged.
    static ScAutoRefPtr<ScModelHierarchy> Create(std::string_view name);
    static void FlushCache();

    std::uint32_t GetNumBones() const { return static_cast<std::uint32_t>(mBoneMatrices.size()); }

    // The rest pose and the inverse bind matrices. Both are the identity for a bone that is nobody's child.
    std::span<const ScFastMatrix> GetBoneMatrices() const { return mBoneMatrices; }
    std::span<const ScFastMatrix> GetInverseBoneMatrices() const { return mInverseBoneMatrices; }
    const ScFastMatrix& GetBoneMatrix(std::uint32_t bone) const { return mBoneMatrices[bone]; }
    const ScFastMatrix& GetInverseBoneMatrix(std::uint32_t bone) const { return mInverseBoneMatrices[bone]; }

    // Takes matrices that are relative to their parents to the space that the root's is in. There must be one for
    // every bone.
    void RecurseConcatinateParentsToChildren(std::span<ScFastMatrix> matrices) const;

    // In ascending order. None for a leaf, and for a bone that does not hang from the root.
    std::span<const std::uint32_t> GetChildren(std::uint32_t bone) const;
    // None for the root, nor for a bone that does not hang from it.
    std::optional<std::uint32_t> GetParent(std::uint32_t bone) const;

private:
    struct StChildList {
        std::uint32_t parent = 0;
        ScHeapVector<std::uint32_t> children{};
    };

    void Load(ScByteReader& file);
    void ReadChildList(ScByteReader& lists, const ScByteReader& matrices, const ScByteReader& inverseMatrices);
    void FillHierarchyTable(std::uint32_t bone, std::span<const std::uint8_t> parents);

    ScHeapVector<ScFastMatrix> mBoneMatrices;
    ScHeapVector<ScFastMatrix> mInverseBoneMatrices;

    // The file tells the tree twice: as lists in the order of concatenation, and as a parent for each bone.
    ScHeapVector<StChildList> mChildLists;
    ScHeapVector<ScHeapVector<std::uint32_t>> mChildrenOfBone;
    ScHeapVector<std::optional<std::uint32_t>> mParents;
};
