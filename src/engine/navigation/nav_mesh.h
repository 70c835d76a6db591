#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

enum class NavMeshPathStatus {
    Complete,
    Partial,  // ends as near to the goal as one can walk
    Invalid,
};

class NavMeshPath {
public:
    static constexpr std::size_t MAX_CORNERS = 128;

    NavMeshPathStatus Status() const { return _status; }
    // From the start to the end, with a corner wherever the way turns or its slope changes.
    std::span<const Vec3> Corners() const { return {_corners.data(), _count}; }

private:
    friend class NavMesh;

    void Append(Vec3 corner);

    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
    std::array<Vec3, MAX_CORNERS> _corners{};
    std::size_t _count = 0;
};

// The walkable ground of a map. Its queries allocate nothing.
class NavMesh {
public:
    // Copies one baked Detour tile; throws std::runtime_error when it is none.
    explicit NavMesh(std::span<const std::uint8_t> tile);
    ~NavMesh();

    // The nearest point of the mesh, unless that is farther than `radius`.
    std::optional<Vec3> SamplePosition(Vec3 point, float radius) const;

    // True for a partial path too, which is also what a goal off the mesh gives. False when the start is off the mesh.
    bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const;

    // No query sees a closed plot (MAP_PLOT_AREA), so paths lead round it. Plots start open.
    void SetPlotOpen(Vec3 center, bool isOpen);

private:
    struct Detour;
    std::unique_ptr<Detour> _detour;
};

}
