#pragma once
// The review prompt's saved flag and the store page it opens.
namespace Tarvel {

class RateUsController {
public:
    static constexpr const char* RATED_ALREADY_ID = "rate_us_rated_already";

    // True once the preferences hold the flag, whatever its value.
    static bool IsRated();
    static void Rate();
    // Opens this application's page of the store (the address from the settings, with ?id=).
    static void OpenStore();
};

}  // namespace Tarvel
