/*
 * Finds ways across a floor that is given as an outline with holes in it. The constructor collects
 * the edges, then the corners, then which corners see each other, and each step needs the one
 * before. `findPath` brings both ends onto the floor and goes straight if nothing is in between;
 * otherwise `roundCorners` searches the net of corners. What counts as floor rests on `isInterior`
 * throughout, tried a little to each side so that edges belong to it.
 */
#include "engine/space/floor_plan.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// An edge counts as floor when there is floor this close beside it. So furniture that is flush with a wall, or with
/// other furniture, leaves no gap to slip through.
constexpr float reach = 0.001f;
constexpr float infinity = std::numeric_limits<float>::infinity();

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Counts the edges to the right of the point; an odd number means inside. For (1, 1) in a square
// from 0 to 2 only the side at x = 2 counts. An end at exactly the point's height is taken as
// below it, so a shared corner is not counted twice, and level edges never reach the division.
bool encloses(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

/// How far along a-b, from 0 to 1, it crosses or touches c-d.
std::optional<float> crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    constexpr float slack = 1e-4f;
    const float turn = cross(b - a, d - c);
    // Parallel lines, even on top of each other, have no single crossing, and would divide by zero
    // below.
    if (turn == 0) {
        return std::nullopt;
    }
    // From (0, 0) to (4, 0) against (1, -1) to (1, 1), `turn` is 8 and this is 2 / 8 = 0.25, the
    // point (1, 0). Only the second line gets slack, so that a way through the very end of an edge
    // is not missed by rounding.
    const float alongFirst = cross(c - a, d - c) / turn;
    const float alongSecond = cross(c - a, b - a) / turn;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < -slack || alongSecond > 1 + slack) {
        return std::nullopt;
    }
    return alongFirst;
}

// Drops a perpendicular from the point onto the line. The two ends must differ, or it divides by
// zero; `addEdges` sees to that.
Vec2 closestBetween(Vec2 a, Vec2 b, Vec2 point) {
    return lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
}

}  // namespace

FloorPlan::FloorPlan(Polygon outline, std::vector<Polygon> holes)
    : outline(std::move(outline)), holes(std::move(holes)) {
    // The parameters of the same names have been moved from, hence `this->`.
    addEdges(this->outline);
    for (const Polygon& hole : this->holes) {
        addEdges(hole);
    }
    findCorners();
    linkCorners();
}

void FloorPlan::addEdges(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Edge edge{polygon[i], polygon[(i + 1) % polygon.size()]};
        if (edge.from != edge.to) {
            edges.push_back(edge);
        }
    }
}

void FloorPlan::findCorners() {
    const auto consider = [this](Vec2 point) {
        // Points closer together than `reach` become one corner.
        const auto isSame = [point](Vec2 corner) { return distance(corner, point) < reach; };
        if (std::ranges::none_of(corners, isSame) && contains(point)) {
            corners.push_back(point);
        }
    };
    for (const Edge& edge : edges) {
        consider(edge.from);
        // Where holes overlap each other or the outline, their edges meet at points that belong to
        // no polygon, yet a way may have to turn there.
        for (const Edge& other : edges) {
            if (const auto along = crossing(edge.from, edge.to, other.from, other.to)) {
                consider(lerp(edge.from, edge.to, *along));
            }
        }
    }
}

void FloorPlan::linkCorners() {
    inSight.resize(corners.size());
    for (std::size_t a = 0; a < corners.size(); ++a) {
        // Each pair is tested once and entered on both sides.
        for (std::size_t b = 0; b < a; ++b) {
            if (isClear(corners[a], corners[b])) {
                inSight[a].push_back(b);
                inSight[b].push_back(a);
            }
        }
    }
}

bool FloorPlan::isInterior(Vec2 point) const {
    return encloses(outline, point) &&
           std::ranges::none_of(holes, [point](const Polygon& hole) { return encloses(hole, point); });
}

bool FloorPlan::contains(Vec2 point) const {
    const Vec2 sides[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    // Half a `reach` out in each diagonal direction, so a point on a wall, or in a corner, counts
    // when there is floor on any side of it.
    return std::ranges::any_of(sides, [&](Vec2 side) { return isInterior(point + side * (reach / 2)); });
}

/// The edges cut the way into stretches that are each wholly on the floor or wholly off it.
bool FloorPlan::isClear(Vec2 from, Vec2 to) const {
    const float length = distance(from, to);
    if (length < reach) {
        return true;
    }
    std::vector<float> cuts{0, 1};
    for (const Edge& edge : edges) {
        if (const auto along = crossing(from, to, edge.from, edge.to)) {
            cuts.push_back(*along);
        }
    }
    // The edges were met in no particular order, and the stretches are taken between neighbouring
    // cuts.
    std::ranges::sort(cuts);

    // At right angles to the way and `reach` long: from (0, 0) to (4, 0) it is (0, 0.001).
    const Vec2 aside = Vec2(from.y - to.y, to.x - from.x) * (reach / length);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Vec2 middle = lerp(from, to, (cuts[i - 1] + cuts[i]) / 2);
        // Stretches this short come from rounding where edges meet, and must not block the way.
        const bool isSliver = (cuts[i] - cuts[i - 1]) * length < 2 * reach;
        // Floor on one side is enough, so that one can walk along a wall.
        if (!isSliver && !isInterior(middle + aside) && !isInterior(middle - aside)) {
            return false;
        }
    }
    return true;
}

Vec2 FloorPlan::nearestWalkable(Vec2 point) const {
    if (contains(point)) {
        return point;
    }
    std::vector<Vec2> candidates = corners;
    for (const Edge& edge : edges) {
        if (const Vec2 onEdge = closestBetween(edge.from, edge.to, point); contains(onEdge)) {
            candidates.push_back(onEdge);
        }
    }
    const auto nearest = std::ranges::min_element(candidates, {}, [point](Vec2 at) { return distance(at, point); });
    // Without any candidate the point is returned unchanged, off the floor as it is.
    return nearest == candidates.end() ? point : *nearest;
}

std::vector<Vec2> FloorPlan::findPath(Vec2 from, Vec2 to) const {
    const Vec2 entry = nearestWalkable(from);
    const Vec2 exit = nearestWalkable(to);
    std::vector<Vec2> path;
    if (!isClear(entry, exit)) {
        path = roundCorners(entry, exit);
        // An empty path means that there is no way; a successful one has at least `to` in it.
        if (path.empty()) {
            return {};
        }
    }
    // The start itself is not part of the path, but the step from off the floor onto it is.
    if (entry != from) {
        path.insert(path.begin(), entry);
    }
    if (exit != to) {
        path.push_back(exit);
    }
    path.push_back(to);
    return path;
}

/// Dijkstra's search, outwards from the goal, until it settles the best corner that the start can see.
std::vector<Vec2> FloorPlan::roundCorners(Vec2 from, Vec2 to) const {
    struct Node {
        float toGoal = infinity;
        // The next corner towards the goal; empty where the goal itself is in sight.
        std::optional<std::size_t> next;
        bool settled = false;
    };
    std::vector<Node> nodes(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (isClear(corners[i], to)) {
            nodes[i].toGoal = distance(corners[i], to);
        }
    }

    float shortest = infinity;
    std::optional<std::size_t> first;
    const auto openCost = [](const Node& node) { return node.settled ? infinity : node.toGoal; };
    while (true) {
        const auto node = std::ranges::min_element(nodes, {}, openCost);
        // Any way still open costs at least this much, so none can beat `shortest`. Settled and
        // unreached corners count as infinite, which also ends the search when nothing is left.
        if (node == nodes.end() || openCost(*node) >= shortest) {
            break;
        }
        node->settled = true;
        const auto corner = static_cast<std::size_t>(node - nodes.begin());
        const float total = distance(from, corners[corner]) + node->toGoal;
        // The cheap comparison comes first, as `isClear` goes through every edge.
        if (total < shortest - reach && isClear(from, corners[corner])) {
            shortest = total;
            first = corner;
        }
        for (const std::size_t neighbour : inSight[corner]) {
            const float through = node->toGoal + distance(corners[corner], corners[neighbour]);
            // Costs never fall from one settled corner to the next, so a settled one cannot pass
            // this test and be opened again.
            if (through < nodes[neighbour].toGoal - reach) {
                nodes[neighbour] = {through, corner};
            }
        }
    }

    std::vector<Vec2> way;
    // The search ran from the goal, so the links already lead from the start onwards and need no
    // reversing. If the start saw no useful corner, `first` is empty and so is the way.
    for (auto corner = first; corner; corner = nodes[*corner].next) {
        way.push_back(corners[*corner]);
    }
    return way;
}

}  // namespace engine
