// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Real X key events (XTest) into calculators, and what their windows show.
// Each call starts the programs afresh, each with empty settings and data
// folders, waits for their windows and until they have drawn themselves:
//   calibrate REFS -- TITLE PROGRAM: types "1" ten times slowly and keeps
//     the part of the window that the typing changed (the display) as it
//     looks after 0 to 10 ones (a blinking caret gives two looks) in REFS;
//   lost REFS DELAY -- TITLE PROGRAM: types "1" ten times DELAY ms apart
//     and prints how many ones the display shows in the end (-1: a look
//     none of the ten has);
//   latency N NAME REFS TITLE PROGRAM [NAME REFS TITLE PROGRAM]...: all the
//     programs at once, taking turns, so that each sees the same load of the machine:
//     raises a window and gives it the focus, types "1", polls its display
//     until the pixels change, erases the digit with BackSpace and waits
//     until all is quiet; N turns. Prints for each program each time from
//     the key press to the change in ms, the time one poll of the display
//     takes (the resolution of the measurement), and the CPU time the
//     program used per press and its BackSpace, each line after its NAME.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Ones = 10;

double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void sleepMs(double ms)
{
    if (ms > 0)
        usleep(useconds_t(ms * 1000));
}

struct Box
{
    int x = 0, y = 0, w = 0, h = 0;
};

using Pixels = std::vector<uint32_t>;

Display *display = nullptr;
// The window being looked at and typed into.
Window window = 0;

Pixels grab(const Box &box)
{
    Pixels pixels;
    XImage *image = XGetImage(display, window, box.x, box.y, unsigned(box.w), unsigned(box.h), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(size_t(box.w) * size_t(box.h));
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x)
            pixels.push_back(uint32_t(XGetPixel(image, x, y)));
    }
    XDestroyImage(image);
    return pixels;
}

// The raw bytes of the box: cheap to take and to compare while polling.
std::string grabRaw(const Box &box)
{
    XImage *image = XGetImage(display, window, box.x, box.y, unsigned(box.w), unsigned(box.h), AllPlanes, ZPixmap);
    if (!image)
        return std::string();
    std::string bytes(image->data, size_t(image->bytes_per_line) * size_t(image->height));
    XDestroyImage(image);
    return bytes;
}

Box wholeWindow()
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    return Box{0, 0, attributes.width, attributes.height};
}

// Waits until the window has looked the same for quietMs (at most 10 s).
void waitQuiet(double quietMs = 300)
{
    const double deadline = now() + 10000;
    std::string last = grabRaw(wholeWindow());
    double since = now();
    while (now() < deadline && now() - since < quietMs) {
        sleepMs(30);
        std::string image = grabRaw(wholeWindow());
        if (image != last) {
            last.swap(image);
            since = now();
        }
    }
}

std::string windowName(Window w)
{
    XTextProperty property;
    std::string name;
    if (XGetWMName(display, w, &property) && property.value) {
        name.assign(reinterpret_cast<char *>(property.value), property.nitems);
        XFree(property.value);
    }
    return name;
}

struct Program
{
    pid_t pid = 0;
    Window window = 0;
};

Program start(const std::string &title, const char *path)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    Program program;
    program.pid = fork();
    if (program.pid == 0) {
        const char *tmp = std::getenv("TMPDIR");
        std::string home = std::string(tmp ? tmp : "/tmp") + "/keybench-home-XXXXXX";
        if (mkdtemp(&home[0])) {
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", home.c_str(), 1);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
        }
        execlp(path, path, static_cast<char *>(nullptr));
        _exit(127);
    }
    const double deadline = now() + 30000;
    while (!program.window && now() < deadline) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowName(event.xmap.window).find(title) != std::string::npos)
            program.window = event.xmap.window;
    }
    XSelectInput(display, root, NoEventMask);
    if (!program.window) {
        std::fprintf(stderr, "keybench: no window titled %s\n", title.c_str());
        kill(program.pid, SIGTERM);
        std::exit(1);
    }
    return program;
}

// Brings the window to the top with the keyboard focus, and waits until it
// has drawn itself.
void lookAt(const Program &program)
{
    window = program.window;
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    waitQuiet();
}

void stop(const Program &program)
{
    kill(program.pid, SIGTERM);
    waitpid(program.pid, nullptr, 0);
}

void key(KeySym symbol, bool press)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), press ? True : False, CurrentTime);
    XFlush(display);
}

void tap(KeySym symbol)
{
    key(symbol, true);
    key(symbol, false);
}

// How the display looks after a number of ones: a text caret that blinks
// gives two looks for the same number.
struct Look
{
    int ones;
    Pixels pixels;
};

struct References
{
    Box box;
    std::vector<Look> looks;
};

bool save(const std::string &file, const References &refs)
{
    std::ofstream out(file, std::ios::binary);
    out << refs.box.x << ' ' << refs.box.y << ' ' << refs.box.w << ' ' << refs.box.h << ' ' << refs.looks.size() << '\n';
    for (const Look &look : refs.looks) {
        out << look.ones << '\n';
        out.write(reinterpret_cast<const char *>(look.pixels.data()), std::streamsize(look.pixels.size() * sizeof(uint32_t)));
    }
    return bool(out);
}

References load(const std::string &file)
{
    References refs;
    std::ifstream in(file, std::ios::binary);
    size_t count = 0;
    in >> refs.box.x >> refs.box.y >> refs.box.w >> refs.box.h >> count;
    for (size_t i = 0; i < count && in; ++i) {
        Look look{0, Pixels(size_t(refs.box.w) * size_t(refs.box.h))};
        in >> look.ones;
        in.get();
        in.read(reinterpret_cast<char *>(look.pixels.data()), std::streamsize(look.pixels.size() * sizeof(uint32_t)));
        refs.looks.push_back(look);
    }
    if (!in || refs.box.w <= 0 || refs.box.h <= 0) {
        std::fprintf(stderr, "keybench: cannot read %s\n", file.c_str());
        std::exit(1);
    }
    return refs;
}

// Every distinct look of the window over 1.2 s, longer than a caret's blink.
void collectLooks(int ones, const Box &all, std::vector<Look> &whole)
{
    const double until = now() + 1200;
    while (now() < until) {
        Pixels image = grab(all);
        const bool known = std::any_of(whole.begin(), whole.end(), [&](const Look &look) {
            return look.ones == ones && look.pixels == image;
        });
        if (!known)
            whole.push_back(Look{ones, std::move(image)});
        sleepMs(40);
    }
}

int calibrate(const std::string &file)
{
    const Box all = wholeWindow();
    std::vector<Look> whole;
    collectLooks(0, all, whole);
    for (int i = 1; i <= Ones; ++i) {
        tap(XK_1);
        sleepMs(250); // past any pressed look of a key
        waitQuiet();
        collectLooks(i, all, whole);
    }
    // The display is where the ones changed the window.
    int left = all.w, top = all.h, right = -1, bottom = -1;
    for (size_t k = 1; k < whole.size(); ++k) {
        for (int y = 0; y < all.h; ++y) {
            for (int x = 0; x < all.w; ++x) {
                const size_t at = size_t(y) * size_t(all.w) + size_t(x);
                if (whole[k].pixels[at] != whole[0].pixels[at]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }
    if (right < 0) {
        std::fprintf(stderr, "keybench: typing changed nothing in the window\n");
        return 1;
    }
    References refs;
    refs.box = Box{left, top, right - left + 1, bottom - top + 1};
    for (const Look &image : whole) {
        Look look{image.ones, Pixels()};
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x)
                look.pixels.push_back(image.pixels[size_t(y) * size_t(all.w) + size_t(x)]);
        }
        refs.looks.push_back(look);
    }
    for (size_t a = 0; a < refs.looks.size(); ++a) {
        for (size_t b = a + 1; b < refs.looks.size(); ++b) {
            if (refs.looks[a].ones != refs.looks[b].ones && refs.looks[a].pixels == refs.looks[b].pixels)
                std::fprintf(stderr, "keybench: %d and %d ones look the same\n", refs.looks[a].ones, refs.looks[b].ones);
        }
    }
    std::printf("display %d,%d %dx%d, %zu looks\n", refs.box.x, refs.box.y, refs.box.w, refs.box.h, refs.looks.size());
    return save(file, refs) ? 0 : 1;
}

int lost(const References &refs, double delay)
{
    for (int i = 0; i < Ones; ++i) {
        tap(XK_1);
        sleepMs(delay);
    }
    sleepMs(400);
    waitQuiet();
    const Pixels shown = grab(refs.box);
    for (const Look &look : refs.looks) {
        if (look.pixels == shown) {
            std::printf("%d\n", look.ones);
            return 0;
        }
    }
    std::printf("-1\n");
    // $KEYBENCH_DUMP: where to keep the unknown look (binary PPM) for a look.
    if (const char *dump = std::getenv("KEYBENCH_DUMP")) {
        std::ofstream out(dump, std::ios::binary);
        out << "P6 " << refs.box.w << ' ' << refs.box.h << " 255\n";
        for (uint32_t pixel : shown) {
            const char rgb[3] = {char((pixel >> 16) & 0xff), char((pixel >> 8) & 0xff), char(pixel & 0xff)};
            out.write(rgb, 3);
        }
    }
    return 0;
}

// CPU time the program has used, all its threads, in ms.
double cpuMs(pid_t pid)
{
    double total = 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    if (DIR *tasks = opendir(path)) {
        while (dirent *task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream in(std::string(path) + '/' + task->d_name + "/schedstat");
            double ns = 0;
            if (in >> ns)
                total += ns / 1e6;
        }
        closedir(tasks);
    }
    return total;
}

struct Timed
{
    std::string name;
    std::string title;
    std::string path;
    References refs;
    Program program;
    std::vector<double> times;
    std::vector<double> polls;
    double cpu = 0;
};

// One turn: a press of 1 timed until the display changes, then BackSpace.
double pressAndTime(Timed &timed)
{
    lookAt(timed.program);
    const std::string before = grabRaw(timed.refs.box);
    const double cpuBefore = cpuMs(timed.program.pid);
    const double pressed = now();
    key(XK_1, true);
    double changed = -1;
    while (now() - pressed < 2000) {
        const double poll = now();
        const bool differs = grabRaw(timed.refs.box) != before;
        timed.polls.push_back(now() - poll);
        if (differs) {
            changed = now() - pressed;
            break;
        }
    }
    key(XK_1, false);
    sleepMs(150);
    waitQuiet(200);
    tap(XK_BackSpace);
    sleepMs(150);
    waitQuiet(200);
    timed.cpu += cpuMs(timed.program.pid) - cpuBefore;
    return changed;
}

int latency(int turns, std::vector<Timed> &all)
{
    for (Timed &timed : all) {
        timed.program = start(timed.title, timed.path.c_str());
        lookAt(timed.program);
    }
    // The first turn warms up glyph caches and the like; it is not counted.
    for (int turn = 0; turn <= turns; ++turn) {
        for (Timed &timed : all) {
            const double cpu = timed.cpu;
            const double time = pressAndTime(timed);
            if (turn == 0)
                timed.cpu = cpu;
            else
                timed.times.push_back(time);
        }
    }
    for (Timed &timed : all) {
        stop(timed.program);
        std::sort(timed.polls.begin(), timed.polls.end());
        for (double time : timed.times)
            std::printf("%s %.3f\n", timed.name.c_str(), time);
        std::printf("%s poll %.3f\n", timed.name.c_str(), timed.polls.empty() ? -1.0 : timed.polls[timed.polls.size() / 2]);
        std::printf("%s cpu %.3f\n", timed.name.c_str(), turns > 0 ? timed.cpu / turns : -1.0);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool one = (mode == "calibrate" && argc == 6 && std::strcmp(argv[3], "--") == 0)
        || (mode == "lost" && argc == 7 && std::strcmp(argv[4], "--") == 0);
    const bool many = mode == "latency" && argc >= 7 && (argc - 3) % 4 == 0;
    if (!one && !many) {
        std::fprintf(stderr,
                     "usage: %s calibrate REFS -- TITLE PROGRAM\n"
                     "       %s lost REFS DELAY -- TITLE PROGRAM\n"
                     "       %s latency N NAME REFS TITLE PROGRAM [NAME REFS TITLE PROGRAM]...\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    display = XOpenDisplay(nullptr);
    int event, error, major, minor;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "keybench: no display with XTest\n");
        return 1;
    }
    int result = 0;
    if (many) {
        std::vector<Timed> all;
        for (int i = 3; i + 3 < argc; i += 4) {
            Timed timed;
            timed.name = argv[i];
            timed.refs = load(argv[i + 1]);
            timed.title = argv[i + 2];
            timed.path = argv[i + 3];
            all.push_back(timed);
        }
        result = latency(std::atoi(argv[2]), all);
    } else {
        const Program program = start(argv[argc - 2], argv[argc - 1]);
        lookAt(program);
        if (mode == "calibrate")
            result = calibrate(argv[2]);
        else
            result = lost(load(argv[2]), std::atof(argv[3]));
        stop(program);
    }
    XCloseDisplay(display);
    return result;
}
