/*
 * Checks the reader and writer of .NET's binary serialization format, and the GlobalSave store
 * built on them, against streams assembled by hand and graphs built in memory. Bytes assembles the
 * hand-made streams, which go to Decode or ReadGraph; StructChain and NullRun build graphs for
 * WriteGraph, whose output goes back through ReadGraph. A graph refers to its nodes by index and
 * the store to its containers by shared pointer, so the tests compare identity as well as values.
 * The tests of bounds run both directions under the same ReadLimits, so that reader and writer are
 * held to one set of rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/save/GlobalSave.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"

using namespace engine;
using namespace engine::nrbf;

namespace {

// Builds a byte stream from hex pieces and length-prefixed strings, as the records are laid out.
struct Bytes {
    std::vector<std::uint8_t> b;
    // Spaces are only for the reader's eye: they are dropped first and the digits are then taken
    // in pairs across the gaps. "0c 02000000" appends five bytes, 0c 02 00 00 00. Multi-byte
    // numbers must be spelled low byte first, as they lie in the stream.
    Bytes& hex(std::string_view h) {
        std::string digits;
        for (char c : h)
            if (c != ' ') digits += c;
        // A piece needs an even number of digits, since the loop takes whole pairs. A character
        // that is no hex digit at the start of a pair makes stoi throw, which fails the test.
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) b.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
        return *this;
    }
    // Writes the length in groups of seven bits, lowest group first, with the high bit set on a
    // byte when another follows. A length of 127 fits in the single byte 7f; 300 becomes ac 02.
    Bytes& lps(std::string_view s) {
        std::size_t n = s.size();
        // A do loop, so that an empty string still gets its one length byte of 0.
        do {
            b.push_back(static_cast<std::uint8_t>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

const char* kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The name of a generic list carries the assembly-qualified name of its element, so kLib's text is
// repeated inside it. A change to one must be made in the other, or the expected bytes no longer
// agree with each other.
const char* kList = "System.Collections.Generic.List`1[[SavedDataContainer, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";

// The store of two containers that .NET's writer produces for classes in the global namespace.
std::vector<std::uint8_t> DotNetSample() {
    // Objects are numbered in the stream and refer to each other by number. The root is 1, its
    // array is 4, its list is 5, and the two containers are 6 and 7; both the array and the list's
    // own storage point at 6 and 7 instead of holding copies.
    Bytes s;
    s.hex("00 01000000 ffffffff 01000000 00000000");
    s.hex("0c 02000000").lps(kLib);
    s.hex("05 01000000").lps("GlobalSave").hex("07000000");
    s.lps("buildId").lps("levelId").lps("saveObjects").lps("saveObjectsList").lps("gameTime").lps("lastExitTime").lps("lastFlushTime");
    s.hex("01 00 04 03 00 00 00").hex("08").lps("SavedDataContainer[]").hex("02000000").lps(kList).hex("0b 0d 0b 02000000");
    // The root's values in the order of the names above, low byte first: 03000000 is levelId 3,
    // 00509a44 is 1234.5f (0x449A5000) and 00004441 is 12.25f (0x41440000). The eight bytes before
    // the last four are the exit time, packed as 0x48DC766DC295FC50.
    s.hex("06 03000000").lps("1.0.42").hex("03000000 09 04000000 09 05000000 00509a44 50fc95c26d76dc48 00004441");
    s.hex("07 04000000 00 01000000 02000000 04").lps("SavedDataContainer").hex("02000000 09 06000000 09 07000000");
    s.hex("04 05000000").lps(kList).hex("03000000").lps("_items").lps("_size").lps("_version");
    s.hex("04 00 00").lps("SavedDataContainer[]").hex("02000000 08 08 09 08000000 02000000 02000000");
    s.hex("05 06000000").lps("SavedDataContainer").hex("03000000").lps("hash").lps("json").lps("Restored");
    // The first container spells out its class name, member names and types before its values. Its
    // hash cdab3412 is 0x1234ABCD read low byte first.
    s.hex("00 01 00 08 01 02000000 cdab3412 06 09000000").lps("{\"CurrentLevelID\":0,\"ZoneSaves\":[]}").hex("00");
    // The second container names object 6 as the source of its layout and goes straight to its
    // values, starting with the hash efbeadde, which is 0xDEADBEEF. Writing the layout out again
    // would be readable but no longer the same bytes.
    s.hex("01 07000000 06000000 efbeadde 06 0a000000").lps("{\"amount\":150}").hex("01");
    // The list's storage has room for four, as a .NET list grows to four slots at its first item.
    // The two containers are followed by one record for a run of two nulls, so the encoder has to
    // reproduce the capacity and not just the two items.
    s.hex("07 08000000 00 01000000 04000000 04").lps("SavedDataContainer").hex("02000000 09 06000000 09 07000000 0d 02");
    s.hex("0b");
    return s.b;
}

// Replaces the two class names with ones that have no namespace, to match the sample. The default
// format expects other names and refuses these, which the end of the first test checks.
SaveFormat GlobalNamespace() {
    SaveFormat f;
    f.globalSaveClass = "GlobalSave";
    f.containerClass = "SavedDataContainer";
    return f;
}

}  // namespace

// Encoding is compared with the sample, and decoding starts from the sample too instead of from
// the encoder's output. A mistake made alike in both directions would survive a plain round trip,
// but not this.
TEST(NrbfTest, WritesTheStoreByteForByteAsDotNetAndReadsItBack) {
    GlobalSave g;
    g.buildId = "1.0.42";
    g.levelId = 3;
    g.gameTime = 1234.5f;
    g.lastExitTime = {638515460967890000LL, DateTimeKind::Utc};
    g.lastFlushTime = 12.25f;
    auto a = std::make_shared<SavedDataContainer>();
    a->hash = 0x1234ABCD;
    a->json = "{\"CurrentLevelID\":0,\"ZoneSaves\":[]}";
    auto b = std::make_shared<SavedDataContainer>();
    // 0xDEADBEEF does not fit a signed 32-bit integer, so the cast gives the negative value with
    // the same bits, -559038737. It covers a hash with its top bit set.
    b->hash = static_cast<std::int32_t>(0xDEADBEEF);
    b->json = "{\"amount\":150}";
    b->Restored = true;
    // The same two pointers go into the array and the list. The encoder must recognise them and
    // write each container once; separate copies with equal contents would be different objects
    // and could not yield the sample.
    g.saveObjects = {a, b};
    g.saveObjectsList = {a, b};

    std::vector<std::uint8_t> out;
    std::string error;
    ASSERT_TRUE(g.Encode(out, error, GlobalNamespace())) << error;
    EXPECT_EQ(out, DotNetSample());

    GlobalSave back;
    ASSERT_TRUE(GlobalSave::Decode(DotNetSample(), back, error, GlobalNamespace())) << error;
    EXPECT_EQ(back.buildId, "1.0.42");
    EXPECT_EQ(back.levelId, 3);
    EXPECT_EQ(back.gameTime, 1234.5f);
    EXPECT_EQ(back.lastFlushTime, 12.25f);
    EXPECT_EQ(back.lastExitTime, (DateTime{638515460967890000LL, DateTimeKind::Utc}));
    ASSERT_EQ(back.saveObjects.size(), 2u);
    ASSERT_EQ(back.saveObjectsList.size(), 2u);
    EXPECT_EQ(back.saveObjects[0], back.saveObjectsList[0]);  // one container, shared by array and list
    EXPECT_EQ(back.saveObjects[1]->hash, static_cast<std::int32_t>(0xDEADBEEF));
    EXPECT_EQ(back.saveObjects[1]->json, "{\"amount\":150}");
    EXPECT_TRUE(back.saveObjects[1]->Restored);
    EXPECT_FALSE(back.saveObjects[0]->Restored);

    // The store's own class names are refused under another root name, with the reason.
    EXPECT_FALSE(GlobalSave::Decode(DotNetSample(), back, error));
    EXPECT_NE(error.find("unexpected class \"GlobalSave\""), std::string::npos) << error;
}

// A packed DateTime is the tick count with the kind in the top two bits: 01 for Utc, 10 for Local.
// The ticks go in unchanged, without a time zone conversion: 0x88C25BADA02C0500 is the Local bit
// over 0x08C25BADA02C0500, which is 631167699060000000.
TEST(NrbfTest, DateTimeKindsNaNAndNullsKeepTheirBytes) {
    EXPECT_EQ(PackDateTime({631167699060000000LL, DateTimeKind::Local}), 0x88C25BADA02C0500ull);
    EXPECT_EQ(UnpackDateTime(0x48DC766DC295FC50ull), (DateTime{638515460967890000LL, DateTimeKind::Utc}));
    // The top bits 11 are a Local time in the ambiguous hour.
    EXPECT_EQ(UnpackDateTime(0xC000000000000005ull).kind, DateTimeKind::Local);
    // Compared as bits, because a NaN is equal to nothing, not even itself. A NaN handed to Single
    // must come out as this one pattern, so that the bytes written for it are fixed.
    EXPECT_EQ(Value::Single(std::nanf("")).bits, 0xFFC00000u);
    EXPECT_TRUE(std::isnan(Value::Raw(PrimitiveType::Single, 0xFFC00000u).AsSingle()));
}

// A graph with the records .NET's writer does not use for the store: a struct written inline,
// primitive, string and object arrays, a boxed primitive, a long run of nulls, a Char.
TEST(NrbfTest, GenericGraphsRoundTripWithEveryArrayKindAndStructs) {
    Graph g;
    // memberNames and memberTypes run in parallel, and a node's values follow the same order.
    // Adding a member means adding to all three at the same position.
    auto pointLayout = std::make_shared<ClassLayout>();
    pointLayout->name = "Game.Point";
    pointLayout->libraryName = "Game";
    pointLayout->memberNames = {"x", "c"};
    pointLayout->memberTypes = {MemberType::Primitive(PrimitiveType::Double), MemberType::Primitive(PrimitiveType::Char)};
    auto holderLayout = std::make_shared<ClassLayout>();
    holderLayout->name = "Game.Holder";
    holderLayout->libraryName = "Game";
    holderLayout->memberNames = {"point", "ints", "names", "things", "self"};
    // Entries 1 to 3 are placeholders, replaced just below by array types. Entries 0 and 4 stand
    // as they are: the struct, and a member of the holder's own class for the reference to itself.
    holderLayout->memberTypes = {MemberType::Class("Game.Point", "Game"), MemberType::Primitive(PrimitiveType::Int32),
                                 MemberType::Object(), MemberType::Object(), MemberType::Class("Game.Holder", "Game")};
    // The Int32 matters here as the element type. In the string and object arrays that follow, the
    // format stores no element type, so there it only fills the field.
    holderLayout->memberTypes[1] = {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, {}};
    holderLayout->memberTypes[2] = {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
    holderLayout->memberTypes[3] = {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}};

    Node point;
    point.layout = pointLayout;
    // Marks the node as a struct, which is written in place inside its holder and not as a
    // separate object with a reference to it. The reader has to restore the flag, which is checked
    // below.
    point.valueType = true;
    // 0x20AC lies outside ASCII and takes three bytes in UTF-8, so the Char is a test of more than
    // a single-byte copy.
    point.values = {Value::Double(-2.5), Value::Raw(PrimitiveType::Char, 0x20AC)};
    const auto pointIndex = g.Add(point);
    Node ints;
    ints.kind = Node::Kind::Array;
    ints.itemType = MemberType::Primitive(PrimitiveType::Int32);
    ints.values = {Value::Int32(-1), Value::Int32(7)};
    const auto intsIndex = g.Add(ints);
    Node names;
    names.kind = Node::Kind::Array;
    names.itemType = MemberType::String();
    const auto shared = g.AddString("shared");
    // Two references to one string node with a null between them, so that sharing and nulls are
    // tried in the same array.
    names.values = {Value::NodeRef(shared), Value::Null(), Value::NodeRef(shared)};
    const auto namesIndex = g.Add(names);
    Node things;
    things.kind = Node::Kind::Array;
    things.itemType = MemberType::Object();
    // The slots that are not assigned stay null. With values at 0 and 299 that leaves a run of
    // 298, too long for a one-byte count.
    things.values.resize(300);
    things.values[0] = Value::Int32(42);
    things.values[299] = Value::Boolean(true);
    const auto thingsIndex = g.Add(things);
    Node holder;
    holder.layout = holderLayout;
    // Added before its values are set, because the member "self" needs the index that Add returns.
    // The values are then set on the graph's own node.
    const auto holderIndex = g.Add(holder);
    g.nodes[holderIndex].values = {Value::NodeRef(pointIndex), Value::NodeRef(intsIndex), Value::NodeRef(namesIndex),
                                   Value::NodeRef(thingsIndex), Value::NodeRef(holderIndex)};
    g.root = holderIndex;

    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteGraph(g, bytes, error)) << error;
    Graph back;
    ASSERT_TRUE(ReadGraph(bytes, back, error)) << error;
    const Node& root = back.nodes[back.root];
    ASSERT_EQ(root.layout->name, "Game.Holder");
    // Compares addresses, so the reference must lead to the root node itself and not to another
    // node with equal contents.
    EXPECT_EQ(back.Target(*root.Member("self")), &root);  // a reference to itself resolves
    const Node* p = back.Target(*root.Member("point"), Node::Kind::Class);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->valueType);
    EXPECT_EQ(p->Member("x")->AsDouble(), -2.5);
    EXPECT_EQ(p->Member("c")->bits, 0x20ACu);
    const Node* i = back.Target(*root.Member("ints"), Node::Kind::Array);
    ASSERT_NE(i, nullptr);
    ASSERT_EQ(i->values.size(), 2u);
    EXPECT_EQ(i->values[0].AsInt32(), -1);
    const Node* n = back.Target(*root.Member("names"), Node::Kind::Array);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->values.size(), 3u);
    EXPECT_TRUE(n->values[1].IsNull());
    // Compares node indices; equal text alone would also pass if the string had been written
    // twice.
    EXPECT_EQ(n->values[0].node, n->values[2].node);  // the same string instance, written once
    EXPECT_EQ(back.Target(n->values[0])->text, "shared");
    const Node* t = back.Target(*root.Member("things"), Node::Kind::Array);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->values.size(), 300u);
    EXPECT_EQ(t->values[0].AsInt32(), 42);
    EXPECT_TRUE(t->values[150].IsNull());
    // A value in an object array has no declared type to fall back on, so its own type must travel
    // with it and come back as Boolean.
    EXPECT_TRUE(t->values[299].Is(PrimitiveType::Boolean));

    // A member value that contradicts its declared type is refused rather than written.
    g.nodes[intsIndex].values[0] = Value::Single(1.0f);
    std::vector<std::uint8_t> bad;
    EXPECT_FALSE(WriteGraph(g, bad, error));
    EXPECT_FALSE(error.empty());
}

// Streams that .NET never writes for the store but that a reader of the format must accept:
// untyped class records with boxed primitives, and a reference that points backwards.
TEST(NrbfTest, ReadsUntypedClassRecordsAndBackwardReferences) {
    Bytes s;
    s.hex("00 01000000 ffffffff 01000000 00000000");
    s.hex("0c 02000000").lps("Lib");
    s.hex("06 05000000").lps("first");  // a string before the root refers to nothing yet
    // This class record lists its member names without their types, so each value has to carry its
    // own: "n" comes as a typed Int32, 2a000000 or 42, and "s" as a reference back to string 5.
    s.hex("03 01000000").lps("Thing").hex("02000000").lps("n").lps("s").hex("02000000");
    s.hex("08 08 2a000000 09 05000000");
    s.hex("0b");
    Graph g;
    std::string error;
    ASSERT_TRUE(ReadGraph(s.b, g, error)) << error;
    const Node& root = g.nodes[g.root];
    EXPECT_EQ(root.Member("n")->AsInt32(), 42);
    ASSERT_NE(g.Target(*root.Member("s"), Node::Kind::String), nullptr);
    EXPECT_EQ(g.Target(*root.Member("s"))->text, "first");
}

// The same store in an arrangement .NET's writer never makes: a container before the root,
// members in another order with some missing, an inline ClassWithId inside an array, references
// backwards and forwards, one string shared by two containers.
TEST(NrbfTest, ReadsTheStoreInAnyValidArrangement) {
    // Built once and used both for the member's declared type and for the list record itself,
    // which have to agree.
    const std::string list = ListClassName("Tarvel.SavedDataContainer", kLib);
    Bytes s;
    s.hex("00 01000000 ffffffff 01000000 00000000");
    s.hex("0c 02000000").lps(kLib);
    // Container 0a stands before the root, so the reader must find the root by the number 1 in the
    // header and not take the first object it meets. It holds hash 5, the text "x" as string 0b,
    // and Restored set.
    s.hex("05 0a000000").lps("Tarvel.SavedDataContainer").hex("03000000").lps("hash").lps("json").lps("Restored");
    s.hex("00 01 00 08 01 02000000 05000000 06 0b000000").lps("x").hex("01");
    // Names three of the store's members, in an order of their own. Values must be matched by
    // name; the absent buildId stays without a value and gameTime stays 0.
    s.hex("05 01000000").lps("Tarvel.GlobalSave").hex("03000000").lps("saveObjectsList").lps("saveObjects").lps("levelId");
    s.hex("03 04 00").lps(list).lps("Tarvel.SavedDataContainer[]").hex("02000000 08 02000000");
    // The list (14) and the array (15) are both referred to before they appear, so they can be
    // resolved only once their records have been read. levelId 9 follows in place.
    s.hex("09 14000000 09 15000000 09000000");
    s.hex("04 14000000").lps(list).hex("03000000").lps("_items").lps("_size").lps("_version");
    // The list claims a _size of 2 over storage 16, which has three slots. The 7 is _version,
    // which plays no part in what the test expects.
    s.hex("04 00 00").lps("Tarvel.SavedDataContainer[]").hex("02000000 08 08 09 16000000 02000000 07000000");
    s.hex("07 16000000 00 01000000 03000000 04").lps("Tarvel.SavedDataContainer").hex("02000000");
    // Three slots: a reference back to 0a, then container 17 written in place with 0a's layout,
    // then a null. Container 17 has hash 6, shares string 0b and is not Restored.
    s.hex("09 0a000000 01 17000000 0a000000 06000000 09 0b000000 00 0a");
    // The array holds the same two containers in the opposite order, 17 then 0a. That is why the
    // checks below compare the two collections crosswise.
    s.hex("07 15000000 00 01000000 02000000 04").lps("Tarvel.SavedDataContainer").hex("02000000 09 17000000 09 0a000000");
    s.hex("0b");

    GlobalSave g;
    std::string error;
    ASSERT_TRUE(GlobalSave::Decode(s.b, g, error)) << error;
    EXPECT_EQ(g.levelId, 9);
    EXPECT_FALSE(g.buildId.has_value());
    EXPECT_EQ(g.gameTime, 0.0f);
    ASSERT_EQ(g.saveObjects.size(), 2u);
    ASSERT_EQ(g.saveObjectsList.size(), 2u);  // _size, not the capacity of 3
    EXPECT_EQ(g.saveObjects[0]->hash, 6);
    EXPECT_EQ(g.saveObjects[0]->json, "x");
    EXPECT_FALSE(g.saveObjects[0]->Restored);
    EXPECT_EQ(g.saveObjects[1]->hash, 5);
    EXPECT_TRUE(g.saveObjects[1]->Restored);
    EXPECT_EQ(g.saveObjects[1], g.saveObjectsList[0]);
    EXPECT_EQ(g.saveObjects[0], g.saveObjectsList[1]);

    // A _size beyond the items is refused, not read past the array.
    Bytes bad = s;
    const std::size_t size = static_cast<std::size_t>(std::search(bad.b.begin(), bad.b.end(), std::begin("\x09\x16"), std::end("\x09\x16") - 1) - bad.b.begin());
    // The reference to the storage is five bytes, 09 16 00 00 00, and the _size comes right after
    // it, so offset 5 is its low byte. It turns from 2 into 4, one more than the three slots
    // there.
    bad.b[size + 5] = 0x04;
    EXPECT_FALSE(GlobalSave::Decode(bad.b, g, error));
    EXPECT_NE(error.find("outside its items"), std::string::npos) << error;
}

namespace {

// A root holding a chain of `links` structs, each written inside the one before it.
Graph StructChain(int links) {
    // One layout serves the root and the links, and its single member is declared as that same
    // class, so a chain can be as long as asked. With `links` at 0 the graph is the root alone,
    // with a null in it.
    auto layout = std::make_shared<ClassLayout>();
    layout->name = "Game.Link";
    layout->libraryName = "Game";
    layout->memberNames = {"next"};
    layout->memberTypes = {MemberType::Class("Game.Link", "Game")};
    Graph g;
    Node root;
    root.layout = layout;
    root.values = {Value::Null()};
    g.root = g.Add(root);
    std::uint32_t last = g.root;
    for (int i = 0; i < links; ++i) {
        Node link;
        link.layout = layout;
        // Being a struct is what makes the chain deep: the link is written inside its parent.
        link.valueType = true;
        link.values = {Value::Null()};
        const std::uint32_t index = g.Add(link);
        // The previous link is reached through its index anew in each round, so nothing depends on
        // nodes staying where they were when Add extends the graph.
        g.nodes[last].values[0] = Value::NodeRef(index);
        last = index;
    }
    return g;
}

// A root whose one member is an array of objects: "a", `nulls` nulls, then "b".
Graph NullRun(std::size_t nulls) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = "Game.Row";
    layout->libraryName = "Game";
    layout->memberNames = {"items"};
    layout->memberTypes = {{BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}};
    Graph g;
    Node items;
    items.kind = Node::Kind::Array;
    items.itemType = MemberType::Object();
    // Two slots more than the nulls, for the strings at both ends. They fence the run in, so that
    // its record has a known neighbour and its exact length shows on reading.
    items.values.resize(nulls + 2);
    const std::uint32_t a = g.AddString("a"), b = g.AddString("b");
    items.values.front() = Value::NodeRef(a);
    items.values.back() = Value::NodeRef(b);
    const std::uint32_t array = g.Add(items);
    Node root;
    root.layout = layout;
    root.values = {Value::NodeRef(array)};
    g.root = g.Add(root);
    return g;
}

}  // namespace

// The depth bound holds exactly: a stream nested as deep as the limit reads, one level more is
// refused, and the writer draws the line at the same place.
TEST(NrbfTest, NestingIsAcceptedUpToExactlyItsBound) {
    // The smallest chain with a link in it, a middle depth, and the default limit itself. For
    // depth 2 the graph is a root holding one link.
    for (const int depth : {2, 9, ReadLimits{}.maxDepth}) {
        SCOPED_TRACE(depth);
        const Graph g = StructChain(depth - 1);  // the root itself is the first level
        ReadLimits limits;
        limits.maxDepth = depth;
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(WriteGraph(g, bytes, error, limits)) << error;
        Graph back;
        EXPECT_TRUE(ReadGraph(bytes, back, error, ReadOptions{limits, {}})) << error;
        // At the default depth the stream is also read without options, which shows that the
        // reader's defaults carry the same bound.
        if (depth == ReadLimits{}.maxDepth) {
            EXPECT_TRUE(ReadGraph(bytes, back, error)) << error;
        }

        // The graph and bytes stay the same and only the limit drops by one, so a refusal can come
        // from nothing but the depth. `bytes` had to be written under the wider limit first.
        limits.maxDepth = depth - 1;
        EXPECT_FALSE(ReadGraph(bytes, back, error, ReadOptions{limits, {}}));
        EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
        std::vector<std::uint8_t> none;
        EXPECT_FALSE(WriteGraph(g, none, error, limits));
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
        // A refused write must leave the output empty, not half a stream.
        EXPECT_TRUE(none.empty());
    }
}

// A run of nulls is one null record, a 1-byte count up to 255 and a 4-byte count from 256.
TEST(NrbfTest, RunsOfNullsAtTheRecordBoundariesRoundTrip) {
    // One null has a record of its own; from 2 to 255 the run has a one-byte count, and from 256
    // on a four-byte one. The cases sit on both sides of each switch.
    const struct { std::size_t nulls; std::uint8_t record; } cases[] = {
        {1, 0x0a}, {2, 0x0d}, {255, 0x0d}, {256, 0x0e}, {257, 0x0e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nulls);
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(WriteGraph(NullRun(c.nulls), bytes, error)) << error;
        const std::uint8_t a[] = {0x01, 'a'};
        // The string "a" is stored as its length 1 and its letter. The null record follows at
        // once, so its position is two bytes after the match.
        const auto at = static_cast<std::size_t>(std::search(bytes.begin(), bytes.end(), std::begin(a), std::end(a)) - bytes.begin()) + 2;
        // Covers the reads up to at + 4 below. It also catches a search that found nothing, which
        // would put `at` past the end.
        ASSERT_LT(at + 4, bytes.size());
        EXPECT_EQ(bytes[at], c.record);
        if (c.record == 0x0d) {
            EXPECT_EQ(bytes[at + 1], c.nulls);
        }
        if (c.record == 0x0e) {
            // Puts the four-byte count together from its low byte up: 256 is stored as 00 01 00
            // 00.
            EXPECT_EQ(bytes[at + 1] | bytes[at + 2] << 8 | bytes[at + 3] << 16 | bytes[at + 4] << 24, static_cast<int>(c.nulls));
        }

        Graph back;
        ASSERT_TRUE(ReadGraph(bytes, back, error)) << error;
        const Node* items = back.Target(*back.nodes[back.root].Member("items"), Node::Kind::Array);
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->values.size(), c.nulls + 2);
        EXPECT_EQ(back.Target(items->values.front())->text, "a");
        EXPECT_EQ(back.Target(items->values.back())->text, "b");
        for (std::size_t i = 1; i <= c.nulls; ++i) ASSERT_TRUE(items->values[i].IsNull()) << i;
    }
}

// One set of limits: for each bound, the least value at which the reader takes a stream is the
// least at which the writer writes it, and one less is refused by both.
TEST(NrbfTest, TheWriterStopsWhereTheReaderWould) {
    GlobalSave store;
    store.buildId = "1.0";
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_shared<SavedDataContainer>();
        c->hash = i;
        // The middle container has no json, so the limits are also tried on a store with a null
        // string in it.
        if (i != 1) c->json = "{\"value\":" + std::to_string(i) + "}";
        store.saveObjects.push_back(c);
        store.saveObjectsList.push_back(c);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(store.Encode(bytes, error)) << error;
    // One setter for each bound, the others staying at their defaults, so that a refusal can be
    // laid to the bound under test.
    const struct { const char* name; void (*set)(ReadLimits&, std::size_t); } bounds[] = {
        {"bytes", [](ReadLimits& l, std::size_t v) { l.maxBytes = v; }},
        {"objects", [](ReadLimits& l, std::size_t v) { l.maxObjects = v; }},
        {"items", [](ReadLimits& l, std::size_t v) { l.maxItems = v; }},
        {"depth", [](ReadLimits& l, std::size_t v) { l.maxDepth = static_cast<int>(v); }},
        {"members", [](ReadLimits& l, std::size_t v) { l.maxMembers = v; }},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        std::size_t least = 0;
        // Raises the bound from 0 until the reader accepts the stream, so the expected limit is
        // measured and not worked out by hand. The assertion ends the loop if even a bound as
        // large as the byte count is not enough.
        for (;; ++least) {
            ASSERT_LE(least, bytes.size());
            ReadLimits l;
            b.set(l, least);
            GlobalSave g;
            if (GlobalSave::Decode(bytes, g, error, {}, l)) break;
        }
        // Needed before least - 1, which would wrap around to a huge value at 0.
        ASSERT_GT(least, 0u);
        ReadLimits at, below;
        b.set(at, least);
        b.set(below, least - 1);
        std::vector<std::uint8_t> out, none;
        EXPECT_TRUE(store.Encode(out, error, {}, at)) << error;
        // A limit decides whether the store is written, not how: at the tightest bound that
        // passes, the bytes equal those written under the defaults.
        EXPECT_EQ(out, bytes);
        EXPECT_FALSE(store.Encode(none, error, {}, below));
        EXPECT_NE(error.find("a file may hold"), std::string::npos) << error;
        EXPECT_TRUE(none.empty());
    }
}
