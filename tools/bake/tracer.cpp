/*
 * Casts rays at the map's triangles with Embree and reports the first surface that stops them. The
 * constructor makes a geometry for each chunk that the filter lets in, and Cast uses the hit's IDs
 * to look up material and corners in the map. Embree reads the vertices in place, so the map's
 * vertex list must not move or go away while the tracer lives.
 */
#include "tracer.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {

using namespace Engine;

Tracer::Tracer(const MapData& map, const std::vector<Picture>& textures, const MaterialFilter& includes)
    : _map(map), _textures(textures), _device(rtcNewDevice("threads=1")) {
    if (!_device) throw std::runtime_error("cannot start the ray tracer");
    _scene = rtcNewScene(_device);
    rtcSetSceneFlags(_scene, RTC_SCENE_FLAG_ROBUST);
    for (unsigned id = 0; id < map.chunks.size(); ++id) {
        const MapChunk& chunk = map.chunks[id];
        if (!includes(chunk.material)) continue;
        RTCGeometry geometry = rtcNewGeometry(_device, RTC_GEOMETRY_TYPE_TRIANGLE);
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, map.vertices.data(), 0,
                                   sizeof(MapVertex), map.vertices.size());
        void* indices = rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                3 * sizeof(std::uint32_t), chunk.indexCount / 3);
        std::copy_n(&map.indices[chunk.firstIndex], chunk.indexCount, static_cast<std::uint32_t*>(indices));
        rtcCommitGeometry(geometry);
        // The chunk's index serves as the ID, so chunks that were filtered out leave gaps and Cast
        // can index the map directly.
        rtcAttachGeometryByID(_scene, geometry, id);
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(_scene);
}

Tracer::~Tracer() {
    rtcReleaseScene(_scene);
    rtcReleaseDevice(_device);
}

// The direction must have length 1, or distances would not be in metres.
std::optional<Hit> Tracer::Cast(Vec3 origin, Vec3 direction, float length) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    for (float start = 0;;) {
        RTCRayHit query{};
        query.ray = {origin.x, origin.y, origin.z, start, direction.x, direction.y, direction.z, 0, length, ~0u, 0, 0};
        // The zero set above would be a valid ID, so a miss has to be marked before the call.
        query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
        rtcIntersect1(_scene, &context, &query);
        if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;

        const MapChunk& chunk = _map.chunks[query.hit.geomID];
        const std::uint32_t* corners = &_map.indices[chunk.firstIndex + 3 * query.hit.primID];
        // u and v are the shares of the second and third corner: 0.25 each leaves 0.5 for the
        // first.
        const auto blend = [&](Vec2 MapVertex::*field) {
            return _map.vertices[corners[0]].*field * (1 - query.hit.u - query.hit.v) +
                   _map.vertices[corners[1]].*field * query.hit.u + _map.vertices[corners[2]].*field * query.hit.v;
        };
        const Vec3 normal(query.hit.Ng_x, query.hit.Ng_y, query.hit.Ng_z);
        const Hit hit{query.ray.tfar, chunk.material, blend(&MapVertex::uv), blend(&MapVertex::lightmapUv),
                      glm::dot(normal, direction) > 0};
        const bool isCutOut = _map.materials[hit.material].surface == MapSurface::CutOut;
        // A cut-out surface stops rays only from the front and where its texture is at least half
        // opaque; other surfaces stop them from both sides.
        if (!isCutOut || (!hit.isBackFace && _textures[hit.material].Sample(hit.uv).a >= 0.5f)) return hit;
        // Moves the start along the ray, not the origin, so distances still count from the origin:
        // after a hole at 4 m the search resumes at 4.001.
        start = hit.distance + TOUCH_DISTANCE;
    }
}

bool Tracer::IsClear(Vec3 from, Vec3 to) const {
    const float distance = glm::distance(from, to);
    // Points that touch count as clear, which also avoids dividing by zero.
    return distance < TOUCH_DISTANCE || !Cast(from, (to - from) / distance, distance);
}

}
