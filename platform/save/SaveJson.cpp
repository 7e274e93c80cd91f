/*
 * Turns save objects into JSON text and back, with the object's own Fields method driving both
 * directions. Write passes it a JsonWriter, which appends each member to a string as it is
 * visited; Read parses the text into a tree and passes a JsonReader, which looks the members up by
 * name. Both keep a stack that grows in a Begin call and shrinks in the matching End call, so the
 * calls must stay paired. The reader does not stop at a bad member: it notes the first problem and
 * goes on, and Read turns that note into a failure at the end.
 */
#include "platform/save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/save/SaveFields.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Writes the text straight into a string: a save runs on the main thread, and building a
// JSON tree first costs several times more.
class JsonWriter final : public SaveFields {
public:
    std::string out;
    JsonWriter() {
        out.reserve(256);
        out += '{';
    }
    bool Reading() const override { return false; }
    void Field(std::string_view name, std::int32_t& v) override {
        Key(name);
        Int(v);
    }
    void Field(std::string_view name, std::int64_t& v) override {
        Key(name);
        Int(v);
    }
    void Field(std::string_view name, float& v) override {
        Key(name);
        // to_chars would spell these values as inf or nan, which JSON does not allow.
        if (std::isfinite(v)) Number(v);
        else out += "null";
    }
    void Field(std::string_view name, double& v) override {
        Key(name);
        if (std::isfinite(v)) Number(v);
        else out += "null";
    }
    void Field(std::string_view name, bool& v) override {
        Key(name);
        out += v ? "true" : "false";
    }
    void Field(std::string_view name, std::string& v) override {
        Key(name);
        Quoted(v);
    }
    void Field(std::string_view name, std::vector<std::int32_t>& v) override {
        Key(name);
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            Int(v[i]);
        }
        out += ']';
    }
    // Closes the brace opened by the constructor and moves the text out, so it is called once,
    // after the last field.
    std::string Finish() {
        out += '}';
        return std::move(out);
    }

protected:
    bool BeginRecord(std::string_view name) override {
        Key(name);
        out += '{';
        first.push_back(true);
        return true;
    }
    void EndRecord() override {
        out += '}';
        first.pop_back();
    }
    // The count is left as Records set it, the size of the vector being written.
    bool BeginList(std::string_view name, std::size_t&) override {
        Key(name);
        out += '[';
        first.push_back(true);
        return true;
    }
    // Items have no key, so their commas come from the index and not from `first`. The entry
    // pushed here serves the members inside the item.
    void BeginItem(std::size_t index) override {
        if (index) out += ',';
        out += '{';
        first.push_back(true);
    }
    void EndItem() override {
        out += '}';
        first.pop_back();
    }
    void EndList() override {
        out += ']';
        first.pop_back();
    }

private:
    // One entry for each open object or list, true until a member is written in it. Fields a = 1
    // and a record r holding b = 2 give {"a":1,"r":{"b":2}}: the comma before "r" comes from the
    // outer entry, and b gets none because BeginRecord pushed a fresh one.
    std::vector<bool> first{true};
    void Key(std::string_view name) {
        if (!first.back()) out += ',';
        first.back() = false;
        Quoted(name);
        out += ':';
    }
    template <class T>
    void Int(T v) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot
        // run out of room.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
    template <class T>
    void Number(T v) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);  // the fewest digits that read back the same
        const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
        out += text;
        // Keeps the value a floating-point number in the text: 5 becomes 5.0, while 0.5 and 1e+20
        // stay as they are. It also saves the sign of negative zero, since a bare -0 would be
        // parsed as the integer 0.
        if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
    }
    void Quoted(std::string_view s) {
        out += '"';
        std::size_t run = 0;  // start of the stretch that needs no escaping, appended in one go
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Without the cast, bytes from 0x80 up could be negative where char is signed and
            // would be taken for control characters.
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            // For the three characters a"b the quote at index 1 first flushes a, moves `run` to 2
            // and adds the escaped quote; the append after the loop then brings b.
            out.append(s.data() + run, i - run);
            run = i + 1;
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default: {
                    static const char* hex = "0123456789abcdef";
                    const char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    out.append(u, 6);
                }
            }
        }
        out.append(s.data() + run, s.size() - run);
        out += '"';
    }
};

// Reads members by name. A missing member keeps its default (older files lack newer fields); a
// member that is there with the wrong type or out of range is damage: the first one is kept, with
// its place (ZoneSaves[2].placedCurrencyAmount), and the caller drops the whole object.
class JsonReader final : public SaveFields {
public:
    // The stack holds pointers into the parsed tree, so the root must outlive the reader and stay
    // unchanged.
    explicit JsonReader(const Json& root) : stack{&root} {}
    std::string problem;

    bool Reading() const override { return true; }
    void Field(std::string_view name, std::int32_t& v) override {
        std::int64_t x = 0;
        if (Whole(name, x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
            v = static_cast<std::int32_t>(x);
    }
    void Field(std::string_view name, std::int64_t& v) override {
        std::int64_t x = 0;
        if (Whole(name, x, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())) v = x;
    }
    void Field(std::string_view name, float& v) override {
        double x = 0;
        if (!Real(name, x)) return;
        // A number such as 1e39 fits a double but not a float, and converting it would be
        // undefined, so it is reported before the cast.
        if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<float>::max()) {
            Mismatch(name, "a number that fits a float", nullptr);
            return;
        }
        v = static_cast<float>(x);
    }
    void Field(std::string_view name, double& v) override {
        double x = 0;
        if (Real(name, x)) v = x;
    }
    void Field(std::string_view name, bool& v) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_boolean()) return Mismatch(name, "true or false", j);
        v = j->get<bool>();
    }
    void Field(std::string_view name, std::string& v) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_string()) return Mismatch(name, "a string", j);
        v = j->get<std::string>();
    }
    void Field(std::string_view name, std::vector<std::int32_t>& v) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_array()) return Mismatch(name, "a list of whole numbers", j);
        // The list is built aside and moved in at the end, so a bad element leaves the field's old
        // values whole.
        std::vector<std::int32_t> out;
        out.reserve(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& e = (*j)[i];
            if (!FitsWhole(e, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
                return Mismatch(std::string(name) + "[" + std::to_string(i) + "]", "a whole number of 32 bits", &e);
            out.push_back(static_cast<std::int32_t>(e.get<std::int64_t>()));
        }
        v = std::move(out);
    }

protected:
    // Returning false makes Record skip both the members and EndRecord, so nothing may be pushed
    // on those paths.
    bool BeginRecord(std::string_view name) override {
        const Json* j = Find(name);
        if (!j) return false;
        if (!j->is_object()) {
            Mismatch(name, "an object", j);
            return false;
        }
        stack.push_back(j);
        path.emplace_back(name);
        return true;
    }
    void EndRecord() override {
        stack.pop_back();
        path.pop_back();
    }
    bool BeginList(std::string_view name, std::size_t& count) override {
        const Json* j = Find(name);
        if (!j) return false;
        if (!j->is_array()) {
            Mismatch(name, "a list", j);
            return false;
        }
        // Records sizes its vector from this count. On the false returns above, the vector is not
        // touched.
        count = j->size();
        stack.push_back(j);
        path.emplace_back(name);
        return true;
    }
    void BeginItem(std::size_t index) override {
        const Json& item = (*stack.back())[index];
        // The index is added to the list's own path entry, so ZoneSaves becomes ZoneSaves[2] for
        // the third item, and EndItem cuts it off again.
        path.back() += "[" + std::to_string(index) + "]";
        if (!item.is_object()) Mismatch({}, "an object", &item);
        // An item that is not an object is pushed too, because Records calls EndItem regardless;
        // Find then yields nothing for its members, and they keep their defaults.
        stack.push_back(&item);
    }
    void EndItem() override {
        stack.pop_back();
        // The search runs from the end, so just the index added by BeginItem is removed.
        path.back().erase(path.back().rfind('['));
    }
    void EndList() override {
        stack.pop_back();
        path.pop_back();
    }

private:
    std::vector<const Json*> stack;
    std::vector<std::string> path;  // the records and list items we are inside

    const Json* Find(std::string_view name) const {
        const Json& top = *stack.back();
        if (!top.is_object()) return nullptr;  // already reported as damage
        auto it = top.find(std::string(name));
        return it == top.end() ? nullptr : &*it;
    }
    static bool FitsWhole(const Json& j, std::int64_t min, std::int64_t max) {
        // Unsigned values are compared as unsigned, since one above the signed 64-bit range would
        // wrap if converted first. `min` needs no test here because the callers all pass a
        // negative one. For a 32-bit field, 3000000000 is above 2147483647 and is refused.
        if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
        return j.is_number_integer() && j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
    }
    bool Whole(std::string_view name, std::int64_t& out, std::int64_t min, std::int64_t max) {
        const Json* j = Find(name);
        if (!j) return false;
        // The kind of number counts, not its value: 5.0 is parsed as floating point and is refused
        // for a whole-number field.
        if (!j->is_number_integer()) {
            Mismatch(name, "a whole number", j);
            return false;
        }
        if (!FitsWhole(*j, min, max)) {
            // The value has the right kind and the wrong size, so no found kind is passed; "not a
            // number" would mislead.
            Mismatch(name, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), nullptr);
            return false;
        }
        out = j->get<std::int64_t>();
        return true;
    }
    // The writer stores a number that is not finite as null, so null reads as "keep the default".
    bool Real(std::string_view name, double& out) {
        const Json* j = Find(name);
        if (!j || j->is_null()) return false;
        if (!j->is_number()) {
            Mismatch(name, "a number", j);
            return false;
        }
        out = j->get<double>();
        return true;
    }
    // Joins the path and the name with dots. A string found for placedCurrencyAmount in the third
    // zone gives: member "ZoneSaves[2].placedCurrencyAmount" should be a whole number, not a
    // string. The name is empty when the list item itself is at fault. Later problems are dropped,
    // so the message names the first one met in field order.
    void Mismatch(std::string_view name, std::string_view expected, const Json* found) {
        if (!problem.empty()) return;
        std::string where;
        for (const std::string& p : path) where += (where.empty() ? "" : ".") + p;
        if (!name.empty()) where += (where.empty() ? "" : ".") + std::string(name);
        problem = "member \"" + where + "\" should be " + std::string(expected);
        if (found) problem += ", not " + std::string(Article(*found));
    }
    static const char* Article(const Json& j) {
        switch (j.type()) {
            case Json::value_t::null: return "null";
            case Json::value_t::boolean: return "true or false";
            case Json::value_t::string: return "a string";
            case Json::value_t::array: return "a list";
            case Json::value_t::object: return "an object";
            case Json::value_t::number_float: return "a fraction";
            default: return "a number";
        }
    }
};

}  // namespace

std::string SaveJson::Write(ISaveObject& object) {
    JsonWriter w;
    object.Fields(w);
    return w.Finish();
}

bool SaveJson::Read(std::string_view text, ISaveObject& object, std::string& error) {
    // Nesting is bounded by the parser callback, so a hostile text cannot exhaust the stack.
    constexpr int kMaxDepth = 64;
    Json root;
    try {
        root = Json::parse(
            text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; }, true);
    } catch (const Json::parse_error& e) {
        // parse_error derives from Json::exception, so its handler has to stand before the general
        // one.
        error = "its text is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return false;
    } catch (const Json::exception&) {
        error = "its text holds a number too large to read";
        return false;
    }
    if (root.is_discarded()) {
        error = "its text is nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    // Find treats a top that is not an object as already reported, so without this test a text
    // such as [1,2] would pass as an object with every member missing.
    if (!root.is_object()) {
        error = "its text is not a JSON object";
        return false;
    }
    JsonReader r(root);
    object.Fields(r);
    if (!r.problem.empty()) {
        error = r.problem;
        return false;
    }
    return true;
}

}  // namespace engine
