// What the window tests need of the X display beyond xdotool: the colour of
// a window's pixel, the answer buttons of a message box, and the window
// manager's close request (a virtual display has no window manager).
//   x_window_probe pixel WINDOW X Y    prints the pixel's colour as RRGGBB
//   x_window_probe buttons WINDOW      prints the centre of each button, left to right
//   x_window_probe close WINDOW        asks the window to close (WM_DELETE_WINDOW)
//   x_window_probe icon WINDOW         prints the size of the window's icon ("32x32")
//   x_window_probe cursor WINDOW       prints the shown pointer's size and hot spot
//                                      ("WxH+X+Y"), which tells the arrow from
//                                      the edge-scroll chevrons
//   x_window_probe others WINDOW       prints the other shown top-level windows
//                                      (the message boxes, whose names xdotool
//                                      cannot read)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

unsigned long Rgb(XImage* image, int x, int y) {
    const unsigned long p = XGetPixel(image, x, y);
    auto channel = [&](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return ((p >> shift) & mask) * 255 / (mask ? mask : 1);
    };
    return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}

// The message box's buttons are filled with one colour of its own: the
// runs of that colour, grouped into rectangles by column.
int Buttons(Display* display, Window window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a)) return 1;
    XImage* image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    const unsigned long face = 0x696663;  // SDL's button face (105, 102, 99)
    std::vector<int> columns(a.width, 0);
    int top = a.height, bottom = -1;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (Rgb(image, x, y) != face) continue;
            ++columns[x];
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    for (int x = 0; x < a.width;) {
        if (columns[x] == 0) {
            ++x;
            continue;
        }
        int start = x;
        while (x < a.width && columns[x] != 0) ++x;
        if (x - start >= 8) std::printf("%d %d\n", (start + x - 1) / 2, (top + bottom) / 2);
    }
    XDestroyImage(image);
    return 0;
}

int Others(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 1;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (children[i] != window && XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
            std::printf("%lu\n", children[i]);
    }
    if (children) XFree(children);
    return 0;
}

int Icon(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, window, icon, 0, 2, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) != Success || !data || count < 2) {
        if (data) XFree(data);
        return 1;
    }
    const long* words = reinterpret_cast<const long*>(data);
    std::printf("%ldx%ld\n", words[0], words[1]);
    XFree(data);
    return 0;
}

int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

int ShownCursor(Display* display) {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return 1;
    std::printf("%ux%u+%u+%u\n", image->width, image->height, image->xhot, image->yhot);
    XFree(image);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s pixel WINDOW X Y | buttons WINDOW | close WINDOW\n", argv[0]);
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int result = 64;
    if (std::strcmp(argv[1], "pixel") == 0 && argc == 5) {
        XImage* image = XGetImage(display, window, std::atoi(argv[3]), std::atoi(argv[4]), 1, 1, AllPlanes, ZPixmap);
        result = image ? 0 : 1;
        if (image) {
            std::printf("%06lX\n", Rgb(image, 0, 0));
            XDestroyImage(image);
        }
    } else if (std::strcmp(argv[1], "buttons") == 0) {
        result = Buttons(display, window);
    } else if (std::strcmp(argv[1], "icon") == 0) {
        result = Icon(display, window);
    } else if (std::strcmp(argv[1], "others") == 0) {
        result = Others(display, window);
    } else if (std::strcmp(argv[1], "cursor") == 0) {
        result = ShownCursor(display);
    } else if (std::strcmp(argv[1], "close") == 0) {
        result = Close(display, window);
    }
    XCloseDisplay(display);
    return result;
}
