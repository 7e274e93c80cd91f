#include "platform/core/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace engine {

struct Regex::Code {
    pcre2_code* p = nullptr;
    bool jit = false;
    ~Code() { pcre2_code_free(p); }
};
struct Regex::MatchData {
    pcre2_match_data* p = nullptr;
    pcre2_match_context* context = nullptr;
    ~MatchData() {
        pcre2_match_data_free(p);
        pcre2_match_context_free(context);
    }
};

namespace {
// A pattern from a settings file that backtracks without end gives up after this much work
// (well under a millisecond for the usual patterns) instead of holding up the frame.
constexpr uint32_t kMatchLimit = 100000;
}  // namespace

Regex::Regex(std::string_view source) : pattern(source) {
    int errorCode = 0;
    PCRE2_SIZE offset = 0;
    // UCP: \w, \d and \b know letters and digits beyond ASCII, as the patterns' authors expect.
    // MATCH_INVALID_UTF: a message with broken UTF-8 is still searched, never rejected.
    const uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), options,
                                         &errorCode, &offset, nullptr);
    if (!compiled) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        error = reinterpret_cast<const char*>(buffer);
        error += " at offset " + std::to_string(offset);
        return;
    }
    code = std::make_unique<Code>();
    code->p = compiled;
    code->jit = pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE) == 0;
    matchData = std::make_unique<MatchData>();
    matchData->p = pcre2_match_data_create_from_pattern(compiled, nullptr);
    matchData->context = pcre2_match_context_create(nullptr);
    if (matchData->context) {
        pcre2_set_match_limit(matchData->context, kMatchLimit);
        pcre2_set_depth_limit(matchData->context, kMatchLimit);
    }
}

Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const {
    if (!code || !matchData || !matchData->p) {
        return false;
    }
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    const int rc = code->jit ? pcre2_jit_match(code->p, subject, text.size(), 0, 0, matchData->p, matchData->context)
                             : pcre2_match(code->p, subject, text.size(), 0, 0, matchData->p, matchData->context);
    // Anything but a match (no match, or a limit hit on a pathological pattern) counts as none.
    return rc >= 0;
}

std::string Regex::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        switch (c) {
            case '\\': case '*': case '+': case '?': case '|': case '{': case '}': case '[': case ']':
            case '(': case ')': case '^': case '$': case '.':
                out += '\\';
                out += c;
                break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace engine
