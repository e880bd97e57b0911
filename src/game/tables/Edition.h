#pragma once

namespace ink {

enum class Edition { Chinese, Vietnamese };

}  // namespace ink
