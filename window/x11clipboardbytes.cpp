// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11clipboardbytes.h"

#ifdef KORVANE_X11_CLIPBOARD
#include <QElapsedTimer>

#include <cstdlib>
#include <memory>

#include <poll.h>
#include <xcb/xcb.h>

namespace {

// Reads the clipboard's bytes straight from the X server, over a connection of its own, so that a
// NUL among them is kept. x11ClipboardBytes() makes a window to receive them and calls
// converted(), which asks the owner for the text, waits in answer() and reads the property the
// owner filled. The outcome steers what follows: a refusal leads to a request for a second type,
// silence to giving up. Connection and ReplyOf release what xcb hands out, on early returns too.
// Built without KORVANE_X11_CLIPBOARD, the function gives no bytes.
struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

enum class Answer { Put, Refused, None };

// Waits for the owner's answer to the window's request.
Answer answer(xcb_connection_t *connection, xcb_window_t window, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const ReplyOf<xcb_generic_event_t> owned(event, &std::free);
            // The owner answers through SendEvent, which sets the top bit of the type: 159 & 0x7F
            // is 31, the SelectionNotify looked for.
            if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
                if (notify->requestor == window)
                    return notify->property != XCB_ATOM_NONE ? Answer::Put : Answer::Refused;
            }
        }
        // Measured from the start, so unrelated events do not lengthen the wait: 300 ms into a
        // limit of 1000, poll() gets 700.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(connection))
            return Answer::None;
        pollfd readable = {xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&readable, 1, int(left));
    }
}

// The clipboard converted to target into the window's property, and read
// from there; the answer where there are no bytes.
Answer converted(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t target, int timeoutMs,
                 std::optional<QByteArray> *bytes)
{
    const xcb_atom_t clipboard = atom(connection, "CLIPBOARD");
    const xcb_atom_t property = atom(connection, "KORVANE_CLIPBOARD");
    xcb_convert_selection(connection, window, clipboard, target, property, XCB_CURRENT_TIME);
    // The request may still sit in xcb's buffer, and answer() does not send it: unflushed, the
    // wait could run out unanswered.
    xcb_flush(connection);
    const Answer answered = answer(connection, window, timeoutMs);
    if (answered != Answer::Put)
        return answered;
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                UINT32_MAX / 4),
                               nullptr),
        &std::free);
    // A long text comes in pieces (INCR), which Qt reads whole.
    if (reply && reply->format == 8 && reply->type != atom(connection, "INCR") && reply->bytes_after == 0)
        *bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                            xcb_get_property_value_length(reply.get()));
    // Put even where bytes stayed empty, so the caller does not ask for the second type then.
    return Answer::Put;
}

} // namespace

std::optional<QByteArray> x11ClipboardBytes(int timeoutMs)
{
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The screen is known by number but the roots come as a list: for screen 1 the iterator steps
    // once.
    for (int s = 0; s < screenNumber && screens.rem > 0; ++s)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return std::nullopt;
    const xcb_window_t window = xcb_generate_id(connection.get());
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screens.data->root_visual, 0, nullptr);
    std::optional<QByteArray> bytes;
    // Only a refusal leads to the request for STRING. Each request starts its own clock, so the
    // two together can take nearly twice timeoutMs.
    if (converted(connection.get(), window, atom(connection.get(), "UTF8_STRING"), timeoutMs, &bytes)
        == Answer::Refused)
        converted(connection.get(), window, XCB_ATOM_STRING, timeoutMs, &bytes);
    xcb_destroy_window(connection.get(), window);
    xcb_flush(connection.get());
    return bytes;
}
#else
std::optional<QByteArray> x11ClipboardBytes(int)
{
    return std::nullopt;
}
#endif
