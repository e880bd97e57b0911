#pragma once

#include "platform/engine/Scene.h"

namespace ink {

/// A turning ring of ink drops that holds back every touch but those on an alert.
class NativeProgress : public Layer {
public:
    NativeProgress();
};

/// The start screens' busy indicator: one at most, and gone with its scene.
void ink_showProgress();
void ink_closeProgress();

}  // namespace ink
