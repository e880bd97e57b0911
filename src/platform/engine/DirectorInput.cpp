/*
 * Turns SDL events into touches, keys and text for the game. Each event goes from pollEvents
 * through handle to the same public methods that other callers use, with the left mouse button as
 * the finger and positions converted to screen coordinates. Touches go to the dispatcher, while
 * keys and text go to the focused field. The focus is a pair: focusedInput is a plain pointer into
 * the field, and may be used only while the handle focusedField still holds that field.
 */
#include <optional>
#include <utility>

#include "platform/engine/Callback.h"
#include "platform/engine/Director.h"
#include "platform/engine/SceneStack.h"
#include "platform/engine/Sdl.h"
#include "platform/engine/TouchDispatcher.h"
#include "platform/engine/Window.h"

namespace ink {
namespace {

// Only keys that act are mapped. Characters arrive separately, as text input events.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

void Director::touchDown(Point location) {
    if (textFocus() && !textFocus()->hitTest(location)) clearTextFocus();
    // Losing the focus may have asked for a scene change. It is applied first, so that the touch
    // begins among the roots of the scene that is then running.
    applySceneChanges();
    touches->begin(scenes->touchRoots(), location);
}

void Director::touchMove(Point location) {
    touches->move(location);
}

void Director::touchUp(Point location) {
    touches->end(location);
}

void Director::cancelTouch() {
    touches->cancel();
}

void Director::tap(Point location) {
    touchDown(location);
    touchUp(location);
}

void Director::turnWheel(Point location, Point notches) {
    TouchDispatcher::turnWheel(scenes->touchRoots(), location, notches);
}

void Director::pressKey(Key key) {
    if (!textFocus()) {
        // Without a focused field, every key but Back is dropped.
        if (key == Key::Back) runCallback("back key", [&] { backPressed.emit(); });
        return;
    }
    runCallback("key", [&] { key == Key::Back ? clearTextFocus() : focusedInput->onKey(key); });
}

void Director::typeText(std::string_view text) {
    if (textFocus()) runCallback("text entry", [&] { focusedInput->onText(text); });
}

void Director::composeText(std::string_view text) {
    if (textFocus()) runCallback("text entry", [&] { focusedInput->onComposition(text); });
}

void Director::focusText(Node& field, TextInput& input) {
    // Focusing the same field again must not tell it that it has lost the focus, nor restart text
    // input.
    if (textFocus() == &field) return;
    // Comes before the new pair is stored, since it empties both members and tells the earlier
    // field.
    clearTextFocus();
    focusedField = field;
    focusedInput = &input;
    window->startTextInput(field.screenBounds());
}

void Director::clearTextFocus() {
    // Emptied first, so that a call made from within onFocusLost finds nothing left to do.
    TextInput* input = std::exchange(focusedInput, nullptr);
    if (!input) return;
    window->stopTextInput();
    // If the field has gone, its input has gone with it and must not be called. This uses trap and
    // not runCallback, because applySceneChanges calls this method itself and would be entered a
    // second time.
    if (std::exchange(focusedField, nullptr)) trap("text entry", [&] { input->onFocusLost(); });
}

Node* Director::textFocus() const {
    return focusedField.get();
}

bool Director::pollEvents() {
    bool any = false;
    // Events that handle ignores count as well, so step shows the window again after any event.
    for (SDL_Event event; SDL_PollEvent(&event); any = true) handle(event);
    return any;
}

void Director::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_WINDOWEVENT: return handleWindowEvent(event);
        case SDL_RENDER_TARGETS_RESET:
        // The render targets have lost what they held, so the next frame cannot build on the last
        // one.
        case SDL_RENDER_DEVICE_RESET: return window->renderer().forgetPainted();
        case SDL_KEYDOWN: return handleKey(event);
        case SDL_TEXTINPUT: return typeText(event.text.text);
        case SDL_TEXTEDITING: return composeText(event.edit.text);
        // Motion is passed on with no button held too; it is left to the dispatcher whether there
        // is a touch to move.
        case SDL_MOUSEMOTION: return touchMove(window->toScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) touchDown(window->toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touchUp(window->toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL:
            return turnWheel(window->toScreen(event.wheel.mouseX, event.wheel.mouseY),
                             {event.wheel.preciseX, event.wheel.preciseY});
        default: return;
    }
}

void Director::handleKey(const SDL_Event& event) {
    if (isPaste(event.key.keysym)) {
        // SDL hands over a copy that the caller must release with SDL_free, which the pointer does
        // on every way out.
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) typeText(clipboard.get());
        return;
    }
    const auto key = keyOf(event.key.keysym.sym);
    // Holding Escape must not ask its question again and again.
    if (key && !(*key == Key::Back && event.key.repeat)) pressKey(*key);
}

void Director::handleWindowEvent(const SDL_Event& event) {
    const auto setHidden = [this](bool now) {
        // Emits only when the state really changes: a minimise event followed by a hidden event
        // calls the listeners once.
        if (std::exchange(hidden, now) != now) runCallback("window", [&] { minimised.emit(now); });
    };
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setHidden(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: exposed = true; return setHidden(false);
        case SDL_WINDOWEVENT_EXPOSED: exposed = true; return;
        // The release may go to another window, so the touch is ended here without a tap.
        case SDL_WINDOWEVENT_FOCUS_LOST: return cancelTouch();
        default: return;
    }
}

}  // namespace ink
