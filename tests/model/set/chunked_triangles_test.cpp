// The chunked copy of a set against a plain vector: splices that cross chunks, fill a chunk past
// its split, empty chunks, and paste far more than a chunk, bit for bit after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "model/set/chunked_triangles.h"
#include "model/triangle.h"
#include "row_name.h"
#include "stored_set.h"
#include "triangles.h"

namespace {

using model::TChunkedTriangles;
using model::TTriangle;

constexpr std::size_t kChunk = TChunkedTriangles::kChunkTriangles;

// Triangles that differ in their bits alone, numbered by `first` on.
std::vector<TTriangle> Numbered(std::size_t first, std::size_t count) {
  std::vector<TTriangle> triangles;
  for (std::size_t index = first; index < first + count; ++index) {
    const auto value = static_cast<double>(index);
    triangles.push_back(model_test::Make({value, -0.0, 0x1p-1074}, {0, value, 0}, {0, 0, value}));
  }
  return triangles;
}

std::vector<model_test::TTriangleBits> BitsOf(std::span<const TTriangle> triangles) {
  std::vector<model_test::TTriangleBits> bits;
  for (const TTriangle& triangle : triangles) bits.push_back(model_test::Bits(triangle));
  return bits;
}

struct TSpliceCase {
  const char* name;
  std::size_t size;  // of the run at the start
  std::uint32_t seed;
  std::size_t longest;  // the most triangles a splice takes out or brings
  int splices;
};

const TSpliceCase kSpliceCases[] = {
    {"empty at the start, seed 1", 0, 1, 40, 600},
    {"a chunk and a bit, seed 2", kChunk + 3, 2, 40, 600},
    {"five chunks, short splices, seed 3", 5 * kChunk, 3, 3, 1500},
    {"five chunks, splices of chunks, seed 4", 5 * kChunk, 4, 3 * kChunk, 300},
};

class TChunkedSpliceTest : public ::testing::TestWithParam<TSpliceCase> {};

TEST_P(TChunkedSpliceTest, StaysThePlainRun) {
  const TSpliceCase& c = GetParam();
  std::vector<TTriangle> plain = Numbered(0, c.size);
  TChunkedTriangles chunked;
  chunked.Assign(plain);
  std::mt19937 random(c.seed);
  std::size_t next = c.size;
  for (int splice = 0; splice < c.splices; ++splice) {
    const std::size_t at = random() % (plain.size() + 1);
    const std::size_t length = std::min<std::size_t>(random() % (c.longest + 1), plain.size() - at);
    const std::vector<TTriangle> with = Numbered(next, random() % (c.longest + 1));
    next += with.size();
    chunked.Splice(at, length, with);
    const auto first = plain.begin() + static_cast<std::ptrdiff_t>(at);
    plain.insert(plain.erase(first, first + static_cast<std::ptrdiff_t>(length)), with.begin(),
                 with.end());
    ASSERT_EQ(chunked.Size(), plain.size()) << "splice " << splice;
    ASSERT_TRUE(chunked.Same(plain)) << "splice " << splice;
  }
  EXPECT_EQ(BitsOf(chunked.Flat()), BitsOf(plain));
}

INSTANTIATE_TEST_SUITE_P(ChunkedTriangles, TChunkedSpliceTest, ::testing::ValuesIn(kSpliceCases),
                         model_test::kRowName);

TEST(ChunkedTriangles, SameTellsOneBitAndTheSize) {
  std::vector<TTriangle> plain = Numbered(0, 3 * kChunk);
  TChunkedTriangles chunked;
  chunked.Assign(plain);
  EXPECT_TRUE(chunked.Same(plain));
  plain.back().Vertex(2).X = -0.0;  // was 0
  EXPECT_FALSE(chunked.Same(plain));
  plain.pop_back();
  EXPECT_FALSE(chunked.Same(plain));
}

}  // namespace
