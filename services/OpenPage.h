#pragma once
// Opens a web page named by a setting (privacy policy, store pages), or logs why it cannot.
#include <string>
#include <string_view>

void OpenPage(const std::string& url, std::string_view what);
