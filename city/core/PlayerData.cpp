/*
 * Converts the progress record to and from a binary object graph and moves it to and from disk.
 * Encode builds one class node whose values line up with Layout, and WriteFile hands the bytes to
 * the atomic writer. ReadFile checks the size before loading anything, then Decode bounds the
 * reader, insists on `saved` and treats the later members as optional. Decode works on a local
 * record and assigns `out` last, so a refused file leaves the caller's record unchanged.
 */
#include "city/core/PlayerData.h"

#include <filesystem>
#include <fstream>
#include <cmath>
#include <memory>

#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "platform/save/SaveWriter.h"

namespace nrbf = engine::nrbf;

namespace {

// The members in the order they are written; `saved` first, as the first files had it alone.
constexpr const char* kPoint[] = {"posX", "posY", "posZ"};
constexpr const char* kRotation[] = {"rotX", "rotY", "rotZ"};

// Names and types are parallel lists of nine, and Encode lists its values in the same order, so a
// new member must be added in all three places. Decode finds members by name but requires `saved`
// to stay first.
std::shared_ptr<const nrbf::ClassLayout> Layout() {
    auto layout = std::make_shared<nrbf::ClassLayout>();
    layout->name = "PlayerData";
    layout->libraryName = std::string(nrbf::kDefaultLibraryName);
    layout->memberNames = {"saved", kPoint[0], kPoint[1], kPoint[2], kRotation[0], kRotation[1], kRotation[2], "city", "level"};
    const auto single = nrbf::MemberType::Primitive(nrbf::PrimitiveType::Single);
    layout->memberTypes = {nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean),
                           single, single, single, single, single, single,
                           nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32), nrbf::MemberType::String()};
    return layout;
}

// Reads three Single members; false when one is missing, of another type or not finite.
bool ReadVector(const nrbf::Node& root, const char* const (&names)[3], engine::Vector3& out) {
    // Collected locally so that a failure part way leaves `out` untouched: with posZ missing, posX
    // and posY are dropped too.
    float v[3];
    for (int i = 0; i < 3; ++i) {
        const nrbf::Value* m = root.Member(names[i]);
        if (!m || !m->Is(nrbf::PrimitiveType::Single) || !std::isfinite(m->AsSingle())) return false;
        v[i] = m->AsSingle();
    }
    out = {v[0], v[1], v[2]};
    return true;
}

}  // namespace

// hasPoint is not written as a member. The position always is, so a record with a finite position
// reads back with hasPoint true, whatever it was here.
bool PlayerData::Encode(std::vector<std::uint8_t>& out, std::string& error) const {
    nrbf::Graph graph;
    nrbf::Node node;
    node.kind = nrbf::Node::Kind::Class;
    node.layout = Layout();
    // The text is a node of its own, added first because the class node's last value refers to it
    // by the returned index.
    const std::uint32_t levelText = graph.AddString(level);
    node.values = {nrbf::Value::Boolean(saved),
                   nrbf::Value::Single(pos.x), nrbf::Value::Single(pos.y), nrbf::Value::Single(pos.z),
                   nrbf::Value::Single(rot.x), nrbf::Value::Single(rot.y), nrbf::Value::Single(rot.z),
                   nrbf::Value::Int32(city), nrbf::Value::NodeRef(levelText)};
    graph.root = graph.Add(std::move(node));
    return nrbf::WriteGraph(graph, out, error);
}

bool PlayerData::Decode(std::span<const std::uint8_t> bytes, PlayerData& out, std::string& error) {
    nrbf::ReadOptions options;
    // A file from Encode needs two nodes and nine members, so these limits leave some room while
    // bounding what a damaged file can make the reader build.
    options.allowedClasses = {"PlayerData"};
    options.limits.maxBytes = kMaxFileBytes;
    options.limits.maxObjects = 16;
    options.limits.maxItems = 16;
    options.limits.maxDepth = 4;
    options.limits.maxMembers = 32;
    nrbf::Graph graph;
    if (!nrbf::ReadGraph(bytes, graph, error, options)) {
        return false;
    }
    // The root is an index into nodes and must be in range before it is used below.
    if (graph.root >= graph.nodes.size()) {
        error = "the file holds no record";
        return false;
    }
    const nrbf::Node& root = graph.nodes[graph.root];
    if (root.kind != nrbf::Node::Kind::Class || !root.layout || root.layout->name != "PlayerData") {
        error = "the root record is not a PlayerData";
        return false;
    }
    const nrbf::Value* saved = root.Member("saved");
    if (root.layout->memberNames.empty() || root.layout->memberNames[0] != "saved" || !saved) {
        error = "a PlayerData must begin with the member 'saved'";
        return false;
    }
    if (!saved->Is(nrbf::PrimitiveType::Boolean)) {
        error = "PlayerData.saved is not a boolean";
        return false;
    }
    PlayerData data;
    data.saved = saved->AsBoolean();
    // The point is all or nothing: a file with part of it, or with a value that is not a finite
    // number, has no point, and the player starts at the city's spawn.
    data.hasPoint = ReadVector(root, kPoint, data.pos);
    if (!data.hasPoint) data.pos = engine::Vector3(0.0f);
    // Rotation is judged apart from position: a bad angle resets all three to zero, but the point
    // is kept.
    if (!ReadVector(root, kRotation, data.rot)) data.rot = engine::Vector3(0.0f);
    if (const nrbf::Value* c = root.Member("city"); c && c->Is(nrbf::PrimitiveType::Int32)) data.city = c->AsInt32();
    if (const nrbf::Value* l = root.Member("level")) {
        const nrbf::Node* text = graph.Target(*l, nrbf::Node::Kind::String);
        // Text of 256 bytes is accepted; a longer one, or a value that is not a string, leaves the
        // level empty without refusing the file.
        if (text && text->text.size() <= kMaxLevelBytes) data.level = text->text;
    }
    out = std::move(data);
    return true;
}

bool PlayerData::WriteFile(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> bytes;
    if (!Encode(bytes, error)) {
        return false;
    }
    return engine::SaveWriter::WriteAtomically(path, bytes, error);
}

// Missing is not a failure and sets no error text, while Refused gives a reason in `error`.
// SaveSystem::Load relies on the difference, as it moves only a refused file aside.
PlayerData::ReadResult PlayerData::ReadFile(const std::string& path, PlayerData& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return ReadResult::Missing;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return ReadResult::Refused;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory; 65536 bytes
    // still pass.
    if (size > kMaxFileBytes) {
        error = "the file is " + std::to_string(size) + " bytes, more than a progress file can be";
        return ReadResult::Refused;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that became shorter since its size was taken fails this read and is refused, not
    // decoded in part.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "the file cannot be opened or read";
        return ReadResult::Refused;
    }
    return Decode(bytes, out, error) ? ReadResult::Read : ReadResult::Refused;
}
