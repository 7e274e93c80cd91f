/*
 * Turns the one progress flag into a binary object graph and back, and moves it to and from disk.
 * Writing encodes fully in memory first, so a failed encoding leaves the file untouched. Reading
 * checks the size, then the shape, then the type, and changes the caller's record only once they
 * pass. The class name and the member name are spelled out on both sides, so they must change
 * together or existing files are refused.
 */
#include "city/core/PlayerData.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "platform/save/SaveWriter.h"

namespace nrbf = engine::nrbf;

namespace {

std::shared_ptr<const nrbf::ClassLayout> Layout() {
    auto layout = std::make_shared<nrbf::ClassLayout>();
    layout->name = "PlayerData";
    layout->libraryName = std::string(nrbf::kDefaultLibraryName);
    // Names and types are parallel lists, and the values in Encode follow the same order.
    layout->memberNames = {"saved"};
    layout->memberTypes = {nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean)};
    return layout;
}

}  // namespace

bool PlayerData::Encode(std::vector<std::uint8_t>& out, std::string& error) const {
    nrbf::Graph graph;
    nrbf::Node node;
    node.kind = nrbf::Node::Kind::Class;
    node.layout = Layout();
    node.values = {nrbf::Value::Boolean(saved)};
    graph.root = graph.Add(std::move(node));
    return nrbf::WriteGraph(graph, out, error);
}

bool PlayerData::Decode(std::span<const std::uint8_t> bytes, PlayerData& out, std::string& error) {
    // A one-boolean record needs very little, so these small limits stop a damaged or foreign file
    // during parsing.
    nrbf::ReadOptions options;
    options.allowedClasses = {"PlayerData"};
    options.limits.maxBytes = kMaxFileBytes;
    options.limits.maxObjects = 16;
    options.limits.maxItems = 16;
    options.limits.maxDepth = 4;
    options.limits.maxMembers = 4;
    nrbf::Graph graph;
    if (!nrbf::ReadGraph(bytes, graph, error, options)) {
        return false;
    }
    if (graph.root >= graph.nodes.size()) {
        error = "the file holds no record";
        return false;
    }
    const nrbf::Node& root = graph.nodes[graph.root];
    if (root.kind != nrbf::Node::Kind::Class || !root.layout || root.layout->name != "PlayerData") {
        error = "the root record is not a PlayerData";
        return false;
    }
    if (root.layout->memberNames.size() != 1 || root.layout->memberNames[0] != "saved" ||
        root.values.size() != 1) {
        error = "a PlayerData must have the one member 'saved'";
        return false;
    }
    if (!root.values[0].Is(nrbf::PrimitiveType::Boolean)) {
        error = "PlayerData.saved is not a boolean";
        return false;
    }
    out.saved = root.values[0].AsBoolean();
    return true;
}

bool PlayerData::WriteFile(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> bytes;
    if (!Encode(bytes, error)) {
        return false;
    }
    return engine::SaveWriter::WriteAtomically(path, bytes, error);
}

PlayerData::ReadResult PlayerData::ReadFile(const std::string& path, PlayerData& out, std::string& error) {
    std::error_code ec;
    // No file is an ordinary first run, so error stays untouched.
    if (!std::filesystem::exists(path, ec)) {
        return ReadResult::Missing;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return ReadResult::Refused;
    }
    // Checked before the buffer is allocated; a file of exactly 65536 bytes still passes.
    if (size > kMaxFileBytes) {
        error = "the file is " + std::to_string(size) + " bytes, more than a progress file can be";
        return ReadResult::Refused;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken reads short, which also ends here.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "the file cannot be opened or read";
        return ReadResult::Refused;
    }
    return Decode(bytes, out, error) ? ReadResult::Read : ReadResult::Refused;
}
