// The chunked sequence under the lines: against a plain vector, through
// enough inserts and erases that chunks split, empty and go.
#include "chunked_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velt::ed {
namespace {

using List = ChunkedList<int>;
// The list's own chunk size sets how many items the tests use, so they still span several chunks
// if that size changes.
constexpr std::size_t kChunk = List::kChunkSize;

// Reads the list both by index and through VisitWhile, since either could go wrong alone. The size
// is checked first so that the index loop stays in bounds. A failed ASSERT leaves only this
// helper; the calling test goes on.
void ExpectSame(const List& list, const std::vector<int>& model, const char* when) {
  ASSERT_EQ(list.size(), model.size()) << when;
  for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list[i], model[i]) << when << ", index " << i;
  std::vector<int> visited;
  EXPECT_TRUE(list.VisitWhile([&visited](int item) {
    visited.push_back(item);
    return true;
  }));
  EXPECT_EQ(visited, model) << when;
}

// Where the changes land decides which chunk boundaries are crossed: all at
// the front, all at the back, all at one chunk boundary, anywhere.
struct Workload {
  const char* name;
  // Takes the count of allowed positions, at least 1, and returns one from 0 to that count less
  // one.
  std::size_t (*where)(std::size_t size, std::mt19937& random);
};

void PrintTo(const Workload& w, std::ostream* os) { *os << w.name; }

class ChunkedListOps : public ::testing::TestWithParam<Workload> {};

TEST_P(ChunkedListOps, AgreesWithAVectorThroughGrowthAndShrinking) {
  std::mt19937 random(7);
  List list;
  std::vector<int> model;
  for (int i = 0; i < static_cast<int>(3 * kChunk); ++i) {
    list.PushBack(i);
    model.push_back(i);
  }
  ExpectSame(list, model, "after PushBack");
  int next = 100000;
  for (int round = 0; round < 6000; ++round) {  // growing: two inserts to one erase
    // An insert may also go at the end, hence one position more than there are items: with 10
    // items, Back gets 11 and returns 10.
    const std::size_t at = GetParam().where(model.size() + 1, random);
    list.insert(at, next);
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), next++);
    if (round % 2 == 1) {
      const std::size_t gone = GetParam().where(model.size(), random);
      list.erase(gone);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(gone));
    }
  }
  ExpectSame(list, model, "after growing");
  while (!model.empty()) {
    const std::size_t gone = GetParam().where(model.size(), random);
    list.erase(gone);
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(gone));
    // A full comparison is slow, so it runs only at multiples of 997. Zero is one of them, so the
    // emptied list is compared too.
    if (model.size() % 997 == 0) ExpectSame(list, model, "while shrinking");
  }
  EXPECT_TRUE(list.empty());
  list.insert(0, 5);  // usable again once empty
  ExpectSame(list, {5}, "after emptying");
}

INSTANTIATE_TEST_SUITE_P(
    Places, ChunkedListOps,
    ::testing::Values(Workload{"Front", [](std::size_t, std::mt19937&) -> std::size_t { return 0; }},
                      Workload{"Back", [](std::size_t size, std::mt19937&) { return size - 1; }},
                      Workload{"AtAChunkBoundary",
                               [](std::size_t size, std::mt19937&) { return std::min(kChunk, size - 1); }},
                      Workload{"Anywhere",
                               [](std::size_t size, std::mt19937& random) {
                                 return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChunkedList, ItemsChangeInPlaceAndVisitingStopsWhenAsked) {
  List list;
  for (int i = 0; i < static_cast<int>(kChunk + 10); ++i) list.PushBack(i);
  // Index kChunk + 3 lies past the first kChunk items, so the change is made beyond what one chunk
  // can hold.
  list[kChunk + 3] = -1;
  EXPECT_EQ(list[kChunk + 3], -1);
  int seen = 0;
  EXPECT_FALSE(list.VisitWhile([&seen](int item) {
    ++seen;
    return item != 5;
  }));
  // Items 0 to 5 are visited; the one that answers false is counted too.
  EXPECT_EQ(seen, 6);
}

}  // namespace
}  // namespace velt::ed
