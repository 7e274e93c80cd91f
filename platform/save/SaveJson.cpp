/*
 * Converts save objects to JSON text and back through the object's own Fields method, which names
 * each stored field to a visitor. For writing, the visitor is a JsonWriter that appends characters
 * directly. For reading, the text is parsed into a tree first and a JsonReader looks up each name
 * in it. Both keep a stack that follows the nesting, so each successful Begin call needs its
 * matching End call.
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
        // Opens the root object; Finish adds the closing brace.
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
        // JSON has no NaN or infinity. The null written instead is not a number to the reader, so
        // the field keeps its default.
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
    // Moves the text out, so it may be called only once, after the last field.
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
    // The list gets its own stack entry, and BeginItem pushes another for each item. Commas
    // between items come from the index, not from that entry.
    bool BeginList(std::string_view name, std::size_t&) override {
        Key(name);
        out += '[';
        first.push_back(true);
        return true;
    }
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
    // One entry per open object or list, true until a member has been written there. The initial
    // entry belongs to the root. It is why {"a":1,"b":2} gets a comma before "b" but none before
    // "a".
    std::vector<bool> first{true};
    void Key(std::string_view name) {
        if (!first.back()) out += ',';
        first.back() = false;
        Quoted(name);
        out += ':';
    }
    template <class T>
    void Int(T v) {
        // The longest 64-bit value has 20 characters including its sign, so the conversion cannot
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
        // Keeps whole values recognisable as reals: 3 becomes 3.0, while 0.5 and 1e+20 stay as
        // they are.
        if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
    }
    void Quoted(std::string_view s) {
        out += '"';
        std::size_t run = 0;  // start of the stretch that needs no escaping, appended in one go
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Unsigned, so that UTF-8 bytes above 0x7F pass through; as negative chars they would
            // count as control characters.
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            // For a"b the loop stops at index 1, appends "a" and then the escaped quote, and sets
            // run to 2. The append after the loop adds "b".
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

// Holds pointers into the parsed tree, which must outlive the reader and stay unmodified.
class JsonReader final : public SaveFields {
public:
    explicit JsonReader(const Json& root) : stack{&root} {}
    bool Reading() const override { return true; }
    void Field(std::string_view name, std::int32_t& v) override {
        if (const Json* j = Find(name); j && j->is_number_integer()) {
            const auto x = j->get<std::int64_t>();
            // A value such as 3000000000 does not fit and leaves the field alone instead of
            // wrapping.
            if (x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max())
                v = static_cast<std::int32_t>(x);
        }
    }
    void Field(std::string_view name, std::int64_t& v) override {
        if (const Json* j = Find(name); j && j->is_number_integer()) v = j->get<std::int64_t>();
    }
    void Field(std::string_view name, float& v) override {
        // Whole numbers are accepted too, so 3 reads as 3.0. The integer fields are stricter and
        // ignore 3.0.
        if (const Json* j = Find(name); j && j->is_number()) v = static_cast<float>(j->get<double>());
    }
    void Field(std::string_view name, double& v) override {
        if (const Json* j = Find(name); j && j->is_number()) v = j->get<double>();
    }
    void Field(std::string_view name, bool& v) override {
        if (const Json* j = Find(name); j && j->is_boolean()) v = j->get<bool>();
    }
    void Field(std::string_view name, std::string& v) override {
        if (const Json* j = Find(name); j && j->is_string()) v = j->get<std::string>();
    }
    void Field(std::string_view name, std::vector<std::int32_t>& v) override {
        const Json* j = Find(name);
        if (!j || !j->is_array()) return;
        // Collected separately so that one bad element rejects the whole list: [1,"x"] leaves the
        // field as it was, not half filled.
        std::vector<std::int32_t> out;
        for (const Json& e : *j) {
            if (!e.is_number_integer()) return;
            const auto x = e.get<std::int64_t>();
            if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) return;
            out.push_back(static_cast<std::int32_t>(x));
        }
        v = std::move(out);
    }

protected:
    bool BeginRecord(std::string_view name) override {
        const Json* j = Find(name);
        // Returning false without pushing is correct, because Record then skips EndRecord.
        if (!j || !j->is_object()) return false;
        stack.push_back(j);
        return true;
    }
    void EndRecord() override { stack.pop_back(); }
    bool BeginList(std::string_view name, std::size_t& count) override {
        const Json* j = Find(name);
        if (!j || !j->is_array()) return false;
        // Records sizes its vector from this count. An empty list therefore clears the vector,
        // while a missing one leaves it unchanged.
        count = j->size();
        stack.push_back(j);
        return true;
    }
    // The list is on top of the stack here, so the previous item must have been popped by EndItem.
    void BeginItem(std::size_t index) override { stack.push_back(&(*stack.back())[index]); }
    void EndItem() override { stack.pop_back(); }
    void EndList() override { stack.pop_back(); }

private:
    std::vector<const Json*> stack;
    const Json* Find(std::string_view name) const {
        const Json& top = *stack.back();
        // A list item may be something other than an object, such as a number; its fields then all
        // count as missing.
        if (!top.is_object()) return nullptr;
        auto it = top.find(std::string(name));
        return it == top.end() ? nullptr : &*it;
    }
};

}  // namespace

// Fields takes mutable references because reading uses it too, so the object cannot be const here.
std::string SaveJson::Write(ISaveObject& object) {
    JsonWriter w;
    object.Fields(w);
    return w.Finish();
}

bool SaveJson::Read(std::string_view text, ISaveObject& object, std::string& error) {
    // Nesting is bounded by the parser callback, so a hostile text cannot exhaust the stack.
    constexpr int kMaxDepth = 64;
    // The final false turns exceptions off: a syntax error yields a discarded value, which the
    // next check catches.
    Json root = Json::parse(
        text.begin(), text.end(),
        [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; }, false);
    // Valid JSON of another kind, such as [1], is refused as well. The object has not been touched
    // at this point.
    if (root.is_discarded() || !root.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    JsonReader r(root);
    object.Fields(r);
    return true;
}

}  // namespace engine
