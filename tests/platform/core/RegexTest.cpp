// Patterns as the content and settings write them, over log-like texts.
#include "platform/core/Regex.h"

#include <gtest/gtest.h>

using engine::Regex;

TEST(Regex, MatchesAnywhereInTheTextWithTheUsualSyntax) {
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"Screen position out of view frustum", "Screen position out of view frustum (Camera 2)", true},
        {"[EGL]", "Error in renderer", true},  // a class: any of E, G, L
        {"[EGL]", "nothing upper-case here", false},
        {"\\[EGL\\]", "[EGL] eglSwapBuffers failed", true},
        {"\\[EGL\\]", "Error in renderer", false},
        {"^Shader", "Shader 'Lit' failed", true},
        {"^Shader", "The Shader failed", false},
        {"failed$", "the load failed", true},
        {"\\d{3,}", "code 4097", true},
        {"(?i)analytics api", "Analytics API Initialized", true},
        {"\\bcat\\b", "concatenate", false},
        {"\\w+ührung", "Einführung", true},               // letters beyond ASCII are word characters
        {"byte$", "broken \xFF byte", true},  // text that is not UTF-8 is still searched
        {"after", "before \xC3 after", true},
        {"a|b", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " in " + c.text);
        const Regex r(c.pattern);
        ASSERT_TRUE(r.Valid()) << r.Error();
        EXPECT_EQ(r.IsMatch(c.text), c.match);
    }
}

TEST(Regex, EscapedTextMatchesExactlyThatText) {
    for (const char* text : {"[EGL]", "a+b*c?", "(x|y){2}", "^$.\\", "100% sure."}) {
        SCOPED_TRACE(text);
        const Regex r(Regex::Escape(text));
        ASSERT_TRUE(r.Valid()) << r.Error();
        EXPECT_TRUE(r.IsMatch(std::string("log: ") + text + " end"));
    }
    EXPECT_FALSE(Regex(Regex::Escape("[EGL]")).IsMatch("Error"));
    EXPECT_FALSE(Regex(Regex::Escape("a.c")).IsMatch("abc"));
}

TEST(Regex, ABrokenPatternSaysWhyAndMatchesNothing) {
    for (const char* pattern : {"([", "a{2,1}", "*start", "(?<name"}) {
        SCOPED_TRACE(pattern);
        const Regex r(pattern);
        EXPECT_FALSE(r.Valid());
        EXPECT_NE(r.Error().find("offset"), std::string::npos) << r.Error();
        EXPECT_FALSE(r.IsMatch(pattern));
        EXPECT_FALSE(r.IsMatch(""));
    }
}

// A pattern that backtracks without end gives up instead of holding up the frame.
TEST(Regex, RunawayBacktrackingEndsAsNoMatch) {
    const Regex r("^(a|aa)+$");
    ASSERT_TRUE(r.Valid());
    EXPECT_FALSE(r.IsMatch(std::string(64, 'a') + "b"));
    EXPECT_TRUE(r.IsMatch(std::string(64, 'a')));
}
