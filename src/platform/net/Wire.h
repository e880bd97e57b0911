#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/net/ProtocolPacket.h"

namespace ink {

/// Runs a record's one field list, `void fields(Wire&)`, in either direction.
///
/// A number or an enum takes the width of its type. `Length` and `Count` name the integer type of the length or
/// count that travels before a text or a list; that number is never a member of the record. A writer cuts a text or a
/// list to its `max`. A reader refuses a text above it, since the fields after it would be read from the wrong bytes.
/// Of a list above it, a reader reads every row that was sent and keeps the first `max`, so that the fields after the
/// list are read where they lie.
class Wire {
public:
    static constexpr std::size_t UNBOUNDED = std::numeric_limits<std::size_t>::max();

    static Wire reader(ProtocolPacket& packet) { return {packet, true}; }
    static Wire writer(ProtocolPacket& packet) { return {packet, false}; }
    bool reading() const { return isReading; }
    /// The bytes left to read.
    std::size_t remaining() const { return packet.size(); }

    /// Numbers, enums, records, and std::arrays of them.
    template <typename... Fields>
    void operator()(Fields&... fields) {
        (field(fields), ...);
    }

    /// A member that travels with another width than its own, such as a bool or a 64-bit id sent as 32 bits.
    template <typename Sent, typename Member>
    void as(Member& member) {
        auto sent = static_cast<Sent>(member);
        field(sent);
        // An 8-bit number on the wire is signed; widening it keeps its sign, as it should.
        if (isReading) member = static_cast<Member>(sent);  // NOLINT(bugprone-signed-char-misuse)
    }

    /// Bytes that mean nothing: skipped, or written as zeros.
    void skip(std::size_t count);

    /// A length, then that many bytes, but no more than `max`.
    template <typename Length = std::int16_t>
    void text(std::string& value, std::size_t max = UNBOUNDED) {
        fixedText(value, length<Length>(value, max));
    }

    /// A length, then a field of `width` bytes whatever the length. A longer length reads as `width`: the field still
    /// ends where it should.
    template <typename Length = std::int16_t>
    void paddedText(std::string& value, std::size_t width) {
        const std::size_t used = std::min(textLength<Length>(value, width), width);
        fixedText(value, width);
        if (isReading && used < value.size()) value.resize(used);
    }

    /// A field of `width` bytes with no length.
    void fixedText(std::string& value, std::size_t width);
    /// A text that takes the rest of the body.
    void restText(std::string& value);

    /// A text's length alone, for when other fields lie between it and the `fixedText`.
    template <typename Length = std::int16_t>
    std::size_t length(const std::string& value, std::size_t max = UNBOUNDED) {
        return atMost(textLength<Length>(value, max), max);
    }

    /// A count, then that many rows. Of more than `max`, all are read and the first `max` kept.
    template <typename Count, typename Row>
    void list(std::vector<Row>& values, std::size_t max = UNBOUNDED) {
        const std::size_t sent = size<Count>(values.size(), max);
        if constexpr (isNumber<Row>) {
            if (isReading) expectRoom(sent, sizeof(Row));
            rows(values, std::min(sent, max));
            if (sent > max) skip((sent - max) * sizeof(Row));
        } else {
            keepFirst(values, max, sent, [this](Row& row) { field(row); });
        }
    }

    /// A count, then the rows that end the body. Of more than `max`, only the first `max` are read: a sender that
    /// writes no more rows than it may, whatever its count says, is read in whole.
    template <typename Count, typename Row>
    void lastList(std::vector<Row>& values, std::size_t max) {
        rows(values, std::min(size<Count>(values.size(), max), max), [this](Row& row) { field(row); });
    }

    /// The same for rows with another layout than their own: `each(row)` lists the fields.
    template <typename Count, typename Row, typename Each>
    void list(std::vector<Row>& values, std::size_t max, Each each) {
        keepFirst(values, max, size<Count>(values.size(), max), each);
    }

    /// The rows that end the body, with another layout than their own.
    template <typename Count, typename Row, typename Each>
    void lastList(std::vector<Row>& values, std::size_t max, Each each) {
        rows(values, std::min(size<Count>(values.size(), max), max), each);
    }

    /// A count, then `capacity` rows whatever the count. A larger count reads as `capacity`.
    template <typename Count, typename Row>
    void paddedList(std::vector<Row>& values, std::size_t capacity) {
        const std::size_t used = std::min(size<Count>(values.size(), capacity), capacity);
        rows(values, capacity);
        values.resize(used);
    }

    /// A list's count alone, for when other fields lie between it and the `rows`. One above `max` is refused.
    template <typename Count, typename Row>
    std::size_t count(const std::vector<Row>& values, std::size_t max = UNBOUNDED) {
        return atMost(size<Count>(values.size(), max), max);
    }

    /// Exactly `count` rows, with no count before them. A second pass over the same list fills further members.
    template <typename Row, typename Each>
    void rows(std::vector<Row>& values, std::size_t count, Each each) {
        // Growing row by row keeps a forged count from reserving memory that the body cannot fill.
        for (std::size_t index = 0; index < count; ++index) {
            if (index == values.size()) values.emplace_back();
            each(values[index]);
        }
    }

    template <typename Row>
    void rows(std::vector<Row>& values, std::size_t count) {
        if constexpr (isNumber<Row>) {
            // Numbers are copied as they stand, all at once; a count that the body cannot fill throws first.
            if (isReading) expectRoom(count, sizeof(Row));
            if (values.size() < count) values.resize(count);
            numbers(values.data(), count, sizeof(Row));
        } else {
            rows(values, count, [this](Row& row) { field(row); });
        }
    }

    /// Rows up to the end of the body.
    template <typename Row>
    void restList(std::vector<Row>& values) {
        if (!isReading) return rows(values, values.size());
        if constexpr (isNumber<Row>) {
            const std::size_t start = values.size();
            values.resize(start + remaining() / sizeof(Row));
            numbers(values.data() + start, values.size() - start, sizeof(Row));
        }
        // A part of a row at the end throws, as a cut body does.
        while (remaining() > 0) field(values.emplace_back());
    }

    /// A field that is there only if `present`, which earlier fields decide.
    template <typename Field>
    void when(bool present, std::optional<Field>& value) {
        if (present) field(value ? *value : value.emplace());
    }

    /// A field that the sender may leave off the end of the body.
    template <typename Field>
    void trailing(std::optional<Field>& value) {
        when(isReading ? remaining() > 0 : value.has_value(), value);
    }

private:
    Wire(ProtocolPacket& packet, bool isReading) : packet(packet), isReading(isReading) {}

    template <typename Field>
    static constexpr bool isNumber = std::is_arithmetic_v<Field> || std::is_enum_v<Field>;

    template <typename Field>
    void field(Field& value) {
        static_assert(!std::is_same_v<Field, bool>, "a bool has no width of its own: use as<>()");
        if constexpr (isNumber<Field>) {
            number(&value, sizeof value);
        } else {
            value.fields(*this);
        }
    }

    template <typename Field, std::size_t Count>
    void field(std::array<Field, Count>& values) {
        for (Field& value : values) field(value);
    }

    template <typename Size>
    static constexpr std::size_t largest() {
        return std::numeric_limits<Size>::max();
    }

    /// Writes `held`, cut to `max`, or reads a length or count, which may be larger.
    template <typename Size>
    std::size_t size(std::size_t held, std::size_t max) {
        auto sent = static_cast<Size>(std::min({held, max, largest<Size>()}));
        field(sent);
        return nonNegative(sent);
    }

    template <typename Length>
    std::size_t textLength(const std::string& value, std::size_t max) {
        return size<Length>(cutToBytes(value, std::min(max, largest<Length>())).size(), max);
    }

    void number(void* value, std::size_t width);
    /// `count` numbers of `width` bytes each, read or written at once.
    void numbers(void* first, std::size_t count, std::size_t width);
    /// Throws unless the body holds `count` numbers of `width` bytes.
    void expectRoom(std::size_t count, std::size_t width) const;
    std::size_t nonNegative(std::int64_t size) const;
    std::size_t atMost(std::size_t size, std::size_t max) const;

    /// The `sent` rows of a list whose count has been read: the first `max` are kept, the others read into one spare
    /// row, which keeps a forged count from holding more memory than a row.
    template <typename Row, typename Each>
    void keepFirst(std::vector<Row>& values, std::size_t max, std::size_t sent, Each each) {
        rows(values, std::min(sent, max), each);
        if (sent <= max) return;
        Row beyond{};
        for (std::size_t index = max; index < sent; ++index) each(beyond = Row{});
    }

    ProtocolPacket& packet;
    bool isReading;
};

/// Appends a record's fields to a body.
template <typename Record>
void writeRecord(ProtocolPacket& packet, Record record) {
    Wire::writer(packet)(record);
}

/// Reads a record at the packet's read position. Throws WireError if the body does not hold one.
template <typename Record>
Record readRecord(ProtocolPacket& packet) {
    Record record{};
    Wire::reader(packet)(record);
    return record;
}

/// A message is a record with a type, `MESSAGE`. One with no body needs no field list.
template <typename Message>
ProtocolPacket encode(Message message) {
    ProtocolPacket packet(Message::MESSAGE);
    if constexpr (!std::is_empty_v<Message>) writeRecord(packet, std::move(message));
    return packet;
}

template <typename Message>
Message decode([[maybe_unused]] ProtocolPacket packet) {
    if constexpr (std::is_empty_v<Message>) {
        return {};
    } else {
        return readRecord<Message>(packet);
    }
}

}  // namespace ink
