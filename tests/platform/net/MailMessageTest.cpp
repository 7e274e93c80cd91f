// The report mail's bytes: headers that cannot be split, and a body that arrives as written.
#include "platform/net/MailMessage.h"

#include <gtest/gtest.h>

#include <map>

using engine::Base64;
using engine::MailMessage;

namespace {

// Maps each header name to its value, up to the blank line that ends the header block; a repeated
// name keeps its last value.
std::map<std::string, std::string> Headers(const std::string& mail) {
    std::map<std::string, std::string> out;
    std::size_t at = 0;
    // The match starts at the CRLF that closes the last header line, so that header is still read
    // before `at` passes `end`.
    const std::size_t end = mail.find("\r\n\r\n");
    while (at < end) {
        const std::size_t eol = mail.find("\r\n", at);
        const std::string line = mail.substr(at, eol - at);
        // Split at the first ": " alone, so a value may hold another one, as in "Subject: Hi
        // X-Injected: 1".
        out[line.substr(0, line.find(": "))] = line.substr(line.find(": ") + 2);
        at = eol + 2;
    }
    return out;
}

}  // namespace

TEST(MailMessage, Base64MatchesTheStandardVectorsAndWrapsLongText) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [in, out] : vectors) EXPECT_EQ(Base64(in, true), out) << in;
    // 200 bytes make 67 groups of four, 268 characters: three full lines of 76 and a rest of 40,
    // which must have no line break after it.
    const std::string wrapped = Base64(std::string(200, 'x'), true);
    for (std::size_t at = 0, eol; (eol = wrapped.find("\r\n", at)) != std::string::npos; at = eol + 2) {
        EXPECT_EQ(eol - at, 76u);
    }
    // 57 bytes are 19 groups, 76 characters.
    EXPECT_EQ(Base64(std::string(57, 'x'), true).find('\r'), std::string::npos);  // exactly one line
}

TEST(MailMessage, ComposesHeadersAndABase64Utf8Body) {
    MailMessage m;
    m.from = "reports@sorvik.example";
    m.to = "reports@sorvik.example";
    m.subject = "Sorvik_V3";
    m.body = "Version: 1.2\nError: caf\xC3\xA9\n.\nbroken \xFF byte";
    // Time 0 is the Unix epoch, which makes the Date header predictable.
    const std::string mail = m.Compose(0);
    const auto h = Headers(mail);
    EXPECT_EQ(h.at("Date"), "Thu, 01 Jan 1970 00:00:00 +0000");
    EXPECT_EQ(h.at("From"), m.from);
    EXPECT_EQ(h.at("To"), m.to);
    EXPECT_EQ(h.at("Subject"), "Sorvik_V3");
    EXPECT_EQ(h.at("MIME-Version"), "1.0");
    EXPECT_EQ(h.at("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(h.at("Content-Transfer-Encoding"), "base64");
    EXPECT_NE(h.at("Message-ID").find("@sorvik.example>"), std::string::npos);
    // The stray byte goes as U+FFFD; the lone dot line cannot end the transfer early.
    const std::string body = mail.substr(mail.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, Base64("Version: 1.2\nError: caf\xC3\xA9\n.\nbroken \xEF\xBF\xBD byte", true) + "\r\n");
}

TEST(MailMessage, LineBreaksInHeaderValuesCannotAddHeaders) {
    MailMessage m;
    m.from = "a@b.example\r\nBcc: victim@elsewhere.example";
    m.to = "a@b.example";
    m.subject = "Hi\nX-Injected: 1";
    const std::string mail = m.Compose(0);
    const auto h = Headers(mail);
    EXPECT_EQ(h.count("Bcc"), 0u);
    EXPECT_EQ(h.count("X-Injected"), 0u);
    // Headers() splits at CRLF only, so a bare \n left in the subject would not show up as a key;
    // this comparison catches it.
    EXPECT_EQ(h.at("Subject"), "Hi X-Injected: 1");

    m.subject = "Fehlerbericht \xC3\xBC";
    // A non-ASCII subject becomes an encoded word, in unwrapped Base64 because a line break would
    // split the header.
    EXPECT_EQ(Headers(m.Compose(0)).at("Subject"), "=?utf-8?B?" + Base64("Fehlerbericht \xC3\xBC", false) + "?=");
}
