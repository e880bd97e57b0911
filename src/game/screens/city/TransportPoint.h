#pragma once

namespace ink {

/// The own figure stands on a city's transport point: leaves for where the way finding leads, or else offers the
/// city's instances.
void transPointCallback();

}  // namespace ink
