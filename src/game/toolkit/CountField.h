#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/EditBox.h"

namespace ink {

/// A field for a count, of digits only. While the player types, a text that is no number counts 0 and a count
/// above the most becomes the most, and the field is written back; when the typing ends, a count below the least
/// becomes the least. Its `changed` and `ended` come after that, so `count()` then holds what is shown.
///
///     countBox = panel().add<CountField>(Size{70, 20}, 8).at(110, 58).between(1, [this] { return most; });
///     countBox->ended.connect(*this, [this] { showCost(countBox->count()); });
class CountField : public EditBox {
public:
    CountField(Size size, int digits, double fontSize = DEFAULT_FONT_SIZE, std::string_view placeholder = {});

    /// The most is asked at each change, so that it may follow the purse; without one, only the digits limit.
    CountField& between(int leastCount, std::function<int()> mostCount = {});
    CountField& between(int leastCount, int mostCount);
    /// A count of 0 shows an empty field while the player types, rather than "0".
    CountField& blankAtZero();
    /// An empty field stays empty, the end of the typing too, while a typed 0 shows "0".
    CountField& keepsEmpty();
    /// An empty field stays empty while the player types, and takes the least when the typing ends.
    CountField& keepsEmptyWhileTyping();
    CountField& aligned(Align align);

    /// What the field shows, 0 when it is no number.
    int count() const;
    /// Shown as given, and fires nothing.
    void setCount(std::int64_t count);

private:
    void show(std::int64_t count);

    int least = 0;
    std::function<int()> most;
    bool isBlankAtZero = false, isKeepingEmpty = false, isKeepingEmptyWhileTyping = false;
};

}  // namespace ink
