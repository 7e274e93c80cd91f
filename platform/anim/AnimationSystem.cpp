/*
 * Keeps a list of raw client pointers and steps them on each update. A client remembers its index
 * in the list, so joining twice is ignored and leaving needs no search. Leaving only blanks the
 * entry, which keeps the indices steady while handlers run; OnUpdate closes the gaps after the
 * last step. The list owns nothing, so a client must be removed before it is destroyed.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {

void AnimationSystem::Add(Client* client) {
    if (client->slot >= 0) {
        return;
    }
    client->slot = static_cast<std::int32_t>(clients.size());
    clients.push_back(client);
}

void AnimationSystem::Remove(Client* client) {
    if (client->slot < 0) {
        return;
    }
    if (static_cast<std::size_t>(client->slot) < clients.size() &&
        clients[static_cast<std::size_t>(client->slot)] == client) {
        clients[static_cast<std::size_t>(client->slot)] = nullptr;
    }
    client->slot = -1;
    dirty = true;
}

AnimationSystem* AnimationSystem::Find() {
    World* w = World::TryCurrent();
    return w ? w->Find<AnimationSystem>() : nullptr;
}

std::size_t AnimationSystem::ClientCount() const {
    std::size_t n = 0;
    for (Client* c : clients) {
        n += c != nullptr;
    }
    return n;
}

void AnimationSystem::OnUpdate() {
    // Event handlers may enable or disable others: index, and let late joiners wait a frame.
    const std::size_t n = clients.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Client* c = clients[i]) {
            c->Step(Time::deltaTime, Time::unscaledDeltaTime);
        }
    }
    if (!dirty) {
        return;
    }
    // Packs in place and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from 2 to
    // 1. The write index never passes the read position, so no unread entry is lost.
    std::size_t out = 0;
    for (Client* c : clients) {
        if (!c) {
            continue;
        }
        c->slot = static_cast<std::int32_t>(out);
        clients[out++] = c;
    }
    clients.resize(out);
    dirty = false;
}

}  // namespace engine
