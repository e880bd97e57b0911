#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Signal.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Texture.h"

union SDL_Event;

namespace ink {

class SceneStack;
class TouchDispatcher;
class Window;

struct DisplayOptions {
    std::string title = "Inkblade";
    Size window{960, 640};
    /// No window and no sound; frames are drawn only for screenshots.
    bool headless = false;
};

/// How much of each frame is drawn.
enum class Drawing { Nothing, WithoutRasterising, Everything };

/// Runs the frame loop: input, timers, actions, scene changes, drawing. One exists at a time; see `director()`.
class Director {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Throws when no window can be opened.
    explicit Director(const DisplayOptions& options = {});
    ~Director();

    /// Steps at most 60 times a second until `quit` or until the window is closed.
    void run();
    /// One frame at the time that `Clock` shows.
    void step();
    void quit() { quitting = true; }

    // Scenes. A change takes effect when the current callback returns; a fade goes through black and blocks touches.

    Scene& runningScene();
    void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds = 0);
    /// Builds the new scene once the running one has exited and been freed.
    void replaceScene(std::function<void(Scene&)> build, double fadeSeconds = 0);
    /// The covered scene has not exited: its timers and actions go on.
    void pushScene(std::unique_ptr<Scene> scene, double fadeSeconds = 0);
    /// Does nothing when no scene is covered.
    void popScene();
    int sceneCount() const;
    bool isFading() const;
    /// For code that makes several callbacks in a row within one of the engine's: call it between them.
    void applySceneChanges();
    /// For a caller between frames: applies the scene changes now, so that what a new scene asks for as it is built
    /// goes out before the next frame, but lets the scene enter, and its fade start, only with that frame.
    void buildSceneChanges();
    /// Drawn above every scene and kept through scene changes.
    Node& overlay();

    // Input, in screen coordinates. The window's events arrive through these, and so do those of tests.

    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void cancelTouch();
    void tap(Point location);
    void turnWheel(Point location, Point notches);
    /// `Key::Back` ends text entry if there is any, and else emits `backPressed`.
    void pressKey(Key key);
    void typeText(std::string_view text);
    void composeText(std::string_view text);

    /// Sends the keyboard to `input`, a part of `field`, until a touch begins elsewhere or the field goes.
    void focusText(Node& field, TextInput& input);
    void clearTextFocus();
    Node* textFocus() const;

    Signal<> backPressed;
    /// True when the window has been minimised, false when it is back.
    Signal<bool> minimised;

    // Output

    void setDrawing(Drawing amount);
    void resizeWindow(Size size);
    /// Draws the present state, letterbox included.
    TexturePtr screenshot();
    void saveScreenshot(const std::string& pngFile);
    /// Frames worked out and drawn: with `Drawing::Everything`, those that looked different from the one before.
    long framesDrawn() const { return drawnFrames; }

private:
    friend class Node;

    /// True when there were any.
    bool pollEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    /// How much of a worked out frame is painted: none; what changed, to be shown; or what the target needs to hold
    /// it, to be read.
    enum class Painting { Nothing, Changes, Current };
    /// True when a pixel was painted, and with `Nothing` always.
    bool drawFrame(Painting amount);
    /// A still of a scene alone, for a fade to show after the scene has gone; null where frames are worked out but
    /// never painted, or while the window is hidden.
    TexturePtr photograph(Node& scene);

    std::unique_ptr<Window> window;
    std::unique_ptr<SceneStack> scenes;
    std::unique_ptr<TouchDispatcher> touches;
    Handle<Node> focusedField;
    TextInput* focusedInput = nullptr;
    Drawing drawing;
    long drawnFrames = 0;
    bool hidden = false;
    /// The window must be worked out and shown again, though nothing in its trees has changed.
    bool exposed = false;
    bool quitting = false;
};

/// Throws when there is none.
Director& director();

}  // namespace ink
