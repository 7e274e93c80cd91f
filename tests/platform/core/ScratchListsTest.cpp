// Lists reused by nested copy-then-walk code: each depth its own, kept between uses.
#include <gtest/gtest.h>

#include "platform/core/ScratchLists.h"

namespace {

struct Tag;
using Lists = engine::ScratchLists<int, Tag>;

TEST(ScratchLists, NestedLeasesGetTheirOwnEmptyListsAndReuseThemAfterwards) {
    const int* outerData = nullptr;
    const int* innerData = nullptr;
    {
        Lists::Lease outer;
        outer->assign({1, 2, 3});
        outerData = outer->data();
        {
            Lists::Lease inner;  // a callback copying again while the outer copy is walked
            EXPECT_TRUE(inner->empty());
            inner->assign({7, 8});
            innerData = inner->data();
            // Deeper still, then back: the inner list stays where it was.
            { Lists::Lease deeper; deeper->assign(100, 5); }
            EXPECT_EQ(inner->data(), innerData);
            EXPECT_EQ(*inner, (std::vector<int>{7, 8}));
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3})) << "the inner lease did not touch the outer list";
        EXPECT_EQ(outer->data(), outerData);
    }
    // Taken again, the lists come back empty with the storage they had: no new allocation.
    Lists::Lease again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), outerData);
    Lists::Lease second;
    EXPECT_EQ(second->data(), innerData);
}

}  // namespace
