#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ink {

[[noreturn]] void throwNoSuchPosition(std::int64_t position, int first, int last);

/// A list addressed by positions that count from `Base`, as the rule tables and the server count them.
template <typename T, int Base = 1>
class List {
public:
    using value_type = T;
    static constexpr int FIRST = Base;

    List() = default;
    List(std::vector<T> elements) : elements(std::move(elements)) {}
    List(std::initializer_list<T> elements) : elements(elements) {}

    /// Null when there is no such position.
    const T* find(std::int64_t position) const { return contains(position) ? &elements[position - Base] : nullptr; }
    T* find(std::int64_t position) { return contains(position) ? &elements[position - Base] : nullptr; }

    /// Throws when there is no such position.
    const T& at(std::int64_t position) const { return elements[checkedIndex(position)]; }
    T& at(std::int64_t position) { return elements[checkedIndex(position)]; }

    bool contains(std::int64_t position) const { return position >= Base && position <= lastPosition(); }
    int lastPosition() const { return Base + size() - 1; }
    int size() const { return static_cast<int>(elements.size()); }
    bool empty() const { return elements.empty(); }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }
    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }

    void push_back(T element) { elements.push_back(std::move(element)); }

    bool operator==(const List&) const = default;

private:
    std::size_t checkedIndex(std::int64_t position) const {
        if (!contains(position)) throwNoSuchPosition(position, Base, lastPosition());
        return static_cast<std::size_t>(position - Base);
    }

    std::vector<T> elements;
};

}  // namespace ink
