/*
 * Keeps the rated flag in the player preferences under one key; IsRated tests that the key exists,
 * so Rate's stored 1 matters only by being there.
 */
#include "hospital/actors/texts/RateUsController.h"

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Tarvel {

bool RateUsController::IsRated() {
    return engine::PlayerPrefs::HasKey(RATED_ALREADY_ID);
}

void RateUsController::Rate() {
    engine::PlayerPrefs::SetInt(RATED_ALREADY_ID, 1);
}

void RateUsController::OpenStore() {
    engine::Application::OpenURL(
        engine::AppSettings::Current().StorePageFor(engine::Application::identifier()));
}

}  // namespace Tarvel
