/*
 * Turns a big-endian model file into display lists and vertex arrays, and a small little-endian
 * file into bounds. ScModelDecoder walks the model record by record: a group opens with its bones,
 * lists join the latest group, and the arrays close the run. Each handler starts just past its
 * marker record and must stop where the next record begins, or the following marker is misread. A
 * breach of the format fails the shared reader, which ends the walk.
 */
#include "engine/render/drawables/SfModelFile.h"

#include "engine/foundation/files/SfDecodeFile.h"
#include "engine/render/drawables/SfModelFormat.h"
#include "engine/render/driver/SfDrawableContext.h"

namespace {

// Limits the number of arrays and also their attribute numbers, which thus run from 0 to 8.
constexpr std::uint32_t kMaxArrays = 9;

ScPoint2d ReadTexCoord(ScByteReader& element) { return {element.F32(), element.F32()}; }

StRGBABytes ReadColor(ScByteReader& element) {
    constexpr std::uint8_t kOpaque = 255;
    // Braces fix the order of the reads. An element of three bytes has no alpha left to read and
    // becomes opaque.
    return {element.U8(), element.U8(), element.U8(), element.AtEnd() ? kOpaque : element.U8()};
}

class ScModelDecoder {
public:
    explicit ScModelDecoder(std::span<const std::uint8_t> bytes) : mFile(bytes, std::endian::big) {}

    // Works once, since the result is moved out. Using up the records is not enough: arrays must
    // have followed the last group, or the model is refused.
    std::optional<StModelGeometry> Decode() {
        mModel.hasColorAlpha = mFile.U32() == kVertexFormatRGBA;
        mModel.skinned = (mFile.U32() & kModelMatrixIndexFlag) != 0;
        while (mFile.Ok() && mFile.Remaining() >= kModelRecordSize) ReadRecord();
        if (!mFile.Ok() || mPlace != SePlace::kAfterArrays) return std::nullopt;
        return std::move(mModel);
    }

    bool FoundTooManyBones() const { return mTooManyBones; }

private:
    enum class SePlace { kStart, kInGroup, kAfterArrays };

    static bool IsMarker(SeModelMarker word) {
        return word == SeModelMarker::kGroup || word == SeModelMarker::kList || word == SeModelMarker::kArrays;
    }

    void ReadRecord() {
        const SeModelMarker marker{mFile.U32()};
        const std::uint32_t value = mFile.U32();
        // A record with an unknown first word matches no case and is passed over.
        switch (marker) {
        case SeModelMarker::kGroup: return ReadGroup(value);
        case SeModelMarker::kList: return ReadList(static_cast<std::uint8_t>(value));
        case SeModelMarker::kArrays: return ReadArrays(value);
        }
    }

    void ReadGroup(std::uint32_t boneCount) {
        // Set before failing, so that the loader can tell this from other damage.
        mTooManyBones = boneCount > kGXMatrixSlotCount;
        if (mTooManyBones || mModel.groups.size() == kMaxModelGroups) return mFile.Fail();
        mModel.groups.emplace_back().bones = mFile.Array(boneCount, sizeof(std::uint16_t), ReadBoneIndex);
        // Three bones take 6 bytes, so 2 more are skipped to reach a multiple of 8.
        SkipPadding();
        mPlace = SePlace::kInGroup;
    }

    static std::uint16_t ReadBoneIndex(ScByteReader& element) { return element.U16(); }

    void ReadList(std::uint8_t material) {
        if (mPlace != SePlace::kInGroup || mModel.groups.back().lists.size() == kMaxListsInModelGroup)
            return mFile.Fail();
        std::size_t size = 0;
        // Looks ahead without moving the reader, which leaves the closing marker for ReadRecord.
        // If that marker is 24 bytes on, size goes 0, 8, 16 and stops at 24.
        while (mFile.Ok() && !IsMarker(SeModelMarker{mFile.At(mFile.Position() + size).U32()}))
            size += kModelRecordSize;
        mModel.groups.back().lists.push_back({material, GXDisplayList(std::as_bytes(mFile.Bytes(size)))});
    }

    void ReadArrays(std::uint32_t count) {
        if (count > kMaxArrays) return mFile.Fail();
        for (std::uint32_t i = 0; i < count; ++i) ReadArray();
        mPlace = SePlace::kAfterArrays;
    }

    void ReadArray() {
        const std::uint32_t attribute = mFile.U32();
        const std::uint32_t stride = mFile.U32();
        const std::uint32_t count = mFile.U32();
        mFile.Skip(sizeof(std::uint32_t));
        // With no stride, any count would take up no bytes, and the file's length would not limit
        // it.
        if (attribute >= kMaxArrays || (stride == 0 && count != 0)) return mFile.Fail();

        switch (SeVertexArray{attribute}) {
        case SeVertexArray::kPosition: mModel.positions = mFile.Array(count, stride, SrReadVector); break;
        case SeVertexArray::kNormal: mModel.normals = mFile.Array(count, stride, SrReadVector); break;
        case SeVertexArray::kColor: mModel.colors = mFile.Array(count, stride, ReadColor); break;
        case SeVertexArray::kTexCoord: mModel.texCoords = mFile.Array(count, stride, ReadTexCoord); break;
        // Widened first: 65536 elements of 65536 bytes would wrap to 0 in 32 bits.
        default: mFile.Skip(std::uint64_t{count} * stride);
        }
        SkipPadding();
    }

    // The file may end without it.
    void SkipPadding() {
        while (!mFile.AtEnd() && mFile.Position() % kModelRecordSize != 0) mFile.Skip(1);
    }

    ScByteReader mFile;
    StModelGeometry mModel;
    SePlace mPlace = SePlace::kStart;
    bool mTooManyBones = false;
};

ScVector ReadZUpVector(ScByteReader& file) {
    const ScVector stored = SrReadVector(file);
    // Swaps y and z without changing a sign: (1, 2, 3) becomes (1, 3, 2), and a minimum stays
    // below its maximum.
    return {stored.x, stored.z, stored.y};
}

StBoundingInfo ReadBounds(ScByteReader& file) {
    return {.minimum = ReadZUpVector(file),
            .maximum = ReadZUpVector(file),
            .centre = ReadZUpVector(file),
            .size = ReadZUpVector(file),
            .radius = file.F32()};
}

}  // namespace

std::optional<StModelGeometry> SrLoadModelFile(std::string_view name) {
    const ScPath path = SrWithExtension(name, ".mdl");
    const ScFileData file = FileLoad(path);
    if (!file) return std::nullopt;

    ScModelDecoder decoder(file.Bytes());
    std::optional<StModelGeometry> model = decoder.Decode();
    // The model is empty in both branches; the flag only picks the message.
    if (decoder.FoundTooManyBones()) {
        SrRefuseFile(path, ScNameString("To many bones in one strip in model ").append(name).c_str());
    } else if (!model) {
        SrRefuseFile(path);
    }
    return model;
}

std::optional<StBoundingInfo> SrLoadBoundsFile(std::string_view name) {
    return SrDecodeFile(SrWithExtension(name, ".bbb"), std::endian::little, ReadBounds);
}
