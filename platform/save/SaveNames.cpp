/*
 * Keeps a registry from name hashes back to names, so that a store, which holds hashes alone, can
 * be shown with readable names. Register fills two lists in step, one searched by Find and one
 * handed out by Names, and Clear empties both.
 */
#include "platform/save/SaveNames.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/save/StringHash.h"

namespace engine {

namespace {

struct Entry {
    std::int32_t hash;
    std::string name;
};

// Built on first call, so names can be registered during static initialisation of other files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<std::string>& NameList() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void SaveNames::Register(std::string_view name) {
    const std::int32_t hash = StringHash(name);
    auto& entries = Entries();
    const auto known = std::find_if(entries.begin(), entries.end(), [hash](const Entry& e) { return e.hash == hash; });
    // Registering a name again changes nothing; a different name with the same hash is logged and
    // left out of both lists.
    if (known != entries.end()) {
        if (known->name != name) {
            Log::Warning("[Save Controller]: The save names \"" + known->name + "\" and \"" + std::string(name) +
                         "\" share the hash " + std::to_string(hash) + "; only the first is registered.");
        }
        return;
    }
    entries.push_back({hash, std::string(name)});
    NameList().emplace_back(name);
}

std::string_view SaveNames::Find(std::int32_t hash) {
    for (const Entry& e : Entries()) {
        if (e.hash == hash) {
            // The view points into the registry's own string, so copy it before the next Register
            // or Clear.
            return e.name;
        }
    }
    return {};
}

const std::vector<std::string>& SaveNames::Names() {
    return NameList();
}

void SaveNames::Clear() {
    Entries().clear();
    NameList().clear();
}

}  // namespace engine
