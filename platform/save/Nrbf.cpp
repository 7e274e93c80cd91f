/*
 * Turns raw 64-bit values into floats and dates and back, and looks things up in an object graph
 * held as plain data. A primitive lives in Value::bits, and the conversions here reinterpret those
 * bits without rounding. A member is found by name through its node's layout, and a Value that
 * refers to a node is followed with Graph::Target.
 */
#include "platform/save/Nrbf.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace engine::nrbf {

int ClassLayout::IndexOf(std::string_view member) const {
    // The first match wins if a layout repeats a name.
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

Value Value::Single(float v) {
    // .NET writes float.NaN as the negative quiet NaN; keep those bytes for any NaN we make.
    std::uint32_t raw = std::isnan(v) ? 0xFFC00000u : std::bit_cast<std::uint32_t>(v);
    return Raw(PrimitiveType::Single, raw);
}

Value Value::Double(double v) {
    std::uint64_t raw = std::isnan(v) ? 0xFFF8000000000000ull : std::bit_cast<std::uint64_t>(v);
    return Raw(PrimitiveType::Double, raw);
}

Value Value::Time(DateTime t) { return Raw(PrimitiveType::DateTime, PackDateTime(t)); }

float Value::AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
double Value::AsDouble() const { return std::bit_cast<double>(bits); }
DateTime Value::AsDateTime() const { return UnpackDateTime(bits); }

// The layout gives the position and `values` holds the member at that same position. Arrays,
// strings, unknown names and a node with too few values give nullptr.
const Value* Node::Member(std::string_view name) const {
    if (kind != Kind::Class || !layout) return nullptr;
    const int i = layout->IndexOf(name);
    if (i < 0 || static_cast<std::size_t>(i) >= values.size()) return nullptr;
    return &values[static_cast<std::size_t>(i)];
}

std::uint32_t Graph::AddString(std::string text) {
    Node n;
    n.kind = Node::Kind::String;
    n.text = std::move(text);
    return Add(std::move(n));
}

// The pointer goes into `nodes`, so a later Add can invalidate it.
const Node* Graph::Target(const Value& v) const {
    if (v.kind != Value::Kind::Node || v.node >= nodes.size()) return nullptr;
    return &nodes[v.node];
}

const Node* Graph::Target(const Value& v, Node::Kind kind) const {
    const Node* n = Target(v);
    return n && n->kind == kind ? n : nullptr;
}

std::string ListClassName(std::string_view elementClass, std::string_view libraryName) {
    std::string s = "System.Collections.Generic.List`1[[";
    s += elementClass;
    s += ", ";
    s += libraryName;
    s += "]]";
    return s;
}

std::uint64_t PackDateTime(DateTime t) {
    // The mask keeps ticks out of the two kind bits: Utc with 5 ticks packs to 0x4000000000000005.
    const std::uint64_t ticks = static_cast<std::uint64_t>(t.ticks) & 0x3FFFFFFFFFFFFFFFull;
    return ticks | (static_cast<std::uint64_t>(t.kind) << 62);
}

DateTime UnpackDateTime(std::uint64_t raw) {
    DateTime t;
    t.ticks = static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull);
    const unsigned kind = static_cast<unsigned>(raw >> 62);
    // 2 and 3 both become Local, so packing the result again gives 2.
    t.kind = kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
    return t;
}

}  // namespace engine::nrbf
