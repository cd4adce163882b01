// The slivers along the outer edge of a set: a worklist over the triangles' plan edges.
#include "model/site/edge_slivers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/geometry/shared_edge.h"
#include "model/geometry/straight_angle.h"
#include "model/triangle.h"

namespace model {

// Whether a triangle may go only becomes true as others go, so every run of deletions ends in the
// one largest set from which none may go, and the worklist below is one such run: the proof is in
// docs/proofs/edge-slivers-order.md.

namespace {

// A side of a triangle: its plan edge, and whether the triangle is straight across it.
struct TSide {
  TPlanEdgeKey edge;
  bool straightAcross = false;
};

using TSides = std::array<TSide, kVerticesPerTriangle>;

bool StraightAcross(TPlanPoint from, TPlanPoint to, TPlanPoint third) {
  return third == from || third == to || StraighterThan(from, third, to, kSliverTangent);
}

TSides SidesOf(const TTriangle& triangle) {
  TSides sides;
  for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
    const TPlanSide side = PlanSide(triangle, edge);
    const TPlanPoint third = PlanPoint(triangle.Vertex(EdgeEnd(EdgeEnd(edge))));
    sides.at(static_cast<std::size_t>(edge - 1)) = {PlanEdgeKey(side),
                                                    StraightAcross(side.from, side.to, third)};
  }
  return sides;
}

// Whether an earlier side of the same triangle has this side's plan edge, as the two sides of a
// wall on one plan segment do: the triangle holds that edge once.
bool RepeatsEarlierSide(const TSides& sides, std::size_t side) {
  for (std::size_t earlier = 0; earlier < side; ++earlier) {
    if (sides.at(earlier).edge == sides.at(side).edge) return true;
  }
  return false;
}

// The triangles that have a plan edge, each once, and how many of them are left.
struct THolders {
  std::vector<std::size_t> triangles;
  std::size_t left = 0;
};

class TSliverSearch {
 public:
  explicit TSliverSearch(std::span<const TTriangle> triangles) : deleted_(triangles.size(), false) {
    sides_.reserve(triangles.size());
    holders_.reserve(kVerticesPerTriangle * triangles.size());
    for (std::size_t index = 0; index < triangles.size(); ++index) {
      sides_.push_back(SidesOf(triangles[index]));
      ForEachPlanEdge(index, [this, index](const TPlanEdgeKey& edge) {
        THolders& holders = holders_[edge];
        holders.triangles.push_back(index);
        ++holders.left;
      });
    }
  }

  std::vector<std::size_t> Run() {
    std::vector<std::size_t> pending(sides_.size());
    for (std::size_t index = 0; index < pending.size(); ++index) pending[index] = index;
    while (!pending.empty()) {
      const std::size_t index = pending.back();
      pending.pop_back();
      if (!deleted_[index] && MayGo(index)) Delete(index, pending);
    }
    return Deleted();
  }

 private:
  template <typename TVisit>
  void ForEachPlanEdge(std::size_t index, TVisit visit) const {
    const TSides& sides = sides_[index];
    for (std::size_t side = 0; side < sides.size(); ++side) {
      if (!RepeatsEarlierSide(sides, side)) visit(sides.at(side).edge);
    }
  }

  // Straight across a side that only this triangle, still left, has.
  bool MayGo(std::size_t index) const {
    return std::ranges::any_of(sides_[index], [this](const TSide& side) {
      return side.straightAcross && holders_.at(side.edge).left == 1;
    });
  }

  // The triangle's plan edges lose a holder; where one holder is left, that edge is now on the
  // outer edge and its holder must be looked at again.
  void Delete(std::size_t index, std::vector<std::size_t>& pending) {
    deleted_[index] = true;
    ForEachPlanEdge(index, [this, &pending](const TPlanEdgeKey& edge) {
      THolders& holders = holders_.at(edge);
      if (--holders.left != 1) return;
      for (const std::size_t holder : holders.triangles) {
        if (!deleted_[holder]) pending.push_back(holder);
      }
    });
  }

  std::vector<std::size_t> Deleted() const {
    std::vector<std::size_t> deleted;
    for (std::size_t index = 0; index < deleted_.size(); ++index) {
      if (deleted_[index]) deleted.push_back(index);
    }
    return deleted;
  }

  std::vector<TSides> sides_;
  std::vector<bool> deleted_;
  std::unordered_map<TPlanEdgeKey, THolders, TPlanEdgeKeyHash> holders_;
};

}  // namespace

std::vector<std::size_t> EdgeSlivers(std::span<const TTriangle> triangles) {
  return TSliverSearch(triangles).Run();
}

}  // namespace model
