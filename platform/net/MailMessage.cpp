/*
 * Turns a MailMessage into the text that goes over the wire. Compose writes the headers, passing
 * the addresses, the subject and the sender's domain through OneLine, then a blank line and the
 * body in base64. Base64 is used in two ways: the body is wrapped into lines, while a subject
 * beyond ASCII stays in one piece inside its header. The only state kept between calls is in
 * MessageId, a random run number and an atomic counter.
 */
#include "platform/net/MailMessage.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/core/UtcTime.h"
#include "platform/core/Utf8.h"

namespace engine {
namespace {

// Header values on one line: a CR or LF in them would start a header of its own.
std::string OneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

bool Ascii(std::string_view text) {
    for (const char c : text) {
        // The cast matters where char is signed: the byte 0xC3 would read as -61 and pass as
        // ASCII.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// A subject beyond ASCII as an encoded word, so that every mail reader shows it alike.
std::string SubjectHeader(std::string_view subject) {
    const std::string line = OneLine(subject);
    if (Ascii(line)) {
        return line;
    }
    // Unwrapped, because a line break here would cut the header in two.
    return "=?utf-8?B?" + Base64(ValidUtf8(line), false) + "?=";
}

std::string MessageId(std::string_view from, std::time_t now) {
    const auto at = from.find('@');
    const std::string_view domain = at == std::string_view::npos ? "localhost" : from.substr(at + 1);
    // Unique per mail: a number drawn once per run, and a count of the mails composed since.
    static const std::uint64_t run = [] {
        std::random_device seed;
        return (static_cast<std::uint64_t>(seed()) << 32) ^ seed();
    }();
    static std::atomic<std::uint64_t> count{0};
    char id[80];
    std::snprintf(id, sizeof id, "%lld.%016llx.%llu", static_cast<long long>(now),
                  static_cast<unsigned long long>(run), static_cast<unsigned long long>(++count));
    std::string out = "<";
    out.append(id);
    out += '@';
    out += OneLine(domain);
    out += '>';
    return out;
}

}  // namespace

std::string Base64(std::string_view bytes, bool wrap) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4 + bytes.size() / 57 * 2 + 2);
    std::size_t column = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // n is 1 or 2 only in the last group, where the missing bytes count as zero and are
        // written as '=': "Ma" becomes "TWE=".
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[v & 63] : '=';
        column += 4;
        // 57 bytes fill a line of 76. The last test keeps a break off the end: 57 bytes give one
        // line and no CRLF, 58 give a break and four more characters.
        if (wrap && column == 76 && i + 3 < bytes.size()) {
            out += "\r\n";
            column = 0;
        }
    }
    return out;
}

std::string MailMessage::Compose(std::time_t now) const {
    std::string out;
    out += "Date: " + FormatUtc(now, "%a, %d %b %Y %H:%M:%S +0000") + "\r\n";
    out += "From: " + OneLine(from) + "\r\n";
    out += "To: " + OneLine(to) + "\r\n";
    out += "Subject: " + SubjectHeader(subject) + "\r\n";
    out += "Message-ID: " + MessageId(from, now) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    out += Base64(ValidUtf8(body), true);
    out += "\r\n";
    return out;
}

}  // namespace engine
