#include "platform/WindowFrame.h"

#include <QtGui/qguiapplication_platform.h>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QVector>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// How long a window manager that says it answers may take to answer.
constexpr int kAnswerMs = 1000;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Atoms {
    xcb_atom_t frameExtents, requestFrameExtents, supported, supportingWmCheck;
};

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : XCB_ATOM_NONE;
}

const Atoms& atoms(xcb_connection_t* c) {
    static const Atoms a{intern(c, "_NET_FRAME_EXTENTS"), intern(c, "_NET_REQUEST_FRAME_EXTENTS"),
                         intern(c, "_NET_SUPPORTED"), intern(c, "_NET_SUPPORTING_WM_CHECK")};
    return a;
}

// The 32-bit values of a window's property of the given type; none when the
// property is missing or of another type.
QVector<quint32> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                        uint32_t count) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, count), nullptr));
    if (!r || r->type != type || r->format != 32) return {};
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(r.get()));
    return QVector<quint32>(data, data + xcb_get_property_value_length(r.get()) / 4);
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
bool readExtents(xcb_connection_t* c, xcb_window_t window, QMargins* out) {
    const QVector<quint32> v = values(c, window, atoms(c).frameExtents, XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4) return false;
    *out = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

bool mapped(xcb_connection_t* c, xcb_window_t window) {
    Reply<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return r && r->map_state != XCB_MAP_STATE_UNMAPPED;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return r ? r->root : XCB_WINDOW_NONE;
}

// A window manager runs (its check window names itself) and says it answers
// requests for a frame.
bool managerAnswersRequests(xcb_connection_t* c, xcb_window_t root) {
    const Atoms& a = atoms(c);
    const QVector<quint32> check = values(c, root, a.supportingWmCheck, XCB_ATOM_WINDOW, 1);
    if (check.size() != 1 || values(c, check[0], a.supportingWmCheck, XCB_ATOM_WINDOW, 1) != check) return false;
    return values(c, root, a.supported, XCB_ATOM_ATOM, 4096).contains(a.requestFrameExtents);
}

// What the window's property held is cleared first: the answer is the
// property coming back.
void requestExtents(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
    xcb_delete_property(c, window, atoms(c).frameExtents);
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atoms(c).requestFrameExtents;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

struct Known {
    bool seen = false;
    QMargins last;            // the frame seen last, on any window
    bool unanswered = false;  // the window manager let a request go unanswered
};
Known& known() {
    static Known k;
    return k;
}

QMargins remember(const QMargins& m) {
    known().seen = true;
    known().last = m;
    return m;
}

}  // namespace

namespace windowframe {

QMargins extents(QWidget* window) {
    // Only the X11 platform has a window manager to ask (the offscreen one
    // may offer the same interface without a display).
    if (!window || !window->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb")) return QMargins();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return QMargins();
    const auto id = xcb_window_t(window->winId());
    QMargins m;
    // A window manager may leave a withdrawn window's property behind,
    // emptied (Openbox sets it to no frame): only a shown window's counts.
    if (mapped(c, id) && readExtents(c, id, &m)) return remember(m);

    const xcb_window_t root = rootOf(c, id);
    if (!known().unanswered && root != XCB_WINDOW_NONE && managerAnswersRequests(c, root)) {
        requestExtents(c, root, id);
        // The answer is a property on the window: it is read until it comes.
        for (QDeadlineTimer limit(kAnswerMs);; QThread::msleep(1)) {
            if (readExtents(c, id, &m)) return remember(m);
            if (limit.hasExpired()) break;
        }
        known().unanswered = true;
    }
    return known().seen ? known().last : QMargins();
}

}  // namespace windowframe
