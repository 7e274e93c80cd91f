/*
 * Decodes a byte stream into graph nodes in one forward pass, then links them. Parse reads the
 * header and loops over top-level records; ReadRecord picks the handler for each, and ReadClass
 * and ReadArray call it again for the records nested in their members and items. The shared
 * position `pos` moves forward only, and a helper that fails returns false, which each caller
 * passes straight up. References are collected as object ids along the way and become node indices
 * once the end record has been read. ReadGraph hands out the graph only when the whole run
 * succeeds.
 */
#include "platform/save/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine::nrbf {
namespace {

// The byte that opens each record. NrbfWriter emits the same codes as bare numbers, except 0x02
// and 0x03, whose classes carry no member types.
enum Record : std::uint8_t {
    kHeader = 0x00, kClassWithId = 0x01, kSystemClassWithMembers = 0x02, kClassWithMembers = 0x03,
    kSystemClassWithMembersAndTypes = 0x04, kClassWithMembersAndTypes = 0x05, kObjectString = 0x06,
    kBinaryArray = 0x07, kMemberPrimitiveTyped = 0x08, kMemberReference = 0x09, kObjectNull = 0x0a,
    kMessageEnd = 0x0b, kLibrary = 0x0c, kNullMultiple256 = 0x0d, kNullMultiple = 0x0e,
    kArraySinglePrimitive = 0x0f, kArraySingleObject = 0x10, kArraySingleString = 0x11,
};

// Bytes a primitive takes on the wire; 0 for the variable ones (Char, Decimal).
std::size_t PrimitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16: case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32: case PrimitiveType::UInt32: case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64: case PrimitiveType::UInt64: case PrimitiveType::Double:
        case PrimitiveType::TimeSpan: case PrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

// 4 has no PrimitiveType enumerator. Bytes from the stream pass this check before they are cast to
// the enum.
bool ValidPrimitive(std::uint8_t v) { return v >= 1 && v <= 16 && v != 4; }

class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, Graph& graph, const ReadOptions& options)
        : data(bytes.data()), size(bytes.size()), g(graph), opt(options) {}

    bool Run(std::string& error) {
        const bool ok = Parse();
        if (!ok) error = err.empty() ? "invalid stream" : err;
        return ok;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    // Stays at or below `size`, because bytes are consumed only after Need has agreed; Remaining()
    // relies on this, as its unsigned subtraction would wrap otherwise.
    std::size_t pos = 0;
    Graph& g;
    const ReadOptions& opt;
    std::string err;
    std::size_t objects = 0;
    std::size_t items = 0;
    // Ids come from the stream and may be negative or sparse, hence maps rather than vectors.
    std::unordered_map<std::int32_t, std::uint32_t> nodeOfId;
    std::unordered_map<std::int32_t, std::string> libraries;
    // Keyed by the id of a class instance, not by class name: a kClassWithId record names an
    // earlier object whose layout it shares.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layoutOfId;
    // A slot whose target is known only by its object id. Node and slot are kept as indices, since
    // pointers into `nodes` would not survive its growth.
    struct PendingRef { std::uint32_t node; std::size_t slot; std::int32_t id; };
    std::vector<PendingRef> refs;

    std::size_t Remaining() const { return size - pos; }

    // Keeps the first reason, which lies closest to the cause, and ignores later ones raised while
    // unwinding. The offset is the position reached when the check failed, which can lie after the
    // bad field. Returns false so that callers can write `return Fail(...)`.
    bool Fail(const std::string& why) {
        if (err.empty()) err = why + " (at byte " + std::to_string(pos) + ")";
        return false;
    }
    bool Need(std::size_t n, const char* what) {
        // Compares with what is left instead of adding n to pos, so a huge n cannot overflow the
        // sum.
        if (n > Remaining()) return Fail(std::string("truncated ") + what);
        return true;
    }
    bool U8(std::uint8_t& v, const char* what) {
        if (!Need(1, what)) return false;
        v = data[pos++];
        return true;
    }
    bool Raw(std::size_t n, std::uint64_t& v, const char* what) {
        if (!Need(n, what)) return false;
        v = 0;
        // Builds the number byte by byte, low byte first, so the result does not depend on the
        // host's byte order: 2A 01 gives 0x012A, which is 298. n is at most 8 here, keeping the
        // shift below 64.
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data[pos + i]) << (8 * i);
        pos += n;
        return true;
    }
    // Ids go through this one rather than Count, because structs have negative ids: FF FF FF FF
    // reads as -1.
    bool I32(std::int32_t& v, const char* what) {
        std::uint64_t raw;
        if (!Raw(4, raw, what)) return false;
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
        return true;
    }
    // For lengths and counts, which are cast to size_t afterwards; a negative one would turn into
    // an enormous size.
    bool Count(std::int32_t& v, const char* what) {
        if (!I32(v, what)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }
    // The length comes first, seven bits per byte with the low bits first, and a set top bit means
    // another byte follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300 bytes of text.
    bool String(std::string& s, const char* what) {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b;
            if (!U8(b, what)) return false;
            // The fifth byte supplies bits 28 and up, so a value above 7 would push the length
            // past 31 bits.
            if (i == 4 && b > 0x07) return Fail(std::string("bad length of ") + what);
            length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) return Fail(std::string("bad length of ") + what);
        }
        if (length > 0x7fffffffu) return Fail(std::string("bad length of ") + what);
        // Must come before the copy: the length is only a claim until the bytes are known to be
        // there.
        if (!Need(length, what)) return false;
        s.assign(reinterpret_cast<const char*>(data + pos), length);
        pos += length;
        return true;
    }

    // Charged once for each library, string, class instance and array, before its node is added.
    bool CountObject() {
        if (++objects > opt.limits.maxObjects) return Fail("too many objects");
        return true;
    }
    bool CountItems(std::size_t n) {
        // Subtracts from the limit rather than adding to `items`, so the test cannot overflow.
        // With a limit of 10 and 8 items used, 2 more pass and 3 fail.
        if (n > opt.limits.maxItems - std::min(items, opt.limits.maxItems)) return Fail("too many items");
        items += n;
        return true;
    }
    // Id 0 is refused because a pending reference is recognised by its non-zero id. A repeated id
    // is refused too, since references to it would be ambiguous.
    bool Register(std::int32_t id, std::uint32_t node) {
        if (id == 0) return Fail("object id 0");
        if (!nodeOfId.emplace(id, node).second) return Fail("object id " + std::to_string(id) + " used twice");
        return true;
    }
    // Called where a record spells out its class name. A kClassWithId record needs no second
    // check, as it reuses a layout that has already passed. The name is cut to 200 characters to
    // keep the error short.
    bool Allowed(const std::string& name) {
        if (opt.allowedClasses.empty()) return true;
        if (std::find(opt.allowedClasses.begin(), opt.allowedClasses.end(), name) != opt.allowedClasses.end()) return true;
        return Fail("unexpected class \"" + name.substr(0, 200) + "\"");
    }

    bool Parse() {
        if (size > opt.limits.maxBytes) return Fail("stream larger than " + std::to_string(opt.limits.maxBytes) + " bytes");
        std::uint8_t type;
        if (!U8(type, "header")) return false;
        if (type != kHeader) return Fail("not a serialization header");
        // The header id is read to step over it and is not used further.
        std::int32_t rootId, headerId, major, minor;
        if (!I32(rootId, "header") || !I32(headerId, "header") || !I32(major, "header") || !I32(minor, "header")) return false;
        if (major != 1 || minor != 0) return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            if (!U8(type, "record")) return Fail("missing end of stream");
            if (type == kMessageEnd) break;
            // Libraries have no value or node, so they are taken here instead of going through
            // ReadRecord.
            if (type == kLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            Value v;
            std::size_t run = 0;
            if (!ReadRecord(type, 0, v, run, false)) return false;
            if (v.kind != Value::Kind::Node || run != 0) return Fail("a reference or null outside any object");
        }
        if (pos != size) return Fail("data after the end of the stream");
        // Done last because a reference may point to an object that comes later in the stream.
        // NodeRef overwrites the whole slot, replacing the stored id with a node index.
        for (const PendingRef& r : refs) {
            auto it = nodeOfId.find(r.id);
            if (it == nodeOfId.end()) return Fail("reference to missing object " + std::to_string(r.id));
            g.nodes[r.node].values[r.slot] = Value::NodeRef(it->second);
        }
        // The root is looked up by id, so it need not be the first object. Callers can then rely
        // on g.root being a class node with a layout.
        auto root = nodeOfId.find(rootId);
        if (root == nodeOfId.end()) return Fail("root object " + std::to_string(rootId) + " missing");
        if (g.nodes[root->second].kind != Node::Kind::Class) return Fail("root is not a class instance");
        g.root = root->second;
        return true;
    }

    bool ReadLibrary() {
        std::int32_t id;
        std::string name;
        if (!I32(id, "library") || !String(name, "library name") || !CountObject()) return false;
        if (!libraries.emplace(id, std::move(name)).second) return Fail("library id " + std::to_string(id) + " used twice");
        return true;
    }

    // Reads one record of a value position. `run` receives the length of a run of nulls (arrays only).
    bool ReadRecord(std::uint8_t type, int depth, Value& out, std::size_t& run, bool inArray) {
        // Stays 0 except for the two null-run records, which lets ReadArray tell one item from a
        // run.
        run = 0;
        switch (type) {
            case kObjectNull: out = Value::Null(); return true;
            case kNullMultiple256: case kNullMultiple: {
                // A class member is a single slot, so a run has nowhere to go there.
                if (!inArray) return Fail("run of nulls outside an array");
                if (type == kNullMultiple256) {
                    std::uint8_t n;
                    if (!U8(n, "null run")) return false;
                    run = n;
                } else {
                    std::int32_t n;
                    if (!Count(n, "null run")) return false;
                    run = static_cast<std::size_t>(n);
                }
                // Without this, ReadArray would see run == 0 and store one null for a record that
                // claimed none.
                if (run == 0) return Fail("empty run of nulls");
                out = Value::Null();
                return true;
            }
            case kMemberReference: {
                std::int32_t id;
                if (!I32(id, "reference")) return false;
                if (id == 0) return Fail("reference to object id 0");
                out = Value::Null();
                out.kind = Value::Kind::Node;
                // Until then the slot has kind Node with a non-zero `bits`, while a NodeRef to an
                // inline object has `bits` 0. ReadClass and ReadArray use that difference to
                // decide what goes into `refs`.
                out.bits = static_cast<std::uint32_t>(id);  // resolved once the whole stream is read
                return true;
            }
            case kMemberPrimitiveTyped: {
                std::uint8_t p;
                if (!U8(p, "primitive type")) return false;
                if (!ValidPrimitive(p)) return Fail("bad primitive type " + std::to_string(p));
                return ReadPrimitive(static_cast<PrimitiveType>(p), out);
            }
            case kObjectString: {
                std::int32_t id;
                Node n;
                n.kind = Node::Kind::String;
                if (!I32(id, "string") || !String(n.text, "string") || !CountObject()) return false;
                // A string becomes a node of its own, so later references to its id share it.
                const std::uint32_t idx = g.Add(std::move(n));
                if (!Register(id, idx)) return false;
                out = Value::NodeRef(idx);
                return true;
            }
            case kLibrary:
                // .NET may announce a library just before an inline record of one of its classes.
                if (!ReadLibrary()) return false;
                if (!U8(type, "record")) return false;
                // Limits the call below to one extra level; a long chain of library records could
                // otherwise recurse without adding to the depth.
                if (type == kLibrary) return Fail("two libraries in a row inside an object");
                return ReadRecord(type, depth, out, run, inArray);
            case kClassWithId: case kSystemClassWithMembers: case kClassWithMembers:
            case kSystemClassWithMembersAndTypes: case kClassWithMembersAndTypes:
                // Each nested record uses real call stack, so depth is bounded before descending.
                // With maxDepth 32, a top-level object is level 1 and a 33rd level is refused.
                if (depth + 1 > opt.limits.maxDepth) return Fail("objects nested too deep");
                return ReadClass(type, depth + 1, out);
            case kBinaryArray: case kArraySinglePrimitive: case kArraySingleObject: case kArraySingleString:
                if (depth + 1 > opt.limits.maxDepth) return Fail("objects nested too deep");
                return ReadArray(type, depth + 1, out);
            default:
                // Also catches a header or end record in the place of a value, such as a stream
                // that ends in the middle of an object.
                return Fail("unknown record type " + std::to_string(type));
        }
    }

    bool ReadPrimitive(PrimitiveType t, Value& out) {
        out = Value::Null();
        out.kind = Value::Kind::Primitive;
        out.type = t;
        if (t == PrimitiveType::Decimal) return Fail("decimal values are not supported");
        if (t == PrimitiveType::Char) {
            std::uint8_t lead;
            if (!U8(lead, "char")) return false;
            // The lead byte of a UTF-8 sequence tells how many bytes follow; 9 marks a byte that
            // cannot lead one.
            std::size_t extra = lead < 0x80 ? 0 : (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : 9;
            if (extra == 9) return Fail("bad char");
            if (!Need(extra, "char")) return false;
            // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for 1, 2 or 3
            // following bytes. E2 82 AC starts with 2, grows to 0x82 and ends as 0x20AC.
            std::uint32_t cp = extra == 0 ? lead : lead & (0x3f >> extra);
            for (std::size_t i = 0; i < extra; ++i) {
                const std::uint8_t c = data[pos++];
                if ((c & 0xc0) != 0x80) return Fail("bad char");
                cp = (cp << 6) | (c & 0x3f);
            }
            out.bits = cp;
            return true;
        }
        // Char and Decimal have returned by now, so the size is 1, 2, 4 or 8.
        return Raw(PrimitiveSize(t), out.bits, "primitive value");
    }

    // Two passes, because the stream holds the type bytes of all members first and then the extra
    // information of those that need it.
    bool ReadTypes(std::size_t count, std::vector<MemberType>& types) {
        types.resize(count);
        for (auto& t : types) {
            std::uint8_t b;
            if (!U8(b, "member type")) return false;
            if (b > 7) return Fail("bad member type " + std::to_string(b));
            t.binaryType = static_cast<BinaryType>(b);
        }
        for (auto& t : types)
            if (!ReadTypeInfo(t)) return false;
        return true;
    }

    // Only primitives and classes carry extra bytes; reading too few or too many here would shift
    // everything after it.
    bool ReadTypeInfo(MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive: case BinaryType::PrimitiveArray: {
                std::uint8_t p;
                if (!U8(p, "primitive type")) return false;
                if (!ValidPrimitive(p)) return Fail("bad primitive type " + std::to_string(p));
                t.primitive = static_cast<PrimitiveType>(p);
                return true;
            }
            case BinaryType::SystemClass: return String(t.className, "class name");
            case BinaryType::Class: {
                std::int32_t lib;
                if (!String(t.className, "class name") || !I32(lib, "library id")) return false;
                // Unlike object references, libraries are looked up at once, so a library record
                // has to come before its first use.
                auto it = libraries.find(lib);
                if (it == libraries.end()) return Fail("unknown library " + std::to_string(lib));
                t.libraryName = it->second;
                return true;
            }
            default: return true;
        }
    }

    bool ReadClass(std::uint8_t type, int depth, Value& out) {
        std::int32_t id;
        if (!I32(id, "object id") || !CountObject()) return false;
        std::shared_ptr<const ClassLayout> layout;
        if (type == kClassWithId) {
            std::int32_t meta;
            if (!I32(meta, "metadata id")) return false;
            auto it = layoutOfId.find(meta);
            if (it == layoutOfId.end()) return Fail("class layout of object " + std::to_string(meta) + " unknown");
            layout = it->second;
        } else {
            auto l = std::make_shared<ClassLayout>();
            l->system = type == kSystemClassWithMembers || type == kSystemClassWithMembersAndTypes;
            l->typed = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
            std::int32_t count;
            if (!String(l->name, "class name") || !Allowed(l->name) || !Count(count, "member count")) return false;
            // Each member name takes at least its length byte, so a count above the remaining
            // bytes cannot be honest. Testing it first keeps the resize below from allocating on a
            // false count.
            if (static_cast<std::size_t>(count) > opt.limits.maxMembers || static_cast<std::size_t>(count) > Remaining())
                return Fail("member count " + std::to_string(count) + " too large");
            l->memberNames.resize(static_cast<std::size_t>(count));
            for (auto& m : l->memberNames)
                if (!String(m, "member name")) return false;
            if (l->typed && !ReadTypes(l->memberNames.size(), l->memberTypes)) return false;
            // The order on the wire is names, types, then library id. System classes have no
            // library id, and their libraryName stays empty.
            if (!l->system) {
                std::int32_t lib;
                if (!I32(lib, "library id")) return false;
                auto it = libraries.find(lib);
                if (it == libraries.end()) return Fail("unknown library " + std::to_string(lib));
                l->libraryName = it->second;
            }
            layout = std::move(l);
        }
        // Instances made from a shared layout are recorded as well, so a later record may name
        // whichever instance it likes as its source.
        if (!layoutOfId.emplace(id, layout).second) return Fail("object id " + std::to_string(id) + " used twice");
        const std::size_t count = layout->memberNames.size();
        // A kClassWithId record is nine bytes before its values, however many members its layout
        // has, so the members are charged before `values` is sized.
        if (!CountItems(count)) return false;
        Node n;
        n.kind = Node::Kind::Class;
        n.valueType = id < 0;
        n.layout = layout;
        n.values.resize(count);
        // The node is added before its members are read. They may add nodes and reallocate the
        // vector, which is why the loop goes through g.nodes[idx] each time and keeps no reference
        // to the node.
        const std::uint32_t idx = g.Add(std::move(n));
        if (!Register(id, idx)) return false;
        for (std::size_t i = 0; i < count; ++i) {
            Value v;
            // `typed` is tested first because memberTypes is empty for an untyped layout. A member
            // declared primitive is a bare value; the others begin with a record type byte.
            if (layout->typed && layout->memberTypes[i].binaryType == BinaryType::Primitive) {
                if (!ReadPrimitive(layout->memberTypes[i].primitive, v)) return false;
            } else {
                std::uint8_t rt;
                std::size_t run;
                if (!U8(rt, "member value")) return false;
                if (!ReadRecord(rt, depth, v, run, false)) return false;
                // Inline objects arrive with `bits` 0 and are already linked. Boxed primitives
                // have non-zero bits too, so the kind must be tested as well.
                if (v.kind == Value::Kind::Node && v.bits != 0) refs.push_back({idx, i, v.AsInt32()});
            }
            g.nodes[idx].values[i] = v;
        }
        out = Value::NodeRef(idx);
        return true;
    }

    bool ReadArray(std::uint8_t type, int depth, Value& out) {
        std::int32_t id;
        if (!I32(id, "object id") || !CountObject()) return false;
        MemberType itemType;
        std::size_t length = 0;
        if (type == kBinaryArray) {
            std::uint8_t kind;
            std::int32_t rank;
            if (!U8(kind, "array kind") || !I32(rank, "array rank")) return false;
            if (kind > 5) return Fail("bad array kind " + std::to_string(kind));
            if (rank < 1 || rank > 32) return Fail("bad array rank " + std::to_string(rank));
            length = 1;
            for (std::int32_t r = 0; r < rank; ++r) {
                std::int32_t n;
                if (!Count(n, "array length")) return false;
                // The dimensions are multiplied into one flat length, and the node does not keep
                // them: 3 by 4 becomes 12 items. Checking the limit after each step keeps the next
                // product small.
                length *= static_cast<std::size_t>(n);
                if (length > opt.limits.maxItems) return Fail("array too large");
            }
            // Kinds 3 to 5 carry a lower bound per dimension. These are read only to reach the
            // item type behind them.
            if (kind >= 3)
                for (std::int32_t r = 0; r < rank; ++r) {
                    std::int32_t lower;
                    if (!I32(lower, "array lower bound")) return false;
                }
            std::uint8_t b;
            if (!U8(b, "item type")) return false;
            if (b > 7) return Fail("bad item type " + std::to_string(b));
            itemType.binaryType = static_cast<BinaryType>(b);
            if (!ReadTypeInfo(itemType)) return false;
        } else {
            std::int32_t n;
            if (!Count(n, "array length")) return false;
            length = static_cast<std::size_t>(n);
            if (type == kArraySinglePrimitive) {
                std::uint8_t p;
                if (!U8(p, "primitive type")) return false;
                if (!ValidPrimitive(p)) return Fail("bad primitive type " + std::to_string(p));
                itemType = MemberType::Primitive(static_cast<PrimitiveType>(p));
            } else {
                itemType = type == kArraySingleString ? MemberType::String() : MemberType::Object();
            }
        }
        if (itemType.binaryType == BinaryType::Primitive) {
            // Primitive items have no null runs, so the length can be checked against the bytes
            // left: 100 Int32 items need 400. Char varies in size and counts as at least one byte.
            const std::size_t each = std::max<std::size_t>(1, PrimitiveSize(itemType.primitive));
            if (length > Remaining() / each) return Fail("array longer than the stream");
        }
        // This is the bound for non-primitive arrays, where a null run of five bytes can stand for
        // a great many slots.
        if (!CountItems(length)) return false;
        Node n;
        n.kind = Node::Kind::Array;
        n.valueType = false;
        n.itemType = itemType;
        // Grow as items arrive: a run of nulls may stand for many slots, so the length alone is no proof of bytes.
        n.values.reserve(std::min(length, Remaining()));
        const std::uint32_t idx = g.Add(std::move(n));
        if (!Register(id, idx)) return false;
        std::size_t i = 0;
        // At the top of each round `values` holds exactly i items, so push_back lands in slot i
        // and matches the index stored in `refs`.
        while (i < length) {
            Value v;
            std::size_t run = 0;
            if (itemType.binaryType == BinaryType::Primitive) {
                if (!ReadPrimitive(itemType.primitive, v)) return false;
            } else {
                std::uint8_t rt;
                if (!U8(rt, "array item")) return false;
                if (!ReadRecord(rt, depth, v, run, true)) return false;
            }
            if (run > 0) {
                // i is below length here, so the subtraction cannot wrap. In an array of 5 with 3
                // items read, a run of 2 fits and a run of 3 fails.
                if (run > length - i) return Fail("run of nulls past the end of the array");
                // The new slots are default Values, which are null.
                g.nodes[idx].values.resize(i + run);
                i += run;
                continue;
            }
            if (v.kind == Value::Kind::Node && v.bits != 0) refs.push_back({idx, i, v.AsInt32()});
            g.nodes[idx].values.push_back(v);
            ++i;
        }
        out = Value::NodeRef(idx);
        return true;
    }
};

}  // namespace

// Replaces whatever `out` held. On failure it is emptied again, so callers do not see a half-read
// graph whose references still hold stream ids.
bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& out, std::string& error, const ReadOptions& options) {
    out = Graph{};
    error.clear();
    Parser parser(bytes, out, options);
    if (parser.Run(error)) return true;
    out = Graph{};
    return false;
}

}  // namespace engine::nrbf
