// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the keyboard benchmark: a bare Xlib window, "Key Floor",
// that draws the typed text right-aligned the moment a key comes in
// (BackSpace erases the last character). Nothing is between the key and
// the pixels but the X server and one draw call.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <string>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const unsigned long white = WhitePixel(display, screen);
    const unsigned long black = BlackPixel(display, screen);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 328, 120, 0, black, white);
    XStoreName(display, window, "Key Floor");
    XSelectInput(display, window, ExposureMask | KeyPressMask);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, black);
    XFontStruct *font = XLoadQueryFont(display, "fixed");
    if (font)
        XSetFont(display, gc, font->fid);
    XMapWindow(display, window);

    std::string text;
    auto draw = [&] {
        XClearArea(display, window, 0, 40, 328, 40, False);
        const int width = font ? XTextWidth(font, text.data(), int(text.size())) : 6 * int(text.size());
        XDrawString(display, window, gc, 320 - width, 65, text.data(), int(text.size()));
        XFlush(display);
    };
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            draw();
        } else if (event.type == KeyPress) {
            char typed[8];
            KeySym symbol;
            const int n = XLookupString(&event.xkey, typed, sizeof typed, &symbol, nullptr);
            if (symbol == XK_BackSpace) {
                if (!text.empty())
                    text.pop_back();
            } else {
                text.append(typed, size_t(n));
            }
            draw();
        }
    }
}
