/*
 * Exercises the foundation containers through their public calls: the list and dictionary pools,
 * the priority queue, the spatial hash grid, the single data asset and the dictionary that saves
 * as key-value entries. The pools and the asset are reached through static calls, so their state
 * outlives a test; fixtures reset the list pool and the asset before and after, and the dictionary
 * test clears its own pools. Queues and grids are local to their tests and need no reset. The
 * expected orders are pinned exactly where callers could come to rely on them, such as ties in the
 * queue and the order of query results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "foundation/containers/DictionaryPool.h"
#include "foundation/containers/InspectorSerializedDictionary.h"
#include "foundation/containers/ListPool.h"
#include "foundation/containers/PriorityQueue.h"
#include "foundation/containers/SingletonDataAsset.h"
#include "foundation/containers/SpatialHashGrid.h"

namespace {

// --- ListPool / DictionaryPool ---------------------------------------------------------------

struct PoolTag {};
using TestListPool = ListPool<PoolTag*>;

// Lists left idle by one test would otherwise be counted by the next, since the pool is static.
// Only the list pool is cleared here, not the dictionary pools.
class CollectionPoolTest : public ::testing::Test {
protected:
    void SetUp() override { TestListPool::ClearPool(); }
    void TearDown() override { TestListPool::ClearPool(); }
};

TEST_F(CollectionPoolTest, KeepsAtMost128IdleListsAndDropsTheRest) {
    std::vector<TestListPool::Handle> taken;
    // The lists have to be held all at once. Taking and releasing in turn would recycle a single
    // list, and the idle count would never pass 1.
    for (int i = 0; i < 129; ++i) {
        taken.push_back(TestListPool::Get());
    }
    std::vector<TestListPool::Handle::pointer> raw;
    for (auto& list : taken) {
        // The address is noted before the move hands the list over, since the handle can't be
        // asked afterwards.
        raw.push_back(list.get());
        TestListPool::Release(std::move(list));
    }
    EXPECT_EQ(TestListPool::IdleCount(), 128u);
    // The first 128 released are the ones kept; the 129th was freed.
    std::set<TestListPool::Handle::pointer> reused;
    for (int i = 0; i < 128; ++i) {
        // release() detaches the list from its handle, so it isn't freed at the end of the
        // statement and the test must delete it below. Exactly 128 calls empty the pool; one more
        // would allocate and might land on the freed address.
        reused.insert(TestListPool::Get().release());
    }
    // raw[128] belongs to a list that is already gone, so it is compared as an address and not
    // followed.
    EXPECT_EQ(reused.count(raw[128]), 0u);
    for (auto* list : reused) {
        delete list;
    }
}

TEST_F(CollectionPoolTest, ReleaseClearsButKeepsCapacityAndIgnoresNull) {
    auto list = TestListPool::Get();
    list->assign(50, nullptr);
    // Capacity and address are read while the handle still owns the list, to be compared with what
    // the pool returns later.
    const auto capacity = list->capacity();
    const auto* address = list.get();
    TestListPool::Release(std::move(list));
    TestListPool::Release(nullptr);
    // The count is 1 and not 2: releasing null files nothing.
    EXPECT_EQ(TestListPool::IdleCount(), 1u);

    auto again = TestListPool::Get();
    // The same address shows that the idle list came back and wasn't replaced by a new one. Equal
    // capacity shows that clearing kept the memory for the 50 entries.
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
    EXPECT_EQ(TestListPool::IdleCount(), 0u);
}

TEST_F(CollectionPoolTest, DictionariesOfEachTypeHaveTheirOwnPool) {
    using Scores = DictionaryPool<int, float>;
    using Names = DictionaryPool<std::string, float>;
    // The fixture doesn't reach these two pools, so leftovers are cleared here before the counts
    // are taken.
    Scores::ClearPool();
    Names::ClearPool();
    auto scores = Scores::Get();
    (*scores)[3] = 1.5f;
    Scores::Release(std::move(scores));
    EXPECT_EQ(Scores::IdleCount(), 1u);
    EXPECT_EQ(Names::IdleCount(), 0u);
    // The entry under key 3 was stored before the release, so an empty dictionary shows that the
    // pool clears what it takes back.
    EXPECT_TRUE(Scores::Get()->empty());
}

// --- PriorityQueue ---------------------------------------------------------------------------

std::string DrainToText(PriorityQueue<char>& queue) {
    // Reading empties the queue, so it can be done once per filling. The count is tested first
    // because Dequeue throws on an empty queue.
    std::string order;
    while (queue.Count() > 0) {
        order += queue.Dequeue();
    }
    return order;
}

TEST(PriorityQueueTest, EqualPrioritiesComeOutInHeapOrderNotInsertionOrder) {
    struct Case {
        std::vector<std::pair<char, float>> input;
        std::string expected;
    };
    // Ties follow from a binary heap that moves its last item to the root. For "ACB", A leaves, C
    // takes the root and stays since B isn't smaller, then B is left. For "BDCA", the heap is B,
    // D, C, A after filling; A replaces B at the root and sinks below D, the left of two equal
    // children.
    const std::vector<Case> cases = {
        {{{'A', 1}, {'B', 1}, {'C', 1}}, "ACB"},
        {{{'A', 2}, {'B', 1}, {'C', 1}, {'D', 1}}, "BDCA"},
        {{{'A', 3}, {'B', -1}, {'C', 2}, {'D', 0.5f}}, "BDCA"},
        {{{'X', 5}}, "X"},
    };
    for (const Case& c : cases) {
        PriorityQueue<char> queue;
        for (const auto& [item, priority] : c.input) {
            queue.Enqueue(item, priority);
        }
        EXPECT_EQ(DrainToText(queue), c.expected);
    }
}

TEST(PriorityQueueTest, ComesOutSortedForManyPriorities) {
    PriorityQueue<int> queue;
    for (int i = 0; i < 200; ++i) {
        // 37 and 101 share no factor, so the priorities run through 0 to 100 in mixed order and
        // start to repeat at i = 101. The 200 items thus hold many ties as well.
        queue.Enqueue(i, static_cast<float>((i * 37) % 101));
    }
    // Below the smallest priority, 0, so the first comparison holds.
    float previous = -1.0f;
    while (queue.Count() > 0) {
        const int item = queue.Dequeue();
        // Dequeue returns the item alone, so its priority is worked out again with the same
        // formula as above.
        const float priority = static_cast<float>((item * 37) % 101);
        EXPECT_LE(previous, priority);
        previous = priority;
    }
}

TEST(PriorityQueueTest, DequeueOnEmptyThrows) {
    PriorityQueue<int> queue;
    try {
        queue.Dequeue();
        FAIL() << "expected a throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Queue is empty.");
    }
    // A queue that has been used and emptied must throw just as a new one does.
    queue.Enqueue(1, 0);
    queue.Dequeue();
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}

// --- SpatialHashGrid -------------------------------------------------------------------------

struct Point : ISpatialItem {
    explicit Point(float x, float y) : at(x, y) {}
    engine::Vector2 Position() const override { return at; }
    // Open to change so that a test can move the point after it has been filed in a grid.
    engine::Vector2 at;
};

// With cell size 2, -0.5 / 2 is -0.25 and goes down to -1; cutting off the fraction would give 0
// and make the cells around zero twice as wide. An exact edge such as -2 belongs to the cell that
// starts there, while -2.01 is already in cell -2.
TEST(SpatialHashGridTest, CellsRoundTowardsMinusInfinity) {
    const SpatialHashGrid<Point> grid(2.0f);
    using Cell = SpatialHashGrid<Point>::Cell;
    EXPECT_EQ(grid.CellOf({-0.5f, 3.9f}), (Cell{-1, 1}));
    EXPECT_EQ(grid.CellOf({0.0f, 0.0f}), (Cell{0, 0}));
    EXPECT_EQ(grid.CellOf({-2.0f, 4.0f}), (Cell{-1, 2}));
    EXPECT_EQ(grid.CellOf({-2.01f, 1.99f}), (Cell{-2, 0}));
}

TEST(SpatialHashGridTest, RadiusEdgesAreIncludedAndRadiusZeroFindsOnlyTheCentre) {
    // Distances from (1, 1) are 3 for onEdge, 3.01 for justOutside, about 2.12 for diagonalIn and
    // 0.5 for sameCellOff.
    Point centre(1, 1), onEdge(4, 1), justOutside(4.01f, 1), diagonalIn(2.5f, 2.5f), sameCellOff(1.5f, 1);
    std::vector<Point*> items = {&centre, &onEdge, &justOutside, &diagonalIn, &sameCellOff};
    SpatialHashGrid<Point> grid(2.0f);
    grid.Rebuild(items);

    std::vector<Point*> found;
    grid.QueryRadius({1, 1}, 3.0f, found);
    EXPECT_EQ(std::set<Point*>(found.begin(), found.end()),
              (std::set<Point*>{&centre, &onEdge, &diagonalIn, &sameCellOff}));

    // sameCellOff shares the centre's cell, so only the distance test can leave it out. The vector
    // still holds four points from the last query, which shows that a query replaces its contents.
    grid.QueryRadius({1, 1}, 0.0f, found);
    EXPECT_EQ(found, (std::vector<Point*>{&centre}));

    // The reach is ceil(radius / cell size): only a radius below minus one cell reaches no cell.
    grid.QueryRadius({1, 1}, -3.0f, found);
    // -3 / 2 is -1.5, whose ceiling is -1, so the scan would run from one cell above the centre to
    // one below it and takes no step.
    EXPECT_TRUE(found.empty());
}

TEST(SpatialHashGridTest, ResultsComeCellByCellColumnsOutermostInFilingOrder) {
    // Cell size 1: a at cell (-1, 1), b at (0, -1), c and d both at (0, 0), c filed first.
    Point a(-0.5f, 1.5f), b(0.5f, -0.5f), c(0.2f, 0.2f), d(0.8f, 0.8f);
    std::vector<Point*> items = {&d, &a, &c, &b};
    SpatialHashGrid<Point> grid(1.0f);
    grid.Rebuild(items);
    std::vector<Point*> found;
    // Column -1 gives a, then column 0 gives b from row -1 and the two points of row 0. There d
    // precedes c because it stands earlier in the list given to Rebuild.
    grid.QueryRadius({0.5f, 0.5f}, 1.5f, found);
    EXPECT_EQ(found, (std::vector<Point*>{&a, &b, &d, &c}));
}

TEST(SpatialHashGridTest, MovedItemsStayWhereTheyWereFiledUntilRebuilt) {
    Point moving(0.5f, 0.5f);
    std::vector<Point*> items = {&moving};
    SpatialHashGrid<Point> grid(1.0f);
    grid.Rebuild(items);
    moving.at = {10, 10};
    std::vector<Point*> found;
    grid.QueryRadius({0.5f, 0.5f}, 0.1f, found);
    // The point now stands at (10, 10), yet a query of radius 0.1 finds it, so both its cell and
    // its distance come from the position at the last Rebuild.
    EXPECT_EQ(found.size(), 1u);
    grid.Rebuild(items);
    grid.QueryRadius({0.5f, 0.5f}, 0.1f, found);
    EXPECT_TRUE(found.empty());
    // Rebuild drops the old cells too; otherwise the empty cell at (0, 0) would make this 2.
    EXPECT_EQ(grid.OccupiedCellCount(), 1u);
}

// --- SingletonDataAsset ----------------------------------------------------------------------

struct TestSingleAsset : SingletonDataAsset<TestSingleAsset> {
    // Differs from the amounts in the test's JSON files, so a default can't pass for a loaded
    // value.
    int Amount = 1;
    template <class V>
    void Fields(V& v) {
        v("Amount", Amount);
    }
};

class SingletonDataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("hoplin-single-asset-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "a");
        std::filesystem::create_directories(folder_ / "b");
        engine::ContentFolder::SetPath(folder_);
        // Drops an asset loaded earlier, so the next Instance call searches the folder set above.
        TestSingleAsset::Forget();
    }
    void TearDown() override {
        TestSingleAsset::Forget();
        engine::ContentFolder::SetPath({});
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(SingletonDataAssetTest, MissingAssetThrowsWithItsTypeName) {
    try {
        TestSingleAsset::Instance();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("TestSingleAsset] in Resources"), std::string::npos)
            << error.what();
    }
}

TEST_F(SingletonDataAssetTest, SeveralCopiesWarnOnceAndTheFirstByPathIsKept) {
    // The copy in "b" is written first, so the 7 from "a" shows that path order decides and not
    // the order of writing.
    ASSERT_TRUE(engine::WriteTextFile(folder_ / "b" / "TestSingleAsset.json", R"({"Amount": 2})"));
    ASSERT_TRUE(engine::WriteTextFile(folder_ / "a" / "TestSingleAsset.json", R"({"Amount": 7})"));
    engine::LogCapture log;
    EXPECT_EQ(TestSingleAsset::Instance().Amount, 7);
    // Instance returns a reference to the kept asset. The 9 survives the next call, so the file
    // isn't read again, which is also why three calls log one warning.
    TestSingleAsset::Instance().Amount = 9;
    EXPECT_EQ(TestSingleAsset::Instance().Amount, 9);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Multiple instances"));
}

TEST(InspectorSerializedDictionaryTest, ReadsAndWritesAsKeyValueEntries) {
    InspectorSerializedDictionary<std::string, int> table{{"b", 2}, {"a", 1}};
    const std::string text = engine::ToJsonText(table);
    InspectorSerializedDictionary<std::string, int> read;
    ASSERT_TRUE(engine::FromJsonText(text, read));
    EXPECT_EQ(read, table);
    // Pins the name of the key field and the spacing after its colon, which the round trip alone
    // would not notice.
    EXPECT_NE(text.find("\"Key\": \"a\""), std::string::npos);
}

}  // namespace
