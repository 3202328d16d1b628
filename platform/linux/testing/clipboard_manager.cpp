// A desktop's clipboard manager in its smallest form, for tests: it owns
// CLIPBOARD_MANAGER and answers SAVE_TARGETS (ICCCM) by copying the
// clipboard's text and taking the clipboard over, so the text outlives the
// program that offered it. With "refuse" it declines every request instead;
// with "hang" it never answers one, as a manager that stopped responding.
// Prints "ready" once it is the manager; runs until killed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Fields are filled by position in main, so their order must match the order of the interned names
// there; data is the property on this program's own window that receives the copied clipboard
// text.
struct Atoms {
    Atom manager, clipboard, saveTargets, targets, utf8, text, null, data;
};

// Answers a selection request with a SelectionNotify that repeats its selection, target and time,
// so the requestor can match it; a property of None tells the requestor the request was declined.
void reply(Display *display, const XSelectionRequestEvent &request, Atom property)
{
    XEvent event = {};
    event.xselection.type = SelectionNotify;
    event.xselection.display = display;
    event.xselection.requestor = request.requestor;
    event.xselection.selection = request.selection;
    event.xselection.target = request.target;
    event.xselection.property = property;
    event.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &event);
    XFlush(display);
}

// The property a request wants its answer in (old clients name none).
Atom answerProperty(const XSelectionRequestEvent &request)
{
    return request.property != None ? request.property : request.target;
}

// Reads the whole property and deletes it in the same call, so the next copy into the same
// property starts empty; gives an empty string when the read fails or the property is absent.
std::string readText(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1 << 24, True, AnyPropertyType, &type, &format, &items, &after,
                           &data)
            != Success
        || !data)
        return {};
    // The conversion asks for UTF8_STRING, which comes in 8-bit items, so items is the byte count
    // here.
    std::string text(reinterpret_cast<const char *>(data), items);
    XFree(data);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    // Only the first argument selects a mode; no argument or any other word gives the normal
    // saving manager.
    const bool refuse = argc > 1 && std::strcmp(argv[1], "refuse") == 0;
    const bool hang = argc > 1 && std::strcmp(argv[1], "hang") == 0;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "clipboard-manager: no X display\n");
        return 1;
    }
    const Atoms atoms{XInternAtom(display, "CLIPBOARD_MANAGER", False),
                      XInternAtom(display, "CLIPBOARD", False),
                      XInternAtom(display, "SAVE_TARGETS", False),
                      XInternAtom(display, "TARGETS", False),
                      XInternAtom(display, "UTF8_STRING", False),
                      XInternAtom(display, "TEXT", False),
                      XInternAtom(display, "NULL", False),
                      XInternAtom(display, "_TEST_MANAGER_DATA", False)};
    // A 1x1 window that is never mapped, used only as the selection owner and as the destination
    // of the clipboard copy.
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atoms.manager, window, CurrentTime);
    // XSetSelectionOwner reports no failure, so the owner is read back; any other owner means the
    // manager role was not taken.
    if (XGetSelectionOwner(display, atoms.manager) != window) {
        std::fprintf(stderr, "clipboard-manager: another manager runs\n");
        return 1;
    }
    // Printed only after ownership is confirmed, so a test that waits for this line knows the
    // manager is in place.
    std::printf("ready\n");
    std::fflush(stdout);

    // kept is what CLIPBOARD serves once this program owns it, empty until the first save; saving
    // and pending hold the one SAVE_TARGETS request being worked on.
    std::string kept;
    bool saving = false;
    XSelectionRequestEvent pending = {};
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) {
            const XSelectionRequestEvent &request = event.xselectionrequest;
            const Atom property = answerProperty(request);
            // In hang mode a save request gets no reply at all, so the requestor waits until its
            // own timeout; other requests are still answered.
            if (hang && request.selection == atoms.manager && request.target == atoms.saveTargets)
                continue;
            // With refuse set, or with a save already in progress, a second SAVE_TARGETS matches
            // none of the branches below and reaches the final else, which declines it.
            if (request.selection == atoms.manager && request.target == atoms.saveTargets && !refuse && !saving) {
                // Copy the text now, answer once it is here.
                saving = true;
                pending = request;
                // Asks the current clipboard owner for its text as UTF8_STRING into data on this
                // window; its answer comes back as the SelectionNotify handled below.
                XConvertSelection(display, atoms.clipboard, atoms.utf8, atoms.data, window, CurrentTime);
                XFlush(display);
            } else if (request.selection == atoms.manager && request.target == atoms.targets) {
                const Atom offered[] = {atoms.targets, atoms.saveTargets};
                XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(offered), 2);
                reply(display, request, property);
            } else if (request.selection == atoms.clipboard && request.target == atoms.targets) {
                const Atom offered[] = {atoms.targets, atoms.utf8, XA_STRING, atoms.text};
                XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(offered), 4);
                reply(display, request, property);
            } else if (request.selection == atoms.clipboard
                       && (request.target == atoms.utf8 || request.target == XA_STRING
                           || request.target == atoms.text)) {
                // Whichever of the three text targets is asked for, the same bytes are stored as
                // UTF8_STRING in 8-bit format; an empty kept gives a zero-length property.
                XChangeProperty(display, request.requestor, property, atoms.utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(kept.data()), int(kept.size()));
                reply(display, request, property);
            } else {
                reply(display, request, None);
            }
        } else if (event.type == SelectionNotify && saving && event.xselection.requestor == window) {
            saving = false;
            // The clipboard owner refused or there is none: the save request is declined, and
            // saving is already cleared so a later save can start.
            if (event.xselection.property == None) {
                reply(display, pending, None);
                continue;
            }
            kept = readText(display, window, atoms.data);
            // Taking the clipboard only after the text is copied keeps the old owner serving until
            // then; under X the old owner is sent SelectionClear.
            XSetSelectionOwner(display, atoms.clipboard, window, CurrentTime);
            const Atom property = answerProperty(pending);
            // A zero-length property of type NULL is the ICCCM success answer to SAVE_TARGETS.
            XChangeProperty(display, pending.requestor, property, atoms.null, 32, PropModeReplace, nullptr, 0);
            reply(display, pending, property);
            // Logged to stderr so that stdout carries only the ready line.
            std::fprintf(stderr, "clipboard-manager: kept %zu bytes\n", kept.size());
        }
    }
}
