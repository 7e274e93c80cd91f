// Feeds arbitrary bytes to the store file reader, with and without the class whitelist, and
// checks that whatever is accepted can be written again and read back the same way. The same bytes
// go to the reader of save objects' JSON texts: what it accepts writes back to a text it reads the
// same, and what it refuses it gives a reason for.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <span>
#include <string>
#include <vector>

#include "platform/save/GlobalSave.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "platform/save/SaveFields.h"
#include "platform/save/SaveJson.h"

namespace {

// Every kind of member a save object has, nested as the level's zone records are.
struct Table {
    std::int32_t placed = 0;
    bool opened = false;
};
struct Zone {
    std::int32_t id = 0;
    std::vector<Table> tables;
    std::int32_t nurses = -1;
};
class Sample : public engine::ISaveObject {
public:
    std::int32_t level = 0;
    std::int64_t ticks = 0;
    float speed = 1.5f;
    double rate = 0.25;
    bool done = false;
    std::string label = "default";
    std::vector<std::int32_t> ids;
    std::vector<Zone> zones;
    void Flush() override {}
    void Fields(engine::SaveFields& f) override {
        f.Field("CurrentLevelID", level);
        f.Field("ticks", ticks);
        f.Field("speed", speed);
        f.Field("rate", rate);
        f.Field("done", done);
        f.Field("label", label);
        f.Field("ids", ids);
        f.Records("ZoneSaves", zones, [](engine::SaveFields& z, Zone& zone) {
            z.Field("id", zone.id);
            z.Records("tableZones", zone.tables, [](engine::SaveFields& t, Table& table) {
                t.Field("placedCurrencyAmount", table.placed);
                t.Field("isOpened", table.opened);
            });
            z.Record("nurseSettings", [&](engine::SaveFields& n) { n.Field("openedNurses", zone.nurses); });
        });
    }
};

void CheckSaveText(std::string_view text) {
    Sample first;
    std::string error;
    if (!engine::SaveJson::Read(text, first, error)) {
        if (error.empty()) std::abort();
        return;
    }
    const std::string written = engine::SaveJson::Write(first);
    Sample second;
    if (!engine::SaveJson::Read(written, second, error)) std::abort();
    if (engine::SaveJson::Write(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    CheckSaveText(std::string_view(reinterpret_cast<const char*>(data), size));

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
