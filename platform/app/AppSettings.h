#pragma once
// The game's settings file, "settings.json" in the data folder: where error reports go, the mail
// server, the connectivity probes and the web pages the game opens. Missing file or fields give
// the defaults below; a broken field is logged (file, field, reason) and falls back to its
// default; a file that does not read as a JSON object gives the defaults for every field.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AppSettings {
    static constexpr std::string_view kFileName = "settings.json";
    // Takes the place of "smtpPassword" when set, so the secret need not sit in a file.
    static constexpr std::string_view kPasswordVariable = "SORVIK_SMTP_PASSWORD";

    std::string reportAddress;  // sender and recipient of error reports; empty: none are mailed
    std::string smtpHost;       // empty: no reports are mailed
    int smtpPort = 587;
    std::string smtpUser;                                               // empty: the report address
    std::string smtpPassword;                                           // never written to a log or the trace
    // The connectivity probes; with neither set nothing is probed and no panel ever shows.
    std::string firstProbeUrl;   // fetched first (plain http), and before each error report
    std::string secondProbeUrl;  // fetched when the first fails (TLS)
    // Regular expressions: log messages any of them matches are not mailed (besides the
    // built-in entries).
    std::vector<std::string> reportIgnore;
    // A PEM file of CA certificates trusted besides the system's, for a private mail server or
    // probe; verification itself cannot be switched off.
    std::string caFile;
    // Where analytics events go (an http or https collector, POSTed as JSON lines); empty: they
    // are appended to analytics.jsonl in the data folder.
    std::string analyticsUrl;
    std::string storePageUrl = "https://sorvik.example/store/details";  // this game's page; ?id= is added
    std::string promotedStorePageUrl = "https://sorvik.example/store/details?id=com.sorvik.cathospital";
    std::string privacyPageUrl = "https://sorvik.example/privacy";

    std::string SmtpUser() const { return smtpUser.empty() ? reportAddress : smtpUser; }
    // The store page of the application `identifier`: the address with the query key "id".
    std::string StorePageFor(std::string_view identifier) const;

    // Reads dir/settings.json; never fails. The password variable, when set, wins over the file.
    static AppSettings Load(std::string_view dir);
    // The settings a file's text gives, every problem logged under `path`: a text that is not a
    // JSON object gives the defaults for every field, a broken field its own default.
    static AppSettings Parse(std::string_view text, const std::string& path);
    // The settings of this run: loaded from the data folder on first use (defaults when no data
    // folder is set, as in unit tests).
    static const AppSettings& Current();
    static void SetCurrent(AppSettings settings);
    // Loads the data folder's file again (the app calls it at start, so problems show at once).
    static void Reload();
};

}  // namespace engine
