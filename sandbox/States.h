#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace ink::sandbox {

/// One value of each type that anyone asks for, so that a feature keeps its state without editing a shared header.
class States {
public:
    /// Made on first use: by `T(holder)` if T has such a constructor, else by default.
    template <typename T, typename Holder>
    T& get(Holder& holder) {
        std::shared_ptr<void>& value = values[typeid(T)];
        if (!value) {
            if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Holder&>) {
                value = std::make_shared<T>(holder);
            } else {
                value = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(value.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> values;
};

}  // namespace ink::sandbox
