#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/net/Wire.h"

namespace ink {

/// A list that carries its own count, for where a list has to be a single field.
template <typename Count, typename Row>
struct CountedList : std::vector<Row> {
    using std::vector<Row>::vector;

    void fields(Wire& wire) { wire.list<Count, Row>(*this); }
};

/// Holds the place of a bit that adds no field; remembers whether the bit was set.
struct UnusedBit {
    bool sent = false;

    void fields(Wire&) {}
};

namespace masked {

template <typename Field>
bool isPresent(const Field& field) {
    if constexpr (std::is_same_v<Field, UnusedBit>) {
        return field.sent;
    } else if constexpr (requires { field.empty(); }) {
        return !field.empty();
    } else {
        return static_cast<bool>(field);
    }
}

template <typename Field>
void transfer(Wire& wire, Field& field) {
    wire(field);
}

// Only a set bit gets here: read, it is kept as set.
inline void transfer(Wire&, UnusedBit& bit) {
    bit.sent = true;
}

inline void transfer(Wire& wire, std::string& text) {
    wire.text(text);
}

template <typename Field>
void transfer(Wire& wire, std::optional<Field>& field) {
    transfer(wire, field ? *field : field.emplace());
}

}  // namespace masked

/// A mask, then the field of each set bit: the first of `fields` is bit 0. An optional is sent when it has a value, a
/// number when it is not 0 and a list when it has rows.
template <typename Mask, typename... Fields>
void maskedFields(Wire& wire, Fields&&... fields) {
    std::make_unsigned_t<Mask> mask = 0;
    int bit = 0;
    ((mask |= masked::isPresent(fields) << bit++), ...);
    wire(mask);

    bit = 0;
    (((mask >> bit++ & 1) ? masked::transfer(wire, fields) : void()), ...);
}

/// A flag byte, then the field if the flag is 1.
template <typename Field>
void flaggedField(Wire& wire, std::optional<Field>& field) {
    std::int8_t flag = field.has_value();
    wire(flag);
    wire.when(flag == 1, field);
}

}  // namespace ink
