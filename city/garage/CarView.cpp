/*
 * Fills one garage tile from the car database and keeps its marks current. Start copies the car's
 * record into carInfo; CheckBuy and CheckActive read that copy, so they run after it is filled.
 * The garage panel calls the two again after a purchase or a new choice.
 */
#include "city/garage/CarView.h"

#include <string>

#include "city/core/CityPrefs.h"
#include "city/garage/CarDataBase.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

void CarView::Start() {
    const CarDataBase* db = CarDataBase::instance.Get();
    if (!db) {
        Log::Warning("[Cars]: tile \"" + gameObject()->Name() + "\" finds no car database");
        return;
    }
    carInfo = db->GetCarInfo(SiblingIndex());
    if (ui::Text* t = priceText.Get()) t->text = std::to_string(carInfo.price);
    if (ui::Text* t = nameText.Get()) t->text = carInfo.nameCar;
    CheckBuy();
    CheckActive();
}

void CarView::CheckBuy() {
    if (GameObject* badge = priceObject.Get()) badge->SetActive(!CarDataBase::IsOwned(carInfo));
}

void CarView::CheckActive() {
    const CarDataBase* db = CarDataBase::instance.Get();
    // Without a database the saved id is used as it is, and a missing one counts as car 0.
    const int chosen = db ? db->ChosenCar() : PlayerPrefs::GetInt(CityPrefs::Cars.name, 0);
    if (ui::Image* image = panelImage.Get()) image->sprite = chosen == carInfo.id ? activeSprite : noActiveSprite;
}

void CarView::Chose(bool active) {
    if (GameObject* o = outline.Get()) o->SetActive(active);
}

int CarView::SiblingIndex() const { return transform()->GetSiblingIndex(); }
