#pragma once
// Mails the first log message that is not on the ignore list to the developers, with the game's
// version and the device's model, system and language, then stays silent for 30 s of game time.
// The probe and the mail run off the main thread; a failed transfer is logged (never with the
// password) and listening resumes after the quiet period all the same.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Regex.h"
#include "platform/net/MailMessage.h"
#include "platform/scene/Component.h"

namespace engine {
struct AppSettings;
}

class ErrorListener : public engine::Component {
public:
    static constexpr const char* kSubject = "Sorvik_V3";

    std::string error_text;
    // Regular expressions; a message any of them matches is not reported. The settings file may
    // add more. The defaults are texts, escaped, so "[EGL]" means those five characters.
    std::vector<std::string> ignore = DefaultIgnore();
    bool stop = false;

    float quietPeriod = 30.0f;     // scaled seconds after a report (or a failed try)
    float connectTimeout = 5.0f;   // real seconds, per transfer
    float transferTimeout = 30.0f;

    static std::vector<std::string> DefaultIgnore();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    // What a report says of the machine; read once, since it does not change while the game runs.
    struct Device {
        std::string model, operatingSystem, language;
        static Device Current();
    };
    // The report mail for `errorText` as the settings address it (the password stays out of it).
    static engine::MailMessage Report(const std::string& errorText, const Device& device,
                                      const engine::AppSettings& settings);

private:
    engine::Routine SendRoutine();
    void Compile();

    Device device;
    std::vector<engine::Regex> patterns;
    std::vector<std::string> complained;  // entries already reported as broken
    std::uint64_t logToken = 0;
    bool sending = false;
};
