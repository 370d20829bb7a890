// What the label plans share: the answers kept for an edge label's places
// are read only for the list of places they were found for.
#include <gtest/gtest.h>

#include "maps/graticule_label_plan.hpp"

namespace vuk::test {
namespace {

TEST(EdgeFitsTest, AnswersAskedForAnotherNumberOfPlacesAreFoundAgain) {
    graticule::EdgeFits fits;
    std::vector<std::uint8_t>& two = fits.of(false, 1, 2, 3, 2);
    ASSERT_EQ(two.size(), 2u);
    two[0] = 1;
    two[1] = 2;
    // The same label asked again with the same places keeps its answers.
    EXPECT_EQ(fits.of(false, 1, 2, 3, 2), (std::vector<std::uint8_t>{1, 2}));
    // Asked with four places, none of the two answers stands for them.
    EXPECT_EQ(fits.of(false, 1, 2, 3, 4), (std::vector<std::uint8_t>(4, 0)));
    // Each margin, side, edge and line keeps its own answers.
    EXPECT_EQ(fits.of(true, 1, 2, 3, 4), (std::vector<std::uint8_t>(4, 0)));
    EXPECT_EQ(fits.of(false, -1, 2, 3, 4), (std::vector<std::uint8_t>(4, 0)));
}

}  // namespace
}  // namespace vuk::test
