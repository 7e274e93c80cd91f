/*
 * Turns a graph into one forward run of records appended to the caller's bytes. A queue of node
 * indices drives the pass: writing one object's values gives an id to a node met for the first
 * time and queues it, while strings and structs go out on the spot. The ids, the announced
 * libraries and the class layouts seen so far are shared by the whole pass, so what a record looks
 * like depends on what was written before it. Depth and member counts are checked along the way,
 * the totals once at the end, and a failure cuts the output back to its starting length.
 */
#include "platform/save/NrbfWriter.h"

#include <deque>
#include <unordered_map>

namespace engine::nrbf {
namespace {

// Good for a single run: the ids, the queue and the class table are filled as records go out and
// are not reset. It keeps references to the graph, the output and the limits, so they must outlive
// it.
class Emitter {
public:
    Emitter(const Graph& graph, std::vector<std::uint8_t>& bytes, const ReadLimits& limits)
        : g(graph), out(bytes), start(bytes.size()), lim(limits), ids(graph.nodes.size(), 0) {}

    bool Run(std::string& error) {
        // The totals are looked at only after a complete write, so an earlier failure keeps its
        // own reason.
        const bool ok = Write() && WithinLimits();
        if (!ok) {
            error = err;
            out.resize(start);
        }
        return ok;
    }

private:
    const Graph& g;
    std::vector<std::uint8_t>& out;
    const std::size_t start;
    const ReadLimits& lim;
    std::size_t items = 0;  // members and array items, counted as the reader counts them
    std::string err;
    // Negative for a struct written in place, so "already met" is tested as != 0, not > 0.
    std::vector<std::int32_t> ids;  // per node, 0 until first met
    // One counter serves objects, strings, structs and libraries, so no two records share an id.
    std::int32_t nextId = 1;
    // Nodes that have an id but no record yet. A node is pushed only while its id is 0, so cycles
    // and shared references cannot queue it twice.
    std::deque<std::uint32_t> queue;
    // An entry means the library's record is already in the stream.
    std::unordered_map<std::string, std::int32_t> libraryIds;
    struct Seen { std::int32_t objectId; const ClassLayout* layout; };
    std::unordered_map<std::string, Seen> classes;  // name + library -> first instance

    bool Fail(std::string why) {
        if (err.empty()) err = std::move(why);
        return false;
    }
    // Every record with an id (libraries and strings too) took one from nextId.
    bool WithinLimits() {
        // nextId starts at 1: a root, one library and one string leave it at 4, which makes 3
        // objects.
        const std::size_t objects = static_cast<std::size_t>(nextId - 1);
        const std::size_t bytes = out.size() - start;
        if (bytes > lim.maxBytes)
            return Fail("the stream would take " + std::to_string(bytes) + " bytes, more than the " + std::to_string(lim.maxBytes) + " a file may hold");
        if (objects > lim.maxObjects)
            return Fail("the stream would hold " + std::to_string(objects) + " objects, more than the " + std::to_string(lim.maxObjects) + " a file may hold");
        if (items > lim.maxItems)
            return Fail("the stream would hold " + std::to_string(items) + " items, more than the " + std::to_string(lim.maxItems) + " a file may hold");
        return true;
    }
    // `depth` counts from 0 for a top-level record; the reader counts that record as 1.
    bool Nested(int depth, const std::string& what) {
        // With maxDepth 32, depth 31 still passes and depth 32 is refused.
        if (depth + 1 > lim.maxDepth) return Fail(what + ": objects nested deeper than the " + std::to_string(lim.maxDepth) + " a file may hold");
        return true;
    }
    void U8(std::uint8_t v) { out.push_back(v); }
    // Low byte first whatever the host's byte order: 0x01020304 with n = 4 gives 04 03 02 01.
    void Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
    // The length prefix counts bytes, not characters, in groups of seven bits, lowest first, with
    // the high bit set while more follow: 300 becomes ac 02. The loop body runs at least once, so
    // an empty string still writes a single 0.
    void String(const std::string& s) {
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            out.push_back(b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }

    bool Write() {
        if (g.root >= g.nodes.size() || g.nodes[g.root].kind != Node::Kind::Class) return Fail("the root is not a class instance");
        // Stream header: root id 1, header id -1, format version 1.0.
        U8(0x00);
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        // The header has already named id 1 as the root, so the root must take its id before any
        // library or string does.
        ids[g.root] = nextId++;
        queue.push_back(g.root);
        while (!queue.empty()) {
            const std::uint32_t n = queue.front();
            queue.pop_front();
            if (!WriteObject(n, 0)) return false;
        }
        U8(0x0b);
        return true;
    }

    // Expects the node's id to be set already; a node that is neither class nor array is written
    // as a string.
    bool WriteObject(std::uint32_t index, int depth) {
        const Node& n = g.nodes[index];
        if (n.kind == Node::Kind::Class) return WriteClass(index, depth);
        if (n.kind == Node::Kind::Array) return WriteArray(index, depth);
        U8(0x06);
        I32(ids[index]);
        String(n.text);
        return true;
    }

    // May write a whole record, so call it before the first byte of the record that needs the id,
    // never halfway through one.
    std::int32_t Library(const std::string& name) {
        auto it = libraryIds.find(name);
        if (it != libraryIds.end()) return it->second;
        const std::int32_t id = nextId++;
        libraryIds.emplace(name, id);
        U8(0x0c);
        I32(id);
        String(name);
        return id;
    }
    // .NET announces each library just before the first record that names it.
    void Libraries(const ClassLayout& l) {
        if (!l.system) Library(l.libraryName);
        for (const MemberType& t : l.memberTypes)
            if (t.binaryType == BinaryType::Class) Library(t.libraryName);
    }

    // Adds the detail that some type codes need; the other types add nothing. The at() lookup
    // throws for an unknown library, so Libraries or Library must have run first.
    void TypeInfo(const MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive: case BinaryType::PrimitiveArray: U8(static_cast<std::uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: String(t.className); break;
            case BinaryType::Class: String(t.className); I32(libraryIds.at(t.libraryName)); break;
            default: break;
        }
    }

    // A short record borrows names and types from an earlier instance, so every part of the layout
    // must match. `typed` is not compared because WriteClass has already refused untyped layouts.
    static bool SameLayout(const ClassLayout& a, const ClassLayout& b) {
        return a.name == b.name && a.libraryName == b.libraryName && a.system == b.system &&
               a.memberNames == b.memberNames && a.memberTypes == b.memberTypes;
    }

    bool WriteClass(std::uint32_t index, int depth) {
        const Node& n = g.nodes[index];
        if (!n.layout) return Fail("a class instance without a layout");
        const ClassLayout& l = *n.layout;
        if (!l.typed || l.memberTypes.size() != l.memberNames.size()) return Fail("class " + l.name + " needs a member type per member");
        // The value loop below indexes the member types and names by value position, so the counts
        // must agree.
        if (n.values.size() != l.memberNames.size()) return Fail("class " + l.name + " has the wrong number of values");
        if (l.memberNames.size() > lim.maxMembers)
            return Fail("class " + l.name + " has " + std::to_string(l.memberNames.size()) + " members, more than the " +
                        std::to_string(lim.maxMembers) + " a file may hold");
        if (!Nested(depth, "class " + l.name)) return false;
        items += l.memberNames.size();
        Libraries(l);
        const std::int32_t id = ids[index];
        // The newline keeps the two parts apart: "ab" with "c" and "a" with "bc" get different
        // keys.
        const std::string key = l.name + '\n' + l.libraryName;
        auto seen = classes.find(key);
        if (seen != classes.end() && SameLayout(*seen->second.layout, l)) {
            U8(0x01);
            I32(id);
            I32(seen->second.objectId);
        } else {
            // If the name is known but the layout differs, the full description is written again
            // and the table keeps the first one. Later instances matching the first can still
            // refer to it.
            if (seen == classes.end()) classes.emplace(key, Seen{id, &l});
            U8(l.system ? 0x04 : 0x05);
            I32(id);
            String(l.name);
            I32(static_cast<std::int32_t>(l.memberNames.size()));
            for (const std::string& m : l.memberNames) String(m);
            // All the type codes come first, then all the details, hence two loops: an Int32 and a
            // String member give 00 01, then 08.
            for (const MemberType& t : l.memberTypes) U8(static_cast<std::uint8_t>(t.binaryType));
            for (const MemberType& t : l.memberTypes) TypeInfo(t);
            if (!l.system) I32(libraryIds.at(l.libraryName));
        }
        for (std::size_t i = 0; i < n.values.size(); ++i)
            if (!WriteValue(l.memberTypes[i], n.values[i], depth, l.name + "." + l.memberNames[i])) return false;
        return true;
    }

    bool WritePrimitive(PrimitiveType t, const Value& v, const std::string& where) {
        if (v.kind != Value::Kind::Primitive || v.type != t) return Fail(where + ": value does not match its primitive type");
        switch (t) {
            case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::SByte: Le(v.bits, 1); return true;
            case PrimitiveType::Int16: case PrimitiveType::UInt16: Le(v.bits, 2); return true;
            case PrimitiveType::Int32: case PrimitiveType::UInt32: case PrimitiveType::Single: Le(v.bits, 4); return true;
            // Written as UTF-8, so the width varies: 0xe9 gives c3 a9 and 0x20ac gives e2 82 ac.
            case PrimitiveType::Char: {
                const std::uint32_t cp = static_cast<std::uint32_t>(v.bits);
                if (cp < 0x80) {
                    U8(static_cast<std::uint8_t>(cp));
                } else if (cp < 0x800) {
                    U8(static_cast<std::uint8_t>(0xc0 | (cp >> 6)));
                    U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3f)));
                } else if (cp < 0x10000) {
                    U8(static_cast<std::uint8_t>(0xe0 | (cp >> 12)));
                    U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3f)));
                    U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3f)));
                } else {
                    U8(static_cast<std::uint8_t>(0xf0 | (cp >> 18)));
                    U8(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3f)));
                    U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3f)));
                    U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3f)));
                }
                return true;
            }
            case PrimitiveType::Decimal: return Fail(where + ": decimal values are not supported");
            // The eight-byte types: Double, Int64, UInt64, TimeSpan and DateTime.
            default: Le(v.bits, 8); return true;
        }
    }

    // A value in a position that holds a record: null, a boxed primitive, a string or an object.
    bool WriteValue(const MemberType& type, const Value& v, int depth, const std::string& where) {
        // Declared primitives carry no record code. Testing this before null means a null in such
        // a member is refused as a type mismatch.
        if (type.binaryType == BinaryType::Primitive) return WritePrimitive(type.primitive, v, where);
        if (v.kind == Value::Kind::Null) {
            U8(0x0a);
            return true;
        }
        if (v.kind == Value::Kind::Primitive) {
            if (type.binaryType != BinaryType::Object) return Fail(where + ": a primitive in a reference member");
            // The declared type is only Object, so the value brings its own type code: a boxed
            // Int32 of 5 is 08 08 05 00 00 00.
            U8(0x08);
            U8(static_cast<std::uint8_t>(v.type));
            return WritePrimitive(v.type, v, where);
        }
        if (v.node >= g.nodes.size()) return Fail(where + ": reference to a missing node");
        const Node& target = g.nodes[v.node];
        // The first meeting writes the string itself; later ones find an id and fall through to
        // the reference at the end.
        if (target.kind == Node::Kind::String && ids[v.node] == 0) {
            ids[v.node] = nextId++;
            return WriteObject(v.node, depth);
        }
        if (target.valueType && target.kind == Node::Kind::Class) {
            if (ids[v.node] != 0) return Fail(where + ": a struct is written once, in place");
            // The id is negated but still uses up a number: with nextId at 7 the struct gets -7
            // and the next record 8. Setting it before the members are written makes a struct that
            // contains itself fail instead of recursing forever.
            ids[v.node] = -(nextId++);
            return WriteClass(v.node, depth + 1);
        }
        // The reference may go out before its target's record, which follows when the queue
        // reaches it.
        if (ids[v.node] == 0) {
            ids[v.node] = nextId++;
            queue.push_back(v.node);
        }
        U8(0x09);
        I32(ids[v.node]);
        return true;
    }

    // Picks the shortest form for a run: 1 is 0a, 2 is 0d 02, and 300 no longer fits a byte count,
    // so it is 0e 2c 01 00 00.
    void Nulls(std::size_t run) {
        if (run == 1) {
            U8(0x0a);
        } else if (run < 256) {
            U8(0x0d);
            U8(static_cast<std::uint8_t>(run));
        } else {
            U8(0x0e);
            I32(static_cast<std::int32_t>(run));
        }
    }

    bool WriteArray(std::uint32_t index, int depth) {
        const Node& n = g.nodes[index];
        const MemberType& t = n.itemType;
        if (n.values.size() > lim.maxItems)
            return Fail("an array of " + std::to_string(n.values.size()) + " items, more than the " + std::to_string(lim.maxItems) + " a file may hold");
        if (!Nested(depth, "array")) return false;
        items += n.values.size();
        const std::int32_t length = static_cast<std::int32_t>(n.values.size());
        switch (t.binaryType) {
            case BinaryType::Primitive:
                U8(0x0f);
                I32(ids[index]);
                I32(length);
                U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::Object: U8(0x10); I32(ids[index]); I32(length); break;
            case BinaryType::String: U8(0x11); I32(ids[index]); I32(length); break;
            default:
                // Must precede the array's first byte, since it may write a library record of its
                // own.
                if (t.binaryType == BinaryType::Class) Library(t.libraryName);
                U8(0x07);
                I32(ids[index]);
                U8(0);  // Single: one dimension, zero-based
                I32(1);
                I32(length);
                U8(static_cast<std::uint8_t>(t.binaryType));
                TypeInfo(t);
                break;
        }
        const std::string where = "array item";
        // Nulls are held back until a non-null item or the end: null, null, X, null goes out as 0d
        // 02, X, 0a.
        std::size_t run = 0;
        for (const Value& v : n.values) {
            if (t.binaryType != BinaryType::Primitive && v.kind == Value::Kind::Null) {
                ++run;
                continue;
            }
            if (run) Nulls(run);
            run = 0;
            if (!WriteValue(t, v, depth, where)) return false;
        }
        if (run) Nulls(run);
        return true;
    }
};

}  // namespace

bool WriteGraph(const Graph& graph, std::vector<std::uint8_t>& out, std::string& error, const ReadLimits& limits) {
    error.clear();
    Emitter e(graph, out, limits);
    return e.Run(error);
}

}  // namespace engine::nrbf
