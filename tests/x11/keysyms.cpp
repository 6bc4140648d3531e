// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, for each keycode given, the keysym that a press of that key types
// now: with the keyboard's layout and its present modifiers (NumLock's lock
// among them), as a client translates the key event. A test that types by
// keycode checks with it that the server has the layout it means. Usage:
// keysyms KEYCODE...
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr);
    if (!display) {
        std::fprintf(stderr, "keysyms: cannot open the display with XKB\n");
        return 1;
    }
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        std::fprintf(stderr, "keysyms: cannot read the keyboard's state\n");
        return 1;
    }
    const unsigned int modifiers = XkbBuildCoreState(state.mods, state.group);
    for (int i = 1; i < argc; ++i) {
        KeySym keysym = NoSymbol;
        unsigned int consumed = 0;
        const auto keycode = static_cast<KeyCode>(std::atoi(argv[i]));
        XkbLookupKeySym(display, keycode, modifiers, &consumed, &keysym);
        const char *name = keysym == NoSymbol ? nullptr : XKeysymToString(keysym);
        std::printf("%s%s", i > 1 ? " " : "", name ? name : "NoSymbol");
    }
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}
