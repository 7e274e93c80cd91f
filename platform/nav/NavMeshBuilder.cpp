/*
 * Turns a set of triangles into a Detour mesh with Recast, one square tile of the XZ plane at a
 * time. The constructor takes the geometry over and runs Init, which fixes the tile grid, sets up
 * the empty mesh and caches triangle extents. Step then feeds successive tile indices to BuildTile
 * until the grid is used up, and Release hands the mesh to the caller. All progress lives in Impl
 * between calls. A tile without ground, or one where a Recast step fails, is left out and the
 * build goes on with the next.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {

// Each triangle gets three vertices of its own, shared with no other. With 9 floats stored, base
// is 3 and the new indices are 3, 4, 5. One walkable entry goes in per triangle, because BuildTile
// looks it up by triangle number.
void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool canWalk) {
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& v : {a, b, c}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
    walkable.push_back(canWalk ? 1 : 0);
}

// Without vertices the result stays inside out (min at plus infinity, max at minus infinity), so
// Init checks for an empty triangle list first.
void NavMeshGeometry::Bounds(Vector3& min, Vector3& max) const {
    min = Vector3(Mathf::Infinity);
    max = Vector3(-Mathf::Infinity);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vector3 v(vertices[i], vertices[i + 1], vertices[i + 2]);
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

namespace {
// Logs Recast's complaints through the engine's log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Only errors are passed on, as warnings; Recast's progress and warning messages are dropped.
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Warning(std::string("[NavMesh] ") + msg);
    }
};

// The smallest power of two not below v: 5 gives 8, 8 stays 8, and anything up to 1 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
// The number of bits needed to count v values, rounded up: 8 gives 3, and so would 5.
int Log2(int v) {
    int r = 0;
    while ((1 << r) < v) ++r;
    return r;
}
}  // namespace

// What a build keeps between steps. The next tile is a row-major index into tilesX by tilesZ, and
// polys counts only polygons of tiles that were really added to the mesh.
struct NavMeshBuilder::Impl {
    NavMeshBuildSettings s;
    NavMeshGeometry geo;
    BuildContext ctx;
    dtNavMesh* mesh = nullptr;
    float bmin[3]{}, bmax[3]{};
    int tilesX = 0, tilesZ = 0, next = 0;
    bool finished = false;
    bool failed = false;
    int polys = 0;
    double slowestTileMs = 0.0;
    std::vector<float> triMinX, triMaxX, triMinZ, triMaxZ;

    // Settings in metres become whole cells here. Height and radius round up and climb rounds
    // down, so rounding never lets an agent through a tighter gap or up a higher step. With the
    // defaults, height 2.0 over 0.1 is 20 cells, climb 0.4 is 4, and radius 0.5 over 0.2 is 2.5,
    // rounded up to 3. Init and BuildTile both call this, so they agree on the tile size.
    rcConfig BaseConfig() const {
        rcConfig c{};
        c.cs = s.cellSize;
        c.ch = s.cellHeight;
        c.walkableSlopeAngle = s.agentSlope;
        c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
        c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
        c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
        c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
        c.maxSimplificationError = 1.3f;
        c.minRegionArea = std::max(0, static_cast<int>(s.minRegionArea / (c.cs * c.cs)));
        c.mergeRegionArea = 400;
        // Detour accepts at most 6 vertices per polygon, so a larger value would make
        // dtCreateNavMeshData fail.
        c.maxVertsPerPoly = 6;
        c.tileSize = std::max(16, s.tileSize);
        // Each tile is rasterized with a margin, so that erosion and regions at its edge see the
        // neighbouring geometry and adjoining tiles match. With a radius of 3 cells the margin is
        // 6, and a 48-cell tile becomes a field of 60 by 60.
        c.borderSize = c.walkableRadius + 3;
        c.width = c.tileSize + c.borderSize * 2;
        c.height = c.tileSize + c.borderSize * 2;
        c.detailSampleDist = c.cs * 6.0f;
        c.detailSampleMaxError = c.ch * 1.0f;
        return c;
    }

    void Init() {
        // No triangles means finished at once with no mesh; Step then builds nothing and Release
        // returns null.
        if (geo.triangles.empty()) {
            finished = true;
            return;
        }
        Vector3 mn, mx;
        geo.Bounds(mn, mx);
        bmin[0] = mn.x, bmin[1] = mn.y, bmin[2] = mn.z;
        // The top is raised by the agent's height to leave room above the highest ground.
        bmax[0] = mx.x, bmax[1] = mx.y + s.agentHeight, bmax[2] = mx.z;
        const rcConfig c = BaseConfig();
        const float tileWorld = static_cast<float>(c.tileSize) * c.cs;
        // Rounded up so the last tile covers the remainder: a level 25 m wide with 9.6 m tiles
        // needs 3. A level with no width still gets one tile.
        tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
        tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
        // Polygon references are 32 bits: tile and polygon bits share 22 of them.
        const int tileBits = std::min(Log2(NextPow2(tilesX * tilesZ)), 14);
        // With the cap of 14 bits, more than 16384 tiles cannot be numbered.
        if ((1 << tileBits) < tilesX * tilesZ) {
            Log::Warning("[NavMesh] the level is too large for one mesh; nothing is built");
            finished = failed = true;
            return;
        }
        // More tiles leave fewer polygons for each. A grid of 10 by 10 needs 7 tile bits for its
        // 100 tiles, which leaves 15 bits, or 32768 polygons per tile.
        const int polyBits = 22 - tileBits;
        dtNavMeshParams params{};
        std::memcpy(params.orig, bmin, sizeof bmin);
        params.tileWidth = tileWorld;
        params.tileHeight = tileWorld;
        params.maxTiles = 1 << tileBits;
        params.maxPolys = 1 << polyBits;
        mesh = dtAllocNavMesh();
        if (!mesh || dtStatusFailed(mesh->init(&params))) {
            Log::Warning("[NavMesh] could not set up the navigation mesh");
            dtFreeNavMesh(mesh);
            mesh = nullptr;
            finished = failed = true;
            return;
        }
        const std::size_t nt = geo.triangles.size() / 3;
        // The XZ extent of each triangle is worked out once, so the overlap test of every tile
        // needs no vertex lookups.
        triMinX.resize(nt), triMaxX.resize(nt), triMinZ.resize(nt), triMaxZ.resize(nt);
        for (std::size_t t = 0; t < nt; ++t) {
            float x0 = Mathf::Infinity, x1 = -Mathf::Infinity, z0 = Mathf::Infinity, z1 = -Mathf::Infinity;
            for (int k = 0; k < 3; ++k) {
                const auto v = static_cast<std::size_t>(geo.triangles[t * 3 + static_cast<std::size_t>(k)]) * 3;
                x0 = std::min(x0, geo.vertices[v]), x1 = std::max(x1, geo.vertices[v]);
                z0 = std::min(z0, geo.vertices[v + 2]), z1 = std::max(z1, geo.vertices[v + 2]);
            }
            triMinX[t] = x0, triMaxX[t] = x1, triMinZ[t] = z0, triMaxZ[t] = z1;
        }
    }

    // Builds one tile and adds it to the mesh. Any early return leaves that place in the grid
    // empty, without touching polys or stopping the build.
    void BuildTile(int tx, int tz) {
        rcConfig c = BaseConfig();
        const float tileWorld = static_cast<float>(c.tileSize) * c.cs;
        const float border = static_cast<float>(c.borderSize) * c.cs;
        // The bounds include the border on all four sides, while Y spans the whole level, so one
        // tile holds every storey.
        c.bmin[0] = bmin[0] + static_cast<float>(tx) * tileWorld - border;
        c.bmin[1] = bmin[1];
        c.bmin[2] = bmin[2] + static_cast<float>(tz) * tileWorld - border;
        c.bmax[0] = bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
        c.bmax[1] = bmax[1];
        c.bmax[2] = bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;

        // Triangles touching this tile with its border.
        std::vector<int> tris;
        std::vector<unsigned char> areas;
        const std::size_t nt = geo.triangles.size() / 3;
        for (std::size_t t = 0; t < nt; ++t) {
            if (triMaxX[t] < c.bmin[0] || triMinX[t] > c.bmax[0] || triMaxZ[t] < c.bmin[2] || triMinZ[t] > c.bmax[2])
                continue;
            tris.insert(tris.end(), geo.triangles.begin() + static_cast<std::ptrdiff_t>(t * 3),
                        geo.triangles.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
            // Area 0 is Recast's unwalkable area; the marking below raises only triangles that are
            // flat enough.
            areas.push_back(0);
        }
        if (tris.empty()) return;
        const int ntris = static_cast<int>(tris.size() / 3);
        const int nverts = static_cast<int>(geo.vertices.size() / 3);
        // Slope decides walkability. Blocking-only triangles are rasterized after the step-over filter,
        // which would otherwise turn a low blocker's top into ground.
        rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, geo.vertices.data(), nverts, tris.data(), ntris, areas.data());
        std::vector<int> blockTris;
        {
            // Splits the tile's triangles into walkable ones, packed to the front of tris, and
            // blocking ones. Since k counts the triangles that pass the overlap test, this test
            // must stay the same as the one that filled tris, or k would point at the wrong
            // triangle. Packing in place works because kept never passes k: for walkable,
            // blocking, walkable, the third moves from slot 2 to slot 1.
            std::size_t k = 0, kept = 0;
            for (std::size_t t = 0; t < nt; ++t) {
                if (triMaxX[t] < c.bmin[0] || triMinX[t] > c.bmax[0] || triMaxZ[t] < c.bmin[2] || triMinZ[t] > c.bmax[2])
                    continue;
                if (geo.walkable[t]) {
                    std::copy_n(tris.begin() + static_cast<std::ptrdiff_t>(k * 3), 3, tris.begin() + static_cast<std::ptrdiff_t>(kept * 3));
                    areas[kept++] = areas[k];
                } else {
                    blockTris.insert(blockTris.end(), tris.begin() + static_cast<std::ptrdiff_t>(k * 3),
                                     tris.begin() + static_cast<std::ptrdiff_t>(k * 3 + 3));
                }
                ++k;
            }
            tris.resize(kept * 3);
            areas.resize(kept);
        }
        const int nWalk = static_cast<int>(areas.size());
        const std::vector<unsigned char> blockAreas(blockTris.size() / 3, RC_NULL_AREA);

        // Frees whatever has been allocated on every way out of the function; Recast's free
        // functions accept null.
        struct Scratch {
            rcHeightfield* hf = nullptr;
            rcCompactHeightfield* chf = nullptr;
            rcContourSet* cset = nullptr;
            rcPolyMesh* pmesh = nullptr;
            rcPolyMeshDetail* dmesh = nullptr;
            ~Scratch() {
                rcFreeHeightField(hf);
                rcFreeCompactHeightfield(chf);
                rcFreeContourSet(cset);
                rcFreePolyMesh(pmesh);
                rcFreePolyMeshDetail(dmesh);
            }
        } w;
        w.hf = rcAllocHeightfield();
        if (!w.hf || !rcCreateHeightfield(&ctx, *w.hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return;
        if (nWalk > 0 && !rcRasterizeTriangles(&ctx, geo.vertices.data(), nverts, tris.data(), areas.data(), nWalk,
                                               *w.hf, c.walkableClimb))
            return;
        rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *w.hf);
        if (!blockTris.empty() &&
            !rcRasterizeTriangles(&ctx, geo.vertices.data(), nverts, blockTris.data(), blockAreas.data(),
                                  static_cast<int>(blockAreas.size()), *w.hf, c.walkableClimb))
            return;
        // These two run once the blockers are in, so a blocker hanging low over ground also takes
        // away the headroom there.
        rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *w.hf);
        rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *w.hf);
        w.chf = rcAllocCompactHeightfield();
        if (!w.chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *w.hf, *w.chf)) return;
        rcFreeHeightField(w.hf);
        // Cleared because Scratch would otherwise free the height field a second time. The later
        // steps need only the compact one.
        w.hf = nullptr;
        // Erosion keeps the agent's centre a radius away from walls. It has to come before the
        // boxes are carved, since those are widened by the radius on their own: a box from x 2 to
        // 3 carves 1.5 to 3.5, and eroding afterwards would widen that again.
        if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *w.chf)) return;
        for (const auto& b : geo.blockers) {
            // Carved volumes grow by the agent radius, as walls are eroded by it.
            const float r = s.agentRadius;
            const float mn[3] = {b.min.x - r, b.min.y, b.min.z - r};
            const float mx[3] = {b.max.x + r, b.max.y, b.max.z + r};
            if (mx[0] < c.bmin[0] || mn[0] > c.bmax[0] || mx[2] < c.bmin[2] || mn[2] > c.bmax[2]) continue;
            rcMarkBoxArea(&ctx, mn, mx, RC_NULL_AREA, *w.chf);
        }
        // Layer partitioning: no distance field, and tidier polygons than the monotone kind.
        if (!rcBuildLayerRegions(&ctx, *w.chf, c.borderSize, c.minRegionArea)) return;
        w.cset = rcAllocContourSet();
        if (!w.cset || !rcBuildContours(&ctx, *w.chf, c.maxSimplificationError, c.maxEdgeLen, *w.cset)) return;
        if (w.cset->nconts == 0) return;
        w.pmesh = rcAllocPolyMesh();
        if (!w.pmesh || !rcBuildPolyMesh(&ctx, *w.cset, c.maxVertsPerPoly, *w.pmesh)) return;
        w.dmesh = rcAllocPolyMeshDetail();
        if (!w.dmesh || !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, c.detailSampleDist, c.detailSampleMaxError, *w.dmesh))
            return;
        if (w.pmesh->npolys == 0) return;
        // Detour's query filter passes a polygon only when one of its flag bits is included, so a
        // polygon with flags 0 cannot be walked on.
        for (int i = 0; i < w.pmesh->npolys; ++i)
            w.pmesh->flags[i] = w.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

        dtNavMeshCreateParams p{};
        p.verts = w.pmesh->verts;
        p.vertCount = w.pmesh->nverts;
        p.polys = w.pmesh->polys;
        p.polyAreas = w.pmesh->areas;
        p.polyFlags = w.pmesh->flags;
        p.polyCount = w.pmesh->npolys;
        p.nvp = w.pmesh->nvp;
        p.detailMeshes = w.dmesh->meshes;
        p.detailVerts = w.dmesh->verts;
        p.detailVertsCount = w.dmesh->nverts;
        p.detailTris = w.dmesh->tris;
        p.detailTriCount = w.dmesh->ntris;
        p.walkableHeight = s.agentHeight;
        p.walkableRadius = s.agentRadius;
        p.walkableClimb = s.agentClimb;
        p.tileX = tx;
        // Detour calls the second grid axis y; here it is the world's Z.
        p.tileY = tz;
        p.tileLayer = 0;
        // The bounds come from the polygon mesh, not from c, because Recast has already taken the
        // border off them.
        rcVcopy(p.bmin, w.pmesh->bmin);
        rcVcopy(p.bmax, w.pmesh->bmax);
        p.cs = c.cs;
        p.ch = c.ch;
        p.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&p, &data, &size)) return;
        // With this flag the mesh owns the data once the tile is added. If adding fails, ownership
        // stays here and the data must be freed by hand.
        if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return;
        }
        polys += w.pmesh->npolys;
    }
};

// Init runs here, so the builder may already be finished after construction, when there is nothing
// to build or the setup failed.
NavMeshBuilder::NavMeshBuilder(const NavMeshBuildSettings& settings, NavMeshGeometry geometry)
    : impl(std::make_unique<Impl>()) {
    impl->s = settings;
    impl->geo = std::move(geometry);
    impl->Init();
}

// Frees a mesh that was never released; after Release the pointer is null and the call does
// nothing.
NavMeshBuilder::~NavMeshBuilder() { dtFreeNavMesh(impl->mesh); }

// The limit is checked after a tile is built, so even a budget of zero makes progress. When Init
// ended early, finished is already set and BuildTile never runs without a mesh.
bool NavMeshBuilder::Step(double budgetMs, int tiles) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    double spent = 0.0;
    for (int built = 0; !impl->finished; ++built) {
        if (tiles > 0 && built >= tiles) break;
        const auto tileStart = Clock::now();
        const int i = impl->next++;
        // Tiles go row by row along X: with 3 tiles per row, index 7 is tile 1 of row 2.
        impl->BuildTile(i % impl->tilesX, i / impl->tilesX);
        if (impl->next >= impl->tilesX * impl->tilesZ) impl->finished = true;
        const auto now = Clock::now();
        impl->slowestTileMs =
            std::max(impl->slowestTileMs, std::chrono::duration<double, std::milli>(now - tileStart).count());
        spent = std::chrono::duration<double, std::milli>(now - start).count();
        // Stop before a tile as slow as the slowest so far would overrun the budget.
        if (tiles <= 0 && spent + impl->slowestTileMs > budgetMs) break;
    }
    return impl->finished;
}

bool NavMeshBuilder::Finished() const { return impl->finished; }

// Gives the mesh away once; a second call returns null. A mesh without polygons is not handed out
// and stays with the builder, which frees it.
dtNavMesh* NavMeshBuilder::Release() {
    if (!impl->finished || impl->polys == 0) return nullptr;
    dtNavMesh* m = impl->mesh;
    impl->mesh = nullptr;
    return m;
}

int NavMeshBuilder::TileCount() const { return impl->tilesX * impl->tilesZ; }
// Counts tiles tried, including those that came out empty.
int NavMeshBuilder::TilesBuilt() const { return impl->next; }
int NavMeshBuilder::PolygonCount() const { return impl->polys; }

}  // namespace engine
