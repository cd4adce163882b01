// Triangles for the model suites: one made of its three vertices, and a fixture with a job of its
// own.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "model/job.h"
#include "model/text/decimal_separator.h"
#include "model/triangle.h"

namespace model_test {

inline model::TTriangle Make(model::TVertex p1, model::TVertex p2, model::TVertex p3) {
  return model::TTriangle{{p1, p2, p3}};
}

// An empty job for each test, and the full stop as the decimal separator after it, since the
// separator is module-level.
class TJobTest : public ::testing::Test {
 protected:
  void TearDown() override { model::SetDecimalSeparator("."); }

  // Triangles 1 to their number become these.
  void Enter(const std::vector<model::TTriangle>& triangles) {
    model::ReplaceTriangles(job_, triangles);
  }

  model::TJob job_;
};

}  // namespace model_test
