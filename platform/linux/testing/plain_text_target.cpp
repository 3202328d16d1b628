// A window for delivery tests made with nothing but Xlib, as Tk's and some
// older toolkits' are: WM_CLASS and a title, but no _NET_WM_PID, so no
// process can be told from it. It appends the text of every key it receives
// to a file and writes its window's id to FILE.ready once it is mapped.
// Usage: plain-text-target FILE [TITLE]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace {

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string out = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 200, 0,
                                              BlackPixel(display, 0), WhitePixel(display, 0));
    XStoreName(display, window, argc > 2 ? argv[2] : "Plain target");
    XClassHint hint{const_cast<char *>("plain-text-target"), const_cast<char *>("PlainTextTarget")};
    XSetClassHint(display, window, &hint);
    XWMHints wmHints{};
    wmHints.flags = InputHint;
    wmHints.input = True;
    XSetWMHints(display, window, &wmHints);
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XMapWindow(display, window);

    std::string text;
    FILE *file = std::fopen(out.c_str(), "w");
    if (!file)
        return 1;
    std::fclose(file);
    for (;;) {
        // The test holds our standard input open: when it ends, so do we.
        while (!XPending(display)) {
            pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {0, POLLIN, 0}};
            poll(fds, 2, -1);
            char buffer[64];
            if ((fds[1].revents & (POLLIN | POLLHUP)) && read(0, buffer, sizeof buffer) <= 0)
                return 0;
            if (fds[0].revents & (POLLERR | POLLHUP))
                return 1;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            FILE *ready = std::fopen((out + ".ready").c_str(), "w");
            if (ready) {
                std::fprintf(ready, "%lu\n", window);
                std::fclose(ready);
            }
        } else if (event.type == KeyPress) {
            char bytes[16];
            KeySym sym = NoSymbol;
            XLookupString(&event.xkey, bytes, sizeof bytes, &sym, nullptr);
            const char32_t cp = sym == XK_Return ? U'\n' : xkb_keysym_to_utf32(xkb_keysym_t(sym));
            if (!cp)
                continue;
            appendUtf8(text, cp);
            FILE *f = std::fopen(out.c_str(), "w");
            if (f) {
                std::fwrite(text.data(), 1, text.size(), f);
                std::fclose(f);
            }
        }
    }
}
