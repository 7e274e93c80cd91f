#pragma once
// The city as plain data, made once from fixed rules and a fixed seed: its extent and districts,
// the ground's terraces, the road graph (nodes, lanes and widths; traffic keeps right), the
// pavements, the blocks with their buildings, the 27 streamed groups and their zones, and named
// anchor points for everything that is placed in the city. No engine objects: the city's scenes,
// the map, traffic and the story read it. docs/city.md describes it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace content::city {

using engine::Vector2;
using engine::Vector3;

// An axis-aligned area on the ground: x from x0 to x1, z from z0 to z1.
struct Rect {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    bool Contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
    float Width() const { return x1 - x0; }
    float Depth() const { return z1 - z0; }
    Vector2 Centre() const { return {(x0 + x1) * 0.5f, (z0 + z1) * 0.5f}; }
    Rect Grown(float m) const { return {x0 - m, z0 - m, x1 + m, z1 + m}; }
};

enum class DistrictKind : std::uint8_t {
    Town,       // streets of shops, offices and flats
    OldTown,    // narrow houses with gabled roofs
    UpperTown,  // the terrace above the town
    Start,      // the square where a new player starts, with the garage
    Hospital,
    Beach,
    Fairground,
    Meadow,
    Park,
    Airport,
    Hills,
};

struct District {
    std::string name;
    DistrictKind kind = DistrictKind::Town;
    Rect area;
    float ground = 0;  // y of its ground
};

// The ground: a flat terrace, or a slope rising from `y0` at its low edge (x0 or z0) to `y1`
// at the high one (x1 or z1).
struct GroundPiece {
    Rect area;
    float y0 = 0, y1 = 0;
    bool alongX = false;  // the slope rises along x (else along z)
    std::uint8_t cover = 0;  // 0 grass, 1 sand, 2 rock, 3 field, 4 boards
    bool Slope() const { return y0 != y1; }
    float HeightAt(float x, float z) const;
};

// A hill of the backdrop: a many-sided pyramid standing on the ground.
struct Hill {
    Vector3 base;
    float radius = 100;
    float height = 60;
    int sides = 7;
    float yaw = 0;
    int group = -1;
};

// A junction or a road's end.
struct RoadNode {
    Vector3 position;
    std::vector<int> edges;  // indices into CityLayout::roads
};

// A two-way road between two nodes. Traffic keeps right: going from `a` to `b`, lane k (0 next
// to the middle line) runs (k + 0.5) lane widths to the right of the centre line.
struct RoadEdge {
    int a = 0, b = 0;
    int lanesEachWay = 1;
    float laneWidth = 3.5f;
    float pavementWidth = 4.0f;
    std::string name;  // the street's name, shown on the map
    float Width() const { return 2.0f * static_cast<float>(lanesEachWay) * laneWidth; }  // kerb to kerb
};

// A walkway beside the roads, its top `height` above the ground it stands on.
struct Pavement {
    Rect area;
    float ground = 0;
    float height = 0.15f;
};

// A zebra crossing: across a road, centred on `centre`, `length` along the crossing walker's way.
struct Crossing {
    Vector3 centre;
    bool alongX = true;  // the walker crosses along x (the road runs along z)
    float length = 7.0f;
    float width = 4.0f;
};

enum class BuildingStyle : std::uint8_t { House, Shop, Office, Villa, Tower, Civic };
enum class RoofStyle : std::uint8_t { Flat, Gable };

// A building standing on `base` (the middle of its footprint at ground height), its front facing
// `yaw` degrees (0: +z, 90: +x): `size.x` along the front, `size.z` deep.
struct Building {
    Vector3 base;
    Vector3 size;
    float yaw = 0;
    int floors = 1;
    BuildingStyle style = BuildingStyle::House;
    RoofStyle roof = RoofStyle::Flat;
    std::uint8_t facade = 0;  // which of the facade colours
    std::uint8_t accent = 0;  // awning, door and roof colour
    std::uint32_t seed = 0;   // for its windows and details
    std::uint8_t openSides = 3;  // sides not against a neighbour: bit 0 its +x side, bit 1 its -x side
    std::string name;         // an entrance's building carries the entrance's name
};

enum class BlockUse : std::uint8_t {
    Houses, Shops, Offices, Square, Park, Hospital, Station, Garage, Fairground, Meadow, Beach, Airport, Empty
};

struct Block {
    Rect area;   // inside the pavements
    float ground = 0;
    int district = -1;
    int group = -1;  // index into CityLayout::groups; -1: always loaded
    BlockUse use = BlockUse::Houses;
    std::vector<Building> buildings;
    std::vector<Vector3> trees;
};

// A named place: where something stands or starts, and which way it faces (yaw degrees).
struct Anchor {
    Vector3 position;
    float yaw = 0;
};

// One of the 27 pieces of the city streamed in while the camera's probe is inside `zone`.
struct StreamGroup {
    int trgNumber = 0;
    std::string resource;
    DistrictKind kind = DistrictKind::Town;
    Rect area;  // what it holds
    Rect zone;  // the streaming trigger's footprint: its area and a margin
};

// A street lamp: on a pavement, its arm reaching over the road towards `yaw`.
struct Lamp {
    Vector3 base;
    float yaw = 0;
};

class CityLayout {
public:
    // The city, made on first use and the same on every run.
    static const CityLayout& Get();

    Rect extent;          // everything the city holds, the sea's near part and the hills included
    float seaLevel = 18.8f;
    std::vector<District> districts;
    std::vector<GroundPiece> ground;
    std::vector<Hill> hills;
    std::vector<RoadNode> nodes;
    std::vector<RoadEdge> roads;
    std::vector<Pavement> pavements;
    std::vector<Crossing> crossings;
    std::vector<Block> blocks;
    std::vector<Lamp> lamps;
    std::vector<StreamGroup> groups;  // by trgNumber: groups[n - 1] has trgNumber n
    std::map<std::string, Anchor, std::less<>> anchors;

    // Null when the name is unknown.
    const Anchor* FindAnchor(std::string_view name) const;
    const StreamGroup* FindGroup(std::string_view resource) const;
    // The building carrying an entrance's name; null when none does.
    const Building* FindBuilding(std::string_view name) const;
    const District* DistrictAt(float x, float z) const;
    // The ground's height at a point (the sea's level off the land).
    float GroundHeight(float x, float z) const;
    // A point on lane `lane` of an edge at t in 0..1, travelling from a to b (`forward`) or back.
    Vector3 LanePoint(const RoadEdge& edge, bool forward, int lane, float t) const;

    // Names of anchors the city always has (see docs/city.md).
    static constexpr const char* kSpawn = "Spawn";
    static constexpr const char* kHospitalEntrance = "Hospital Entrance";
    static constexpr const char* kHospitalReturn = "Hospital Return";
    static constexpr const char* kMetro1 = "Metro Station 1";
    static constexpr const char* kMetro1Return = "Metro Return 1";
    static constexpr const char* kMetro2 = "Metro Station 2";
    static constexpr const char* kMetro2Return = "Metro Return 2";
    static constexpr const char* kParfumeShop = "Depi Parfume Shop";
    static constexpr const char* kPub = "Depi Pub";
    static constexpr const char* kGym = "Depi Gymn";
    static constexpr const char* kClub = "DepiClub2";
    static constexpr const char* kFairground = "Fairground";
    static constexpr const char* kBeach = "Beach";
    static constexpr const char* kMeadow = "Meadow";
    static constexpr const char* kAirport = "Airport";
    static constexpr const char* kRunwayStart = "Runway Start";
    static constexpr const char* kRunwayEnd = "Runway End";
    static constexpr const char* kGarage = "Garage";
    static constexpr const char* kCarSpawn = "Car Spawn";
    static constexpr const char* kPier = "Pier";
    static constexpr const char* kOwlPark = "Owl Park";
    static constexpr const char* kHelipad = "Helipad";

    // The fairground's block kept free of the city's buildings and trees, and the ground the
    // rides' fairground covers in it (its gate to the south, on Fair Street); the runway's strip.
    Rect fairgroundArea;
    Rect fairgroundSite;
    Rect runway;
    Rect pier;
};

}  // namespace content::city
