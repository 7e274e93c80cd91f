#pragma once
// The game's settings file, "settings.json" in the data folder: where error reports go, the mail
// server, the connectivity probes and the web pages the game opens. Missing file or fields give
// the defaults below; broken fields are logged (file, field, reason) and fall back to them.
#include <string>
#include <string_view>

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
    std::string firstProbeUrl = "http://probe.sorvik.example/";        // fetched first (plain http)
    std::string secondProbeUrl = "https://probe.sorvik.example/";      // fetched when the first fails (TLS)
    std::string storePageUrl = "https://sorvik.example/store/details";  // this game's page; ?id= is added
    std::string promotedStorePageUrl = "https://sorvik.example/store/details?id=com.sorvik.cathospital";
    std::string privacyPageUrl = "https://sorvik.example/privacy";

    std::string SmtpUser() const { return smtpUser.empty() ? reportAddress : smtpUser; }
    // The store page of the application `identifier`: the address with the query key "id".
    std::string StorePageFor(std::string_view identifier) const;

    // Reads dir/settings.json; never fails. The password variable, when set, wins over the file.
    static AppSettings Load(std::string_view dir);
    // The settings of this run: loaded from the data folder on first use (defaults when no data
    // folder is set, as in unit tests).
    static const AppSettings& Current();
    static void SetCurrent(AppSettings settings);
    // Loads the data folder's file again (the app calls it at start, so problems show at once).
    static void Reload();
};

}  // namespace engine
