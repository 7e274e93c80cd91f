// Save store costs: the main thread's share of a save (flush + JSON + encoding, the write
// itself runs on the writer thread) and the codec's throughput on a 1 MB store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/save/GlobalSave.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveFields.h"

namespace {

// One element of the list that BenchSave saves; its members reach the store only through the
// lambda in Fields, so a new member needs a line there too.
struct Zone {
    std::int32_t id = 0, placedCurrencyAmount = 0;
    bool isOpened = false;
};

class BenchSave : public engine::ISaveObject {
public:
    std::int32_t level = 3, amount = 1500;
    float speed = 2.5f;
    std::string label = "zone";
    std::vector<Zone> zones{{1, 100, true}, {2, 0, false}, {3, 250, true}, {4, 0, false}};
    // Changes one saved value per flush, so the data differs from one save to the next.
    void Flush() override { ++amount; }
    void Fields(engine::SaveFields& f) override {
        f.Field("level", level);
        f.Field("amount", amount);
        f.Field("speed", speed);
        f.Field("label", label);
        f.Records("zones", zones, [](engine::SaveFields& z, Zone& r) {
            z.Field("id", r.id);
            z.Field("placedCurrencyAmount", r.placedCurrencyAmount);
            z.Field("isOpened", r.isOpened);
        });
    }
};

// Configuration, initialisation and the creation of the 50 objects happen before the loop, so only
// marking and saving are timed.
void BM_SaveMainThread50Containers(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::SaveSettings settings;
    settings.folder = dir.string();
    engine::SaveController::Configure(settings);
    engine::SaveController::Initialise(0.0f, false, true);
    for (int i = 0; i < 50; ++i) engine::SaveController::GetSaveObject<BenchSave>("object:" + std::to_string(i));
    for (auto _ : state) {
        engine::SaveController::MarkAsSaveIsRequired();
        engine::SaveController::Save();  // queued writes replace each other, so the writer never holds the loop
    }
    engine::SaveController::Shutdown();
    // Drops the settings that name the temporary folder before that folder is deleted.
    engine::SaveController::Configure({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveMainThread50Containers)->Unit(benchmark::kMicrosecond);

// Builds 256 containers whose JSON is 4080 letters plus 11 characters of framing, 4091 bytes each:
// 1,047,296 bytes in total.
engine::GlobalSave OneMegabyteStore() {
    engine::GlobalSave g;
    for (int i = 0; i < 256; ++i) {
        auto c = std::make_shared<engine::SavedDataContainer>();
        c->hash = i * 7919;
        c->json = "{\"data\":\"" + std::string(4080, static_cast<char>('a' + i % 26)) + "\"}";
        // Both collections get the same shared pointer, so each payload exists once in memory.
        g.saveObjects.push_back(c);
        g.saveObjectsList.push_back(c);
    }
    return g;
}

void BM_EncodeStore1MB(benchmark::State& state) {
    const engine::GlobalSave g = OneMegabyteStore();
    std::vector<std::uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        // Empties the vector but keeps its capacity for the next pass.
        bytes.clear();
        if (!g.Encode(bytes, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    // The rate counts encoded bytes, not the JSON that went in.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeStore1MB)->Unit(benchmark::kMillisecond);

void BM_DecodeStore1MB(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    OneMegabyteStore().Encode(bytes, error);
    for (auto _ : state) {
        // A new store for each pass, so building and destroying its containers is part of the
        // measured time.
        engine::GlobalSave g;
        if (!engine::GlobalSave::Decode(bytes, g, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(g.saveObjects.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeStore1MB)->Unit(benchmark::kMillisecond);

}  // namespace
