// The event trace: JSON text for any bytes, the line format, threads, and no cost when closed.
#include "platform/app/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "platform/time/Time.h"
#include "tests/platform/app/TestDir.h"

#if defined(__SANITIZE_ADDRESS__)
// The runtime's hook interface; g++'s packages ship the library but not this header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

using engine::Trace;
using Json = nlohmann::json;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TestDir;

// Starts from an empty string, so the result is exactly what one append adds, the surrounding
// quotes included.
std::string Escaped(std::string_view text) {
    std::string out;
    Trace::AppendJsonString(out, text);
    return out;
}

TEST(TraceJsonTest, AnyTextBecomesAValidJsonString) {
    const std::string fffd = "\xEF\xBF\xBD";
    std::string controls;
    // Built one character at a time because a literal would end at the NUL that comes first. DEL
    // joins them from the other end of ASCII; JSON lets it stand raw, and the check below only
    // refuses bytes under 0x20.
    for (int c = 0; c < 0x20; ++c) {
        controls += static_cast<char>(c);
    }
    controls += '\x7f';
    // A broken sequence costs one U+FFFD for each of its bytes, not one for the whole: "\xe2\x82x"
    // loses two bytes and gives two marks, and the x after them survives as itself.
    const struct {
        std::string input;
        std::string decoded;  // what a JSON reader gets back
    } cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"quote \" and backslash \\ and slash /", "quote \" and backslash \\ and slash /"},
        {"line\nbreak\ttab\rcr\bbs\fff", "line\nbreak\ttab\rcr\bbs\fff"},
        {controls, controls},
        {"Мяу, 猫, 🐈", "Мяу, 猫, 🐈"},
        {"\xff", fffd},                                   // never a UTF-8 byte
        {"\xc3", fffd},                                   // sequence cut at the end
        {"\xe2\x82x", fffd + fffd + "x"},                 // cut in the middle
        {"\xc0\x80", fffd + fffd},                        // overlong NUL
        {"\xe0\x80\xaf", fffd + fffd + fffd},             // overlong slash
        {"\xed\xa0\x80", fffd + fffd + fffd},             // a surrogate half
        {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"\x80 lone continuation", fffd + " lone continuation"},
        {"\xe2\x80\xa8\xe2\x80\xa9", "\xe2\x80\xa8\xe2\x80\xa9"},
        {"\xf0\x9f\x90\xb1\xf4\x8f\xbf\xbf",
         "\xf0\x9f\x90\xb1\xf4\x8f\xbf\xbf"},  // the highest code point is fine
    };
    for (const auto& c : cases) {
        const std::string json = Escaped(c.input);
        SCOPED_TRACE(json);
        for (const char ch : json) {
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20u) << "raw control character";
        }
        EXPECT_EQ(json.find("\xe2\x80\xa8"), std::string::npos);  // escaped: some readers end lines on it
        // Reading the text back with a separate JSON library proves the meaning, whatever escape
        // was chosen for each character.
        EXPECT_EQ(Json::parse(json).get<std::string>(), c.decoded);
    }
    EXPECT_EQ(Escaped("a\nb"), "\"a\\nb\"");
    // The length is given because a plain "\0" would convert to an empty string.
    EXPECT_EQ(Escaped(std::string("\0", 1)), "\"\\u0000\"");
    EXPECT_EQ(Escaped("\xff"), "\"\\ufffd\"");

    // Random bytes, which also make up every kind of broken sequence: always readable.
    std::mt19937 rng(1234);
    // The seed is fixed, so a failing round comes back on the next run. Lengths run from 0 to 23.
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(rng() % 24, '\0');
        for (char& b : bytes) {
            // One byte in four is drawn from 0x80..0xff and the others from the whole range, so
            // about five in eight are high bytes and broken sequences turn up often.
            b = static_cast<char>(rng() % 4 == 0 ? 0x80 + rng() % 0x80 : rng() % 256);
        }
        const std::string json = Escaped(bytes);
        // Only validity is checked here, since the test does not work out which replacements
        // random bytes should give.
        EXPECT_TRUE(Json::accept(json)) << json;
    }
}

// The trace and the clock are process-wide, so each test must leave both as it found them.
class TraceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scaled time first, unscaled second; TearDown reads the pair in that order.
        saved = {engine::Time::time, engine::Time::unscaledTime};
        savedFrame = engine::Time::frameCount;
    }
    void TearDown() override {
        // Runs even where a test has already closed the trace. It comes before the fixture's
        // members are destroyed, so the file is closed by the time its folder object goes.
        Trace::Close();
        engine::Time::time = saved.first;
        engine::Time::unscaledTime = saved.second;
        engine::Time::frameCount = savedFrame;
    }
    // Parses each line by itself, so an event split over two lines or two events on one line make
    // the parser throw and the test fail. Tests close the trace before calling this.
    std::vector<Json> Lines() const {
        std::vector<Json> out;
        std::istringstream in(ReadAll(path));
        std::string line;
        while (std::getline(in, line)) {
            out.push_back(Json::parse(line));
        }
        return out;
    }
    TestDir dir;
    // Must stay below dir: members are initialised in declaration order, and this one is built
    // from it.
    std::string path = dir / "trace.jsonl";
    std::pair<float, float> saved;
    std::int64_t savedFrame = 0;
};

TEST_F(TraceFileTest, OneLinePerEventWithTheClockAndTypedFields) {
    ASSERT_TRUE(Trace::Open(path));
    EXPECT_TRUE(Trace::IsOpen());
    engine::Time::time = 12.5f;
    // A value with no exact binary form, to test how the float is written as text.
    engine::Time::unscaledTime = 1.0f / 60.0f;
    engine::Time::frameCount = 750;
    const std::string name = "Cat \"01\"\n";
    // The values sit where a careless conversion would show. The price is -(2^53 + 1), which a
    // double would round to -9007199254740992, and big does not fit a signed 64-bit integer. The
    // last two fields reuse names that the trace writes itself.
    Trace::Event("purchaseCompleted", {{"zone", 3},
                                       {"price", std::int64_t{-9007199254740993}},
                                       {"big", std::numeric_limits<std::uint64_t>::max()},
                                       {"ratio", 0.1},
                                       {"speed", 1.5f},
                                       {"broken", std::nan("")},
                                       {"far", std::numeric_limits<float>::infinity()},
                                       {"opened", true},
                                       {"name", name},
                                       {"view", std::string_view("v")},
                                       {"literal", "lit"},
                                       {"none", nullptr},
                                       {"time", 99},
                                       {"event", "mine"}});
    // Only the frame moves on, so the second line must differ from the first in its frame while
    // the times repeat.
    engine::Time::frameCount = 751;
    Trace::Event("sceneLoaded");
    Trace::Close();
    // Dropped without effect: the count of two lines below would otherwise be three.
    Trace::Event("afterClose");
    EXPECT_FALSE(Trace::IsOpen());

    const std::string text = ReadAll(path);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const Json& a = lines[0];
    EXPECT_EQ(a["event"], "purchaseCompleted");
    EXPECT_EQ(a["time"].get<double>(), 12.5);
    EXPECT_EQ(a["unscaledTime"].get<float>(), 1.0f / 60.0f);  // the shortest text that reads back exactly
    EXPECT_EQ(a["frame"], 750);
    EXPECT_EQ(a["zone"], 3);
    EXPECT_EQ(a["price"].get<std::int64_t>(), -9007199254740993);
    EXPECT_EQ(a["big"].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(a["ratio"].get<double>(), 0.1);
    EXPECT_EQ(a["speed"].get<double>(), 1.5);
    // JSON has no NaN or infinity, so both become null and the line stays readable.
    EXPECT_TRUE(a["broken"].is_null());
    EXPECT_TRUE(a["far"].is_null());
    EXPECT_EQ(a["opened"], true);
    EXPECT_EQ(a["name"], name);
    EXPECT_EQ(a["view"], "v");
    EXPECT_EQ(a["literal"], "lit");
    EXPECT_TRUE(a["none"].is_null());
    EXPECT_EQ(a["_time"], 99);  // a field cannot hide the clock or the kind
    EXPECT_EQ(a["_event"], "mine");
    // Objects compare by content, so key order does not matter here, but the numbers do:
    // 0.016666668 must match as a double, and a longer spelling of the same float would fail.
    EXPECT_EQ(lines[1],
              Json::parse(R"({"time":12.5,"unscaledTime":0.016666668,"frame":751,"event":"sceneLoaded"})"));

    // Opening again starts a new file.
    ASSERT_TRUE(Trace::Open(path));
    Trace::Event("again");
    Trace::Close();
    // One line, not three: the two events of the first session are gone.
    ASSERT_EQ(Lines().size(), 1u);
}

TEST_F(TraceFileTest, UnwritablePathIsRefusedWithALogLine) {
    LogCapture log;
    // The parent folders do not exist, and opening does not create them.
    EXPECT_FALSE(Trace::Open(dir / "no/such/folder/trace.jsonl"));
    EXPECT_FALSE(Trace::IsOpen());
    EXPECT_EQ(log.Problems("Cannot create the trace file"), 1);
}

// Other threads do not read the main thread's clock: their events are stamped when written.
TEST_F(TraceFileTest, EventsFromOtherThreadsAreWrittenOnTheMainThread) {
    ASSERT_TRUE(Trace::Open(path));
    engine::Time::time = 1.0f;
    // The join makes sure the event has been handed over before the file is looked at.
    std::thread worker([] { Trace::Event("saveWritten", {{"bytes", 4096}}); });
    worker.join();
    // Still empty, because the event waits in a queue until the main thread dispatches it.
    EXPECT_EQ(ReadAll(path), "");
    engine::Time::time = 2.0f;
    Trace::DispatchQueued();
    engine::Time::time = 3.0f;
    Trace::Event("after");
    Trace::Close();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "saveWritten");
    EXPECT_EQ(lines[0]["bytes"], 4096);
    // The clock read 1 when the event was raised, 2 at the dispatch and 3 at the next event; the
    // stamp is the dispatch time.
    EXPECT_EQ(lines[0]["time"], 2.0);
    EXPECT_EQ(lines[1]["event"], "after");
}

#if defined(__SANITIZE_ADDRESS__)
// Per thread, so allocations made by other threads during a measurement do not count.
thread_local bool tCounting = false;
thread_local long tAllocations = 0;
// Called from within the allocator, so it must not allocate; it touches nothing but the two
// thread-local values.
void OnMalloc(const volatile void*, std::size_t) {
    if (tCounting) ++tAllocations;
}
void OnFree(const volatile void*) {}

// The hooks are installed once for the process and stay, counting nothing while the flag is down.
// The flag goes up after the check on the installation, so that the check's own allocations stay
// out of the result.
long CountAllocations(const std::function<void()>& body) {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    EXPECT_TRUE(installed);
    tAllocations = 0;
    tCounting = true;
    body();
    tCounting = false;
    return tAllocations;
}
#endif

// Counted through the AddressSanitizer's hooks: only the sanitizer build checks it.
TEST_F(TraceFileTest, ClosedTraceCostsNoAllocationCountedUnderTheSanitizers) {
#if defined(__SANITIZE_ADDRESS__)
    const std::string name = "a name long enough not to fit in a small string buffer";
    // The counter sees allocations at all ...
    EXPECT_GT(CountAllocations([&] {
                  // The copy of 54 characters has to go to the heap. Without this control, hooks
                  // that never fire would let the zero checks below pass.
                  std::string copy = name;
                  EXPECT_EQ(copy.size(), name.size());
              }),
              0);
    // ... and a closed trace makes none.
    EXPECT_EQ(CountAllocations([&] {
                  // The braced field list is built on every call even though the trace is closed,
                  // so this also proves that making a field from a string does not copy the text
                  // to the heap.
                  for (int i = 0; i < 1000; ++i)
                      Trace::Event("moneyCollected",
                                   {{"amount", i}, {"name", name}, {"note", "text"}, {"rate", 0.5}});
              }),
              0);
    // An open one reuses its line buffer once warmed up.
    ASSERT_TRUE(Trace::Open(path));
    // Carries the same long name as the measured events, so the buffer has grown before counting
    // starts.
    Trace::Event("warmUp", {{"name", name}});
    EXPECT_EQ(CountAllocations([&] {
                  for (int i = 0; i < 100; ++i)
                      Trace::Event("moneyCollected", {{"amount", i}, {"name", name}});
              }),
              0);
    Trace::Close();
    // The warm-up and the hundred measured events; the thousand sent while closed left nothing
    // behind.
    EXPECT_EQ(Lines().size(), 101u);
#else
    GTEST_SKIP() << "allocations are counted through the AddressSanitizer hooks";
#endif
}

}  // namespace
