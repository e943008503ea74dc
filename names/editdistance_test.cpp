#include "names/editdistance.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct DistanceCase {
    const char* name;
    const char* a;
    const char* b;
    size_t limit;
    size_t distance;
};

const DistanceCase DistanceCases[] = {
    {"Same", "katerina", "katerina", 2, 0},
    {"OneChanged", "katerina", "katerena", 2, 1},
    {"OneInserted", "katerina", "katerrina", 2, 1},
    {"OneDeleted", "katerina", "katrina", 2, 1},
    {"TwoApart", "yorgos", "yeorgios", 2, 2},
    {"EmptyAndText", "", "ana", 3, 3},
    {"FarCutAtTheLimit", "kevin", "maria", 2, 3},
    {"LengthsTooFarApart", "a", "abcdefgh", 2, 3},
};

TEST(EditDistance, CountsUpToTheLimit) {
    for (const DistanceCase& c : DistanceCases) {
        EXPECT_EQ(EditDistance(c.a, c.b, c.limit), c.distance) << c.name;
        EXPECT_EQ(EditDistance(c.b, c.a, c.limit), c.distance) << c.name << ", the other way";
    }
}

}  // namespace

}  // namespace talvani
