/*
 * Runs the garage screen from the tile clicks to the saved choice. ClickCar sets choseCar and
 * choseCarInfo, which BuyItem and Select then act on, so a click, or the one Start makes for the
 * chosen car, has to come first. Ownership goes through CarDataBase, money through Wallet, and the
 * chosen id through the preferences. Showcase keeps one model on the stand and remembers its id in
 * spawnId.
 */
#include "city/garage/GaragePanel.h"

#include "city/core/CityPrefs.h"
#include "city/core/GlobalEvent.h"
#include "city/core/Wallet.h"
#include "city/garage/CarDataBase.h"
#include "city/garage/CarView.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
constexpr int kDroneId = 8;
constexpr int kUfoId = 9;
}  // namespace

void GaragePanel::SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}

void GaragePanel::Start() {
    // The first garage ever opened gives car 0 and chooses it.
    if (!PlayerPrefs::HasKey(CityPrefs::NewGame.name)) {
        PlayerPrefs::SetInt(CityPrefs::NewGame.name, 1);
        if (const CarDataBase* db = CarDataBase::instance.Get(); db && db->Has(0)) CarDataBase::SetOwned(db->GetCarInfo(0));
        PlayerPrefs::SetInt(CityPrefs::Cars.name, 0);
    }
    const CarDataBase* db = CarDataBase::instance.Get();
    if (!db) {
        Log::Warning("[Garage]: no car database in the scene");
        return;
    }
    const int chosen = db->ChosenCar();
    // A negative id turns into a huge unsigned number and fails the size test too, so one
    // comparison covers both ends.
    if (static_cast<std::size_t>(chosen) >= cars.size() || !cars[static_cast<std::size_t>(chosen)]) {
        Log::Warning("[Garage]: no tile for car " + std::to_string(chosen));
        return;
    }
    ClickCar(cars[static_cast<std::size_t>(chosen)].Get());
}

void GaragePanel::Open(bool active) {
    for (const auto& o : openObjects) SetActive(o, active);
    for (const auto& o : closeObjects) SetActive(o, !active);
    // Clicking the last tile again refreshes the buttons, since ownership or driving may have
    // changed while the garage was closed; the model stays, as Showcase skips an id already shown.
    if (active)
        if (CarView* clicked = choseCar.Get()) ClickCar(clicked);
    GlobalEvent::openGarage(active);
}

void GaragePanel::ClickCar(CarView* carView) {
    const CarDataBase* db = CarDataBase::instance.Get();
    if (!carView || !db) return;
    choseCar = carView;
    // The record comes from the tile's sibling place, not from its index in cars, so the two
    // orders have to agree for Start to open the right tile.
    choseCarInfo = db->GetCarInfo(carView->SiblingIndex());
    for (const auto& tile : cars)
        if (CarView* t = tile.Get()) t->Chose(false);
    carView->Chose(true);
    if (CarDataBase::IsOwned(choseCarInfo)) {
        SetActive(buyButton, false);
        SetActive(select, !GameControl::driving);
    } else {
        SetActive(buyButton, true);
        if (ui::Text* t = priceText.Get()) t->text = std::to_string(choseCarInfo.price);
        SetActive(select, false);
    }
    Showcase(choseCarInfo.id);
}

void GaragePanel::BuyItem() {
    CarView* tile = choseCar.Get();
    if (!tile || choseCarInfo.id < 0) return;
    // A car is sold once: a second press (or a stale button) must not take the money again.
    if (CarDataBase::IsOwned(choseCarInfo)) return;
    // A balance equal to the price is enough: with 500 held and a price of 500, 500 < 500 is false
    // and the purchase goes on.
    if (Wallet::GetCoint() < choseCarInfo.price) return;
    Wallet::SpendCoint(choseCarInfo.price);
    CarDataBase::SetOwned(choseCarInfo);
    SetActive(buyButton, false);
    SetActive(select, !GameControl::driving);
    // After SetOwned, because the badge is switched by asking IsOwned again.
    tile->CheckBuy();
    Trace::Event("carBought", {{"id", choseCarInfo.id},
                               {"name", choseCarInfo.nameCar},
                               {"price", choseCarInfo.price},
                               {"money", Wallet::GetCoint()}});
}

void GaragePanel::Select() {
    if (!choseCar || choseCarInfo.id < 0) return;
    if (!CarDataBase::IsOwned(choseCarInfo)) {
        Log::Warning("[Garage]: \"" + choseCarInfo.nameCar + "\" is not owned; it cannot be chosen");
        return;
    }
    // Saved before the tiles refresh and selectCar is raised, so that whatever reads the
    // preference there finds the new id.
    PlayerPrefs::SetInt(CityPrefs::Cars.name, choseCarInfo.id);
    for (const auto& t : cars)
        if (CarView* view = t.Get()) view->CheckActive();
    Trace::Event("carChosen", {{"id", choseCarInfo.id}, {"name", choseCarInfo.nameCar}});
    GlobalEvent::selectCar();
}

Template GaragePanel::ShowcaseTemplate(int id) const {
    if (id == kDroneId) return droneTemplate;
    if (id == kUfoId) return ufoTemplate;
    return Template("Car_" + std::to_string(id));
}

void GaragePanel::Showcase(int id) {
    if (id == spawnId) return;
    // Set before the model is made, so a failed one is not tried again by further clicks on the
    // same car.
    spawnId = id;
    if (GameObject* old = car.Get()) {
        old->SetActive(false);
        Destroy(old);
    }
    car.Reset();
    Transform* stand = showcase ? showcase.Get() : transform();
    GameObject* shown = Instantiate(ShowcaseTemplate(id), stand);
    if (!shown) return;
    car = shown;
    // A car on show stays: no clock that removes left cars, and no falling off the turntable.
    if (auto* clock = shown->GetComponent<SelfDestruct>()) clock->SetEnabled(false);
    if (auto* body = shown->GetComponent<Rigidbody>()) body->isKinematic = true;
}
