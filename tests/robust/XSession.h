#pragma once
// A virtual X display with the real program on it, driven as a user drives it:
// windows found by their captions with xdotool, pointer clicks at positions
// inside a window, keys typed into the focused window. Every wait polls for
// what it waits for (a window, a file, a process end) and ends at its own
// limit or at the session's overall deadline; the limits are wide enough for a
// loaded two-core machine, so that only a program that is wrong reaches them.
// The program, the window manager and the display are always ended when the
// session goes.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

class XSession {
public:
    // How long one step may take: a window to come or go, a tool to answer.
    static constexpr int kStepMs = 90000;

    explicit XSession(int overallMs) : m_deadline(overallMs) {}
    ~XSession() {
        stop(m_program.get());
        stop(m_manager.get());
        if (m_connection) xcb_disconnect(m_connection);
        stop(m_server.get());
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const QString& error() const { return m_error; }

    // Starts Xvfb on the first display number that is free.
    bool startDisplay(const QSize& screen = QSize(1280, 1024)) {
        const int first = 100 + int(QCoreApplication::applicationPid() % 200);
        for (int i = 0; i < 200; ++i) {
            const int n = 100 + (first - 100 + i) % 400;
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_server = std::make_unique<QProcess>();
            m_server->setProcessChannelMode(QProcess::MergedChannels);
            m_server->setStandardOutputFile(log(QStringLiteral("display.log")));
            // -noreset: a server resets when its last client leaves and then
            // refuses connections for a moment, which the program could meet.
            m_server->start(QStringLiteral("Xvfb"),
                            {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
            if (!m_server->waitForStarted(kStepMs)) return fail(QStringLiteral("Xvfb does not start"));
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            for (QDeadlineTimer limit(kStepMs); !limit.hasExpired() && running(m_server.get());) {
                // Ours only when the display's lock names our server: another
                // one may have taken the number since it was found free.
                if (QFileInfo::exists(socket) && lockHolder(n) == m_server->processId()) {
                    m_display = QStringLiteral(":%1").arg(n);
                    // The server answers once it tells where the pointer is.
                    for (QDeadlineTimer answer(kStepMs); !answer.hasExpired();) {
                        bool ok = false;
                        xdo({QStringLiteral("getmouselocation")}, &ok);
                        if (ok) return true;
                        QThread::msleep(100);
                    }
                    return fail(QStringLiteral("Xvfb does not answer on ") + m_display);
                }
                m_server->waitForFinished(100);
            }
            stop(m_server.get());  // taken meanwhile by someone else: try the next number
        }
        return fail(QStringLiteral("no free display number"));
    }

    // Starts the Openbox window manager on the display and waits until it
    // manages: its check window names itself, as the window-manager
    // conventions (EWMH) have it. TESSARIN_WINDOW_MANAGER may name another
    // one to try by hand, as a command line.
    bool startWindowManager() {
        if (!connection()) return false;
        m_manager = std::make_unique<QProcess>();
        m_manager->setProcessChannelMode(QProcess::MergedChannels);
        m_manager->setStandardOutputFile(log(QStringLiteral("manager.log")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_manager->setProcessEnvironment(env);
        QStringList command = QProcess::splitCommand(
            qEnvironmentVariable("TESSARIN_WINDOW_MANAGER", QStringLiteral("openbox --sm-disable")));
        const QString name = command.takeFirst();
        m_manager->start(name, command);
        if (!m_manager->waitForStarted(kStepMs)) return fail(name + QStringLiteral(" does not start"));
        const xcb_window_t root = rootWindow();
        for (QDeadlineTimer limit(kStepMs); !limit.hasExpired() && !m_deadline.hasExpired();) {
            const QVector<quint32> check = property(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1);
            if (check.size() == 1 && property(check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1) == check)
                return true;
            if (!running(m_manager.get())) return fail(name + QStringLiteral(" ended: ") + logText("manager.log"));
            QThread::msleep(50);
        }
        return fail(name + QStringLiteral(" does not manage the display"));
    }

    // The window as the user sees it, in screen coordinates: its client area
    // as the display server places it, grown by the frame the window manager
    // says it drew around it (_NET_FRAME_EXTENTS). Null when unknown.
    QRect frame(const QString& id) {
        const QRect client = clientArea(id);
        const QVector<quint32> e = property(id.toUInt(), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
        if (client.isNull() || e.size() != 4) return QRect();
        return client.marginsAdded(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])));
    }

    // The client area in screen coordinates, asked of the display server.
    QRect clientArea(const QString& id) {
        xcb_connection_t* c = connection();
        if (!c) return QRect();
        const xcb_window_t window = id.toUInt();
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootWindow(), 0, 0), nullptr);
        const QRect r = g && t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
        free(g);
        free(t);
        return r;
    }

    // Takes a maximised window out of that state and gives its client area
    // the place and size of `area`, as a user would with its title bar and
    // borders; waits until the window manager has done so.
    bool restore(const QString& id, const QRect& area) {
        xcb_connection_t* c = connection();
        if (!c) return false;
        const xcb_window_t window = id.toUInt();
        xcb_client_message_event_t state = {};
        state.response_type = XCB_CLIENT_MESSAGE;
        state.format = 32;
        state.window = window;
        state.type = atom("_NET_WM_STATE");
        state.data.data32[0] = 0;  // remove
        state.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        state.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        state.data.data32[3] = 1;  // asked by an application
        xcb_send_event(c, 0, rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&state));
        for (QDeadlineTimer limit(kStepMs); !limit.hasExpired() && !m_deadline.hasExpired();) {
            if (!property(window, "_NET_WM_STATE", XCB_ATOM_ATOM, 64).contains(state.data.data32[1])) {
                const quint32 values[] = {quint32(area.x()), quint32(area.y()), quint32(area.width()),
                                          quint32(area.height())};
                xcb_configure_window(
                    c, window,
                    XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                    values);
                xcb_flush(c);
                for (; !limit.hasExpired() && !m_deadline.hasExpired(); QThread::msleep(50))
                    if (clientArea(id).size() == area.size()) return true;
                break;
            }
            QThread::msleep(50);
        }
        return fail(QStringLiteral("window %1 does not leave its maximised state for %2,%3 %4x%5")
                        .arg(id)
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height()));
    }

    // Waits until the window manager holds window `id` maximised both ways
    // (_NET_WM_STATE) with its frame over the whole work area.
    bool maximised(const QString& id, const QString& what) {
        const xcb_atom_t vertical = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        const xcb_atom_t horizontal = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        QVector<quint32> state;
        QRect outer;
        const QRect area = workArea();
        for (QDeadlineTimer limit(kStepMs); !limit.hasExpired() && !m_deadline.hasExpired(); QThread::msleep(50)) {
            state = property(id.toUInt(), "_NET_WM_STATE", XCB_ATOM_ATOM, 64);
            outer = frame(id);
            if (state.contains(vertical) && state.contains(horizontal) && outer == area) return true;
        }
        return fail(QStringLiteral("%1 is not maximised: %2 maximised, frame %3,%4 %5x%6 on a work area of %7x%8")
                        .arg(what)
                        .arg(state.contains(vertical) && state.contains(horizontal) ? QStringLiteral("held")
                                                                                    : QStringLiteral("not held"))
                        .arg(outer.x())
                        .arg(outer.y())
                        .arg(outer.width())
                        .arg(outer.height())
                        .arg(area.width())
                        .arg(area.height()));
    }

    // The screen less what panels keep (_NET_WORKAREA of the first desktop),
    // the whole screen without a window manager.
    QRect workArea() {
        xcb_connection_t* c = connection();
        if (!c) return QRect();
        const QVector<quint32> w = property(rootWindow(), "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4);
        if (w.size() == 4) return QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    }

    // The window the window manager calls active (_NET_ACTIVE_WINDOW) and
    // the one that has the keyboard focus.
    QString activeWindow() {
        const QVector<quint32> a = property(rootWindow(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, 1);
        return a.size() == 1 ? QString::number(a[0]) : QString();
    }
    QString focusWindow() const { return xdo({QStringLiteral("getwindowfocus")}); }

    // Presses the first pointer button at a place in a window and holds it.
    bool press(const QString& id, const QPoint& at) {
        bool ok = false;
        xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("mousedown"), QStringLiteral("1")},
            &ok);
        return ok || fail(QStringLiteral("no pointer press in window ") + id);
    }

    // Lets go of the held pointer button and, in the same moment, gives the
    // keyboard to the window manager's own check window
    // (_NET_SUPPORTING_WM_CHECK), where Openbox puts it when it focuses no
    // window. The display server is held for both, so every client learns of
    // the release first and of the keyboard gone right after, however busy
    // the machine: the program acts on the release with the keyboard already
    // on no window of its own, and the window manager knows that before it
    // learns what the program did. As a window manager's would, the focus
    // change carries a time from before the release: the display refuses a
    // later focus request that is older than the last change, and the
    // program asks with the time of the last event it saw.
    bool releaseOntoNothing() {
        xcb_connection_t* c = connection();
        if (!c) return false;
        const QVector<quint32> check = property(rootWindow(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1);
        if (check.size() != 1) return fail(QStringLiteral("no window manager's check window"));
        const xcb_timestamp_t before = serverTime();
        if (before == XCB_CURRENT_TIME) return fail(QStringLiteral("the display tells no time"));
        xcb_grab_server(c);
        const xcb_void_cookie_t release =
            xcb_test_fake_input_checked(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const xcb_void_cookie_t focus = xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, check[0], before);
        xcb_ungrab_server(c);
        bool done = true;
        for (const xcb_void_cookie_t& request : {release, focus}) {
            xcb_generic_error_t* error = xcb_request_check(c, request);
            done = done && !error;
            free(error);
        }
        return done || fail(QStringLiteral("the display refused the release or the focus"));
    }

    // Drags a window by its title bar, as a user moves it, by `by`; waits
    // until the window manager has put its frame there. The first move past
    // the drag threshold only starts the window manager's move, and moves
    // sent right behind it may be lost: the pointer goes on to the end until
    // the frame follows.
    bool drag(const QString& id, const QPoint& by) {
        const QRect from = frame(id);
        const QVector<quint32> e = property(id.toUInt(), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
        if (from.isNull() || e.size() != 4 || e[2] < 4)
            return fail(QStringLiteral("window %1 has no title bar").arg(id));
        const QPoint grip(from.center().x(), from.y() + int(e[2]) / 2), end = grip + by;
        const QRect to = from.translated(by);
        auto moveTo = [](const QPoint& p) {
            return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
        };
        xdo(moveTo(grip) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + moveTo(grip + by / 2));
        bool there = false;
        for (QDeadlineTimer limit(kStepMs); !there && !limit.hasExpired() && !m_deadline.hasExpired();) {
            xdo(moveTo(end - QPoint(1, 0)) + moveTo(end));
            QThread::msleep(50);
            there = frame(id) == to;
        }
        xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
        if (there) return true;
        const QRect now = frame(id);
        return fail(QStringLiteral("window %1 dragged from %2,%3 by %4,%5 stands at %6,%7")
                        .arg(id)
                        .arg(from.x())
                        .arg(from.y())
                        .arg(by.x())
                        .arg(by.y())
                        .arg(now.x())
                        .arg(now.y()));
    }

    // What the display shows of a window's area, `area` in its client
    // coordinates (a 24-bit true-colour display).
    QImage image(const QString& id, const QRect& area) {
        xcb_connection_t* c = connection();
        if (!c) return QImage();
        xcb_get_image_reply_t* r =
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id.toUInt(), int16_t(area.x()),
                                              int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u),
                                nullptr);
        QImage image;
        if (r && xcb_get_image_data_length(r) == area.width() * area.height() * 4)
            image = QImage(xcb_get_image_data(r), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
                        .copy();
        free(r);
        return image;
    }

    bool startProgram(const QString& executable, const QString& folder) {
        m_program = std::make_unique<QProcess>();
        // Into a file: a pipe nobody reads while the test waits would stop a
        // program that has much to say.
        m_program->setProcessChannelMode(QProcess::MergedChannels);
        m_program->setStandardOutputFile(log(QStringLiteral("program.log")));
        m_program->setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
        env.remove(QStringLiteral("LC_ALL"));
        // What the program hands to the system's opener is recorded by an
        // xdg-open of ours, first on PATH: nothing is ever opened.
        if (!writeOpener()) return false;
        env.insert(QStringLiteral("PATH"),
                   log(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        m_program->setProcessEnvironment(env);
        m_program->start(executable, {});
        if (!m_program->waitForStarted(kStepMs)) return fail(QStringLiteral("the program does not start"));
        return true;
    }

    QString programOutput() const { return logText(QStringLiteral("program.log")); }
    // The targets the program handed to the opener, one a line, in order.
    QStringList opened() const {
        return logText(QStringLiteral("opened.log")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString managerOutput() const { return logText(QStringLiteral("manager.log")); }
    QString displayOutput() const { return logText(QStringLiteral("display.log")); }

    // Waits until no run of our xdg-open is left: the program starts it and
    // goes on, so a run may not have written its line yet.
    bool waitOpenerIdle() {
        const QByteArray script = log(QStringLiteral("bin/xdg-open")).toLocal8Bit();
        for (QDeadlineTimer limit(kStepMs); !limit.hasExpired() && !m_deadline.hasExpired();) {
            bool running = false;
            for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (pid.at(0).isDigit() && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(script))
                    running = true;
            }
            if (!running) return true;
            QThread::msleep(100);
        }
        return fail(QStringLiteral("xdg-open does not end"));
    }

    bool waitProgramEnd(int* exitCode) {
        if (!m_program) return false;
        if (!m_program->waitForFinished(int(qMin<qint64>(kStepMs, qMax<qint64>(m_deadline.remainingTime(), 0)))))
            return fail(QStringLiteral("the program did not end"));
        *exitCode = m_program->exitStatus() == QProcess::NormalExit ? m_program->exitCode() : -1;
        return true;
    }

    // Runs xdotool on the display and returns what it printed.
    QString xdo(const QStringList& args, bool* ok = nullptr) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        const bool done = p.waitForFinished(kStepMs) && p.exitStatus() == QProcess::NormalExit;
        if (!done) p.kill(), p.waitForFinished(1000);
        if (ok) *ok = done && p.exitCode() == 0;
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The shown windows whose caption is exactly `caption`.
    QStringList windows(const QString& caption) const {
        QString pattern = QStringLiteral("^");
        for (QChar c : caption) {  // xdotool takes a POSIX extended expression
            if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) pattern += QLatin1Char('\\');
            pattern += c;
        }
        pattern += QLatin1Char('$');
        return xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits for a shown window with the caption (other than `except`).
    // A warning or error box that shows up meanwhile ends the wait.
    QString waitWindow(const QString& caption, const QString& except = QString()) {
        QDeadlineTimer limit(kStepMs);
        while (!limit.hasExpired() && !m_deadline.hasExpired()) {
            for (const QString& id : windows(caption))
                if (id != except) return id;
            for (const QString& box : {QStringLiteral(" Errore"), QStringLiteral(" Attenzione")})
                if (box != caption && !windows(box).isEmpty()) {
                    fail(QStringLiteral("a message box \"%1\" came instead of \"%2\"").arg(box, caption));
                    return QString();
                }
            if (!running(m_program.get())) {
                fail(QStringLiteral("the program ended while waiting for \"%1\" (display server %2)")
                         .arg(caption, running(m_server.get()) ? "running" : "ended"));
                return QString();
            }
            if (!running(m_server.get())) {
                fail(QStringLiteral("the display server ended while waiting for \"%1\"").arg(caption));
                return QString();
            }
            QThread::msleep(100);
        }
        fail(QStringLiteral("no window \"%1\"").arg(caption));
        return QString();
    }

    bool waitGone(const QString& id, const QString& what) {
        QDeadlineTimer limit(kStepMs);
        while (!limit.hasExpired() && !m_deadline.hasExpired()) {
            if (!shownIds().contains(id)) return true;
            QThread::msleep(100);
        }
        return fail(QStringLiteral("\"%1\" stays open").arg(what));
    }

    QSize size(const QString& id) const {
        const QString shell = xdo({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        int w = 0, h = 0;
        for (const QString& line : shell.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH="))) w = line.mid(6).toInt();
            if (line.startsWith(QLatin1String("HEIGHT="))) h = line.mid(7).toInt();
        }
        return QSize(w, h);
    }

    void click(const QString& id, const QPoint& at, int count = 1) const {
        QStringList args = {QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                            QString::number(at.x()),     QString::number(at.y()),    QStringLiteral("click")};
        if (count > 1)
            args << QStringLiteral("--repeat") << QString::number(count) << QStringLiteral("--delay")
                 << QStringLiteral("60");
        args << QStringLiteral("1");
        xdo(args);
    }

    // Gives the window the keyboard focus and waits until it has it.
    bool focus(const QString& id) {
        for (QDeadlineTimer limit(kStepMs); !limit.hasExpired() && !m_deadline.hasExpired();) {
            xdo({QStringLiteral("windowfocus"), id});
            if (xdo({QStringLiteral("getwindowfocus")}) == id) return true;
            QThread::msleep(100);
        }
        return fail(QStringLiteral("window %1 does not take the focus").arg(id));
    }

    bool type(const QString& id, const QString& text) {
        if (!focus(id)) return false;
        xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--"), text});
        return true;
    }

    bool key(const QString& id, const QString& keys) {
        if (!focus(id)) return false;
        xdo(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
            keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return true;
    }

    // Asks the window to close as a window manager does when the user
    // clicks its close button: the WM_DELETE_WINDOW client message.
    bool closeRequest(const QString& id) {
        bool ok = false;
        const xcb_window_t window = id.toUInt(&ok);
        if (!ok) return fail(QStringLiteral("no window id ") + id);
        xcb_connection_t* c = connection();
        if (!c) return false;
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // Checked: the server has dealt with the request before we go on.
        xcb_generic_error_t* error = xcb_request_check(
            c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event)));
        const bool sent = !error;
        free(error);
        return sent || fail(QStringLiteral("the display refused the close request for window ") + id);
    }

    QStringList shownIds() const {
        return xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), "."})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The captions of the shown windows, for a failure message.
    QString shownWindows() const {
        QStringList names;
        for (const QString& id : shownIds())
            names << QLatin1Char('"') + xdo({QStringLiteral("getwindowname"), id}) + '"';
        return names.join(QStringLiteral(", "));
    }

    bool fail(const QString& what) {
        if (m_error.isEmpty()) m_error = what;
        return false;
    }

private:
    // The test's own connection to the display, opened at first use.
    xcb_connection_t* connection() {
        if (!m_connection && !m_display.isEmpty()) {
            m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
            if (xcb_connection_has_error(m_connection)) {
                xcb_disconnect(m_connection);
                m_connection = nullptr;
                fail(QStringLiteral("no connection to the display ") + m_display);
            }
        }
        return m_connection;
    }
    // The display server's time now: a property appended to a window of our
    // own comes back as an event stamped with it.
    xcb_timestamp_t serverTime() {
        xcb_connection_t* c = connection();
        if (!c) return XCB_CURRENT_TIME;
        if (!m_clock) {
            m_clock = xcb_generate_id(c);
            const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_create_window(c, XCB_COPY_FROM_PARENT, m_clock, rootWindow(), -1, -1, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        }
        xcb_change_property(c, XCB_PROP_MODE_APPEND, m_clock, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool stamped = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
            if (stamped) time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            free(event);
            if (stamped) break;
        }
        return time;
    }

    xcb_window_t rootWindow() {
        xcb_connection_t* c = connection();
        return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : XCB_WINDOW_NONE;
    }
    xcb_atom_t atom(const char* name) {
        xcb_connection_t* c = connection();
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    }
    // A window's property of 32-bit values of the given type; none when it
    // is missing.
    QVector<quint32> property(xcb_window_t window, const char* name, xcb_atom_t type, quint32 count) {
        xcb_connection_t* c = connection();
        if (!c) return {};
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(name), type, 0, count), nullptr);
        QVector<quint32> values;
        if (r && r->type == type && r->format == 32) {
            const auto* data = static_cast<const quint32*>(xcb_get_property_value(r));
            values = QVector<quint32>(data, data + xcb_get_property_value_length(r) / 4);
        }
        free(r);
        return values;
    }

    // Asking for the end with no wait also takes note of an end that came.
    static bool running(QProcess* p) { return p && p->state() != QProcess::NotRunning && !p->waitForFinished(0); }

    QString log(const QString& name) const { return QDir(m_scratch.path()).filePath(name); }
    QString logText(const char* name) const { return logText(QString::fromLatin1(name)); }
    QString logText(const QString& name) const {
        QFile f(log(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    bool writeOpener() {
        if (!QDir(m_scratch.path()).mkpath(QStringLiteral("bin")))
            return fail(QStringLiteral("no folder for xdg-open"));
        QFile script(log(QStringLiteral("bin/xdg-open")));
        if (!script.open(QIODevice::WriteOnly)) return fail(QStringLiteral("xdg-open cannot be written"));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n")
                         .arg(log(QStringLiteral("opened.log")))
                         .toUtf8());
        script.close();
        if (!script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return fail(QStringLiteral("xdg-open cannot be made executable"));
        return true;
    }

    static qint64 lockHolder(int display) {
        QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(display));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : -1;
    }

    static void stop(QProcess* p) {
        if (!p || p->state() == QProcess::NotRunning) return;
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }

    QDeadlineTimer m_deadline;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_manager;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_clock = XCB_WINDOW_NONE;  // a window of ours whose events tell the server's time
    std::unique_ptr<QProcess> m_program;
    QString m_display;
    QString m_error;
    QTemporaryDir m_scratch;  // the logs of the display server and the program
};
