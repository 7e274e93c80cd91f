#pragma once
// The world's enabled renderers, cameras, lights and billboard sources, kept up to date by
// their OnEnable/OnDisable so that a frame's collection never searches the object list.
#include <vector>

#include "platform/scene/System.h"

namespace engine {

class Renderer;
class Camera;
class Light;
struct SpriteDraw;
struct RenderFrame;

// Anything that adds camera-facing sprites to a frame (particle systems).
class BillboardSource {
public:
    virtual ~BillboardSource() = default;
    virtual void AppendBillboards(const RenderFrame& frame, std::vector<SpriteDraw>& out) const = 0;
};

class RenderRegistry final : public System {
public:
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c) { AddUnique(cameras, c); }
    void Remove(Camera* c) { std::erase(cameras, c); }
    void Add(Light* l) { AddUnique(lights, l); }
    void Remove(Light* l) { std::erase(lights, l); }
    void Add(BillboardSource* s) { AddUnique(billboards, s); }
    void Remove(BillboardSource* s) { std::erase(billboards, s); }

    const std::vector<Renderer*>& Renderers() const { return renderers; }
    const std::vector<Camera*>& Cameras() const { return cameras; }
    const std::vector<Light*>& Lights() const { return lights; }
    const std::vector<BillboardSource*>& Billboards() const { return billboards; }

private:
    template <class T>
    static void AddUnique(std::vector<T*>& v, T* p) {
        for (T* q : v)
            if (q == p) return;
        v.push_back(p);
    }
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<BillboardSource*> billboards;
};

}  // namespace engine
