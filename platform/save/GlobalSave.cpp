/*
 * Converts a save game to and from an NRBF object graph, the .NET binary format. Decode parses the
 * bytes into a Graph and has a Decoder walk it from the root, checking class names and member
 * types on the way; Encode builds a graph of the same shape and passes it to WriteGraph. Both keep
 * sharing intact: a container found in both saveObjects and saveObjectsList is one object in
 * memory and one node in the graph. A failed Decode leaves `out` at its defaults.
 */
#include "platform/save/GlobalSave.h"

#include <unordered_map>

#include "platform/save/NrbfWriter.h"

namespace engine {
namespace {

using nrbf::BinaryType;
using nrbf::Graph;
using nrbf::MemberType;
using nrbf::Node;
using nrbf::PrimitiveType;
using nrbf::Value;

class Decoder {
public:
    // Keeps references only, so the graph, the format and the error string must outlive it.
    Decoder(const Graph& graph, const SaveFormat& f, std::string& e) : g(graph), format(f), error(e) {}

    bool Run(GlobalSave& out) {
        const Node& root = g.nodes[g.root];
        if (root.layout->name != format.globalSaveClass)
            return Fail("the root is a " + root.layout->name + ", not a " + format.globalSaveClass);
        if (!OptionalString(root, "buildId", out.buildId)) return false;
        if (!Primitive(root, "levelId", PrimitiveType::Int32, [&](const Value& v) { out.levelId = v.AsInt32(); })) return false;
        if (!Primitive(root, "gameTime", PrimitiveType::Single, [&](const Value& v) { out.gameTime = v.AsSingle(); })) return false;
        if (!Primitive(root, "lastFlushTime", PrimitiveType::Single, [&](const Value& v) { out.lastFlushTime = v.AsSingle(); })) return false;
        if (!Primitive(root, "lastExitTime", PrimitiveType::DateTime, [&](const Value& v) { out.lastExitTime = v.AsDateTime(); })) return false;
        // A missing or null array is no error and leaves the vector empty.
        if (const Value* v = root.Member("saveObjects"); v && !v->IsNull()) {
            const Node* array = g.Target(*v, Node::Kind::Array);
            if (!array) return Fail("saveObjects is not an array");
            if (!Containers(*array, array->values.size(), "saveObjects", out.saveObjects)) return false;
        }
        if (const Value* v = root.Member("saveObjectsList"); v && !v->IsNull()) {
            const Node* list = g.Target(*v, Node::Kind::Class);
            if (!list || list->layout->name != nrbf::ListClassName(format.containerClass, format.libraryName))
                return Fail("saveObjectsList is not a list of " + format.containerClass);
            // A List<T> is stored as its backing array and a count. The array may be longer than
            // the count: with 5 containers in 8 places, only the first 5 are read.
            const Value* items = list->Member("_items");
            const Value* size = list->Member("_size");
            if (!items || !size || !size->Is(PrimitiveType::Int32)) return Fail("saveObjectsList lacks _items or _size");
            const Node* array = items->IsNull() ? nullptr : g.Target(*items, Node::Kind::Array);
            const std::size_t capacity = array ? array->values.size() : 0;
            // The sign is tested first, since a negative size cast to size_t would be huge. Null
            // _items count as capacity 0, so they pass only with a size of 0.
            if (size->AsInt32() < 0 || static_cast<std::size_t>(size->AsInt32()) > capacity)
                return Fail("saveObjectsList._size " + std::to_string(size->AsInt32()) + " is outside its items");
            if (array && !Containers(*array, static_cast<std::size_t>(size->AsInt32()), "saveObjectsList", out.saveObjectsList))
                return false;
        }
        return true;
    }

private:
    const Graph& g;
    const SaveFormat& format;
    std::string& error;
    // Containers by node index, kept across both calls of Containers so that the two lists share
    // their objects. The indices belong to one graph, and so does a Decoder.
    std::unordered_map<std::uint32_t, std::shared_ptr<SavedDataContainer>> made;

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    template <class Fn>
    bool Primitive(const Node& n, const char* name, PrimitiveType t, Fn&& set) {
        const Value* v = n.Member(name);
        if (!v) return true;  // a missing member keeps its default
        // The type is checked before `set` runs, so the callers' As... calls meet only the type
        // they expect.
        if (!v->Is(t)) return Fail(std::string(name) + " has the wrong type");
        set(*v);
        return true;
    }
    bool OptionalString(const Node& n, const char* name, std::optional<std::string>& out) {
        const Value* v = n.Member(name);
        // Missing and null both leave `out` without a value, which keeps them apart from an empty
        // string.
        if (!v || v->IsNull()) return true;
        const Node* s = g.Target(*v, Node::Kind::String);
        if (!s) return Fail(std::string(name) + " is not a string");
        out = s->text;
        return true;
    }
    // `count` must not exceed the array's length; Run has checked this for the list and passes the
    // full length for saveObjects.
    bool Containers(const Node& array, std::size_t count, const char* what, std::vector<std::shared_ptr<SavedDataContainer>>& out) {
        for (std::size_t i = 0; i < count; ++i) {
            const Value& v = array.values[i];
            if (v.IsNull()) {
                out.push_back(nullptr);  // kept, so that a reader sees the file as it is
                continue;
            }
            const Node* c = g.Target(v, Node::Kind::Class);
            if (!c || c->layout->name != format.containerClass)
                return Fail(std::string(what) + "[" + std::to_string(i) + "] is not a " + format.containerClass);
            // The first reference to a node creates and fills its container, and later ones get
            // the same pointer. A container left half filled by a failure goes when Decode resets
            // the result.
            auto& slot = made[v.node];
            if (!slot) {
                slot = std::make_shared<SavedDataContainer>();
                if (!Primitive(*c, "hash", PrimitiveType::Int32, [&](const Value& x) { slot->hash = x.AsInt32(); })) return false;
                if (!Primitive(*c, "Restored", PrimitiveType::Boolean, [&](const Value& x) { slot->Restored = x.AsBoolean(); })) return false;
                if (!OptionalString(*c, "json", slot->json)) return false;
            }
            out.push_back(slot);
        }
        return true;
    }
};

// The capacity List<T> has after this many Add calls: 0, then 4, doubling.
std::size_t ListCapacity(std::size_t count) {
    // For example 4 gives 4, 5 gives 8 and 9 gives 16.
    if (count == 0) return 0;
    std::size_t c = 4;
    while (c < count) c *= 2;
    return c;
}

}  // namespace

bool GlobalSave::Decode(std::span<const std::uint8_t> bytes, GlobalSave& out, std::string& error, const SaveFormat& format,
                        const nrbf::ReadLimits& limits) {
    out = GlobalSave{};
    nrbf::ReadOptions options;
    options.limits = limits;
    // The same three names that Run and Containers compare against; keep them in step.
    options.allowedClasses = {format.globalSaveClass, format.containerClass,
                              nrbf::ListClassName(format.containerClass, format.libraryName)};
    Graph graph;
    if (!nrbf::ReadGraph(bytes, graph, error, options)) return false;
    Decoder d(graph, format, error);
    if (d.Run(out)) return true;
    // Run writes fields as it goes, so whatever it filled before failing is thrown away.
    out = GlobalSave{};
    return false;
}

bool GlobalSave::Encode(std::vector<std::uint8_t>& out, std::string& error, const SaveFormat& format,
                        const nrbf::ReadLimits& limits) const {
    const std::string& lib = format.libraryName;
    const std::string arrayClass = format.containerClass + "[]";
    const std::string listClass = nrbf::ListClassName(format.containerClass, lib);

    auto rootLayout = std::make_shared<nrbf::ClassLayout>();
    rootLayout->name = format.globalSaveClass;
    rootLayout->libraryName = lib;
    // Names, types and the values set at the end pair up by position, so a change of order has to
    // be made in all three. Decode looks members up by name.
    rootLayout->memberNames = {"buildId", "levelId", "saveObjects", "saveObjectsList", "gameTime", "lastExitTime", "lastFlushTime"};
    rootLayout->memberTypes = {MemberType::String(), MemberType::Primitive(PrimitiveType::Int32), MemberType::Class(arrayClass, lib),
                               MemberType::SystemClass(listClass), MemberType::Primitive(PrimitiveType::Single),
                               MemberType::Primitive(PrimitiveType::DateTime), MemberType::Primitive(PrimitiveType::Single)};
    auto containerLayout = std::make_shared<nrbf::ClassLayout>();
    containerLayout->name = format.containerClass;
    containerLayout->libraryName = lib;
    containerLayout->memberNames = {"hash", "json", "Restored"};
    containerLayout->memberTypes = {MemberType::Primitive(PrimitiveType::Int32), MemberType::String(),
                                    MemberType::Primitive(PrimitiveType::Boolean)};
    auto listLayout = std::make_shared<nrbf::ClassLayout>();
    listLayout->name = listClass;
    listLayout->system = true;
    listLayout->memberNames = {"_items", "_size", "_version"};
    listLayout->memberTypes = {MemberType::Class(arrayClass, lib), MemberType::Primitive(PrimitiveType::Int32),
                               MemberType::Primitive(PrimitiveType::Int32)};

    Graph g;
    // The counterpart of the decoder's `made`: sharing goes by address, so two equal but separate
    // containers become two nodes.
    std::unordered_map<const SavedDataContainer*, std::uint32_t> nodeOf;
    auto containerValue = [&](const std::shared_ptr<SavedDataContainer>& c) -> Value {
        if (!c) return Value::Null();
        auto it = nodeOf.find(c.get());
        if (it != nodeOf.end()) return Value::NodeRef(it->second);
        Node n;
        n.layout = containerLayout;
        // In the order of containerLayout's members: hash, json, Restored. A json without a value
        // is written as null, not as an empty string.
        n.values = {Value::Int32(c->hash), c->json ? Value::NodeRef(g.AddString(*c->json)) : Value::Null(), Value::Boolean(c->Restored)};
        const std::uint32_t idx = g.Add(std::move(n));
        nodeOf.emplace(c.get(), idx);
        return Value::NodeRef(idx);
    };
    auto array = [&](const std::vector<std::shared_ptr<SavedDataContainer>>& items, std::size_t length) {
        Node n;
        n.kind = Node::Kind::Array;
        n.itemType = MemberType::Class(format.containerClass, lib);
        for (const auto& c : items) n.values.push_back(containerValue(c));
        // Fills the places beyond the items with default values: 5 containers in the list give an
        // array of 8. For saveObjects the length already fits.
        n.values.resize(length);
        return g.Add(std::move(n));
    };

    Node root;
    root.layout = rootLayout;
    // The root is added without values, because they need the indices of nodes that do not exist
    // yet; they are filled in at the end.
    const std::uint32_t rootIndex = g.Add(std::move(root));
    const std::uint32_t objectsIndex = array(saveObjects, saveObjects.size());
    Node list;
    list.layout = listLayout;
    const std::uint32_t itemsIndex = array(saveObjectsList, ListCapacity(saveObjectsList.size()));
    const auto size = static_cast<std::int32_t>(saveObjectsList.size());
    // _size counts the containers, not the padded length. _version gets the same number, as if
    // each container had been added by one Add call.
    list.values = {Value::NodeRef(itemsIndex), Value::Int32(size), Value::Int32(size)};
    const std::uint32_t listIndex = g.Add(std::move(list));
    // The right side may add a string node, and C++17 evaluates it before g.nodes[rootIndex]. A
    // reference to the root taken earlier could be left dangling if the nodes moved.
    g.nodes[rootIndex].values = {buildId ? Value::NodeRef(g.AddString(*buildId)) : Value::Null(), Value::Int32(levelId),
                                 Value::NodeRef(objectsIndex), Value::NodeRef(listIndex), Value::Single(gameTime),
                                 Value::Time(lastExitTime), Value::Single(lastFlushTime)};
    g.root = rootIndex;
    return nrbf::WriteGraph(g, out, error, limits);
}

// Searches saveObjectsList alone, not saveObjects, and the first match wins if a hash occurs
// twice. The result is shared with the save, so changes to it are encoded too.
std::shared_ptr<SavedDataContainer> GlobalSave::Find(std::int32_t hash) const {
    for (const auto& c : saveObjectsList)
        if (c && c->hash == hash) return c;
    return nullptr;
}

}  // namespace engine
