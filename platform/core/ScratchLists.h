#pragma once
// Reusable lists for code that copies a list before walking it (callbacks may change the
// original) and may run again from inside those callbacks. Each nesting depth keeps its own list,
// so after the first time at a depth a copy allocates nothing. One set per thread.
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T, class Tag = void>
class ScratchLists {
public:
    // Holds the list of the current depth, empty, until it goes out of scope.
    class Lease {
    public:
        Lease() : list(Take()) {}
        ~Lease() {
            list.clear();
            --Depth();
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return list; }
        std::vector<T>* operator->() { return &list; }

    private:
        std::vector<T>& list;
    };

private:
    static std::vector<T>& Take() {
        auto& lists = Lists();
        std::size_t& depth = Depth();
        if (depth == lists.size()) lists.emplace_back();  // a deque keeps the outer depths' lists in place
        return lists[depth++];
    }
    static std::deque<std::vector<T>>& Lists() {
        thread_local std::deque<std::vector<T>> lists;
        return lists;
    }
    static std::size_t& Depth() {
        thread_local std::size_t depth = 0;
        return depth;
    }
};

}  // namespace engine
