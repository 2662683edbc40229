/*
 * Reads Caps Lock and Num Lock from the X server through Qt's own xcb connection. Both query the
 * pointer on the root window, whose mask carries the logical modifier state, including the locks.
 * Caps Lock is the fixed Lock bit. Num Lock's bit is found by scanning the keyboard and modifier
 * mappings for keycodes that carry its keysym, and that result is cached per connection. Without a
 * Qt X11 application, or when any reply fails, the key counts as off.
 */
#include "platform/ui/KeyboardState.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The keysym of Num Lock: the modifier it is bound to varies between keymaps (usually Mod2).
constexpr xcb_keysym_t NumLockKeysym = 0xff7f;

// Owns an xcb reply, which is allocated with malloc and has to be released with free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *x11Connection()
{
    if (!qGuiApp)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The modifier bits of the keycodes that carry Num Lock.
uint16_t numLockMask(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const uint8_t first = setup->min_keycode;
    // The keycode range is inclusive; for example, min 8 and max 255 asks for 248 keycodes.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> keys(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr),
        &std::free);
    Reply<xcb_get_modifier_mapping_reply_t> mods(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr), &std::free);
    if (!keys || !mods || keys->keysyms_per_keycode == 0)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(keys.get());
    const int symCount = xcb_get_keyboard_mapping_keysyms_length(keys.get());
    const xcb_keycode_t *modKeys = xcb_get_modifier_mapping_keycodes(mods.get());
    const int perModifier = mods->keycodes_per_modifier;
    uint16_t mask = 0;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < perModifier; ++k) {
            // modKeys holds perModifier keycodes for each modifier in the X order Shift, Lock,
            // Control, Mod1 to Mod5. Each keycode owns keysyms_per_keycode consecutive keysyms,
            // counted from first. An unused slot holds keycode 0, which the check below skips.
            const int index = (modKeys[modifier * perModifier + k] - first) * keys->keysyms_per_keycode;
            if (modKeys[modifier * perModifier + k] < first || index >= symCount)
                continue;
            for (int s = 0; s < keys->keysyms_per_keycode && index + s < symCount; ++s) {
                if (syms[index + s] == NumLockKeysym)
                    mask |= uint16_t(1u << modifier);
            }
        }
    }
    return mask;
}

// The logical modifier state, which includes the locked ones; nothing when unknown.
bool modifierState(uint16_t &state, xcb_connection_t *connection)
{
    const xcb_window_t root = rootWindow(connection);
    if (root == XCB_WINDOW_NONE)
        return false;
    Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    if (!pointer)
        return false;
    state = pointer->mask;
    return true;
}

} // namespace

namespace KeyboardState {

bool capsLock()
{
    xcb_connection_t *connection = x11Connection();
    uint16_t state = 0;
    return connection && modifierState(state, connection) && (state & XCB_MOD_MASK_LOCK);
}

bool numLock()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    // The keymap rarely changes; look the modifier up once per connection.
    static xcb_connection_t *mappedFor = nullptr;
    static uint16_t mask = 0;
    if (mappedFor != connection) {
        mask = numLockMask(connection);
        mappedFor = connection;
    }
    uint16_t state = 0;
    // A zero mask means no keycode carries Num Lock, so it reads as off without a server round
    // trip.
    return mask != 0 && modifierState(state, connection) && (state & mask);
}

} // namespace KeyboardState
