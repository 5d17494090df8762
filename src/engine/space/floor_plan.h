#pragma once

#include "engine/base/math.h"

#include <vector>

namespace engine {

/// Corners in either direction; the last joins the first.
using Polygon = std::vector<Vec2>;

/// Shortest ways across a polygon with holes. Holes may overlap each other and the outline; edges count as floor.
class FloorPlan {
public:
    FloorPlan(Polygon outline, std::vector<Polygon> holes);

    bool contains(Vec2 point) const;

    /// The points to walk through after `from`, ending with `to`; empty when there is no way. A start or a goal off
    /// the floor is joined to it at the nearest walkable point.
    std::vector<Vec2> findPath(Vec2 from, Vec2 to) const;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    void addEdges(const Polygon& polygon);
    void findCorners();
    void linkCorners();
    bool isInterior(Vec2 point) const;
    bool isClear(Vec2 from, Vec2 to) const;
    Vec2 nearestWalkable(Vec2 point) const;
    std::vector<Vec2> roundCorners(Vec2 from, Vec2 to) const;

    Polygon outline;
    std::vector<Polygon> holes;
    std::vector<Edge> edges;
    std::vector<Vec2> corners;
    std::vector<std::vector<std::size_t>> inSight;  ///< for each corner, those it has a straight way to
};

}  // namespace engine
