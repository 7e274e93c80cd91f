#pragma once
// A plain-text mail as the SMTP client sends it: the headers and a UTF-8 body, encoded so that
// any text (long lines, stray bytes, lines that start with a dot) arrives as it was written.
#include <ctime>
#include <string>
#include <string_view>

namespace engine {

struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;  // UTF-8; bytes that are not valid UTF-8 go as U+FFFD

    // The message in Internet mail format (CRLF lines): Date, From, To, Subject, Message-ID and
    // the MIME headers of a UTF-8 text body in base64. `now` stamps the Date header.
    std::string Compose(std::time_t now) const;
};

// Standard base64 (with padding), in lines of at most 76 characters when `wrap` is set.
std::string Base64(std::string_view bytes, bool wrap);

}  // namespace engine
