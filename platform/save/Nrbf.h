#pragma once
// An object graph in the binary format of .NET's BinaryFormatter (MS-NRBF): the data model
// shared by NrbfReader and NrbfWriter. Records are described generically (classes with member
// layouts, arrays, strings), so each file kind maps its own classes onto this model.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9,
    SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5,
    StringArray = 6, PrimitiveArray = 7,
};

// The kind stored in the top two bits of a DateTime (3 is also Local: the ambiguous DST hour).
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    std::int64_t ticks = 0;  // 100 ns since 0001-01-01, wall clock for Local
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTime&) const = default;
};

// The declared type of a member or of an array's items.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string libraryName;                        // Class only
    bool operator==(const MemberType&) const = default;

    static MemberType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}}; }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
};

// A class's name and members, shared by every instance written with the same layout.
struct ClassLayout {
    std::string name;
    std::string libraryName;  // empty for System classes (mscorlib)
    bool system = false;
    bool typed = true;        // carries member type infos (records 04/05)
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when untyped

    int IndexOf(std::string_view member) const;
};

// One member value or array item: nothing, a primitive, or a reference to a node of the graph.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Node };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;  // the primitive's raw little-endian value
    std::uint32_t node = 0;  // index into Graph::nodes

    static Value Null() { return {}; }
    static Value NodeRef(std::uint32_t index) { return {Kind::Node, PrimitiveType::Int32, 0, index}; }
    static Value Raw(PrimitiveType t, std::uint64_t raw) { return {Kind::Primitive, t, raw, 0}; }
    static Value Int32(std::int32_t v) { return Raw(PrimitiveType::Int32, static_cast<std::uint32_t>(v)); }
    static Value Boolean(bool v) { return Raw(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Single(float v);
    static Value Double(double v);
    static Value Int64(std::int64_t v) { return Raw(PrimitiveType::Int64, static_cast<std::uint64_t>(v)); }
    static Value Time(DateTime t);

    bool IsNull() const { return kind == Kind::Null; }
    bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    bool AsBoolean() const { return bits != 0; }
    float AsSingle() const;
    double AsDouble() const;
    DateTime AsDateTime() const;
};

struct Node {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    bool valueType = false;  // a struct, written inline with a negative id
    std::shared_ptr<const ClassLayout> layout;  // Class
    MemberType itemType;                        // Array
    std::vector<Value> values;                  // members in layout order, or array items
    std::string text;                           // String (UTF-8)

    const Value* Member(std::string_view name) const;
};

struct Graph {
    std::vector<Node> nodes;
    std::uint32_t root = 0;

    std::uint32_t Add(Node node) {
        nodes.push_back(std::move(node));
        return static_cast<std::uint32_t>(nodes.size() - 1);
    }
    std::uint32_t AddString(std::string text);
    // The node a value refers to, or nullptr when the value is null, a primitive or out of range.
    const Node* Target(const Value& v) const;
    const Node* Target(const Value& v, Node::Kind kind) const;
};

// What one stream may hold. The reader refuses a stream beyond any of these and the writer writes
// none, so that nothing is ever saved that the next start would set aside.
struct ReadLimits {
    std::size_t maxBytes = 64u << 20;     // whole stream
    std::size_t maxObjects = 1u << 20;    // records with an id, libraries included
    std::size_t maxItems = 1u << 22;      // array items and members, all arrays together
    int maxDepth = 32;                    // records nested inline (structs and arrays); a top-level record is 1
    std::size_t maxMembers = 4096;        // members of one class
};

// The library the game's own classes live in, recorded in every file.
inline constexpr std::string_view kDefaultLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The System class name of List<T> for an element class of the given library.
std::string ListClassName(std::string_view elementClass, std::string_view libraryName);

// Ticks of the Unix epoch, and conversions between DateTime and the raw 64-bit value.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
std::uint64_t PackDateTime(DateTime t);
DateTime UnpackDateTime(std::uint64_t raw);

}  // namespace engine::nrbf
