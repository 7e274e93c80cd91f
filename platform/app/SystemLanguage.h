#pragma once
// The user's language as the game names it ("English", "Russian", ...), and the mapping from
// POSIX locale names ("ru_RU.UTF-8") to it.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// "English", "ChineseSimplified", ... ("Unknown" for Unknown).
std::string_view LanguageName(SystemLanguage language);

// A locale name such as "pt_BR.UTF-8@euro", "zh_TW" or "sr"; "C", "POSIX" and unknown codes
// give Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
