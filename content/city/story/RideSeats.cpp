/*
 * Makes two rides of a built fairground boardable. AddRideSeats picks them out by name and Seat
 * hangs a KaruselScript on the ride's boarding point, then hands that script what it works with:
 * the seat, the exit, two sound timelines, a button and a camera. The timelines, the button and
 * the camera are created switched off, so they stay out of play until something turns them on.
 * While its camera object is on, RideView places it afresh in each late update from the seat's
 * position.
 */
#include "content/city/story/RideSeats.h"

#include <memory>
#include <string>

#include "city/story/KaruselScript.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/story/StorySounds.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace content::story {

using namespace engine;

namespace {

// A timeline that plays a sound as it starts: the ride's music on boarding, the stop on leaving.
GameObject* SoundTimeline(Transform* parent, const char* name, AudioClipPtr clip, bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->bus = loop ? AudioBus::Music : AudioBus::Effects;  // the looping one is the ride's music
    source->playOnAwake = false;
    source->volume = 0.5f;
    auto* director = go->AddComponent<PlayableDirector>();
    director->playableAsset = std::make_shared<TimelineAsset>();
    // The asset keeps this callback and is held by a shared pointer, so it can outlast the source;
    // the Ref is checked before playing.
    Ref<AudioSource> s(source);
    director->playableAsset->AddSignal(0.0, "sound", [s] {
        if (AudioSource* a = s.Get()) a->Play();
    }, go);
    director->playableAsset->duration = 1.0;
    go->SetActive(false);
    return go;
}

void Seat(GameObject& ride, const char* seatPath, bool tower, GameObject* canvas, float buttonX, const Vector3& view) {
    Transform* r = ride.transform();
    Transform* seat = r->Find(seatPath);
    Transform* exit = r->Find("Exit");
    Transform* boarding = r->Find("Boarding");
    // All three points are looked up before anything is created, so a ride that lacks one is left
    // untouched and gets no button.
    if (!seat || !exit || !boarding) {
        Log::Warning("[Rides]: \"" + ride.Name() + "\" has no seat, exit or boarding point; it cannot be ridden");
        return;
    }
    auto* k = boarding->gameObject()->AddComponent<KaruselScript>();
    k->trgNumber = 1;
    k->Target = seat;
    k->AvartTarget = exit;
    k->Kaliso = &ride;
    k->Trigger = boarding->gameObject();
    k->TimeLineMiacum = SoundTimeline(r, "Ride Music", SoundBank::Get("chime"), false);
    k->TimeLineHetMiacum = SoundTimeline(r, "Ride Stop", SoundBank::Get("pop"), false);
    Ref<KaruselScript> ref(k);
    const std::string caption = tower ? "RIDE THE DROP TOWER" : "RIDE THE WHEEL";
    ui::Button* button = flow::RoundButton(canvas, ride.Name() + " Ride Button", caption, {0.5f, 0}, {buttonX, 130},
                                           {330, 80}, 0xE2504A, [ref, tower] {
                                               if (KaruselScript* s = ref.Get()) {
                                                   if (tower) s->FuncKarusel1();
                                                   else s->FuncKaliso();
                                               }
                                           });
    button->gameObject()->SetActive(false);
    k->Button = button->gameObject();
    // The ride's camera draws over the street's while it is on.
    GameObject* camObject = GameObject::Create(ride.Name() + " Camera", r);
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->depth = 4.0f;
    cam->fieldOfView = 60.0f;
    cam->farClipPlane = 1500.0f;
    auto* v = camObject->AddComponent<RideView>();
    v->seat = seat;
    v->ride = r;
    v->offset = view;
    camObject->SetActive(false);
    k->VirtCam = camObject;
}

}  // namespace

void AddRideSeats(GameObject& fairground) {
    Transform* rides = fairground.transform()->Find("Rides");
    if (!rides) return;
    GameObject* canvas = flow::ScreenCanvas("Ride Canvas", 12);
    canvas->transform()->SetParent(fairground.transform(), false);
    for (Transform* t : rides->Children()) {
        GameObject& ride = *t->gameObject();
        // Names must match exactly, and other rides are passed over. Both calls give buttonX 0, so
        // the two buttons share one spot at the bottom of the canvas.
        if (ride.Name() == "Riesenrad")
            Seat(ride, "plattform/staender/rad_main/rad_arm_19/gondel_color1/Seat", false, canvas, 0, {10, 3, -16});
        else if (ride.Name() == "Freefall")
            Seat(ride, "plattform/mast/gondel/Seat", true, canvas, 0, {0, 4, -18});
    }
}

void RideView::LateUpdate() {
    Transform* s = seat.Get();
    Transform* r = ride.Get();
    if (!s || !r) return;
    // With an unturned ride, a seat at (0, 20, 0) and an offset of (10, 3, -16), the camera stands
    // at (10, 23, -16) and looks at (0, 20.8, 0). The position is set first because LookAt aims
    // from it.
    transform()->SetPosition(s->Position() + r->Rotation() * offset);
    transform()->LookAt(s->Position() + Vector3(0, 0.8f, 0));
}

}  // namespace content::story
