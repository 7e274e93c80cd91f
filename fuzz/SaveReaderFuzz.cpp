// Feeds arbitrary bytes to the store file reader, with and without the class whitelist, and
// checks that whatever is accepted can be written again and read back the same way.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/save/GlobalSave.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;

    engine::nrbf::Graph graph;
    engine::nrbf::ReadGraph(bytes, graph, error);

    engine::GlobalSave store;
    if (engine::GlobalSave::Decode(bytes, store, error)) {
        std::vector<std::uint8_t> again;
        if (!store.Encode(again, error)) std::abort();
        engine::GlobalSave back;
        if (!engine::GlobalSave::Decode(again, back, error)) std::abort();
        if (back.saveObjects.size() != store.saveObjects.size() || back.saveObjectsList.size() != store.saveObjectsList.size())
            std::abort();
        for (std::size_t i = 0; i < store.saveObjects.size(); ++i) {
            const auto& a = store.saveObjects[i];
            const auto& b = back.saveObjects[i];
            if (!a != !b) std::abort();
            if (a && (a->hash != b->hash || a->json != b->json)) std::abort();
        }
    }
    return 0;
}
