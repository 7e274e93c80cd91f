/*
 * Turns locale names into language values and language values into fixed English names, using two
 * constant tables searched from the top. A locale is cut down to a lower-case language code and
 * region; the region matters for Chinese alone, and other codes go straight to the code table.
 * Both directions end in Unknown when nothing matches, so neither can fail. There is no mutable
 * state, so calls may come from any thread in any order.
 */
#include "platform/app/SystemLanguage.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

struct Name {
    SystemLanguage language;
    std::string_view name;
};
// Rows are matched by their enum value, so their order is free. A language added to the enum needs
// a row here too, or it would be reported as "Unknown" without any error.
constexpr Name kNames[] = {
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Unknown, "Unknown"},
};

// ISO 639 codes (two letters, and the old ones some systems still use).
struct Code {
    std::string_view code;
    SystemLanguage language;
};
// Several codes may lead to one language: he and iw both give Hebrew, and nb, nn and no all give
// Norwegian. Codes must be in lower case, because they are compared exactly with lowered input.
// Chinese is absent since its result also depends on the region and is settled before this table
// is searched.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast to unsigned char is required: tolower is undefined for negative values, which
        // bytes above 0x7F become where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    // The returned view points at a string literal from the table, so it stays valid for the whole
    // run and needs no copy.
    for (const auto& n : kNames) {
        if (n.language == language) {
            return n.name;
        }
    }
    return "Unknown";
}

// For "pt_BR.UTF-8@euro" the head is "pt_BR", the language "pt" and the region "br", which gives
// Portuguese. "C" becomes "c", matches no row and gives Unknown, as does an empty name.
SystemLanguage LanguageFromLocale(std::string_view locale) {
    // language[_REGION][.codeset][@modifier]; "-" as in BCP 47 tags is taken as "_".
    const std::size_t end = locale.find_first_of(".@");
    // Without a codeset or modifier, end is npos and substr takes the whole name. The same holds
    // below for a name without a region.
    const std::string_view head = locale.substr(0, end);
    const std::size_t sep = head.find_first_of("_-");
    const std::string lang = Lower(head.substr(0, sep));
    // The npos test is needed because npos + 1 wraps to 0, which would make the whole name pass
    // for a region.
    const std::string region = sep == std::string_view::npos ? std::string() : Lower(head.substr(sep + 1));
    // Either a place or a script can decide the writing system: zh_TW and zh-Hant both give
    // Traditional, zh_SG and zh-Hans Simplified. A bare zh, or a region not listed, stays plain
    // Chinese.
    if (lang == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") {
            return SystemLanguage::ChineseSimplified;
        }
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    for (const auto& c : kCodes) {
        // The whole code must match, not just its start, so "fil" is not mistaken for "fi" and
        // reported as Finnish.
        if (c.code == lang) {
            return c.language;
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
