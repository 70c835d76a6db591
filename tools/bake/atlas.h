#pragma once

#include "surfaces.h"

namespace Bake {

// A rectangle of the lightmap, shared by neighbouring surfaces of one plane so that no seam shows between them.
// The centres of its outer texels lie on the edge of what it covers, which spares it any padding.
struct Chart {
    std::vector<const Surface*> surfaces;
    Vec2 min{0};  // metres along the first face's `right` and `down`
    Vec2 max{0};
    float texelSize = 0;  // metres, at the most
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    const Face& Frame() const { return *surfaces.front()->face; }
    Vec2 TexelAt(Vec3 point) const;  // whole numbers are texel centres
    Vec3 PointAt(glm::ivec2 texel) const;
};

struct Atlas {
    std::vector<Chart> charts;
    int width = 0;
    int height = 0;
};

// Throws when the charts do not fit the biggest lightmap that every device takes.
Atlas PackAtlas(const std::vector<Surface>& surfaces, const MapSource& source);

// Fills the map's materials, vertices, indices and chunks.
void BuildMesh(const Atlas& atlas, const MapSource& source, Engine::MapData& map);

}
