/*
 * Exercises the list helpers on vectors and deques: moving and removing items, random picks,
 * sorting, searching and building a map. Misuse, such as an empty list, is expected to throw
 * std::out_of_range, while a search without a match returns a default value instead. Random
 * results are compared with the list's contents before the call, so the tests do not depend on
 * which item a seed happens to pick.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/extensions/ListExtension.h"

namespace {

// Runs the call and returns the message of its std::out_of_range. "no error" marks a call that did
// not throw; any other exception type passes through and fails the test.
template <class Call>
std::string OutOfRangeMessage(Call&& call) {
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no error";
}

TEST(ListExtension, FrontAndEndOperations) {
    std::vector<int> list{1, 2, 3};
    ListExtension::AddToFront(list, 0);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    ListExtension::MoveItemAtIndexToFront(list, 3);
    EXPECT_EQ(list, (std::vector<int>{3, 0, 1, 2}));
    ListExtension::RemoveAtEnd(list);
    EXPECT_EQ(list, (std::vector<int>{3, 0, 1}));
}

TEST(ListExtension, MisuseThrowsWithFixedMessages) {
    std::vector<int> empty;
    std::vector<int> two{1, 2};
    const std::string move = "ListExtension - Cannot get move item from an empty list or above index.";
    // Index 0 counts as misuse too, since that item is already in front. For two items only index
    // 1 is accepted.
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::MoveItemAtIndexToFront(two, 0); }), move);
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::MoveItemAtIndexToFront(two, 2); }), move);
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::MoveItemAtIndexToFront(empty, 1); }), move);
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::GetRandomItem(empty); }),
              "ListExtension - Cannot get a random item from an empty list.");
    const std::string take = "ListExtension - Cannot get a random item and remove it from an empty list.";
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::GetAndRemoveRandomItem(empty); }), take);
    EXPECT_EQ(OutOfRangeMessage([&] { ListExtension::GetIndexOfRemovedRandomItem(empty); }), take);
    EXPECT_THROW(ListExtension::GetAndReplaceRandomItem(empty, 5), std::out_of_range);
    EXPECT_THROW(ListExtension::RemoveAtEnd(empty), std::out_of_range);
    // The refused moves must leave the list as it was.
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
}

TEST(ListExtension, RandomItemsComeFromTheListAndRemovalsKeepTheRest) {
    engine::Random::Seed(11);
    // The values are all different, so a removed value that can still be found means that the
    // wrong item was taken out.
    std::deque<int> list{10, 20, 30, 40};
    const int item = ListExtension::GetRandomItem(list);
    EXPECT_NE(std::find(list.begin(), list.end(), item), list.end());

    const int removed = ListExtension::GetAndRemoveRandomItem(list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(std::find(list.begin(), list.end(), removed), list.end());

    // The index refers to the list before the removal, so a copy is needed to repeat the erase and
    // compare.
    const std::deque<int> before = list;
    const int index = ListExtension::GetIndexOfRemovedRandomItem(list);
    std::deque<int> expected = before;
    expected.erase(expected.begin() + index);
    EXPECT_EQ(list, expected);

    const int replaced = ListExtension::GetAndReplaceRandomItem(list, 99);
    // 99 is not among the original values, so exactly one occurrence proves a single replacement.
    // The returned value is the old item, not the new one.
    EXPECT_EQ(std::count(list.begin(), list.end(), 99), 1);
    EXPECT_NE(std::find(before.begin(), before.end(), replaced), before.end());
}

TEST(ListExtension, SortsAndSearches) {
    std::vector<float> values{2.0f, -1.0f, 3.5f};
    ListExtension::SortLowestToHighest(values);
    EXPECT_EQ(values, (std::vector<float>{-1.0f, 2.0f, 3.5f}));
    ListExtension::SortHighestToLowest(values);
    EXPECT_EQ(values, (std::vector<float>{3.5f, 2.0f, -1.0f}));

    struct Row {
        std::string name;
        int score;
    };
    std::vector<Row> rows{{"a", 2}, {"b", 7}, {"c", 7}, {"d", 1}};
    const auto score = [](const Row& row) { return row.score; };
    EXPECT_EQ(ListExtension::FindMaxOptimized(rows, score).name, "b");  // the first of equal maxima
    // An empty list gives a default-built Row, recognisable here by its empty name, and does not
    // throw.
    EXPECT_EQ(ListExtension::FindMaxOptimized(std::vector<Row>{}, score).name, "");
    EXPECT_EQ(ListExtension::FindOptimized(rows, [](const Row& row) { return row.score > 5; }).name, "b");
    EXPECT_EQ(ListExtension::FindOptimized(rows, [](const Row& row) { return row.score > 50; }).name, "");
    const std::vector<Row*> pointers{nullptr};
    EXPECT_EQ(ListExtension::FindOptimized(pointers, [](const Row* row) { return row != nullptr; }), nullptr);

    const std::vector<Row> high =
        ListExtension::FindAllOptimized(rows, [](const Row& row) { return row.score >= 2; });
    ASSERT_EQ(high.size(), 3u);
    // The matches keep the order of the list: a, b, c.
    EXPECT_EQ(high[2].name, "c");

    // The last argument selects ascending order. Row d has the lowest score, 1, so it comes first
    // with true and last with false.
    ListExtension::SortByOptimized(rows, score, true);
    EXPECT_EQ(rows.front().name, "d");
    ListExtension::SortByOptimized(rows, score, false);
    EXPECT_EQ(rows.back().name, "d");
}

TEST(ListExtension, ToDictionaryKeepsTheFirstItemOfAKeyAndSkipsNullItems) {
    struct Item {
        int key;
        std::string value;
    };
    Item first{1, "first"};
    Item second{1, "second"};
    Item other{2, "other"};
    // The null item has to be skipped before the selectors run, because they dereference their
    // argument. Of the two items with key 1 the earlier one stays, which leaves the keys 1 and 2.
    const std::vector<Item*> items{&first, nullptr, &second, &other};
    const auto dictionary = ListExtension::ToDictionary(
        items, [](const Item* item) { return item->key; }, [](const Item* item) { return item->value; });
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at(1), "first");
    EXPECT_TRUE(ListExtension::ToDictionary(
                    std::vector<Item*>{}, [](const Item* item) { return item->key; },
                    [](const Item* item) { return item->value; })
                    .empty());
}

}  // namespace
