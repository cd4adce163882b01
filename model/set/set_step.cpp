// The set's snapshots and steps: a step found between two sets, and its exchange with a job or a
// snapshot.
#include "model/set/set_step.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "model/job.h"
#include "model/triangle.h"

namespace model {

namespace {

// Bit for bit is byte for byte, since a triangle is its nine doubles and nothing between them.
static_assert(sizeof(TTriangle) == kCoordinatesPerTriangle * sizeof(double));

// Compares bytes, not values: with == a NaN coordinate would never match itself, and StepBetween
// would hold triangles that did not change.
bool SameTriangle(const TTriangle& a, const TTriangle& b) {
  return std::memcmp(&a, &b, sizeof(TTriangle)) == 0;
}

// Hands the held value to the job through its setter and keeps what the job had, so calling it
// again with the same arguments swaps back.
template <typename THandle>
void SwapThrough(TJob& job, void (*set)(TJob&, THandle), THandle& held, const THandle& present) {
  // `present` refers to the job's own field, which the setter is about to overwrite, so the old
  // value is copied first.
  THandle was = present;
  set(job, std::move(held));
  held = std::move(was);
}

// Runs as the last move of an exchange, when the job already has its new triangles, so the current
// triangle is set on the set it belongs to.
void SwapWithJob(TJob& job, TSetStep& step) {
  const std::int32_t current = job.CurrentTriangle;
  SetCurrentTriangle(job, step.current);
  step.current = current;
  SwapThrough(job, SetSiteBoundary, step.boundary, job.boundary);
  SwapThrough(job, SetLineMarks, step.lineMarks, job.lineMarks);
  SwapThrough(job, SetPointNames, step.pointNames, job.pointNames);
  const bool fromPoints = job.fromPoints;
  SetFromPoints(job, step.fromPoints);
  step.fromPoints = fromPoints;
  SwapThrough(job, SetSiteZones, step.zones, job.zones);
  SwapThrough(job, SetSlopeClasses, step.slopeClasses, job.slopeClasses);
}

void SwapWithSnapshot(TSetSnapshot& set, TSetStep& step) {
  std::swap(set.current, step.current);
  std::swap(set.boundary, step.boundary);
  std::swap(set.lineMarks, step.lineMarks);
  std::swap(set.pointNames, step.pointNames);
  std::swap(set.fromPoints, step.fromPoints);
  std::swap(set.zones, step.zones);
  std::swap(set.slopeClasses, step.slopeClasses);
}

// The two sets a step is exchanged with, each read as one run from 0 and written in place or from
// an index to the end.
struct TJobSet {
  TJob& job;

  void Check(std::size_t size) const { CheckPastedTrianglesFit(size); }
  [[nodiscard]] std::span<const TTriangle> Triangles() const { return InUse(job); }
  // `at` counts from 0 and SetTriangles from 1: at 0 is triangle 1.
  void Put(std::size_t at, std::span<const TTriangle> triangles) {
    SetTriangles(job, static_cast<int>(at) + 1, triangles);
  }
  // Grows before writing, so that the run lands within the triangles in use, and cuts only
  // afterwards. From 1 with three triangles on a set of three, the size becomes 4 before the
  // write; with one triangle, it is written over the second and the set is then cut to 2.
  void ReplaceFrom(std::size_t from, std::span<const TTriangle> rest) {
    const std::size_t size = from + rest.size();
    if (size > InUse(job).size()) ResizeSet(job, size);
    SetTriangles(job, static_cast<int>(from) + 1, rest);
    ResizeSet(job, size);
  }
  void SwapRest(TSetStep& step) { SwapWithJob(job, step); }
};

struct TSnapshotSet {
  TSetSnapshot& set;

  void Check(std::size_t /*size*/) const {}
  [[nodiscard]] std::span<const TTriangle> Triangles() const { return set.triangles; }
  void Put(std::size_t at, std::span<const TTriangle> triangles) {
    std::copy(triangles.begin(), triangles.end(),
              set.triangles.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // The resize may reallocate, so a span taken from Triangles() before is not to be read after
  // this.
  void ReplaceFrom(std::size_t from, std::span<const TTriangle> rest) {
    set.triangles.resize(from + rest.size());
    Put(from, rest);
  }
  void SwapRest(TSetStep& step) { SwapWithSnapshot(set, step); }
};

// How many triangles an exchange takes out of the set, and so how many the step holds afterwards.
std::size_t HeldAfter(const TSetStep& step) {
  std::size_t held = 0;
  for (const TSetStep::TPiece& piece : step.pieces) held += piece.length;
  return held;
}

// Pieces that keep the set's length are exchanged in place; from the first that does not, every
// triangle after it moves, and the rest of the set is made anew in one pass. Each piece then
// stands where its triangles now are, holding those it took out.
template <typename TSet>
void ExchangeWith(TSet& set, TSetStep& step) {
  const std::span<const TTriangle> triangles = set.Triangles();
  const std::size_t sizeAfter = SizeAfter(step, triangles.size());
  // Must come before the first Put: a size refused later would leave the set half exchanged.
  set.Check(sizeAfter);
  const auto append = [](std::vector<TTriangle>& to, std::span<const TTriangle> run) {
    to.insert(to.end(), run.begin(), run.end());
  };
  // Gathered apart from step.triangles, which `next` still reads until the last piece is placed.
  std::vector<TTriangle> held;
  held.reserve(HeldAfter(step));
  std::span<const TTriangle> next = step.triangles;
  auto piece = step.pieces.begin();
  // A piece with equal length and count reads the same from the other side, so its record stays as
  // it is.
  for (; piece != step.pieces.end() && piece->length == piece->count; ++piece) {
    assert(piece->at + piece->length <= triangles.size() && "a step exchanged with another set");
    // Copied out before Put, which overwrites the very triangles that `triangles` views.
    append(held, triangles.subspan(piece->at, piece->length));
    set.Put(piece->at, next.first(piece->count));
    next = next.subspan(piece->count);
  }
  if (piece != step.pieces.end()) {
    const std::size_t from = piece->at;
    std::vector<TTriangle> rest;
    rest.reserve(sizeAfter - from);
    // `cursor` walks the old set, while from + rest.size() is the matching place in the new one.
    // For {A, B, C, D} with pieces (1, 1, 0) and (3, 1, 1) holding {X}: rest becomes {C, X}, the
    // set {A, C, X}, and the step holds {B, D} with pieces (1, 0, 1) and (2, 1, 1).
    std::size_t cursor = from;
    for (; piece != step.pieces.end(); ++piece) {
      assert(cursor <= piece->at && piece->at + piece->length <= triangles.size() &&
             "a step exchanged with another set");
      append(rest, triangles.subspan(cursor, piece->at - cursor));
      append(held, triangles.subspan(piece->at, piece->length));
      const std::size_t at = from + rest.size();
      append(rest, next.first(piece->count));
      next = next.subspan(piece->count);
      // Taken from the piece before it is rewritten for the way back, where length and count trade
      // places. TSetHistory::ExchangeWithJob relies on these rewritten pieces to splice its copy.
      cursor = piece->at + piece->length;
      *piece = {at, piece->count, piece->length};
    }
    append(rest, triangles.subspan(cursor));
    // Nothing reads `triangles` after this, since the set's storage may change here.
    set.ReplaceFrom(from, rest);
  }
  step.triangles = std::move(held);
  set.SwapRest(step);
}

}  // namespace

TSetSnapshot TakeSnapshot(const TJob& job) {
  const std::span<const TTriangle> triangles = InUse(job);
  return {{triangles.begin(), triangles.end()},
          job.CurrentTriangle,
          job.boundary,
          job.lineMarks,
          job.pointNames,
          job.fromPoints,
          job.zones,
          job.slopeClasses};
}

void RestoreSnapshot(TJob& job, const TSetSnapshot& snapshot) {
  ReplaceTriangles(job, snapshot.triangles);
  SetCurrentTriangle(job, snapshot.current);
  SetSiteBoundary(job, snapshot.boundary);
  SetLineMarks(job, snapshot.lineMarks);
  SetPointNames(job, snapshot.pointNames);
  SetFromPoints(job, snapshot.fromPoints);
  SetSiteZones(job, snapshot.zones);
  SetSlopeClasses(job, snapshot.slopeClasses);
}

// An empty span may have a null pointer, which memcmp must not be given even for zero bytes.
bool SameTriangles(std::span<const TTriangle> a, std::span<const TTriangle> b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TTriangle)) == 0);
}

// The triangles come last, so that a difference in the cheap fields spares comparing them.
bool SameSet(const TSetSnapshot& a, const TSetSnapshot& b) {
  return a.current == b.current && a.boundary == b.boundary && a.lineMarks == b.lineMarks &&
         a.pointNames == b.pointNames && a.fromPoints == b.fromPoints && a.zones == b.zones &&
         a.slopeClasses == b.slopeClasses && SameTriangles(a.triangles, b.triangles);
}

// TSetHistory::Edit takes this before running an edit, so it keeps the current triangle and
// handles that the edit may replace.
TSetStep NoChange(const TJob& job) {
  return {{},
          {},
          job.CurrentTriangle,
          job.boundary,
          job.lineMarks,
          job.pointNames,
          job.fromPoints,
          job.zones,
          job.slopeClasses};
}

// `at` is a position in the set before any piece is applied, not shifted by earlier pieces.
// `triangles` must not view step.triangles itself, which grows here.
void AddPiece(TSetStep& step, std::size_t at, std::size_t length,
              std::span<const TTriangle> triangles) {
  // Touching counts for empty runs too: (1, 2, 2) followed by one triangle inserted at 3 becomes
  // (1, 2, 3).
  if (!step.pieces.empty() && step.pieces.back().at + step.pieces.back().length == at) {
    step.pieces.back().length += length;
    step.pieces.back().count += triangles.size();
  } else {
    assert((step.pieces.empty() || step.pieces.back().at + step.pieces.back().length < at) &&
           "pieces out of order");
    step.pieces.push_back({at, length, triangles.size()});
  }
  step.triangles.insert(step.triangles.end(), triangles.begin(), triangles.end());
}

// The common start and end as ChangeBetween finds them; then the runs of the overlap that differ,
// and the run that goes or comes, which AddPiece joins to the last of them when they touch.
TSetStep StepBetween(std::span<const TTriangle> from, const TSetSnapshot& to) {
  const std::span<const TTriangle> target = to.triangles;
  const std::size_t shorter = std::min(from.size(), target.size());
  std::size_t start = 0;
  while (start < shorter && SameTriangle(from[start], target[start])) ++start;
  std::size_t end = 0;
  // Without the bound, {A, A} -> {A} would count its A at both ends, `at` would fall below
  // `start`, and the unsigned at - start below would wrap.
  while (end < shorter - start &&
         SameTriangle(from[from.size() - 1 - end], target[target.size() - 1 - end])) {
    ++end;
  }
  // The overlap ends here, so at most one of `gone` and `come` is above zero, and both are zero
  // for sets of equal size. {A, B, C, D} -> {A, X, C, Y, D}: start 1, end 1, at 3, gone 0, come 1,
  // giving pieces (1, 1, 1) and (3, 0, 1) with {X, Y}.
  const std::size_t at = shorter - end;
  const std::size_t gone = from.size() - end - at;
  const std::size_t come = target.size() - end - at;
  TSetStep step{{},
                {},
                to.current,
                to.boundary,
                to.lineMarks,
                to.pointNames,
                to.fromPoints,
                to.zones,
                to.slopeClasses};
  // An upper bound, as equal triangles inside the overlap are skipped.
  step.triangles.reserve(at - start + come);
  for (std::size_t position = start; position < at;) {
    std::size_t stop = position;
    while (stop < at && !SameTriangle(from[stop], target[stop])) ++stop;
    if (stop > position) {
      AddPiece(step, position, stop - position, target.subspan(position, stop - position));
      position = stop;
    } else {
      ++position;
    }
  }
  if (gone + come > 0) AddPiece(step, at, gone, target.subspan(at, come));
  // ChangeBytes counts capacity, so spare room would weigh on the history's budget.
  step.pieces.shrink_to_fit();
  step.triangles.shrink_to_fit();
  return step;
}

// Each length is taken off before the count is added; a set of 3 with a piece (1, 1, 0) gives 2.
std::size_t SizeAfter(const TSetStep& step, std::size_t size) {
  for (const TSetStep::TPiece& piece : step.pieces) size = size - piece.length + piece.count;
  return size;
}

void Exchange(TJob& job, TSetStep& step) {
  TJobSet set{job};
  ExchangeWith(set, step);
}

// No revision moves here; TSetHistory::FollowJob uses it to work out the old set from its copy.
void Exchange(TSetSnapshot& set, TSetStep& step) {
  TSnapshotSet snapshot{set};
  ExchangeWith(snapshot, step);
}

// An exchange can change this figure, so TSetHistory subtracts it before and adds it after. What
// the handles point to is not counted.
std::size_t ChangeBytes(const TSetStep& step) {
  return sizeof(TSetStep) + step.pieces.capacity() * sizeof(TSetStep::TPiece) +
         step.triangles.capacity() * sizeof(TTriangle);
}

}  // namespace model
