/*
 * Checks that a binary tree keyed by float keeps one node per distinct key and yields its nodes in
 * ascending key order, whatever order they went in. The tests fill a tree with FindOrCreate, walk
 * it from Begin to End and compare what they meet with the sorted input. Clearing works through a
 * link, the pointer that leads to a node, so the same call empties the whole tree or cuts off one
 * branch.
 */
#include "util/BTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <vector>

namespace {

using DepthTree = BTree<float, std::list<int>>;

std::vector<float> WalkKeys(const DepthTree& tree)
{
    std::vector<float> keys;
    for (DepthTree::iterator it = tree.Begin(); it != tree.End(); ++it) {
        keys.push_back(it->key);
    }
    return keys;
}

TEST(BTreeTest, OneNodePerDistinctKeyVisitedInAscendingOrder)
{
    DepthTree tree;
    int element = 0;
    for (float depth : {0.5f, -1.0f, 0.5f, 2.0f}) {
        // 0.5 arrives as elements 0 and 2. The second call must find the first node again, so that
        // its list ends as {0, 2}.
        tree.FindOrCreate(depth, tree.GetRootLink(), nullptr)->value.push_back(element++);
    }
    std::vector<float> keys;
    std::vector<std::list<int>> values;
    for (DepthTree::iterator it = tree.Begin(); it != tree.End(); ++it) {
        keys.push_back(it->key);
        values.push_back(it->value);
    }
    EXPECT_EQ(keys, (std::vector<float>{-1.0f, 0.5f, 2.0f}));
    EXPECT_EQ(values, (std::vector<std::list<int>>{{1}, {0, 2}, {3}}));
}

TEST(BTreeTest, WalksEveryShapeInOrder)
{
    const std::vector<std::vector<float>> insertions = {
        {},
        {3},
        {1, 2, 3, 4, 5},           // only right children
        {5, 4, 3, 2, 1},           // only left children
        {4, 2, 6, 1, 3, 5, 7},     // balanced
        {5, 1, 4, 2, 3, 9, 6, 8, 7},  // zig-zag
    };
    for (const std::vector<float>& keys : insertions) {
        DepthTree tree;
        for (float key : keys) {
            tree.FindOrCreate(key);
        }
        std::vector<float> sorted(keys);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(WalkKeys(tree), sorted);
    }
}

TEST(BTreeTest, ClearEmptiesTheTreeAndCanBeRefilled)
{
    DepthTree tree;
    for (int i = 0; i < 2000; ++i) {
        tree.FindOrCreate(static_cast<float>(i))->value.push_back(i);  // a deep, list-shaped tree
    }
    tree.Clear(tree.GetRootLink());
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_TRUE(tree.Begin() == tree.End());
    // Clear has to reset the root link as well, or this insertion would start from a freed node.
    tree.FindOrCreate(1.0f);
    EXPECT_EQ(WalkKeys(tree), std::vector<float>{1.0f});
}

TEST(BTreeTest, ClearOfASubtreeUnlinksOnlyThatSubtree)
{
    DepthTree tree;
    for (float key : {4.0f, 2.0f, 6.0f, 1.0f, 3.0f, 5.0f, 7.0f}) {
        tree.FindOrCreate(key);
    }
    DepthTree::Node* root = *tree.GetRootLink();
    // The parent's own link is passed, so Clear can null it. Node 2 goes together with its
    // children 1 and 3.
    tree.Clear(&root->left);
    EXPECT_EQ(root->left, nullptr);
    EXPECT_EQ(WalkKeys(tree), (std::vector<float>{4.0f, 5.0f, 6.0f, 7.0f}));
}

}  // namespace
