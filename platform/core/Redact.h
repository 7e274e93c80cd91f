#pragma once
// Keeps a secret (the mail password) out of texts that leave the process: logs, traces, mail.
#include <string>
#include <string_view>

namespace engine {

// `text` with every occurrence of `secret` replaced by "***"; unchanged when the secret is empty.
std::string Redacted(std::string text, std::string_view secret);

}  // namespace engine
