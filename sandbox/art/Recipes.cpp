/*
 * Turns one row, carried by an order, into the bytes of its files. A table maps the row's recipe
 * name to a function or a marker, and the kind of entry found there decides how many files there
 * are, how they are named and how they are encoded. `makeFiles` and `extensionsOf` must agree on
 * this for each kind, so a new kind has to be handled in both. `checkRow` tests a row without
 * drawing it, and `makePreview` stops at the canvas, before any encoding.
 */
#include "sandbox/art/Recipes.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "sandbox/art/Encoding.h"

namespace ink::sandbox::paint {
namespace {

using PictureRecipe = void (*)(Canvas&, const Order&);
using SheetRecipe = Frames (*)(const Order&);
using SoundRecipe = Samples (*)(const Order&);
struct FontRecipe {};
/// A row that only lends its options to the pictures of one person.
struct LookRecipe {};
using Recipe = std::variant<PictureRecipe, SheetRecipe, SoundRecipe, FontRecipe, LookRecipe>;

const Recipe& recipeOf(const Row& row) {
    // The variant picks its alternative from each function's signature, so a new drawing function
    // needs only an entry here. The plus turns the blank lambda into a plain function pointer like
    // its neighbours. The table is static, which keeps the returned reference valid.
    static const std::map<std::string_view, Recipe> RECIPES = {
        {"backdrop", drawBackdrop}, {"panel", drawPanel},      {"slot", drawSlot},
        {"frame", drawFrame},       {"bar", drawBar},          {"line", drawLine},
        {"button", drawButton},     {"tab", drawTab},          {"icon", drawIcon},
        {"caption", drawCaption},   {"title", drawTitle},      {"head", drawHead},
        {"portrait", drawPortrait}, {"body", drawBody},        {"blank", +[](Canvas&, const Order&) {}},
        {"figure", animateFigure},  {"effect", animateEffect}, {"sound", playSound},
        {"music", playMusic},       {"digits", FontRecipe{}},  {"look", LookRecipe{}}};
    const auto found = RECIPES.find(row.recipe);
    if (found == RECIPES.end()) throw std::runtime_error("unknown recipe " + row.recipe);
    return found->second;
}

Canvas makePicture(PictureRecipe draw, const Order& order) {
    Canvas canvas(order.row.width, order.row.height);
    draw(canvas, order);
    if (order.has("grey")) canvas.removeColor();
    // The wash comes after the colour is removed, so "grey" does not alter the wash of a row that
    // has both options.
    if (order.has("dim")) canvas.wash(INK.alpha(order.number("dim", 0)));
    return canvas;
}

/// The description and the picture of a bitmap font whose cells have the row's size.
std::vector<std::string> makeFont(const Order& order) {
    constexpr std::string_view GLYPHS = "0123456789+-.,:/%x";
    const Row& row = order.row;
    // The canvas is measured in units but the description in pixels. GLYPHS has 18 characters, so
    // cells 10 units wide need a canvas 180 units wide.
    const double width = row.width * PIXELS_PER_UNIT, height = row.height * PIXELS_PER_UNIT;
    Canvas canvas(row.width * GLYPHS.size(), row.height);
    // The page names its picture by file name alone, with the same ".png" that `extensionsOf`
    // adds: the path fonts/score gives score.png.
    std::string text = fmt::format(
        "info face=\"digits\" size={0:.0f} padding=0,0,0,0 spacing=0,0\n"
        "common lineHeight={0:.0f} base={0:.0f} scaleW={1:.0f} scaleH={0:.0f} pages=1\n"
        "page id=0 file=\"{2}.png\"\nchars count={3}\n",
        height, width * GLYPHS.size(), std::filesystem::path(row.path).filename().string(), GLYPHS.size());
    // Each glyph is drawn as the caption of this copy, so the row's other options still apply to
    // it.
    Order glyph = order;
    Box cell{0, 0, row.width, row.height};
    for (const char letter : GLYPHS) {
        glyph.caption = letter;
        glyph.drawCaption(canvas, cell, WHITE);
        // The advance is 85% of the cell, so neighbouring cells overlap in running text: a cell of
        // 20 pixels moves the pen by 17.
        text += fmt::format(
            "char id={} x={:.0f} y=0 width={:.0f} height={:.0f} xoffset=0 yoffset=0 xadvance={:.0f} page=0 chnl=15\n",
            static_cast<int>(letter), cell.x * PIXELS_PER_UNIT, width, height, width * 0.85);
        cell.x += cell.w;
    }
    return {text, encodePng(canvas)};
}

}  // namespace

void checkRow(const Row& row) {
    static const std::set<std::string_view> OPTIONS = {
        "package", "evenSize", "seed",   "grey",  "dim",    "key",   "text",  "zh",    "vi",    "pen",
        "size",    "motif",    "tint",   "scale", "turn",   "color", "style", "state", "round", "base",
        "mood",    "horizon",  "frames", "who",   "action", "feet",  "tall",  "lean",  "sex",   "hair",
        "locks",   "beard",    "robe",   "trim",  "weapon", "beast", "deck"};
    const Recipe& recipe = recipeOf(row);
    // A font counts as sized because its row gives the size of one cell.
    const bool sized = !std::holds_alternative<SoundRecipe>(recipe) && !std::holds_alternative<LookRecipe>(recipe);
    if (sized && row.width <= 0) throw std::runtime_error(row.recipe + " needs a size");
    // Only the names of options are checked here, not their values.
    for (const auto& [name, value] : row.options) {
        if (!OPTIONS.contains(name)) throw std::runtime_error("unknown option " + name);
    }
}

bool showsCharacter(const Row& row) {
    return row.recipe == "head" || row.recipe == "portrait" || row.recipe == "body" || row.recipe == "figure";
}

std::vector<std::string> extensionsOf(const Row& row) {
    const Recipe& recipe = recipeOf(row);
    if (std::holds_alternative<SheetRecipe>(recipe)) return {".plist", ".pvr.ccz"};
    if (std::holds_alternative<FontRecipe>(recipe)) return {".fnt", ".png"};
    if (std::holds_alternative<LookRecipe>(recipe)) return {};
    // An empty extension means that the path is already the full file name; the empty list above
    // means no file at all.
    return {""};
}

std::optional<Canvas> makePreview(const Order& order) {
    const Recipe& recipe = recipeOf(order.row);
    if (const auto* draw = std::get_if<PictureRecipe>(&recipe)) return makePicture(*draw, order);
    if (const auto* animate = std::get_if<SheetRecipe>(&recipe)) return packFrames((*animate)(order));
    return std::nullopt;
}

std::vector<std::string> makeFiles(const Order& order) {
    const Recipe& recipe = recipeOf(order.row);
    if (const auto* draw = std::get_if<PictureRecipe>(&recipe)) {
        const Canvas picture = makePicture(*draw, order);
        // Only a path ending in ".jpg" gets JPEG data; any other ending gets PNG data.
        return {order.row.path.ends_with(".jpg") ? encodeJpeg(picture) : encodePng(picture)};
    }
    if (const auto* play = std::get_if<SoundRecipe>(&recipe)) return {encodeMp3((*play)(order))};
    if (const auto* animate = std::get_if<SheetRecipe>(&recipe)) {
        Sheet sheet = encodeSheet(order.row.path, (*animate)(order));
        return {std::move(sheet.frameList), std::move(sheet.texture)};
    }
    if (std::holds_alternative<FontRecipe>(recipe)) return makeFont(order);
    // Only a look gets here, and its empty result matches its empty list of extensions.
    return {};
}

}  // namespace ink::sandbox::paint
