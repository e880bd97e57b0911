#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/art/Order.h"

namespace ink::sandbox::paint {

using Frames = std::vector<Canvas>;
/// Mono sound, each sample from -1 to 1.
using Samples = std::vector<float>;
inline constexpr int SAMPLE_RATE = 22050;

/// Throws for a row with an unknown recipe or option, or without the size that its recipe needs.
void checkRow(const Row& row);
bool showsCharacter(const Row& row);
/// What is added to the row's path to name its files: nothing for a picture, two extensions for a sheet.
std::vector<std::string> extensionsOf(const Row& row);
/// The row's files, in the order of `extensionsOf`.
std::vector<std::string> makeFiles(const Order& order);
/// The picture of a picture's row or the texture of a sheet's; nothing for the other rows.
std::optional<Canvas> makePreview(const Order& order);

void drawBackdrop(Canvas& canvas, const Order& order);
void drawPanel(Canvas& canvas, const Order& order);
/// The logs of a raft in `box`, its top leaning back to the right by `lean` of the width.
void drawRaft(Canvas& canvas, Box box, Color color, double lean);
void drawSlot(Canvas& canvas, const Order& order);
void drawFrame(Canvas& canvas, const Order& order);
void drawBar(Canvas& canvas, const Order& order);
void drawLine(Canvas& canvas, const Order& order);
void drawButton(Canvas& canvas, const Order& order);
void drawTab(Canvas& canvas, const Order& order);
void drawIcon(Canvas& canvas, const Order& order);
void drawCaption(Canvas& canvas, const Order& order);
void drawTitle(Canvas& canvas, const Order& order);
void drawHead(Canvas& canvas, const Order& order);
void drawPortrait(Canvas& canvas, const Order& order);
void drawBody(Canvas& canvas, const Order& order);
Frames animateFigure(const Order& order);
Frames animateEffect(const Order& order);
Samples playSound(const Order& order);
Samples playMusic(const Order& order);

}  // namespace ink::sandbox::paint
