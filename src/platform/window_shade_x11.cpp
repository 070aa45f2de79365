/*
 * Reads and changes a window's shaded state over Qt's own X11 connection. isShaded waits for the
 * server's replies, while unshade only sends a request to the window manager and does not learn
 * the outcome. Both look up the connection and the atoms on each call, and without a connection
 * they do nothing.
 */
#include "platform/window_shade.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zidolom {

namespace {

// The window state messages of the desktop's window manager standard.
constexpr uint32_t kRemoveState = 0;
constexpr uint32_t kFromAnApplication = 1;

xcb_connection_t* x11Connection() {
    if (qGuiApp == nullptr) return nullptr;
    // Null when Qt runs on another platform, such as Wayland.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // xcb hands over replies allocated with malloc, which the caller must free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

bool isShaded(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return false;
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t shaded = atom(connection, "_NET_WM_STATE_SHADED");
    // The state is a list of atoms; the length counts 32-bit units, so up to 64 atoms are read.
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                         state, XCB_ATOM_ATOM, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A window without the property still gets a reply, with format 0.
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes: 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == shaded) return true;
    }
    return false;
}

void unshade(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return;
    // Zeroing leaves data32[2], the place for a second state, empty, so only the shaded state is
    // changed.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = kRemoveState;
    message.data.data32[1] = atom(connection, "_NET_WM_STATE_SHADED");
    message.data.data32[3] = kFromAnApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Sent to the root window with these masks because that is where the window manager listens
    // for such requests.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests; without the flush this one could stay unsent.
    xcb_flush(connection);
}

}  // namespace zidolom
