#include "platform/engine/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "platform/base/ErrorTrap.h"
#include "platform/engine/Font.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sdl.h"

namespace ink {
namespace {

std::uint64_t paintedPixels = 0;

/// The glyph work that one frame may take: about a third of a frame's time on a slow machine.
constexpr std::uint64_t TEXT_WORK_PER_FRAME = 80;

bool isUpright(const Transform& map) {
    return map.b == 0 && map.c == 0;
}

std::array<Vertex, 4> quad(const Rect& target, const Rect& source, bool rotated) {
    const std::array<Point, 4> places{
        {{target.x, target.top()}, {target.right(), target.top()}, {target.right(), target.y}, target.origin()}};
    // Clockwise from the top left too, as the texture's y grows downwards.
    const std::array<Point, 4> texels{
        {source.origin(), {source.right(), source.y}, {source.right(), source.top()}, {source.x, source.top()}}};
    std::array<Vertex, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        corners[index] = {places[index], texels[(index + (rotated ? 1 : 0)) % texels.size()]};
    }
    return corners;
}

SDL_FPoint toFloats(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
    return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
}

bool same(const SDL_Vertex& one, const SDL_Vertex& other) {
    return one.position.x == other.position.x && one.position.y == other.position.y &&
           one.tex_coord.x == other.tex_coord.x && one.tex_coord.y == other.tex_coord.y &&
           one.color.r == other.color.r && one.color.g == other.color.g && one.color.b == other.color.b &&
           one.color.a == other.color.a;
}

/// Copies scaled whole are kept while the frame shows them, and hold at most as many windows' pixels beyond those that
/// the last frame used.
constexpr long PRESCALED_WINDOWS = 2;

/// A part of a picture larger than the window reaches this share of the window's size past what the window shows.
constexpr int PART_MARGIN_SHARE = 8;

/// At most this many areas are painted apart; past that, the two that waste least when joined are joined.
constexpr std::size_t MOST_AREAS = 16;

constexpr std::size_t NOTHING_HIDES = ~std::size_t{0};

/// Shapes that may come or go at one place in the order of a frame and still be found as such; past that many, the
/// shapes on either side count as changed.
constexpr std::size_t MOST_SKIPPED = 32;

/// Opaque parts as large as this hide what lies below them, up to this many at once; a smaller one only widens a cover
/// that it makes a larger rectangle with.
constexpr long LEAST_COVER = 32L * 32;
constexpr std::size_t MOST_COVERS = 32;

long pixelsOf(const SDL_Rect& area) {
    return static_cast<long>(area.w) * area.h;
}

bool reachesPast(const SDL_Rect& window, const SDL_Rect& area) {
    return area.x < window.x || area.y < window.y || area.x + area.w > window.x + window.w ||
           area.y + area.h > window.y + window.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !SDL_RectEmpty(&outer) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

/// The part of `area` that `cover` leaves: the same rectangle less a side that the cover spans, or empty.
SDL_Rect uncovered(SDL_Rect area, const SDL_Rect& cover) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&area, &cover, &both)) return area;
    if (both == area) return {};
    if (both.w == area.w) {
        if (both.y == area.y) {
            area.h -= both.h;
            area.y += both.h;
        } else if (both.y + both.h == area.y + area.h) {
            area.h -= both.h;
        }
    } else if (both.h == area.h) {
        if (both.x == area.x) {
            area.w -= both.w;
            area.x += both.w;
        } else if (both.x + both.w == area.x + area.w) {
            area.w -= both.w;
        }
    }
    return area;
}

/// What joining two areas paints besides them.
long wasteOfJoining(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    SDL_UnionRect(&one, &other, &both);
    return pixelsOf(both) - pixelsOf(one) - pixelsOf(other);
}

/// Adds an area to the few to paint: joined with one where that paints fewer pixels than both, or apart while there
/// is room.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect more) {
    if (SDL_RectEmpty(&more)) return;
    for (auto near = areas.begin(); near != areas.end();) {
        if (wasteOfJoining(*near, more) >= 0) {
            ++near;
            continue;
        }
        // The joined area may now lie near another one.
        SDL_UnionRect(&more, &*near, &more);
        areas.erase(near);
        near = areas.begin();
    }
    areas.push_back(more);
    if (areas.size() <= MOST_AREAS) return;
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    for (std::size_t one = 0; one < areas.size(); ++one) {
        for (std::size_t other = one + 1; other < areas.size(); ++other) {
            if (wasteOfJoining(areas[one], areas[other]) <
                wasteOfJoining(areas[cheapest.first], areas[cheapest.second]))
                cheapest = {one, other};
        }
    }
    SDL_Rect joined{};
    SDL_UnionRect(&areas[cheapest.first], &areas[cheapest.second], &joined);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
    addArea(areas, joined);
}

/// Adds the areas of `from` to `to` again, which joins those that have come to lie near; `from` is left empty.
void joinAreas(std::vector<SDL_Rect>& from, std::vector<SDL_Rect>& to) {
    to.clear();
    for (const SDL_Rect& area : from) addArea(to, area);
    from.clear();
}

}  // namespace

/// One call that paints: what it needs to be painted again, and what tells it apart from another.
struct Renderer::Shape {
    enum class Kind : std::uint8_t { Copy, Fill, Triangle };

    Kind kind{};
    /// Read only while the frame that noted it is painted; its serial tells it apart afterwards.
    const Texture* texture = nullptr;
    std::uint64_t picture = 0;
    SDL_Rect from{};  ///< a copy's source, in texture pixels
    SDL_Rect to{};    ///< a copy's or a fill's target, in window pixels
    std::array<SDL_Vertex, 3> corners{};
    Color color;
    bool grey = false;
    std::uint8_t flip = SDL_FLIP_NONE;
    SDL_Rect clip{};
    /// What it may paint: within the clip, in window pixels.
    SDL_Rect bounds{};
    /// What it paints opaque, within the bounds; follows from the rest.
    SDL_Rect opaque{};
    /// The node that drew it, which pairs the shapes of two frames: as a mark only, never followed, and no part of what
    /// it looks like.
    const Node* node = nullptr;

    bool operator==(const Shape& other) const {
        return kind == other.kind && picture == other.picture && from == other.from && to == other.to &&
               std::ranges::equal(corners, other.corners, same) && color == other.color && grey == other.grey &&
               flip == other.flip && clip == other.clip;
    }
};

struct Renderer::Prescaled {
    std::uint64_t picture = 0;
    SDL_Rect from{};
    /// The copy's target; its place counts only where it reaches past the window, and then it holds only the part
    /// within the window.
    SDL_Rect to{};
    bool placed = false;
    bool grey = false;
    long pixels = 0;
    std::shared_ptr<SDL_Texture> copy;
    /// The painted frame that last used it.
    std::uint64_t usedIn = 0;

    /// Whether it is the copy of that shape, which reaches past the window where `pastWindow`.
    bool of(const Shape& shape, bool pastWindow) const {
        return picture == shape.picture && grey == shape.grey && from == shape.from && to.w == shape.to.w &&
               to.h == shape.to.h && placed == pastWindow && (!placed || to == shape.to);
    }
};

std::uint64_t pixelsPainted() {
    return paintedPixels;
}

struct Renderer::Cover {
    SDL_Rect area;
    std::size_t lowest;
};

Transform letterbox(Size window) {
    const double scale = std::min(window.width / SCREEN.width, window.height / SCREEN.height);
    return {.a = scale,
            .d = -scale,
            .tx = (window.width - SCREEN.width * scale) / 2,
            .ty = (window.height + SCREEN.height * scale) / 2};
}

Renderer::Renderer(std::shared_ptr<SDL_Renderer> target) : device(std::move(target)) {
    // As many as a frame can hold at once, so that no frame allocates them.
    areas.reserve(MOST_AREAS + 1);
    joining.reserve(MOST_AREAS + 1);
    covers.reserve(MOST_COVERS);
    paintedCovers.reserve(MOST_COVERS);
    // A graphics device clips a copy where it paints it, whatever its scale.
    SDL_RendererInfo info{};
    clipsAfresh = SDL_GetRendererInfo(device.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
Renderer::~Renderer() = default;
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

void Renderer::beginFrame(Size windowPixels, bool complete) {
    completeFrame = complete;
    glyphWorkBefore = glyphWorkDone();
    leftOutText = false;
    windowSize = windowPixels;
    screenToWindow = letterbox(windowPixels);
    state = {.toWindow = screenToWindow};
    noted.clear();
    setClip(screenToWindow(Rect{{}, SCREEN}));
    lastHidingNode = std::exchange(hidingNode, nullptr);
    hiding = NOTHING_HIDES;
    leftOutPictures = false;
}

bool Renderer::mayRasteriseText() const {
    return completeFrame || glyphWorkDone() - glyphWorkBefore < TEXT_WORK_PER_FRAME;
}

void Renderer::drawTree(Node& node) {
    if (!node.visible_ || node.opacity_ == 0) return;
    const State outer = state;
    state.toWindow = outer.toWindow * node.toParentTransform();
    state.opacity *= node.opacity_ / 255.0;
    if (node.clips_) setClip(outer.clip.intersection(state.toWindow(node.clipArea())));

    if (!state.clip.empty() && node.keepsChildrenBack()) {
        drawSelf(node);
        // A frame among the children that is being decoded is not drawn, and the frame after it is ready differs.
        if (const Node* frame = node.framedBy_.get(); frame && frame->decodesPicture()) leftOutPictures = true;
    } else if (!state.clip.empty()) {
        const auto& children = node.children_;
        std::size_t next = 0;
        for (; next < children.size() && children[next]->zOrder_ < 0; ++next) drawTree(*children[next]);
        drawSelf(node);
        // A child that hid the whole screen in the last frame most likely hides the children before it in this one:
        // those are noted only where it turns out not to.
        const std::size_t first = next;
        const auto hider = std::find_if(children.begin() + static_cast<std::ptrdiff_t>(next), children.end(),
                                        [&](const auto& child) { return child.get() == lastHidingNode; });
        const auto skippedTo = static_cast<std::size_t>(hider - children.begin());
        if (hider != children.end()) next = skippedTo;
        for (; next < children.size(); ++next) {
            const std::size_t from = noted.size();
            drawTree(*children[next]);
            const bool hides = hiding != NOTHING_HIDES && hiding >= from;
            // The outermost wins, as its call ends last.
            if (hides && next > first) hidingNode = children[next].get();
            if (hides || next != skippedTo || skippedTo == first) continue;
            const std::size_t at = noted.size();
            for (std::size_t skipped = first; skipped < skippedTo; ++skipped) drawTree(*children[skipped]);
            std::rotate(noted.begin() + static_cast<std::ptrdiff_t>(from),
                        noted.begin() + static_cast<std::ptrdiff_t>(at), noted.end());
            if (hiding != NOTHING_HIDES && hiding >= at) hiding = from + (hiding - at);
        }
    }

    if (node.clips_) setClip(outer.clip);
    state = outer;
}

void Renderer::drawSelf(Node& node) {
    const Transform unflipped = state.toWindow;
    if (node.flipX_) state.toWindow = state.toWindow * Transform{.a = -1, .tx = node.width()};
    if (node.flipY_) state.toWindow = state.toWindow * Transform{.d = -1, .ty = node.height()};
    drawing = &node;
    trap("draw", [&] { node.draw(*this); });
    drawing = nullptr;
    state.toWindow = unflipped;
}

void Renderer::setClip(const Rect& clip) {
    const SDL_Rect pixels = toPixels(clip);
    state.clip = {pixels.x, pixels.y, pixels.w, pixels.h};
}

bool Renderer::admit(const Rect& inWindow) const {
    return inWindow.intersects(state.clip);
}

Color Renderer::faded(Color color) const {
    return color.withAlpha(floorToInt(color.a * state.opacity + 0.5));
}

void Renderer::draw(const Texture& texture, const Rect& target, const Paint& paint) {
    draw(texture, {{}, texture.pixelSize()}, target, paint);
}

void Renderer::draw(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint) {
    const Transform& map = state.toWindow;
    const Rect inWindow = map(target);
    if (!admit(inWindow)) return;
    if (paint.rotated || !isUpright(map)) return drawPolygon(&texture, quad(target, source, paint.rotated), paint);

    // A picture still being decoded is left out; the frame after it is ready differs, and is painted where it lies.
    if (!texture.decoded()) {
        leftOutPictures = true;
        return;
    }
    const SDL_Rect from = toPixels(source);
    const SDL_Rect to = toPixels(inWindow);
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    const int flip = (map.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.d > 0 ? SDL_FLIP_VERTICAL : 0);
    note({.kind = Shape::Kind::Copy,
          .texture = &texture,
          .picture = texture.serial(),
          .from = from,
          .to = to,
          .color = faded(paint.color),
          .grey = paint.grey,
          .flip = static_cast<std::uint8_t>(flip),
          .bounds = to});
}

void Renderer::drawTriangle(const Texture& texture, std::span<const Vertex, 3> corners, const Paint& paint) {
    const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
    const auto [bottom, top] = std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
    if (admit(state.toWindow(Rect{left, bottom, right - left, top - bottom}))) drawPolygon(&texture, corners, paint);
}

void Renderer::fill(const Rect& target, Color color) {
    const Rect inWindow = state.toWindow(target);
    if (color.a == 0 || !admit(inWindow)) return;
    if (!isUpright(state.toWindow)) return drawPolygon(nullptr, quad(target, {}, false), {.color = color});

    const SDL_Rect pixels = toPixels(inWindow);
    if (SDL_RectEmpty(&pixels)) return;
    note({.kind = Shape::Kind::Fill, .to = pixels, .color = faded(color), .bounds = pixels});
}

void Renderer::drawPolygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint) {
    if (texture && !texture->decoded()) {
        leftOutPictures = true;
        return;
    }
    const Size extent = texture ? texture->pixelSize() : Size{1, 1};
    const Color color = faded(paint.color);
    std::array<SDL_Vertex, 4> vertices{};
    std::ranges::transform(corners, vertices.begin(), [&](const Vertex& corner) {
        // SDL refuses a coordinate that rounding has pushed past the texture's edge.
        const Point texel{std::clamp(corner.source.x / extent.width, 0.0, 1.0),
                          std::clamp(corner.source.y / extent.height, 0.0, 1.0)};
        return SDL_Vertex{
            toFloats(state.toWindow(corner.position)), {color.r, color.g, color.b, color.a}, toFloats(texel)};
    });
    // A shape for each triangle: SDL's software renderer turns a pair into a plain copy, and loses a quarter turn.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        const std::array triangle{vertices[0], vertices[last - 1], vertices[last]};
        const auto [left, right] =
            std::minmax({triangle[0].position.x, triangle[1].position.x, triangle[2].position.x});
        const auto [top, bottom] =
            std::minmax({triangle[0].position.y, triangle[1].position.y, triangle[2].position.y});
        // A pixel more on each side, for edges that the rasteriser rounds outwards.
        const int x = floorToInt(left) - 1;
        const int y = floorToInt(top) - 1;
        note({.kind = Shape::Kind::Triangle,
              .texture = texture,
              .picture = texture ? texture->serial() : 0,
              .corners = triangle,
              .color = color,
              .grey = paint.grey,
              .bounds = {x, y, floorToInt(right) + 2 - x, floorToInt(bottom) + 2 - y}});
    }
}

void Renderer::note(Shape shape) {
    if (shape.color.a == 0) return;
    const SDL_Rect clip = toPixels(state.clip);
    shape.clip = clip;
    if (!SDL_IntersectRect(&shape.bounds, &clip, &shape.bounds)) return;
    shape.opaque = opaquePartOf(shape);
    shape.node = drawing;
    noted.push_back(shape);
    if (holds(shape.opaque, toPixels(screenToWindow(Rect{{}, SCREEN})))) hiding = noted.size() - 1;
}

SDL_Rect Renderer::opaquePartOf(const Shape& shape) const {
    if (shape.color.a != SDL_ALPHA_OPAQUE || shape.kind == Shape::Kind::Triangle) return {};
    if (shape.kind == Shape::Kind::Fill) return shape.bounds;
    const Rect inner = shape.texture->opaquePart();
    if (inner.empty()) return {};
    const SDL_Rect& from = shape.from;
    const SDL_Rect& to = shape.to;
    const bool scaled = from.w != to.w || from.h != to.h;
    // A scaled copy blends each pixel from the texels around the point it samples, so that it is opaque only half a
    // texel inside an edge of the opaque part, and a pixel less for how each device rounds. At the picture's own edge
    // there is nothing else to blend in.
    const Size whole = shape.texture->pixelSize();
    const double margin = scaled ? 0.5 : 0;
    double left = std::max<double>(inner.x + (inner.x > 0 ? margin : 0), from.x);
    double right = std::min<double>(inner.right() - (inner.right() < whole.width ? margin : 0), from.x + from.w);
    double top = std::max<double>(inner.y + (inner.y > 0 ? margin : 0), from.y);
    double bottom = std::min<double>(inner.top() - (inner.top() < whole.height ? margin : 0), from.y + from.h);
    if (left >= right || top >= bottom) return {};
    // Into the window, flipped as the copy is.
    const double across = static_cast<double>(to.w) / from.w;
    const double down = static_cast<double>(to.h) / from.h;
    if ((shape.flip & SDL_FLIP_HORIZONTAL) != 0) {
        left = 2 * from.x + from.w - std::exchange(right, 2 * from.x + from.w - left);
    }
    if ((shape.flip & SDL_FLIP_VERTICAL) != 0) {
        top = 2 * from.y + from.h - std::exchange(bottom, 2 * from.y + from.h - top);
    }
    const int rounding = scaled ? 1 : 0;
    const int x = static_cast<int>(std::ceil(to.x + (left - from.x) * across)) + (left > from.x ? rounding : 0);
    const int y = static_cast<int>(std::ceil(to.y + (top - from.y) * down)) + (top > from.y ? rounding : 0);
    const int xEnd =
        static_cast<int>(std::floor(to.x + (right - from.x) * across)) - (right < from.x + from.w ? rounding : 0);
    const int yEnd =
        static_cast<int>(std::floor(to.y + (bottom - from.y) * down)) - (bottom < from.y + from.h ? rounding : 0);
    const SDL_Rect opaque{x, y, xEnd - x, yEnd - y};
    SDL_Rect seen{};
    return SDL_IntersectRect(&opaque, &shape.bounds, &seen) ? seen : SDL_Rect{};
}

bool Renderer::scaledAfresh(const Shape& shape) const {
    // A flipped copy the device scales whole first, and then cuts.
    return clipsAfresh && shape.kind == Shape::Kind::Copy && shape.flip == SDL_FLIP_NONE &&
           (shape.from.w != shape.to.w || shape.from.h != shape.to.h);
}

SDL_Texture* Renderer::prescaled(const Shape& shape, SDL_Texture* picture, SDL_Rect& from, SDL_Rect& to, bool& made) {
    made = false;
    // Of a copy that reaches past the window, the part within it, in its place.
    const SDL_Rect window = toPixels({{}, windowSize});
    const bool placed = reachesPast(window, shape.to);
    SDL_Rect part = shape.to;
    if (placed && !SDL_IntersectRect(&shape.to, &window, &part)) return nullptr;
    const auto same = [&](const Prescaled& copy) { return copy.of(shape, placed); };
    if (const auto found = std::ranges::find_if(prescaledCopies, same); found != prescaledCopies.end()) {
        found->usedIn = paintedFrames;
        from = {0, 0, part.w, part.h};
        to = part;
        return found->copy.get();
    }
    // As the device scales a copy whole: the picture alone, unblended and unmodulated, into a picture of its format.
    Uint32 format = 0;
    if (SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(device.get(), format, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
    if (!copy) return nullptr;
    // The device frees its textures with itself.
    std::shared_ptr<SDL_Texture> owned(copy, [device = std::weak_ptr(device)](SDL_Texture* texture) {
        if (!device.expired()) SDL_DestroyTexture(texture);
    });
    SDL_Texture* const onto = SDL_GetRenderTarget(device.get());
    made = true;
    const SDL_Rect whole{shape.to.x - part.x, shape.to.y - part.y, shape.to.w, shape.to.h};
    const bool painted =
        SDL_SetRenderTarget(device.get(), copy) == 0 && SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE) == 0 &&
        SDL_SetTextureColorMod(picture, 255, 255, 255) == 0 && SDL_SetTextureAlphaMod(picture, SDL_ALPHA_OPAQUE) == 0 &&
        SDL_RenderCopy(device.get(), picture, &shape.from, &whole) == 0;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(device.get(), onto);
    if (!painted) return nullptr;
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    prescaledCopies.push_back({.picture = shape.picture,
                               .from = shape.from,
                               .to = shape.to,
                               .placed = placed,
                               .grey = shape.grey,
                               .pixels = pixelsOf(part),
                               .copy = std::move(owned),
                               .usedIn = paintedFrames});
    from = {0, 0, part.w, part.h};
    to = part;
    return copy;
}

void Renderer::forgetPrescaled() {
    // Those that the frame still shows are kept, so that changes that come and go over one picture do not scale it
    // anew; past the room they have, the least recently used go first.
    const SDL_Rect window = toPixels({{}, windowSize});
    const auto gone = [&](const Prescaled& copy) {
        return std::ranges::none_of(painted,
                                    [&](const Shape& shape) { return copy.of(shape, reachesPast(window, shape.to)); });
    };
    std::erase_if(prescaledCopies, gone);
    long pixels = 0;
    for (const Prescaled& copy : prescaledCopies) pixels += copy.usedIn == paintedFrames ? 0 : copy.pixels;
    const long most = PRESCALED_WINDOWS * pixelsOf(toPixels({{}, windowSize}));
    while (pixels > most) {
        const auto oldest = std::ranges::min_element(prescaledCopies, {}, &Prescaled::usedIn);
        pixels -= oldest->pixels;
        prescaledCopies.erase(oldest);
    }
}

SDL_Rect Renderer::wholeScaledCopies(SDL_Rect area) const {
    const SDL_Rect window = toPixels({{}, windowSize});
    for (bool grown = !SDL_RectEmpty(&area); grown;) {
        grown = false;
        for (const Shape& shape : noted) {
            // Where its own clip cuts it, even a frame painted whole samples that part afresh: only all of it paints
            // the same part again.
            if (!scaledAfresh(shape) || shape.bounds == shape.to || reachesPast(window, shape.to)) continue;
            SDL_Rect both{};
            if (!SDL_IntersectRect(&shape.bounds, &area, &both) || both == shape.bounds) continue;
            SDL_UnionRect(&area, &shape.bounds, &area);
            grown = true;
        }
    }
    return area;
}

void Renderer::endFrame() {
    // From the top down: what an opaque shape above covers whole is never seen, and neither paints nor tells a change.
    covers.clear();
    std::size_t kept = noted.size();
    for (std::size_t index = noted.size(); index-- > 0;) {
        const SDL_Rect bounds = noted[index].bounds;
        if (std::ranges::any_of(covers, [&](const Cover& cover) { return holds(cover.area, bounds); })) continue;
        if (--kept != index) noted[kept] = noted[index];
        addCover(noted[kept].opaque, kept);
    }
    noted.erase(noted.begin(), noted.begin() + static_cast<std::ptrdiff_t>(kept));
    for (Cover& cover : covers) cover.lowest -= kept;
}

void Renderer::addCover(const SDL_Rect& opaque, std::size_t index) {
    if (SDL_RectEmpty(&opaque)) return;
    // A part that makes one rectangle with a cover widens it, as the pieces of a framed panel do; the cover then
    // hides only what lies below both.
    SDL_Rect joined = opaque;
    bool widened = false;
    for (auto cover = covers.begin(); cover != covers.end();) {
        SDL_Rect both{};
        SDL_Rect common{};
        SDL_UnionRect(&cover->area, &joined, &both);
        const long shared = SDL_IntersectRect(&cover->area, &joined, &common) ? pixelsOf(common) : 0;
        if (pixelsOf(both) != pixelsOf(cover->area) + pixelsOf(joined) - shared) {
            ++cover;
            continue;
        }
        joined = both;
        widened = true;
        covers.erase(cover);
        cover = covers.begin();
    }
    if (!widened && pixelsOf(joined) < LEAST_COVER) return;
    if (covers.size() == MOST_COVERS) {
        // The largest covers hide the most.
        const auto smallest =
            std::ranges::min_element(covers, {}, [](const Cover& cover) { return pixelsOf(cover.area); });
        if (pixelsOf(smallest->area) >= pixelsOf(joined)) return;
        covers.erase(smallest);
    }
    covers.push_back({joined, index});
}

std::span<const SDL_Rect> Renderer::paintedAreas() const {
    return areas;
}

bool Renderer::hasChanged() {
    findChangedAreas();
    return !areas.empty();
}

void Renderer::forgetPainted() {
    paintedSize = {};
}

void Renderer::findChangedAreas() {
    // The lists keep their room from frame to frame, so that steady frames allocate nothing.
    std::vector<SDL_Rect>& changed = areas;
    changed.clear();
    if (paintedSize != windowSize) {
        changed.push_back(toPixels({{}, windowSize}));
        return;
    }
    // What lies before the first difference and after the last one is the same in both.
    const std::size_t common = std::min(noted.size(), painted.size());
    std::size_t first = 0;
    while (first < common && noted[first] == painted[first]) ++first;
    std::size_t after = 0;
    while (after < common - first && noted[noted.size() - 1 - after] == painted[painted.size() - 1 - after]) ++after;

    // Between those, the shapes of the same node are paired in their order, so that a shape that comes or goes changes
    // only its own place, and not all that lies between it and another change: a pair that differs changes where
    // either lies, and so does a shape left without a pair. Where every shape that covers a pixel in either frame is
    // in a pair that looks the same, in the same order, the pixel is the same in both, whatever pairs them.
    const std::size_t notedEnd = noted.size() - after;
    const std::size_t paintedEnd = painted.size() - after;
    std::size_t one = first;
    std::size_t other = first;
    const auto changesIn = [&](std::size_t notedUntil, std::size_t paintedUntil) {
        for (; one < notedUntil; ++one) addSeenPart(noted[one].bounds, one, covers);
        for (; other < paintedUntil; ++other) addSeenPart(painted[other].bounds, other, paintedCovers);
    };
    while (one < notedEnd && other < paintedEnd) {
        if (noted[one].node == painted[other].node) {
            if (noted[one] == painted[other]) {
                ++one;
                ++other;
            } else {
                changesIn(one + 1, other + 1);
            }
            continue;
        }
        // The nearest pair further on: shapes that came before it, or went; or else both count as changed.
        std::size_t skip = 1;
        for (; skip <= MOST_SKIPPED; ++skip) {
            if (one + skip < notedEnd && noted[one + skip].node == painted[other].node) {
                changesIn(one + skip, other);
                break;
            }
            if (other + skip < paintedEnd && noted[one].node == painted[other + skip].node) {
                changesIn(one, other + skip);
                break;
            }
        }
        if (skip > MOST_SKIPPED) changesIn(one + 1, other + 1);
    }
    changesIn(notedEnd, paintedEnd);
    // Each area takes in the scaled copies it cuts, and areas that have come to lie close are joined again.
    for (bool grown = clipsAfresh; grown;) {
        grown = false;
        for (SDL_Rect& area : changed) {
            const SDL_Rect whole = wholeScaledCopies(area);
            grown = grown || !(whole == area);
            area = whole;
        }
        if (!grown) continue;
        std::swap(changed, joining);
        joinAreas(joining, changed);
    }
}

void Renderer::addSeenPart(SDL_Rect bounds, std::size_t index, const std::vector<Cover>& above) {
    // What an opaque shape above hides in both frames shows no change there, whatever changed under it. A cover that
    // came or went is a change of its own, in its own place.
    for (bool cut = true; cut && !SDL_RectEmpty(&bounds);) {
        cut = false;
        for (const Cover& cover : above) {
            if (cover.lowest <= index) continue;
            const SDL_Rect left = uncovered(bounds, cover.area);
            cut = cut || !(left == bounds);
            bounds = left;
        }
    }
    addArea(areas, bounds);
}

bool Renderer::paint(bool whole) {
    if (whole) {
        areas.assign(1, toPixels({{}, windowSize}));
    } else {
        findChangedAreas();
    }
    // A copy rather than a swap: in steady frames both lists keep their room, and nothing is allocated.
    painted = noted;
    paintedCovers = covers;
    paintedSize = windowSize;
    ++paintedFrames;
    // Areas may overlap: each is painted afresh from black, so what two share comes out the same from either.
    for (const SDL_Rect& area : areas) {
        paintArea(area);
        paintedPixels += static_cast<std::uint64_t>(pixelsOf(area));
    }
    forgetPrescaled();
    return !areas.empty();
}

void Renderer::paintArea(const SDL_Rect& area) {
    SDL_Renderer* target = device.get();
    const SDL_Rect window = toPixels({{}, windowSize});
    SDL_RenderSetClipRect(target, &area);
    // The area starts at the topmost shape that paints all of it opaque; where there is none, from black.
    std::size_t first = painted.size();
    while (first > 0 && !holds(painted[first - 1].opaque, area)) --first;
    if (first == 0) {
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(target, &area);
    } else {
        --first;
    }
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);

    SDL_Rect clipped = area;
    for (const Shape& shape : std::span(painted).subspan(first)) {
        SDL_Rect clip{};
        if (!SDL_HasIntersection(&shape.bounds, &area) || !SDL_IntersectRect(&shape.clip, &area, &clip)) continue;
        SDL_Rect from = shape.from;
        SDL_Rect to = shape.to;
        SDL_Texture* picture = shape.texture ? partWithin(window, shape, from, to) : nullptr;
        if (shape.texture && !picture) picture = shape.texture->upload(device, shape.grey);
        if (shape.texture && !picture) continue;
        // A scaled copy that the area cuts is painted from one scaled whole, as a frame painted whole shows it; and so
        // is one that reaches past the window, which the device would otherwise scale whole again each time.
        const bool fromWhole = scaledAfresh(shape) && (reachesPast(window, shape.to) ||
                                                       (shape.bounds == shape.to && !holds(area, shape.bounds)));
        bool made = false;
        if (SDL_Texture* whole = fromWhole ? prescaled(shape, picture, from, to, made) : nullptr) picture = whole;
        // Never empty here, which SDL would take for no clipping at all.
        if (made || !(clip == clipped)) SDL_RenderSetClipRect(target, &clip);
        clipped = clip;
        paintShape(shape, picture, from, to);
    }
}

SDL_Texture* Renderer::partWithin(const SDL_Rect& window, const Shape& shape, SDL_Rect& from, SDL_Rect& to) {
    // Only an unscaled, unflipped copy of a picture larger than the window: pixel for pixel, the part paints what the
    // whole would.
    const Size pixels = shape.texture->pixelSize();
    if (!clipsAfresh || shape.kind != Shape::Kind::Copy || shape.grey || shape.flip != SDL_FLIP_NONE ||
        shape.from.w != shape.to.w || shape.from.h != shape.to.h ||
        static_cast<long>(pixels.width * pixels.height) <= pixelsOf(window) || !reachesPast(window, shape.to)) {
        return nullptr;
    }
    SDL_Rect seen{};
    if (!SDL_IntersectRect(&shape.to, &window, &seen)) return nullptr;
    const SDL_Rect needed{shape.from.x + seen.x - shape.to.x, shape.from.y + seen.y - shape.to.y, seen.w, seen.h};
    // A margin around it, so that a map that moves a little is not copied again each frame.
    const int across = window.w / PART_MARGIN_SHARE, down = window.h / PART_MARGIN_SHARE;
    const SDL_Rect grown{needed.x - across, needed.y - down, needed.w + 2 * across, needed.h + 2 * down};
    SDL_Rect wanted{};
    if (!SDL_IntersectRect(&grown, &shape.from, &wanted)) return nullptr;
    SDL_Rect placed{};
    SDL_Texture* copy = shape.texture->uploadPart(device, needed, wanted, placed);
    if (!copy) return nullptr;
    from = {needed.x - placed.x, needed.y - placed.y, needed.w, needed.h};
    to = seen;
    return copy;
}

void Renderer::paintShape(const Shape& shape, SDL_Texture* picture, const SDL_Rect& from, const SDL_Rect& to) {
    const Color color = shape.color;
    switch (shape.kind) {
        case Shape::Kind::Fill:
            SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(device.get(), &shape.to);
            return;
        case Shape::Kind::Copy:
            SDL_SetTextureColorMod(picture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(picture, color.a);
            SDL_RenderCopyEx(device.get(), picture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(shape.flip));
            return;
        case Shape::Kind::Triangle:
            SDL_RenderGeometry(device.get(), picture, shape.corners.data(), 3, nullptr, 0);
            return;
    }
}

}  // namespace ink
