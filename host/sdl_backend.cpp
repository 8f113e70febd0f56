// The SDL2 backend: a real window showing the game picture at a whole
// scale that fits the desktop (letterboxed in full screen), the menu strip
// above it, the direction cursors, message boxes, keys and text input.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/cursor_shapes.h"
#include "host/frame.h"
#include "host/frame_pacer.h"
#include "host/menu_strip.h"
#include "host/sdl_input.h"
#include "host/viewport.h"
#include "host/window_icon.h"

namespace host::detail {
namespace {

// Real milliseconds between two presents at most (about 60 a second).
constexpr uint64_t PresentInterval = 16;
// Empty polls in a row after which a poll rests until the next event or
// frame, so that a game waiting for input does not keep a processor busy.
constexpr int IdlePollsBeforeRest = 200;

// Input flows from SDL's queue through Handle into EnqueueInput as the game's messages. Pictures
// flow the other way: Present draws the frame, movie and menu into picture_, uploads it and scales
// it. Poll drives both, and some other calls the game makes often present a due frame as well.
class SdlBackend final : public Backend {
public:
    SdlBackend(int scale, bool fullscreen) : forcedScale_(scale), fullscreen_(fullscreen) {}
    ~SdlBackend() override { Shutdown(); }

    bool Start() {
        // Without this, closing the only window would bring SDL_QUIT after the window's own close
        // event, and the game would get two Close messages.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // Has to be set before any texture is created; it keeps the enlarged pixels sharp.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // A signal to end ends the process; it does not ask the quit question.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "oskavel: no display can be opened (%s); --headless runs without one\n",
                         SDL_GetError());
            return false;
        }
        // With no display at all SDL falls back on drivers that show nothing;
        // one of them named in SDL's own driver variable was asked for.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        bool showsNothing = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        // Asking for "dummy" and getting it is accepted; getting "offscreen" with the variable
        // unset is refused.
        if (showsNothing && !(asked && std::strcmp(asked, driver) == 0)) {
            std::fprintf(stderr, "oskavel: no display can be opened; --headless runs without one\n");
            // started_ is still false here, so Shutdown would not undo SDL_Init.
            SDL_Quit();
            return false;
        }
        started_ = true;
        return true;
    }

    // Safe to call twice, as the destructor does after an explicit call. Cursors, sound and window
    // are released before SDL_Quit, which takes down the library they belong to.
    void Shutdown() override {
        if (!started_) return;
        for (auto& [id, cursor] : cursors_) SDL_FreeCursor(cursor);
        cursors_.clear();
        audio_->Shutdown();
        DestroyWindow();
        SDL_Quit();
        started_ = false;
    }

    // Drains SDL's events into game messages, presents if something changed, and rests when the
    // game only spins.
    void Poll() override {
        SDL_Event event;
        bool any = false;
        while (SDL_PollEvent(&event)) {
            any = true;
            Handle(event);
        }
        uint64_t now = SDL_GetTicks64();
        // With the last present at 1000 ms, a change seen at 1010 waits and one seen at 1016 is
        // shown.
        if (NeedsPresent() && now - lastPresent_ >= PresentInterval) Present();
        PresentIfDue();
        // The condition groups as (any || MessagesWaiting()): an event or a waiting message starts
        // the count again.
        idlePolls_ = any || MessagesWaiting() ? 0 : idlePolls_ + 1;
        if (idlePolls_ >= IdlePollsBeforeRest) {
            // The game is waiting: sleep until the next event or the next
            // sixtieth of a second, whose boundaries fall on the ticks too.
            idlePolls_ = 0;
            // Counts sixtieths since the clock's start, takes the next one and rounds its time up
            // to whole milliseconds. At now = 100 that is number 7, or (350 + 2) / 3 = 117, a wait
            // of 17 ms. The result is later than now in every case, so the wait is at least 1 ms.
            const uint64_t nextFrame = ((now * 3 / 50 + 1) * 50 + 2) / 3;
            // The wait takes the event off SDL's queue, so it must be handled here or it would be
            // lost.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(nextFrame - now))) Handle(event);
        }
    }

    // Presents a due frame too, so a game that loops on the clock without polling still shows its
    // picture.
    uint64_t Milliseconds() override {
        PresentIfDue();
        return SDL_GetTicks64();
    }
    AudioOutput& Audio() override { return *audio_; }

    DisplayInfo GetDisplayInfo() override {
        // The picture is kept as 8-bit pixels with a palette of 256 colours,
        // whatever the desktop's depth: to the game this is a palette display.
        return DisplayInfo{true, true, 256, 8};
    }

    WindowMetrics GetWindowMetrics() override {
        WindowMetrics m;
        int top = 0, left = 0, bottom = 0, right = 0;
        // The border size can be unavailable; captionHeight then keeps its default.
        if (window_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) m.captionHeight = top;
        m.menuBarHeight = MenuStripHeight;
        return m;
    }

    // Gives the right and bottom edges as desktop coordinates, not a width and height. On failure
    // it returns false and leaves both untouched.
    bool GetWorkAreaEdges(int& right, int& bottom) override {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(DisplayIndex(), &usable) != 0) return false;
        right = usable.x + usable.w;
        bottom = usable.y + usable.h;
        return true;
    }

    // Falls back on 640 by 480 when the desktop's mode cannot be read, so the caller gets a usable
    // size in either case.
    void GetDesktopSize(int& width, int& height) override {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0) {
            width = mode.w;
            height = mode.h;
        } else {
            width = 640;
            height = 480;
        }
    }

    bool CreateWindow(const std::string& titleUtf8) override {
        // A second call keeps the existing window and its title.
        if (window_) return true;
        // Created hidden at a provisional size; ApplyScale sets the real one before ShowWindow
        // reveals it.
        window_ = SDL_CreateWindow(titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                   480 + MenuStripHeight, SDL_WINDOW_HIDDEN);
        if (!window_) {
            std::fprintf(stderr, "oskavel: the window cannot be made (%s)\n", SDL_GetError());
            return false;
        }
        SetIcon();
        // No vertical sync is asked for, so the pace of presents comes from the clock checks in
        // this class.
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) {
            std::fprintf(stderr, "oskavel: the window cannot be drawn (%s)\n", SDL_GetError());
            // Puts window_ back to null. The rest of the class takes a window to have a renderer,
            // and a later CreateWindow can try afresh.
            DestroyWindow();
            return false;
        }
        OpenGlyphFont();  // the menu's labels
        ApplyScale();
        return true;
    }

    void DestroyWindow() override {
        // Textures belong to the renderer and the renderer to the window, so they are destroyed in
        // that order. Each pointer is nulled, which makes a repeated call harmless.
        if (texture_) SDL_DestroyTexture(texture_);
        if (movieTexture_) SDL_DestroyTexture(movieTexture_);
        movieTexture_ = nullptr;
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    void ShowWindow() override {
        if (!window_) return;
        SDL_ShowWindow(window_);
        if (fullscreen_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        // Typed characters arrive as SDL_TEXTINPUT only while text input is on; Handle turns them
        // into Char messages.
        SDL_StartTextInput();
        Present();
    }

    // The game gives the rectangle it believes its window has, while the real window is larger by
    // the scale. Only the centre is carried over, and then the window is kept inside the work
    // area.
    void MoveWindow(int x, int y, int width, int height) override {
        if (!window_) return;
        ApplyScale();
        if (fullscreen_) return;
        // The game places a window of its own size; keep the centre it chose.
        WindowMetrics m = GetWindowMetrics();
        int centreX = x + width / 2, centreY = y + (height + m.captionHeight + m.menuBarHeight) / 2;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // SDL places the client area, not the caption, so the caption's height is added back. With
        // centreY 400, h 1000 and a caption of 30, top is 400 - 515 + 30 = -85.
        int left = centreX - w / 2, top = centreY - (h + m.captionHeight) / 2 + m.captionHeight;
        int right = 0, bottom = 0;
        if (GetWorkAreaEdges(right, bottom)) {
            // Example: x 100 and width 640 give centre 420; a window 1280 wide would start at -220
            // and is moved to 0. The inner max keeps the upper bound from falling below the lower
            // one, which std::clamp requires, when the window is larger than the work area.
            left = std::clamp(left, 0, std::max(right - w, 0));
            top = std::clamp(top, m.captionHeight, std::max(bottom - h, m.captionHeight));
        }
        SDL_SetWindowPosition(window_, left, top);
        // The game's own coordinates are stored, not the real ones, so that GetWindowPosition
        // returns what the game asked for.
        windowX_ = x;
        windowY_ = y;
    }

    void GetWindowPosition(int& x, int& y) override {
        x = windowX_;
        y = windowY_;
    }

    void GetCursorPosition(int& x, int& y) override {
        PresentIfDue();
        // Over the window (or held there since a press) the pointer is where
        // its last motion put it: the global state of some displays is only
        // read anew at certain events, and a drag would see it stand still.
        if (window_ && pointerSeen_ && SDL_GetMouseFocus() == window_) {
            ToGame(pointerX_, pointerY_, x, y);
            return;
        }
        int gx = 0, gy = 0, wx = 0, wy = 0;
        // Elsewhere the desktop position is used, less the window's origin, which can give
        // coordinates outside the picture.
        SDL_GetGlobalMouseState(&gx, &gy);
        if (window_) SDL_GetWindowPosition(window_, &wx, &wy);
        ToGame(gx - wx, gy - wy, x, y);
    }

    // What the game draws is shown without waiting for a message pump.
    void FrameChanged() override {
        // The pacer decides whether this change is shown now. One held back is picked up by
        // PresentIfDue, from Poll, Milliseconds or GetCursorPosition.
        if (window_ && pacer_.Changed(SDL_GetTicks64())) Present();
    }

    // Skips the interval that Poll keeps, but still draws only when something differs from the
    // last present.
    void PresentNow() override {
        if (NeedsPresent()) Present();
    }

    // Cursors are made on first use and kept by resource id until Shutdown. If one cannot be made,
    // the current cursor stays.
    void ShowCursorImage(int resourceId) override {
        if (!started_) return;
        auto found = cursors_.find(resourceId);
        SDL_Cursor* cursor = found != cursors_.end() ? found->second : MakeCursor(resourceId);
        if (cursor) SDL_SetCursor(cursor);
    }

    BoxResult ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                             BoxIcon icon) override {
        // Each button's id is the BoxResult it stands for, so the chosen id converts straight back
        // at the end.
        std::vector<SDL_MessageBoxButtonData> list;
        switch (buttons) {
        case BoxButtons::Ok:
            list.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                            static_cast<int>(BoxResult::Ok), "OK"});
            break;
        case BoxButtons::OkCancel:
            list.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxResult::Ok), "OK"});
            list.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxResult::Cancel),
                            "\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3\xE3\x82\xBB\xE3\x83\xAB"});  // キャンセル
            break;
        case BoxButtons::RetryCancel:
            list.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxResult::Retry),
                            "\xE5\x86\x8D\xE8\xA9\xA6\xE8\xA1\x8C"});  // 再試行
            list.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxResult::Cancel),
                            "\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3\xE3\x82\xBB\xE3\x83\xAB"});
            break;
        }
        // Any other icon leaves the flags at 0, a box of no particular kind.
        Uint32 flags = icon == BoxIcon::Exclamation ? SDL_MESSAGEBOX_WARNING
                       : icon == BoxIcon::Information ? SDL_MESSAGEBOX_INFORMATION : 0;
        int chosen = -1;
        // If no box can be shown, its text goes to stderr and the answer is Cancel wherever Cancel
        // is offered, otherwise Ok.
        if (RunBox(flags, caption, text, list, chosen) != 0) {
            std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
            return buttons == BoxButtons::Ok ? BoxResult::Ok : BoxResult::Cancel;
        }
        // A box closed without a button leaves a negative id, which gets that same answer.
        if (chosen < 0) return buttons == BoxButtons::Ok ? BoxResult::Ok : BoxResult::Cancel;
        return static_cast<BoxResult>(chosen);
    }

    int ShowAboutBox(const AboutBox& box) override {
        std::string text = box.lines[0] + "\n" + box.lines[1] + "\n" + box.lines[2];
        std::vector<SDL_MessageBoxButtonData> list = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"}};
        int chosen = 1;
        RunBox(SDL_MESSAGEBOX_INFORMATION, box.caption, text, list, chosen);
        // 1 means the OK button, 2 that the box was closed some other way.
        return chosen == 1 ? 1 : 2;
    }

    void RequestHelp(HelpCommand command, const std::string& file, uint32_t context) override {
        // The help viewer: until the help texts are part of the data set it
        // shows which page was asked for.
        if (command == HelpCommand::Quit) return;
        std::string text = "\xE3\x83\x98\xE3\x83\xAB\xE3\x83\x97: " + file + "\n";  // ヘルプ:
        text += command == HelpCommand::Finder ? std::string("\xE7\x9B\xAE\xE6\xAC\xA1")  // 目次
                                               : "\xE3\x83\x88\xE3\x83\x94\xE3\x83\x83\xE3\x82\xAF "  // トピック
                                                     + std::to_string(context);
        std::vector<SDL_MessageBoxButtonData> list = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"}};
        int chosen = 0;
        RunBox(SDL_MESSAGEBOX_INFORMATION, "\xE3\x83\x98\xE3\x83\xAB\xE3\x83\x97", text, list, chosen);
    }

private:
    // Display 0 serves before the window exists and when SDL cannot tell which display holds it.
    int DisplayIndex() const {
        int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        return index < 0 ? 0 : index;
    }

    // Blocks until the box is closed. The data only points into caption, text and buttons, which
    // therefore have to live until the call returns.
    int RunBox(Uint32 flags, const std::string& caption, const std::string& text,
               const std::vector<SDL_MessageBoxButtonData>& buttons, int& chosen) {
        SDL_MessageBoxData data{};
        data.flags = flags;
        // A window that is still hidden is not used as the box's parent.
        data.window = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) ? window_ : nullptr;
        data.title = caption.c_str();
        data.message = text.c_str();
        data.numbuttons = static_cast<int>(buttons.size());
        data.buttons = buttons.data();
        menu_.ClosePopup();
        int result = SDL_ShowMessageBox(&data, &chosen);
        // The box may have covered the window, so the next Poll redraws it even if nothing
        // changed.
        forcePresent_ = true;
        return result;
    }

    // Size of the picture the window shows: the menu strip and the frame.
    int ContentWidth() const { return TheFrame().width; }
    int ContentHeight() const { return TheFrame().height + MenuStripHeight; }

    // The whole-number scale that fits the work area (or the one asked for).
    int FittingScale() {
        // A scale asked for is taken as it is, even if the window then exceeds the desktop.
        if (forcedScale_ > 0) return forcedScale_;
        SDL_Rect usable{0, 0, 640, 480};
        // When this fails, usable keeps the 640 by 480 set above.
        SDL_GetDisplayUsableBounds(DisplayIndex(), &usable);
        int top = 0, left = 0, bottom = 0, right = 0;
        if (window_) SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
        // The qualifier is needed: without it the name would find this member function, not the
        // free one.
        return detail::FittingScale(usable.w - left - right, usable.h - top - bottom, ContentWidth(), ContentHeight());
    }

    void ApplyScale() {
        scale_ = FittingScale();
        // In full screen the window's size is left alone. Present works out its scale from the
        // actual window size through Viewport, so it stays right there too.
        if (!fullscreen_) SDL_SetWindowSize(window_, ContentWidth() * scale_, ContentHeight() * scale_);
        forcePresent_ = true;
    }

    // Where the content lies in the window: whole-number scale, centred.
    void Viewport(int& scale, int& offsetX, int& offsetY) {
        int winW = ContentWidth(), winH = ContentHeight();
        if (window_) SDL_GetWindowSize(window_, &winW, &winH);
        detail::Viewport v = FitViewport(winW, winH, ContentWidth(), ContentHeight());
        scale = v.scale;
        offsetX = v.offsetX;
        offsetY = v.offsetY;
    }

    // Window pixels to content pixels (the strip's top row is 0).
    void ToContent(int wx, int wy, int& cx, int& cy) {
        int winW = ContentWidth(), winH = ContentHeight();
        if (window_) SDL_GetWindowSize(window_, &winW, &winH);
        WindowToContentPixel(winW, winH, TheFrame().width, TheFrame().height, wx, wy, cx, cy);
    }

    // Kept in window pixels and converted only when read, so a change of scale in between does not
    // make the position wrong.
    void NotePointer(int wx, int wy) {
        pointerX_ = wx;
        pointerY_ = wy;
        pointerSeen_ = true;
    }

    void ToGame(int wx, int wy, int& gx, int& gy) {
        ToContent(wx, wy, gx, gy);
        // The game's row 0 lies just below the strip, so a pointer on the strip has a negative y.
        gy -= MenuStripHeight;
    }

    void PresentIfDue() {
        if (window_ && pacer_.Due(SDL_GetTicks64())) Present();
    }

    bool NeedsPresent() const {
        // Versions are compared with those recorded by the last completed present; forcePresent_
        // covers causes without a version, such as an exposed window.
        return window_ && (forcePresent_ || TheFrame().version != presentedFrame_ || menu_.Version() != presentedMenu_ ||
                           CurrentMovie().version != presentedMovie_);
    }

    // A movie in a window stands over the game picture at its place.
    void DrawMovieInPicture(const MovieView& movie, int pictureW, int pictureH) {
        for (int row = 0; row < movie.height; ++row) {
            int y = MenuStripHeight + movie.y + row;
            // Rows above the picture would overwrite the menu strip, and rows below it would run
            // past the buffer. pictureH includes the strip.
            if (y < MenuStripHeight || y >= pictureH) continue;
            int left = std::max(movie.x, 0), right = std::min(movie.x + movie.width, pictureW);
            if (left >= right) continue;
            // A movie 320 wide at x = -10 has left 0 and right 310: the copy starts 10 pixels into
            // the source row and takes 310.
            const uint32_t* from = movie.pixels.data() + static_cast<size_t>(row) * movie.width + (left - movie.x);
            std::copy(from, from + (right - left), picture_.data() + static_cast<size_t>(y) * pictureW + left);
        }
    }

    // A movie in full screen fills the window, its shape kept.
    void DrawMovieFullScreen(const MovieView& movie) {
        // The texture is kept from frame to frame and remade only when the movie's size changes.
        if (!movieTexture_ || movieTextureW_ != movie.width || movieTextureH_ != movie.height) {
            if (movieTexture_) SDL_DestroyTexture(movieTexture_);
            movieTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                              movie.width, movie.height);
            movieTextureW_ = movie.width;
            movieTextureH_ = movie.height;
            if (!movieTexture_) return;
        }
        SDL_UpdateTexture(movieTexture_, nullptr, movie.pixels.data(), movie.width * 4);
        int outW = 1, outH = 1;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        // Fits the width first, then the height if that is too tall. A 320x240 movie on 1920x1080
        // gives h = 1440, so h becomes 1080 and w 1440, with bars of 240 on each side.
        int w = outW, h = outW * movie.height / movie.width;
        if (h > outH) {
            h = outH;
            w = outH * movie.width / movie.height;
        }
        SDL_Rect target{(outW - w) / 2, (outH - h) / 2, w, h};
        // Wipes out the game picture that Present has just drawn, using the black draw colour set
        // there.
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, movieTexture_, nullptr, &target);
    }

    // Builds the whole content in picture_, bottom layer first: frame, movie, then menu, so that a
    // pop-up lies over both. The result goes up as one texture and is scaled by the renderer.
    void Present() {
        if (!renderer_) return;
        const Frame& frame = TheFrame();
        int w = ContentWidth(), h = ContentHeight();
        if (!texture_ || textureW_ != w || textureH_ != h) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            textureW_ = w;
            textureH_ = h;
            // Leaving here records no versions, so NeedsPresent stays true and a later call tries
            // again.
            if (!texture_) return;
        }
        // The picture keeps the frame's colours between presents: only the
        // rows the game changed are converted again, unless something else
        // drew over the picture (a movie in it, the menu's pop-up) or its
        // size changed.
        const MovieView& movie = CurrentMovie();
        // The width test guards the division in DrawMovieFullScreen. A full-screen movie that is
        // shown but not playing is drawn in the picture instead.
        bool movieFills = movie.shown && movie.fullScreen && movie.playing && movie.width > 0;
        const bool movieInPicture = movie.shown && !movieFills;
        const RowSpan rows = TakeChangedRows();
        // movieWasInPicture_ forces one more full conversion after a movie goes away, or its last
        // image would stay in the rows the game did not touch.
        const bool whole = w != pictureW_ || h != pictureH_ || movieInPicture || movieWasInPicture_ ||
                           menu_.Version() != presentedMenu_;
        picture_.resize(static_cast<size_t>(w) * h);
        pictureW_ = w;
        pictureH_ = h;
        movieWasInPicture_ = movieInPicture;
        // The frame begins below the strip's rows, which menu_.Draw fills.
        uint32_t* frameRows = picture_.data() + static_cast<size_t>(MenuStripHeight) * w;
        if (whole) ConvertFrameToArgb(frame, frameRows, w);
        else ConvertFrameRows(frame, frameRows, w, rows.top, rows.bottom);
        if (movieInPicture) DrawMovieInPicture(movie, w, h);
        menu_.Draw(picture_.data(), w, h, w);
        SDL_UpdateTexture(texture_, nullptr, picture_.data(), w * 4);
        int scale, ox, oy;
        Viewport(scale, ox, oy);
        // The window size starts at 1 so that the divisions below are defined even if the query
        // sets nothing.
        int outW = 0, outH = 0, winW = 1, winH = 1;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        SDL_GetWindowSize(window_, &winW, &winH);
        // The renderer may have more pixels than the window (a high-density screen).
        double rx = static_cast<double>(outW) / winW, ry = static_cast<double>(outH) / winH;
        SDL_Rect target{static_cast<int>(ox * rx), static_cast<int>(oy * ry), static_cast<int>(w * scale * rx),
                        static_cast<int>(h * scale * ry)};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        if (movieFills) DrawMovieFullScreen(movie);
        SDL_RenderPresent(renderer_);
        // Recorded only after the picture is out; these are what NeedsPresent compares with.
        presentedMovie_ = movie.version;
        presentedFrame_ = frame.version;
        presentedMenu_ = menu_.Version();
        forcePresent_ = false;
        // Read after the present, so time spent drawing does not count towards the next interval.
        lastPresent_ = SDL_GetTicks64();
        pacer_.Presented(lastPresent_);
    }

    void SetIcon() {
        auto icon = MakeWindowIcon();
        // The surface borrows icon's pixels without copying them, so icon must outlive it. SDL
        // takes its own copy when the icon is set.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), WindowIconSize, WindowIconSize, 32,
                                                                  WindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return;
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }

    // Resource 0 is the system arrow; other ids are drawn from a direction shape. The caller does
    // not own the result: cursors_ does.
    SDL_Cursor* MakeCursor(int resourceId) {
        SDL_Cursor* cursor = nullptr;
        if (resourceId == 0) {
            cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        } else {
            CursorShape shape = MakeDirectionCursor(resourceId);
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, CursorSize, CursorSize, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!surface) return nullptr;
            auto* pixels = static_cast<uint32_t*>(surface->pixels);
            for (int y = 0; y < CursorSize; ++y) {
                for (int x = 0; x < CursorSize; ++x) {
                    uint8_t p = shape.pixels[static_cast<size_t>(y) * CursorSize + x];
                    // Shape value 0 is transparent, 1 is black and the rest white. The pitch is in
                    // bytes and may exceed the row, hence pitch / 4 and not CursorSize.
                    pixels[y * (surface->pitch / 4) + x] = p == 0 ? 0 : p == 1 ? 0xFF000000u : 0xFFFFFFFFu;
                }
            }
            cursor = SDL_CreateColorCursor(surface, shape.hotX, shape.hotY);
            SDL_FreeSurface(surface);
        }
        // A failure is not stored, so the next request tries again.
        if (cursor) cursors_[resourceId] = cursor;
        return cursor;
    }

    void ToggleFullscreen() {
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // ApplyScale leaves a full-screen window's size alone, so the windowed size is set on the
        // way back.
        if (!fullscreen_) ApplyScale();
        forcePresent_ = true;
    }

    void MenuCommand(int command) {
        // The menu gives 0 when a key or press chose no command.
        if (command) EnqueueInput(Message{MessageId::Command, static_cast<uintptr_t>(command), 0});
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: EnqueueInput(Message{MessageId::Close, 0, 0}); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: {
            // The text event carries no modifiers, so Alt is read from the keyboard's present
            // state.
            TextInput input = InterpretTextInput(event.text.text, (SDL_GetModState() & KMOD_LALT) != 0,
                                                 menu_.PopupOpen());
            if (input.kind == TextInput::Kind::MenuKey) MenuCommand(menu_.AccessKey(input.menuKey, input.alt));
            // Characters of several bytes go out as one Char message per byte. The unsigned type
            // keeps a byte such as 0x83 at 131 instead of sign-extending it.
            for (unsigned char c : input.bytes) EnqueueInput(Message{MessageId::Char, c, 0});
            break;
        }
        case SDL_MOUSEMOTION: {
            NotePointer(event.motion.x, event.motion.y);
            int cx, cy;
            ToContent(event.motion.x, event.motion.y, cx, cy);
            // The menu follows every motion, while the game hears only of those the menu does not
            // own.
            menu_.Hover(cx, cy);
            if (!menu_.Owns(cx, cy))
                EnqueueInput(Message{MessageId::MouseMove, 0, MakePointParam(cx, cy - MenuStripHeight)});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            NotePointer(event.button.x, event.button.y);
            int cx, cy;
            ToContent(event.button.x, event.button.y, cx, cy);
            // Buttons other than left and right get bit 0: they are not tracked and send nothing
            // to the game, though a press still closes an open pop-up.
            int bit = event.button.button == SDL_BUTTON_LEFT ? 1 : event.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
            // A release goes where its press went, so no button stays down in the game.
            bool toGame = down ? !(menu_.Owns(cx, cy) || menu_.PopupOpen()) : (gameButtons_ & bit) != 0;
            // A left press on the picture sets bit 1. If the button is then released over the
            // strip, the game still gets LButtonUp, with a negative y. A press taken by the menu
            // sets no bit, so its release is dropped even over the picture.
            if (down && toGame) gameButtons_ |= bit;
            if (!down) gameButtons_ &= ~bit;
            if (!toGame) {
                // While a pop-up is open, presses on the picture come here as well, so closing the
                // menu does not also click in the game.
                if (down && event.button.button == SDL_BUTTON_LEFT) MenuCommand(menu_.Press(cx, cy));
                else if (down) menu_.ClosePopup();
                break;
            }
            MessageId id;
            if (event.button.button == SDL_BUTTON_LEFT) id = down ? MessageId::LButtonDown : MessageId::LButtonUp;
            else if (event.button.button == SDL_BUTTON_RIGHT) id = down ? MessageId::RButtonDown : MessageId::RButtonUp;
            else break;
            EnqueueInput(Message{id, 0, MakePointParam(cx, cy - MenuStripHeight)});
            break;
        }
        default: break;
        }
    }

    void HandleWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE: EnqueueInput(Message{MessageId::Close, 0, 0}); break;
        case SDL_WINDOWEVENT_EXPOSED:
            forcePresent_ = true;
            // Besides the redraw from picture_, the game's side is told that the window was
            // uncovered.
            InvalidateWindow();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Activation is queued before focus, so the game sees them in that order.
            EnqueueInput(Message{MessageId::Activate, 1, 0});
            EnqueueInput(Message{MessageId::SetFocus, 0, 0});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            menu_.ClosePopup();
            EnqueueInput(Message{MessageId::Activate, 0, 0});
            break;
        case SDL_WINDOWEVENT_MINIMIZED: EnqueueInput(Message{MessageId::Size, SizeMinimised, 0}); break;
        case SDL_WINDOWEVENT_RESTORED:
            forcePresent_ = true;
            EnqueueInput(Message{MessageId::Size, SizeRestored, 0});
            break;
        case SDL_WINDOWEVENT_MOVED: EnqueueInput(Message{MessageId::PositionChanged, 0, 0}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: forcePresent_ = true; break;
        default: break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& k) {
        // Only the left Alt counts, since on many keyboard layouts the right one is used to type
        // characters.
        KeyPress press = InterpretKeyDown(k.keysym.sym, (k.keysym.mod & KMOD_LALT) != 0,
                                          (k.keysym.mod & KMOD_NUM) != 0, k.repeat != 0, menu_.PopupOpen());
        switch (press.kind) {
        case KeyPress::Kind::ToggleFullScreen: ToggleFullscreen(); break;
        case KeyPress::Kind::MenuKey: MenuCommand(menu_.AccessKey(press.menuKey, true)); break;
        case KeyPress::Kind::CloseMenu: menu_.ClosePopup(); break;
        case KeyPress::Kind::Game:
            EnqueueInput(Message{MessageId::KeyDown, static_cast<uintptr_t>(press.key), 0});
            break;
        case KeyPress::Kind::None: break;
        }
    }

    int forcedScale_ = 0;
    bool fullscreen_ = false;
    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    SDL_Texture* movieTexture_ = nullptr;
    int movieTextureW_ = 0, movieTextureH_ = 0;
    uint64_t presentedMovie_ = 0;
    // The content as ARGB pixels, strip rows first. It must survive between presents, because
    // unchanged rows are not converted again.
    std::vector<uint32_t> picture_;
    int pictureW_ = 0, pictureH_ = 0;
    bool movieWasInPicture_ = false;  // the last present drew a movie over the picture
    int scale_ = 1;
    int windowX_ = 0, windowY_ = 0;
    // The frame's mark starts at the largest value, so that an ordinary first version counts as
    // new.
    uint64_t presentedFrame_ = ~uint64_t{0}, presentedMenu_ = 0, lastPresent_ = 0;
    bool forcePresent_ = true;
    FramePacer pacer_{PresentInterval};
    int idlePolls_ = 0;
    int gameButtons_ = 0;  // buttons pressed over the game picture and not yet released
    int pointerX_ = 0, pointerY_ = 0;  // window pixels of the last motion or press
    bool pointerSeen_ = false;
    MenuStrip menu_;
    std::map<int, SDL_Cursor*> cursors_;
    // Exists from construction, so Audio() can be called at any time; the device itself opens only
    // when its own Start runs.
    std::unique_ptr<AudioOutput> audio_ = MakeSdlAudioOutput();
};

}  // namespace

// Returns null when no display can be used, after Start has printed why. A scale of 0 or less
// means the largest fitting one is worked out.
std::unique_ptr<Backend> MakeSdlBackend(int scale, bool fullscreen) {
    auto backend = std::make_unique<SdlBackend>(scale, fullscreen);
    if (!backend->Start()) return nullptr;
    return backend;
}

}  // namespace host::detail
