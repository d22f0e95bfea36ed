#pragma once

// Unbalanced binary search tree with one node per distinct key, walked in
// ascending key order. The renderer keeps one frame's quads in it, keyed by
// depth. Keys less than a node's go left, all others (not equal) go right.

#include <cstddef>

template <class K, class V>
class BTree {
public:
    struct Node {
        Node(const K& k, Node* p) : key(k), value(), left(nullptr), right(nullptr), parent(p) {}
        K key;
        V value;
        Node* left;
        Node* right;
        Node* parent;
    };

    // In-order walk over the nodes; the end iterator holds no node.
    class iterator {
    public:
        iterator() = default;
        explicit iterator(Node* node) : m_node(node) {}
        Node* operator->() const { return m_node; }
        Node& operator*() const { return *m_node; }
        Node* GetNode() const { return m_node; }
        iterator& operator++();
        bool operator==(const iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const iterator& other) const { return m_node != other.m_node; }

    private:
        Node* m_node = nullptr;
    };

    BTree() = default;
    BTree(const BTree&) = delete;
    BTree& operator=(const BTree&) = delete;
    ~BTree() { Clear(&m_root); }

    // The node with an equal key below `link`, else a new one linked there
    // under the last node passed (or `parent`).
    Node* FindOrCreate(const K& key, Node** link, Node* parent);
    Node* FindOrCreate(const K& key) { return FindOrCreate(key, &m_root, nullptr); }
    // Deletes the subtree at `link`, children first, and nulls the link.
    void Clear(Node** link);
    void Clear() { Clear(&m_root); }

    Node** GetRootLink() { return &m_root; }
    bool IsEmpty() const { return m_root == nullptr; }

    iterator Begin() const;
    iterator End() const { return iterator(); }

private:
    Node* m_root = nullptr;
};

template <class K, class V>
typename BTree<K, V>::Node* BTree<K, V>::FindOrCreate(const K& key, Node** link, Node* parent)
{
    while (*link != nullptr) {
        Node* node = *link;
        if (key == node->key) {
            return node;
        }
        parent = node;
        link = key < node->key ? &node->left : &node->right;
    }
    *link = new Node(key, parent);
    return *link;
}

template <class K, class V>
void BTree<K, V>::Clear(Node** link)
{
    // Without recursion: a tree fed keys in order is as deep as it is long.
    Node* top = *link == nullptr ? nullptr : (*link)->parent;
    Node* node = *link;
    while (node != nullptr) {
        if (node->left != nullptr) {
            node = node->left;
        } else if (node->right != nullptr) {
            node = node->right;
        } else {
            Node* parent = node->parent;
            if (parent != top) {
                (parent->left == node ? parent->left : parent->right) = nullptr;
            }
            delete node;
            node = parent == top ? nullptr : parent;
        }
    }
    *link = nullptr;
}

template <class K, class V>
typename BTree<K, V>::iterator BTree<K, V>::Begin() const
{
    Node* node = m_root;
    while (node != nullptr && node->left != nullptr) {
        node = node->left;
    }
    return iterator(node);
}

template <class K, class V>
typename BTree<K, V>::iterator& BTree<K, V>::iterator::operator++()
{
    if (m_node->right != nullptr) {
        m_node = m_node->right;
        while (m_node->left != nullptr) {
            m_node = m_node->left;
        }
        return *this;
    }
    // Up until we leave a left subtree: that parent is next.
    Node* child = m_node;
    m_node = m_node->parent;
    while (m_node != nullptr && m_node->right == child) {
        child = m_node;
        m_node = m_node->parent;
    }
    return *this;
}
