#pragma once

namespace ink {

/// The board of daily tasks.
struct DailyTaskLayer {
    /// Opens it, unless it is open or the `result` of the daily tasks is 0.
    static void show();
};

}  // namespace ink
