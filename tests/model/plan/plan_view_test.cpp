// The plan's navigation math: fit, zoom about a point, pan, their limits, clipping and the scale
// bar, by tables.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/plan/plan_view.h"
#include "row_name.h"

namespace {

using model::TExtended;
using model::TPixel;
using model::TPlanBox;
using model::TPlanView;
using model::TViewSize;

// Checks the functions that build and change a TPlanView, the centre and scale that map plan
// coordinates to pixels. FitView makes the starting view, and ZoomAbout and Pan each return a new
// view that the test feeds into the next step or inspects. ToPixel and ToPlan serve as the two
// directions of one mapping, so a point can be compared before and after a zoom. Most checks run
// from tables, with this one view size and margin shared by the fits, so the expected numbers
// below all depend on both constants.
constexpr TViewSize kSize{440, 240};
constexpr double kMargin = 20;

struct TFitCase {
  const char* name;
  TPlanBox box;
  // Extended, because the width of the widest box, 2 * 1.7E308, overflows a double.
  TExtended centreX, centreY, scale;
};

// The margins leave 400 by 200 pixels, and the tighter direction sets the scale: the 1 by 4 box
// gives min(400 / 1, 200 / 4) = 50. A box with no extent at all gets a tiny positive one instead,
// relative to its coordinates or 1E-300 at the origin, so the division stays finite.
const TFitCase kFitCases[] = {
    {"wide box", {0, 0, 4, 2}, 2, 1, 100},
    {"tall box", {0, 0, 1, 4}, 0.5L, 2, 50},
    {"no height", {0, 5, 8, 5}, 4, 5, 50},
    {"one point", {3, 3, 3, 3}, 3, 3, 200 / (3 * 0x1p-30L)},
    {"one point at the origin", {0, 0, 0, 0}, 0, 0, 200 / 1E-300L},
    {"one point near 1E300",
     {1E300, 1E300, 1E300, 1E300},
     TExtended{1E300},
     TExtended{1E300},
     200 / (TExtended{1E300} * 0x1p-30L)},
    {"the whole range",
     {-1.7E308, -1.7E308, 1.7E308, 1.7E308},
     0,
     0,
     200 / (2 * TExtended{1.7E308})},
};

class TFitViewTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(TFitViewTest, CentresTheBoxWithinTheMargin) {
  const TFitCase& c = GetParam();
  const TPlanView view = model::FitView(c.box, kSize, kMargin);
  EXPECT_EQ(view.centreX, c.centreX);
  EXPECT_EQ(view.centreY, c.centreY);
  // The expected scales run from about 1E-307 to 1E302, so the ratio is compared with 1; one
  // absolute tolerance could not suit them all.
  EXPECT_NEAR(static_cast<double>(view.scale / c.scale), 1.0, 1E-15);
}

INSTANTIATE_TEST_SUITE_P(PlanView, TFitViewTest, ::testing::ValuesIn(kFitCases),
                         model_test::kRowName);

TEST(ToPixelTest, XRightYUpAndBack) {
  const TPlanView view = model::FitView({0, 0, 4, 2}, kSize, kMargin);
  // At scale 100 the centre (2, 1) lies at pixel (220, 120), so the origin is 200 pixels left of
  // it and 100 below: (20, 220). Pixel y grows downwards.
  EXPECT_EQ(model::ToPixel(view, kSize, {0, 0}), (TPixel{20, 220}));
  EXPECT_EQ(model::ToPixel(view, kSize, {4, 2}), (TPixel{420, 20}));
  EXPECT_EQ(model::ToPlan(view, kSize, {120, 120}), (model::TPlanPoint{1, 1}));
}

struct TZoomCase {
  const char* name;
  TPlanBox box;
  TPixel at;
  double factor;
  int times;
};

// Few steps and mild factors keep the scale off its limits, where the point could no longer stay
// put. Three doublings in the third row take the scale from 100 to 800.
const TZoomCase kZoomCases[] = {
    {"in about a corner", {0, 0, 4, 2}, {20, 220}, 1.25, 1},
    {"out about the middle", {0, 0, 4, 2}, {220, 120}, 0.8, 1},
    {"in about a point inside", {0, 0, 4, 2}, {100, 100}, 2, 3},
    {"in near 1E300", {1E300, 1E300, 1.000001E300, 1.000001E300}, {200, 100}, 2, 5},
};

class TZoomAboutTest : public ::testing::TestWithParam<TZoomCase> {};

// The plan point under the cursor stays there while the limits are not reached.
TEST_P(TZoomAboutTest, KeepsThePointUnderTheCursor) {
  const TZoomCase& c = GetParam();
  TPlanView view = model::FitView(c.box, kSize, kMargin);
  const model::TPlanPoint before = model::ToPlan(view, kSize, c.at);
  for (int i = 0; i < c.times; ++i) {
    view = model::ZoomAbout(view, kSize, c.at, c.factor, c.box, kMargin);
  }
  const model::TPlanPoint after = model::ToPlan(view, kSize, c.at);
  // Relative for huge coordinates, where neighbouring doubles near 1E300 lie far more than 1
  // apart, plus an absolute part for a point at 0.
  const double tolerance = std::fabs(before.x) * 1E-15 + 1E-15;
  EXPECT_NEAR(after.x, before.x, tolerance);
  EXPECT_NEAR(after.y, before.y, tolerance);
}

INSTANTIATE_TEST_SUITE_P(PlanView, TZoomAboutTest, ::testing::ValuesIn(kZoomCases),
                         model_test::kRowName);

struct TLimitCase {
  const char* name;
  TPlanBox box;
  double factor;
};

const TLimitCase kLimitCases[] = {
    {"far in", {0, 0, 4, 2}, 1E6},
    {"far out", {0, 0, 4, 2}, 1E-6},
    {"far in near 1E300", {1E300, -1E300, 1E300, 1E300}, 1E6},
    {"far in on one point", {7, 7, 7, 7}, 1E6},
    {"far out over the whole range", {-1.7E308, -1.7E308, 1.7E308, 1.7E308}, 1E-6},
};

class TZoomLimitTest : public ::testing::TestWithParam<TLimitCase> {};

// However far the user zooms, the scale stays finite and between its limits, and the view's
// centre stays on the set, so the set never leaves the view.
TEST_P(TZoomLimitTest, StaysWithinItsLimits) {
  const TLimitCase& c = GetParam();
  const TPlanView fit = model::FitView(c.box, kSize, kMargin);
  TPlanView view = fit;
  for (int i = 0; i < 400; ++i) {
    // Pixel (0, 0) lies in the margin, at plan (-0.2, 2.2) for the 4 by 2 box. Zooming in about it
    // would pull the centre towards that point, off the box, and zooming out would push the centre
    // away past the opposite side, so both directions need the centre held.
    view = model::ZoomAbout(view, kSize, {0, 0}, c.factor, c.box, kMargin);
  }
  EXPECT_TRUE(std::isfinite(view.scale) && view.scale > 0);
  EXPECT_GE(view.scale, std::min(fit.scale / 10, fit.scale) * (1 - 1E-15L));
  // The closest zoom shows the smallest extent across the 240 pixels of the view's height. The
  // factor just above 1 allows for rounding in the last digits.
  EXPECT_LE(view.scale, 240 / model::SmallestExtent(c.box) * (1 + 1E-15L));
  EXPECT_GE(view.centreX, c.box.left);
  EXPECT_LE(view.centreX, c.box.right);
  EXPECT_GE(view.centreY, c.box.bottom);
  EXPECT_LE(view.centreY, c.box.top);
}

INSTANTIATE_TEST_SUITE_P(PlanView, TZoomLimitTest, ::testing::ValuesIn(kLimitCases),
                         model_test::kRowName);

struct TPanCase {
  const char* name;
  TExtended dx, dy;
  TExtended centreX, centreY;
};

// At scale 100 a drag of 100 pixels is 1 plan unit. Dragging right takes the centre from x = 2 to
// 1, as the picture follows the pointer; dragging 50 down raises it from y = 1 to 1.5.
const TPanCase kPanCases[] = {
    {"right moves the picture right", 100, 0, 1, 1},
    {"down moves the picture down", 0, 50, 2, 1.5L},
    {"far stops at the box", -1E9L, 1E9L, 4, 2},
};

class TPanTest : public ::testing::TestWithParam<TPanCase> {};

TEST_P(TPanTest, MovesThePictureWithThePointer) {
  const TPanCase& c = GetParam();
  const TPlanBox box{0, 0, 4, 2};
  const TPlanView view = model::Pan(model::FitView(box, kSize, kMargin), c.dx, c.dy, box);
  EXPECT_EQ(view.centreX, c.centreX);
  EXPECT_EQ(view.centreY, c.centreY);
}

INSTANTIATE_TEST_SUITE_P(PlanView, TPanTest, ::testing::ValuesIn(kPanCases), model_test::kRowName);

TEST(ScreenPolygonTest, ClipsToTheGuardBand) {
  const TPlanBox box{0, 0, 4, 2};
  TPlanView view = model::FitView(box, kSize, kMargin);
  const model::TPlanCorners big = {{{0, 0}, {4, 0}, {0, 2}}};
  EXPECT_EQ(model::ScreenPolygon(view, kSize, big, 10).size(), 3U);
  // The centre (2, 1) lies on the triangle's slanting side, so part of the triangle stays in view
  // at any scale, while its corners land some 1E200 pixels away.
  view.scale = 1E200L;
  const std::vector<TPixel> clipped = model::ScreenPolygon(view, kSize, big, 10);
  ASSERT_FALSE(clipped.empty());
  for (const TPixel& p : clipped) {
    // The view of 440 by 240 widened by the guard of 10 pixels on each side.
    EXPECT_TRUE(p.x >= -10 && p.x <= 450 && p.y >= -10 && p.y <= 250);
  }
  const model::TPlanCorners away = {{{100, 100}, {101, 100}, {100, 101}}};
  EXPECT_TRUE(model::ScreenPolygon(view, kSize, away, 10).empty());
}

struct TScaleBarCase {
  const char* name;
  TExtended most;
  double expected;
};

// The result is the longest such length not above `most`: 7.3 gives 5, since 10 would be too long,
// and an exact 1 gives 1 itself.
constexpr TScaleBarCase kScaleBarCases[] = {
    {"five", 7.3L, 5},
    {"one hundred", 180, 100},
    {"two thousandths", 0.0042L, 0.002},
    {"one", 1, 1},
    {"twice a huge power", 2.5E300L, 2E300},
    {"twice a tiny power", 3E-300L, 2E-300},
};

class TScaleBarLengthTest : public ::testing::TestWithParam<TScaleBarCase> {};

TEST_P(TScaleBarLengthTest, OneTwoOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(model::ScaleBarLength(GetParam().most), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PlanView, TScaleBarLengthTest, ::testing::ValuesIn(kScaleBarCases),
                         model_test::kRowName);

}  // namespace
