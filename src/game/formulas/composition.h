#pragma once

#include "game/tables/xml_equipComposite.h"

namespace ink {

/// A category's targets as the smith lists them: by use level, and as in the table among equals.
std::vector<const CompositeTarget*> targetsByLevel(const CompositeCategory& category);

/// The material's name, then a line for each way of obtaining it.
std::string materialHint(const CompositeMaterial& material);

}  // namespace ink
