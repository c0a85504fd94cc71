/*
 * Checks that Split cuts at each separator and drops nothing: "a::c:" holds three separators and
 * gives four parts.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextTest, SplitKeepsEveryPartEmptyOnesIncluded) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Split("a:b:c", ':'), (Parts{"a", "b", "c"}));
  EXPECT_EQ(Split("a::c:", ':'), (Parts{"a", "", "c", ""}));
  EXPECT_EQ(Split(":", ':'), (Parts{"", ""}));
  EXPECT_EQ(Split("", ':'), (Parts{""}));
  EXPECT_EQ(Split("no separator", ';'), (Parts{"no separator"}));
}

}  // namespace
}  // namespace engine
