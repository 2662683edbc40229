/*
 * Lists and commands other clients' top-level windows over a private xcb connection, opened in the
 * constructor from DISPLAY. The window manager's EWMH client list supplies the windows, and their
 * _NET_WM_NAME or WM_NAME supplies the titles. Close and restore are sent as EWMH requests and
 * minimise as an ICCCM WM_CHANGE_STATE message, each flushed at once. Every public call first
 * checks connected(), so without a display or window manager the calls do nothing and the list is
 * empty.
 */
#include "platform/ui/WindowDirectoryX11.h"

#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace {

// Window titles are short; a longer property is cut rather than fetched whole.
constexpr uint32_t MaxTitleWords = 1024;
// ICCCM: the state a client asks the window manager for with WM_CHANGE_STATE.
constexpr uint32_t IconicState = 3;

QString decodeTitle(xcb_get_property_reply_t *reply, xcb_atom_t utf8Type)
{
    // Only 8-bit string properties are read; a missing reply or any other format gives an empty
    // title, which lets the caller try the other property.
    if (!reply || reply->format != 8)
        return {};
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply));
    const int length = xcb_get_property_value_length(reply);
    if (length <= 0)
        return {};
    // Legacy WM_NAME is Latin-1 unless the client said UTF-8.
    return reply->type == utf8Type ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);
}

} // namespace

struct WindowDirectoryX11::Connection
{
    xcb_connection_t *connection = nullptr;
    int screen = 0;
    xcb_ewmh_connection_t ewmh{};
    bool ewmhReady = false;
    xcb_atom_t changeState = XCB_ATOM_NONE;

    // The EWMH atoms are wiped only if their replies arrived, and then the connection is closed; a
    // failed connect never gets stored here.
    ~Connection()
    {
        if (ewmhReady)
            xcb_ewmh_connection_wipe(&ewmh);
        if (connection)
            xcb_disconnect(connection);
    }
};

WindowDirectoryX11::WindowDirectoryX11() : m_x(std::make_unique<Connection>())
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        return;
    xcb_connection_t *connection = xcb_connect(display, &m_x->screen);
    // xcb_connect returns a connection object even when it fails, so the error is checked and the
    // object freed before giving up.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_x->connection = connection;
    // Both atom requests go out before either reply is awaited, so their round trips overlap.
    xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(connection, &m_x->ewmh);
    const xcb_intern_atom_cookie_t changeStateCookie =
        xcb_intern_atom(connection, 0, sizeof("WM_CHANGE_STATE") - 1, "WM_CHANGE_STATE");
    m_x->ewmhReady = xcb_ewmh_init_atoms_replies(&m_x->ewmh, cookies, nullptr) != 0;
    if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, changeStateCookie, nullptr)) {
        m_x->changeState = reply->atom;
        free(reply);
    }
}

WindowDirectoryX11::~WindowDirectoryX11() = default;

bool WindowDirectoryX11::connected() const
{
    // The screen number taken from DISPLAY must also be one the EWMH data covers, because it
    // indexes ewmh.screens.
    return m_x->connection && m_x->ewmhReady && m_x->screen >= 0 && m_x->screen < m_x->ewmh.nb_screens;
}

QList<WindowDirectory::Window> WindowDirectoryX11::topLevelWindows()
{
    QList<Window> windows;
    if (!connected())
        return windows;
    xcb_ewmh_connection_t *ewmh = &m_x->ewmh;
    xcb_ewmh_get_windows_reply_t clients;
    if (!xcb_ewmh_get_client_list_reply(ewmh, xcb_ewmh_get_client_list(ewmh, m_x->screen), &clients, nullptr))
        return windows;

    // Ask for every title first and read the answers after: one round trip, not one per window.
    std::vector<xcb_get_property_cookie_t> netNames;
    std::vector<xcb_get_property_cookie_t> names;
    for (uint32_t i = 0; i < clients.windows_len; ++i) {
        const xcb_window_t window = clients.windows[i];
        netNames.push_back(
            xcb_get_property(m_x->connection, 0, window, ewmh->_NET_WM_NAME, ewmh->UTF8_STRING, 0, MaxTitleWords));
        names.push_back(xcb_get_property(m_x->connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                         MaxTitleWords));
    }
    for (uint32_t i = 0; i < clients.windows_len; ++i) {
        xcb_get_property_reply_t *netName = xcb_get_property_reply(m_x->connection, netNames[i], nullptr);
        xcb_get_property_reply_t *name = xcb_get_property_reply(m_x->connection, names[i], nullptr);
        QString title = decodeTitle(netName, ewmh->UTF8_STRING);
        // A window with no _NET_WM_NAME, or an empty one, falls back to WM_NAME; both replies are
        // freed afterwards, even when null.
        if (title.isEmpty())
            title = decodeTitle(name, ewmh->UTF8_STRING);
        free(netName);
        free(name);
        // A window with no title at all is still listed, with an empty title, in the client list's
        // order.
        windows.append(Window{clients.windows[i], title});
    }
    xcb_ewmh_get_windows_reply_wipe(&clients);
    return windows;
}

void WindowDirectoryX11::requestClose(WindowId id)
{
    if (!connected())
        return;
    xcb_ewmh_request_close_window(&m_x->ewmh, m_x->screen, static_cast<xcb_window_t>(id), XCB_CURRENT_TIME,
                                  XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(m_x->connection);
}

void WindowDirectoryX11::requestMinimise(WindowId id)
{
    // Without the WM_CHANGE_STATE atom there is no way to make the request, so minimise silently
    // does nothing.
    if (!connected() || m_x->changeState == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(id);
    message.type = m_x->changeState;
    message.data.data32[0] = IconicState;
    // Sent to the root window with the substructure masks, so that the window manager receives it
    // rather than the client.
    xcb_send_event(m_x->connection, 0, m_x->ewmh.screens[m_x->screen]->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_x->connection);
}

void WindowDirectoryX11::requestRestore(WindowId id)
{
    if (!connected())
        return;
    // Asking the window manager to activate a window, as a task bar does, also brings it back
    // from minimised.
    xcb_ewmh_request_change_active_window(&m_x->ewmh, m_x->screen, static_cast<xcb_window_t>(id),
                                          XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME, XCB_NONE);
    xcb_flush(m_x->connection);
}
