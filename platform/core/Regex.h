#pragma once
// Regular expressions in the usual Perl-like syntax (as the content and settings write them),
// compiled once and matched many times. Text is UTF-8; bytes that are not valid UTF-8 are
// matched as they stand rather than refused, since log lines may carry anything.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Regex {
public:
    Regex() = default;
    // Compiles `pattern`. A pattern that does not compile gives an invalid Regex whose Error()
    // says why and where; it matches nothing.
    explicit Regex(std::string_view pattern);
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    ~Regex();

    bool Valid() const { return code != nullptr; }
    const std::string& Error() const { return error; }
    const std::string& Pattern() const { return pattern; }

    // Whether the pattern matches anywhere in `text`. Not for use from two threads at once: the
    // match scratch space is kept with the pattern so that matching allocates nothing.
    bool IsMatch(std::string_view text) const;

    // `text` with every character that means something in a pattern escaped, so the result
    // matches exactly that text.
    static std::string Escape(std::string_view text);

private:
    struct Code;
    struct MatchData;
    std::string pattern;
    std::string error;
    std::unique_ptr<Code> code;
    std::unique_ptr<MatchData> matchData;
};

}  // namespace engine
