#pragma once

namespace ink {

/// The task board of the gang's city.
struct CityTaskLayer {
    /// Opens it, unless it is open.
    static void show();
};

}  // namespace ink
