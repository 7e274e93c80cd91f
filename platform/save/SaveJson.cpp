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

// A float printed with the fewest digits that read back to the same float ("0.1", not 0.10000000149).
double ShortestFloat(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0.0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

class JsonWriter final : public SaveFields {
public:
    Json root = Json::object();
    bool Reading() const override { return false; }
    void Field(std::string_view name, std::int32_t& v) override { Slot(name) = v; }
    void Field(std::string_view name, std::int64_t& v) override { Slot(name) = v; }
    void Field(std::string_view name, float& v) override {
        if (std::isfinite(v)) Slot(name) = ShortestFloat(v);
        else Slot(name) = nullptr;
    }
    void Field(std::string_view name, double& v) override {
        if (std::isfinite(v)) Slot(name) = v;
        else Slot(name) = nullptr;
    }
    void Field(std::string_view name, bool& v) override { Slot(name) = v; }
    void Field(std::string_view name, std::string& v) override { Slot(name) = v; }
    void Field(std::string_view name, std::vector<std::int32_t>& v) override { Slot(name) = v; }

protected:
    bool BeginRecord(std::string_view name) override {
        Json& s = Slot(name);
        s = Json::object();
        stack.push_back(&s);
        return true;
    }
    void EndRecord() override { stack.pop_back(); }
    bool BeginList(std::string_view name, std::size_t&) override {
        Json& s = Slot(name);
        s = Json::array();
        stack.push_back(&s);
        return true;
    }
    void BeginItem(std::size_t) override {
        Json& list = *stack.back();
        list.push_back(Json::object());
        stack.push_back(&list.back());
    }
    void EndItem() override { stack.pop_back(); }
    void EndList() override { stack.pop_back(); }

private:
    std::vector<Json*> stack{&root};
    Json& Slot(std::string_view name) { return (*stack.back())[std::string(name)]; }
};

class JsonReader final : public SaveFields {
public:
    explicit JsonReader(const Json& root) : stack{&root} {}
    bool Reading() const override { return true; }
    void Field(std::string_view name, std::int32_t& v) override {
        if (const Json* j = Find(name); j && j->is_number_integer()) {
            const auto x = j->get<std::int64_t>();
            if (x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max())
                v = static_cast<std::int32_t>(x);
        }
    }
    void Field(std::string_view name, std::int64_t& v) override {
        if (const Json* j = Find(name); j && j->is_number_integer()) v = j->get<std::int64_t>();
    }
    void Field(std::string_view name, float& v) override {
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
        if (!j || !j->is_object()) return false;
        stack.push_back(j);
        return true;
    }
    void EndRecord() override { stack.pop_back(); }
    bool BeginList(std::string_view name, std::size_t& count) override {
        const Json* j = Find(name);
        if (!j || !j->is_array()) return false;
        count = j->size();
        stack.push_back(j);
        return true;
    }
    void BeginItem(std::size_t index) override { stack.push_back(&(*stack.back())[index]); }
    void EndItem() override { stack.pop_back(); }
    void EndList() override { stack.pop_back(); }

private:
    std::vector<const Json*> stack;
    const Json* Find(std::string_view name) const {
        const Json& top = *stack.back();
        if (!top.is_object()) return nullptr;
        auto it = top.find(std::string(name));
        return it == top.end() ? nullptr : &*it;
    }
};

}  // namespace

std::string SaveJson::Write(ISaveObject& object) {
    JsonWriter w;
    object.Fields(w);
    return w.root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SaveJson::Read(std::string_view text, ISaveObject& object, std::string& error) {
    // Nesting is bounded by the parser callback, so a hostile text cannot exhaust the stack.
    constexpr int kMaxDepth = 64;
    Json root = Json::parse(
        text.begin(), text.end(),
        [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; }, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    JsonReader r(root);
    object.Fields(r);
    return true;
}

}  // namespace engine
