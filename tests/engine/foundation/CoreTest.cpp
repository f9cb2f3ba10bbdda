/*
 * Checks the engine's basic parts one by one: identifiers and hashes, reference counts, type
 * information, start-up functions, number conversions, the byte reader, maps, strings, the
 * director and context providers. Many of the expected values are the odd cases that a rewrite
 * could easily change, such as signed characters in hashes, the order in which a map is walked or
 * what happens at full capacity. Counted serves the tests of ownership: its count of living
 * objects is shared, so each of them ends by bringing it back to 0.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/foundation/containers/SfIdentifierMap.h"
#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/core/SfInit.h"
#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/core/SfTypeInfo.h"
#include "engine/foundation/registry/SfContextManager.h"
#include "engine/foundation/registry/SfDirector.h"

namespace {

using testing::ElementsAre;

struct Counted : SxReferenceCountable {
    Counted() { ++sAlive; }
    // A copy is destroyed like any other object, so it has to be counted too, or the count would
    // end below 0.
    Counted(const Counted& other) : SxReferenceCountable(other) { ++sAlive; }
    ~Counted() override { --sAlive; }
    static inline int sAlive = 0;
};

struct Shape : SxTypedBase {
    SR_DECLARE_TYPE(Shape);
};
struct Circle : Shape {
    SR_DECLARE_TYPE(Circle);
};
// The definitions name each type's parent, from which IsA gets the ancestry, and make Circle
// available under the hash of its name.
SR_DEFINE_TYPE(Shape, SxTypedBase);
SR_DEFINE_TYPE(Circle, Shape);

TEST(Identifier, PacksCodesBigEndianAndHashesSignedCharacters) {
    // The first character lands in the highest byte: 'd' is 0x64, 'l' 0x6C, 't' 0x74 and 'r' 0x72.
    EXPECT_EQ(ScIdentifier("dltr"), 0x646C7472u);
    EXPECT_STREQ(ScIdentifier().AsString(), "????");
    EXPECT_EQ(SrHashString(""), 0u);
    // Each step multiplies the hash by 131 and adds the character as a signed number, so 0xE9 adds
    // -23 and not 233.
    EXPECT_EQ(SrHashString("a\xE9"), 97u * 131 - 23);
}

TEST(ReferenceCount, TheLastHolderFreesAndACopyStartsWithNone) {
    ScAutoRefPtr<Counted> first = SrNew<Counted>();
    ScAutoRefPtr<SxReferenceCountable> second = first;
    // The source has two holders here, but the copy counts only the temporary pointer that holds
    // it, and is gone at the end of the statement.
    EXPECT_EQ(SrNew<Counted>(*first)->GetReferenceCount(), 1);

    first = nullptr;
    // Assigns the object to its only holder. The new reference has to be taken before the old one
    // is dropped, or the object would be freed in between.
    second = second.Get();
    EXPECT_EQ(Counted::sAlive, 1);
    second = nullptr;
    EXPECT_EQ(Counted::sAlive, 0);
}

TEST(TypeInfo, KnowsAncestryAndMakesObjectsByName) {
    const ScTypeInfo* type = *ScTypeInfo::GetTypeInfoMap().Lookup(SrHashString("Circle"));
    // New hands over an object that the caller must delete, hence the unique_ptr.
    const std::unique_ptr<SxTypedBase> object(type->New());
    EXPECT_TRUE(object->IsExactly<Circle>());
    EXPECT_TRUE(object->IsA<Shape>());
    EXPECT_FALSE(object->IsExactly<Shape>());
    EXPECT_FALSE(Shape().IsA<Circle>());
}

TEST(StartUp, RunsEachFunctionOnceAndStopsInReverse) {
    // The log is static because the functions capture nothing and so can't refer to a local
    // variable.
    static std::string log;
    const ScStartUpFunction a = [](bool stop) { log += stop ? 'a' : 'A'; };
    const ScStartUpFunction b = [](bool stop) { log += stop ? 'b' : 'B'; };
    // The first function is registered twice but must run once, and the second call of
    // SrInitializeAll must add nothing to the log.
    for (ScStartUpFunction function : {a, b, a}) ScInitFunc{function};

    SrInitializeAll();
    SrInitializeAll();
    SrDestroyAll();
    EXPECT_EQ(log, "ABba");
}

// Fractions are cut off towards 0, values out of range stop at the nearest limit and NaN becomes
// 0. SrWrap is the exception: it keeps the low bits, so -10 becomes 256 - 10.
TEST(Numeric, ConversionsSaturate) {
    EXPECT_EQ(SrToInt32(-1.9f), -1);
    EXPECT_EQ(SrToInt32(2147483648.0f), 2147483647);
    EXPECT_EQ(SrToInt32(-INFINITY), -2147483648);
    EXPECT_EQ(SrToInt32(NAN), 0);
    EXPECT_EQ(SrToUInt32(-5), 0u);
    EXPECT_EQ(SrWrap<std::uint8_t>(-10), 246);
}

TEST(ByteReader, ReadsBothOrdersAndFailsForGoodPastTheEnd) {
    const std::uint8_t bytes[] = {0x3F, 0x80, 0, 0, 0xFE, 0xFF, 'h', 'i', 0, 'x'};
    ScByteReader file(bytes, std::endian::big);
    EXPECT_EQ(file.F32(), 1.0f);
    // Take moves the file on by two bytes, and the other byte order applies only to the part
    // taken: FE FF is read as 0xFFFE, or -2.
    EXPECT_EQ(file.Take(2).WithOrder(std::endian::little).S16(), -2);
    EXPECT_EQ(file.CString(), "hi");
    // At counts from the start of the data, wherever the file has got to. Two rows, 4 bytes apart,
    // begin at bytes 0 and 4.
    EXPECT_THAT(file.At(0).Array(2, 4, [](ScByteReader& row) { return row.U8(); }), ElementsAre(0x3F, 0xFE));
    EXPECT_TRUE(file.Ok());

    // Each reader is a copy that starts at the last byte, yet the root is asked: a failure must
    // reach the reader it came from. A new root for each case keeps them apart.
    const auto fails = [&](auto read) {
        ScByteReader root(bytes, std::endian::big);
        read(root.At(9));
        return !root.Ok();
    };
    EXPECT_TRUE(fails([](ScByteReader reader) { reader.U16(); }));
    EXPECT_TRUE(fails([](ScByteReader reader) { reader.CString(); }));
    EXPECT_TRUE(fails([](ScByteReader reader) { reader.Seek(11); }));
    // 2^62 items of 4 bytes make 2^64, which wraps to 0 in 64 bits, so a plain product would seem
    // to fit.
    EXPECT_TRUE(fails([](ScByteReader reader) { reader.Require(std::uint64_t{1} << 62, 4); }));
}

// Joins the values in the order of iteration, so that one string shows the whole order.
template <class Map>
std::string Walk(const Map& map) {
    std::string values;
    for (const auto& entry : map) values += entry.value;
    return values;
}

TEST(IdentifierMap, WalksByBucketNewestFirstAndKeepsAKeysFirstValue) {
    ScIdentifierMap<char> map;
    // The expected order follows the keys modulo 11: 11 gives 0, 0xFFFFFFFF gives 3, and both 15
    // and 4 give 4. Of those two the newer, 15, comes first.
    for (auto [key, value] : {std::pair{4u, 'a'}, {0xFFFFFFFF, 'b'}, {15, 'c'}, {11, 'd'}}) {
        map.insert(ScIdentifier(key), value);
    }
    EXPECT_FALSE(map.insert(ScIdentifier(4), 'x').second);
    EXPECT_EQ(Walk(map), "dbca");

    EXPECT_TRUE(map.erase(ScIdentifier(15)));
    EXPECT_FALSE(map.erase(ScIdentifier(15)));
    // With 15 gone the order is 11, 0xFFFFFFFF, 4. The end of the range isn't erased, so 4
    // remains.
    map.erase(map.begin(), map.find(ScIdentifier(4)));
    EXPECT_EQ(Walk(map), "a");

    // Key 4 is already there, so its insertion adds nothing and the size is exactly 5200.
    for (std::uint32_t key = 0; key < 5200; ++key) map.insert(ScIdentifier(key), 'y');  // three chunks of nodes
    EXPECT_EQ(map.size(), 5200u);
}

TEST(IdentifierMap, AKeysValuesStayTogether) {
    ScIdentifierMultiMap<char> map;
    // All three keys share a bucket, as 12 and 1 are equal modulo 11. Newest first alone would
    // give "cba", but 'c' joins 'a', whose key it shares, behind 'b'.
    for (auto [key, value] : {std::pair{1u, 'a'}, {12, 'b'}, {1, 'c'}}) map.insert(ScIdentifier(key), value);
    EXPECT_EQ(Walk(map), "bca");
    EXPECT_EQ(map.count(ScIdentifier(1)), 2u);
}

TEST(Strings, FixedStringsCutOffAtTheirCapacity) {
    ScFixedStringTemplate<6> text = "abcdefgh";
    const auto copy = text;
    EXPECT_STREQ(text.insert(1, 2, '-').c_str(), "a--bcd");
    // The new text is a view into the string itself, so the assignment has to cope with a source
    // that overlaps its target.
    text = text.View().substr(3);
    EXPECT_STREQ(text.append("12345").c_str(), "bcd123");
    // Format keeps one character fewer than the other calls, 5 instead of 6.
    text.Format("%d", 1234567);
    EXPECT_EQ(text.View(), "12345");
    EXPECT_EQ(copy.View(), "abcdef");
    // Unlike in std::string, an empty text is not found at 0.
    EXPECT_EQ(copy.find(""), _ScBaseString::npos);
    EXPECT_TRUE(_ScBaseString(nullptr).empty());
}

TEST(Strings, CaselessOrderPutsHighBytesFirst) {
    EXPECT_EQ(_stricmp("Game.OSI", "game.osi"), 0);
    // '_' is 0x5F, between the capitals and the small letters. It comes before 'A' only if letters
    // are compared as small ones.
    EXPECT_EQ(_stricmp("_", "A"), -1);
    // 0xE9 is negative as a signed character and so lower than the 0 that ends "a", which puts the
    // longer string first.
    EXPECT_EQ(_stricmp("a\xE9", "a"), -1);
    EXPECT_EQ(_stricmp("ab", "a"), 1);
    EXPECT_EQ(_strnicmp("abX", "ABy", 2), 0);
}

TEST(Director, KeepsTheFirstObjectOfAPair) {
    const ScIdentifier element("abcd"), director("wxyz");
    auto* first = new Counted;
    EXPECT_TRUE(ScDirector::Add(first, element, director));
    // The director takes over the object even when it refuses it, and frees it at once, so the
    // count stays at 1.
    EXPECT_FALSE(ScDirector::Add(new Counted, element, director));
    EXPECT_EQ(Counted::sAlive, 1);
    EXPECT_EQ(ScDirector::Get<Counted>(element, director), first);
    // The order of the two identifiers is part of the key.
    EXPECT_EQ(ScDirector::Get(director, element), nullptr);

    // The key is the hash of the interleaved characters: one more in the last but one is worth 131 in the last.
    EXPECT_EQ(ScDirector::Get(ScIdentifier("abce"), ScIdentifier("wxy\xF7")), first);  // 'z' - 131 is -9

    // Small numbers have zero bytes, which must not end the key.
    EXPECT_TRUE(ScDirector::Add(first, ScIdentifier(1), director));
    EXPECT_EQ(ScDirector::Get(ScIdentifier(2), director), nullptr);

    // Two entries hold the same object, so it is freed only when the second is removed.
    ScDirector::Remove(element, director);
    ScDirector::Remove(ScIdentifier(1), director);
    EXPECT_EQ(Counted::sAlive, 0);
}

TEST(Contexts, ProvidersAreMadeOnRequestAndReturnTheReplacedContext) {
    SrInitContextManager(false);
    // The default provider is there from the start, but its own ID is kNoContextProvider.
    EXPECT_EQ(ScContextManager::GetContextProvider(kDefaultContextProvider, false)->GetID(), kNoContextProvider);

    const ScIdentifier id("hero"), walking("walk"), talking("talk");
    EXPECT_EQ(ScContextManager::GetContextProvider(id, false), nullptr);
    ScContextProvider* provider = ScContextManager::GetContextProvider(id, true);
    EXPECT_EQ(provider->SetCurrent(walking), kNoContext);
    provider->Push(talking);
    // SetCurrent returns the context on top, here the one just pushed, and puts the new one in its
    // place. Looking the provider up again shows that it is the same one.
    EXPECT_EQ(ScContextManager::GetContextProvider(id, false)->SetCurrent(walking), talking);

    // This many pushes fill the stack whatever it held before. One more must still become the
    // current context.
    for (std::size_t i = 0; i < ScContextProvider::kMaxContextStackSize; ++i) provider->Push(walking);
    provider->Push(talking);  // on a full stack
    EXPECT_EQ(provider->GetCurrent(), talking);

    EXPECT_TRUE(ScContextManager::RemoveContextProvider(id));
    EXPECT_FALSE(ScContextManager::RemoveContextProvider(id));
}

}  // namespace
