/*
 * Reads a JSON settings file into AppSettings field by field, so that a bad value costs only its
 * own field and an unreadable file leaves the defaults. Load joins the steps: ReadFile fetches the
 * text, Parse turns it into JSON and hands the object to Apply, and the password from the
 * environment is laid over the result last. Current, SetCurrent and Reload share one slot for the
 * whole process, filled on first use. Warnings name the file, the field and a fixed reason, and
 * rejected values stay out of them.
 */
#include "platform/app/AppSettings.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/core/Excerpt.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "[Settings] ";
// 1048576 bytes; a file of exactly this size is still read, as ReadFile refuses only larger ones.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

using Json = nlohmann::json;

void Complain(const std::string& file, std::string_view field, std::string_view reason) {
    Log::Warning(std::string(kTag) + file + ": field \"" + std::string(field) + "\": " + std::string(reason) +
                 "; using the default");
}

bool HasControlOrSpace(std::string_view s) {
    for (const char c : s) {
        // Without the cast, bytes from 0x80 up (UTF-8 text) would be negative where char is signed
        // and count as control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

constexpr std::size_t kKeyExcerpt = 24;

// Checks return an empty reason when the value is fine.
using Check = std::string (*)(const std::string&);

std::string CheckAddress(const std::string& v) {
    if (v.empty()) {
        return {};
    }
    const auto at = v.find('@');
    // Exactly one @ with something on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" are
    // refused.
    if (at == std::string::npos || at == 0 || at + 1 == v.size() ||
        v.find('@', at + 1) != std::string::npos || HasControlOrSpace(v)) {
        return "not a mail address (name@host)";
    }
    return {};
}
// An empty host passes, since there is nothing in it to refuse; the slash test catches a web
// address put here by mistake.
std::string CheckHost(const std::string& v) {
    if (HasControlOrSpace(v) || v.find('/') != std::string::npos) {
        return "not a host name";
    }
    return {};
}
std::string CheckUrl(const std::string& v) {
    if (!Application::IsOpenableUrl(v)) {
        return "not an http or https address";
    }
    return {};
}
// For addresses that may be left blank: an empty string in the file replaces the default instead
// of being refused.
std::string CheckOptionalUrl(const std::string& v) {
    return v.empty() ? std::string() : CheckUrl(v);
}
std::string CheckPath(const std::string& v) {
    for (const char c : v) {
        // Unlike HasControlOrSpace this lets 0x20 through, because file paths may contain spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return "not a file path";
        }
    }
    return {};
}
std::string CheckAny(const std::string&) {
    return {};
}

// The member pointer lets one loop in Apply fill every plain string setting, so a new one needs
// only a row in the table below. Names must be unique: the search there runs to the end and the
// last match would win.
struct StringField {
    const char* name;
    std::string AppSettings::*member;
    Check check;
};
const StringField kStringFields[] = {
    {"reportAddress", &AppSettings::reportAddress, CheckAddress},
    {"smtpHost", &AppSettings::smtpHost, CheckHost},
    {"smtpUser", &AppSettings::smtpUser, CheckAny},
    {"smtpPassword", &AppSettings::smtpPassword, CheckAny},
    {"firstProbeUrl", &AppSettings::firstProbeUrl, CheckOptionalUrl},
    {"secondProbeUrl", &AppSettings::secondProbeUrl, CheckOptionalUrl},
    {"caFile", &AppSettings::caFile, CheckPath},
    {"analyticsUrl", &AppSettings::analyticsUrl, CheckOptionalUrl},
    {"storePageUrl", &AppSettings::storePageUrl, CheckUrl},
    {"promotedStorePageUrl", &AppSettings::promotedStorePageUrl, CheckUrl},
    {"privacyPageUrl", &AppSettings::privacyPageUrl, CheckUrl},
};
constexpr const char* kPortField = "smtpPort";
constexpr const char* kIgnoreField = "reportIgnore";

// The parser's message without the text it last read: that text may be the password.
std::string ParseReason(const Json::parse_error& e) {
    std::string what = e.what();
    const auto start = what.find("syntax error");
    // Without the expected marker the raw message is not passed on, as it could not be trimmed
    // reliably.
    if (start == std::string::npos) {
        return "syntax error";
    }
    // Drops the library's own prefix with its position, which Parse already reports through
    // LineAndColumn.
    what = what.substr(start);
    if (const auto cut = what.find("; last read"); cut != std::string::npos) {
        what.resize(cut);
    }
    return what;
}

void LineAndColumn(const std::string& text, std::size_t byte, std::size_t& line, std::size_t& column) {
    line = 1;
    column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

std::optional<std::string> ReadFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Log::Debug(std::string(kTag) + "No settings file at " + path + "; using the defaults");
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    // The error code is tested first because the size means nothing when the call failed.
    if (ec || size > kMaxFileSize) {
        Log::Warning(std::string(kTag) + path + ": " +
                     (ec ? "cannot be read (" + ec.message() + ")" : "larger than 1 MB") +
                     "; using the defaults for every field");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Inserting the buffer leaves the flags of the input stream alone, so what shows here is a
    // failed open. An empty file passes and is then refused by Parse as invalid JSON.
    if (!in && !in.eof()) {
        Log::Warning(std::string(kTag) + path + ": cannot be read; using the defaults for every field");
        return std::nullopt;
    }
    return text.str();
}

// Expects an object, which Parse has checked. A refused value leaves its field in out untouched,
// so the default stays.
void Apply(const Json& root, const std::string& path, AppSettings& out) {
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == kPortField) {
            // A number written as 25.0 is a float to the parser and is refused. Integers too large
            // for long long wrap to negative values and fail the lower bound.
            if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 65535) {
                Complain(path, key, "expected a whole number from 1 to 65535");
            } else {
                out.smtpPort = value.get<int>();
            }
            continue;
        }
        if (key == kIgnoreField) {
            // Entries are kept as they are; whether each compiles is the reporter's to say.
            if (!value.is_array()) {
                Complain(path, key, "expected a list of strings");
                continue;
            }
            std::vector<std::string> entries;
            for (std::size_t i = 0; i < value.size(); ++i) {
                const Json& entry = value[i];
                // The type test must come first: get_ref throws on anything but a string, and
                // Parse would then drop the whole file over one entry.
                if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
                    Log::Warning(std::string(kTag) + path + ": field \"" + key + "\": entry " +
                                 std::to_string(i + 1) + " is not a non-empty string; it is skipped");
                    continue;
                }
                entries.push_back(entry.get<std::string>());
            }
            // Replaces the list rather than adding to it, so an empty array clears the default
            // entries.
            out.reportIgnore = std::move(entries);
            continue;
        }
        const StringField* field = nullptr;
        for (const auto& f : kStringFields) {
            if (key == f.name) {
                field = &f;
            }
        }
        if (!field) {
            // Only a short, escaped excerpt of the key, never its value: the key may be anything a
            // person typed, a password pasted into the wrong place or text that forges log lines.
            Log::Warning(std::string(kTag) + path + ": unknown field \"" + Excerpt(key, kKeyExcerpt) + "\" is ignored");
            continue;
        }
        if (!value.is_string()) {
            Complain(path, key, "expected a string");
            continue;
        }
        const std::string& v = value.get_ref<const std::string&>();
        if (const std::string reason = field->check(v); !reason.empty()) {
            Complain(path, key, reason);
            continue;
        }
        out.*(field->member) = v;
    }
}

// The password is taken all the same; the owner is told how to keep it to themselves.
void WarnIfSecretIsExposed(const std::string& path, const AppSettings& s) {
    if (s.smtpPassword.empty()) {
        return;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::perms p = fs::status(path, ec).permissions();
    // Either read bit is enough: mode 0644 warns, 0600 does not. If the permissions cannot be
    // read, nothing is logged.
    if (ec || (p & (fs::perms::group_read | fs::perms::others_read)) == fs::perms::none) {
        return;
    }
    Log::Warning(
        std::string(kTag) + path + ": field \"smtpPassword\": the file can be read by other users; " +
        "make it private (chmod 600) or set " + std::string(AppSettings::kPasswordVariable) + " instead");
}

// An empty result tells Load that there is no folder to look in.
std::string_view DataDir() {
    return Application::HasPersistentDataPath() ? std::string_view(Application::persistentDataPath())
                                                : std::string_view();
}

// Empty means nothing has been loaded or set yet. Being local to the function, it is constructed
// on the first call, whatever the order of static initialisation.
std::optional<AppSettings>& Slot() {
    static std::optional<AppSettings> settings;
    return settings;
}

}  // namespace

// Appends the identifier as a percent-encoded query value: with a store page of "page?x=1", the
// identifier "a b" gives "page?x=1&id=a%20b".
std::string AppSettings::StorePageFor(std::string_view identifier) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = storePageUrl;
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += "id=";
    for (const char c : identifier) {
        // isalnum needs a non-negative value, and the shift below must give an index from 0 to 15:
        // 0xE9 becomes "%E9".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '.' || c == '_' || c == '-' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 15];
        }
    }
    return url;
}

AppSettings AppSettings::Parse(std::string_view text, const std::string& path) {
    AppSettings out;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        std::size_t line = 0, column = 0;
        LineAndColumn(std::string(text), e.byte, line, column);
        Log::Warning(std::string(kTag) + path + ": not valid JSON at line " + std::to_string(line) + ", column " +
                     std::to_string(column) + " (" + ParseReason(e) + "); using the defaults for every field");
        return out;
    } catch (const Json::exception&) {
        // The parser's other refusals (a number too large for a double, 1e999) carry the text.
        Log::Warning(std::string(kTag) + path +
                     ": holds a number too large to read; using the defaults for every field");
        return out;
    }
    if (!root.is_object()) {
        Log::Warning(std::string(kTag) + path + ": expected a JSON object; using the defaults for every field");
        return out;
    }
    try {
        Apply(root, path, out);
    } catch (const Json::exception&) {
        // Apply checks every type before it reads; should one slip through, the file as a whole is
        // refused rather than the start.
        Log::Warning(std::string(kTag) + path + ": could not be read; using the defaults for every field");
        // A fresh object, not out, which Apply may have filled halfway.
        return AppSettings{};
    }
    return out;
}

AppSettings AppSettings::Load(std::string_view dir) {
    AppSettings out;
    // With no folder the file is skipped, but the environment variable below still counts.
    if (!dir.empty()) {
        const std::string path = (std::filesystem::path(std::string(dir)) / kFileName).string();
        if (auto text = ReadFile(path)) {
            out = Parse(*text, path);
            // Runs before the environment is read, so it judges the password that came from the
            // file.
            WarnIfSecretIsExposed(path, out);
        }
    }
    // Comes after the file so that the variable wins; one that is set but empty counts as not set.
    if (const char* env = std::getenv(std::string(kPasswordVariable).c_str()); env && *env) {
        out.smtpPassword = env;
    }
    return out;
}

// Loads on first use. The reference normally points into the slot, so a later SetCurrent or Reload
// changes what its holder sees; copy the settings to keep them.
const AppSettings& AppSettings::Current() {
    if (!Slot()) {
        Reload();
    }
    static const AppSettings defaults;
    // Still empty only while loading: a log listener asked during the load's own log lines.
    return Slot() ? *Slot() : defaults;
}
// Called before the first Current, this keeps the file from being read at all, since the slot is
// then already filled.
void AppSettings::SetCurrent(AppSettings settings) {
    Slot() = std::move(settings);
}
void AppSettings::Reload() {
    static bool loading = false;
    // Load writes log lines, and a listener that calls Current while the slot is empty lands here
    // again; without this return the two would call each other endlessly.
    if (loading) {
        return;
    }
    loading = true;
    // Loaded into a local first, so the slot keeps its earlier settings until the new ones are
    // complete.
    AppSettings loaded = Load(DataDir());
    loading = false;
    Slot() = std::move(loaded);
}

}  // namespace engine
