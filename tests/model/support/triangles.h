// Triangles for the model suites: one made of its three vertices, and a fixture with a clean store.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "model/text/decimal_separator.h"
#include "model/triangle_store.h"

namespace model_test {

inline model::TTriangle Make(model::TVertex p1, model::TVertex p2, model::TVertex p3) {
  return model::TTriangle{{p1, p2, p3}};
}

// An empty store and the full stop as the decimal separator, before each test and after it, since
// both are module-level.
class TStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { model::ClearStore(); }
  void TearDown() override {
    model::ClearStore();
    model::SetDecimalSeparator(".");
  }

  // Triangles 1 to their number become these.
  static void Enter(const std::vector<model::TTriangle>& triangles) {
    model::ReplaceTriangles(triangles);
  }
};

}  // namespace model_test
