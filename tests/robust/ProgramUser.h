#pragma once
// The user of the whole program on a virtual display: a fresh program folder
// holding the built program, twins of its windows that tell where their
// components are, and the steps a user takes with the pointer and the keys.
//
// Where to click is not written down in the tests: the same window classes
// are built in the test's process, sized like the real windows, and asked
// where their components are.
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "XSession.h"
#include "common/ui/AppContext.h"
#include "deeds/TfrmAtti.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmMenuProtocollo.h"
#include "mail/TfrmProtocollo.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "shell/Launcher.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "shell/dialogs/DatePicker.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The window classes of the program, built here only to be measured.
struct Twins {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    std::unique_ptr<QWidget> login, change, launcher, year, mail, deeds, other, mailSearch, deedsSearch, otherSearch,
        mailExport, picker;

    Twins() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        login = std::make_unique<TfrmPassword>(ctx);
        change = std::make_unique<TfrmCambiaPassword>(ctx);
        launcher = std::make_unique<TfrmAvvio>(ctx);
        year = std::make_unique<TfrmMenuProtocollo>(ctx);
        mail = std::make_unique<TfrmProtocollo>(ctx);
        deeds = std::make_unique<TfrmAtti>(ctx);
        other = std::make_unique<TfrmAltri>(ctx);
        mailSearch = std::make_unique<TfrmTrovaProtocollo>(ctx);
        deedsSearch = std::make_unique<TfrmTrovaAtti>(ctx);
        otherSearch = std::make_unique<TfrmTrovaAltri>(ctx);
        mailExport = std::make_unique<TfrmExpProtocollo>(ctx);
        picker = std::make_unique<TfrmCalendario>(ctx);
    }

    // A twin of any other window class, built at first use.
    template <class Window>
    QWidget* of() {
        std::unique_ptr<QWidget>& twin = more[std::type_index(typeid(Window))];
        if (!twin) twin = std::make_unique<Window>(ctx);
        return twin.get();
    }
    std::map<std::type_index, std::unique_ptr<QWidget>> more;

    // Where `component` is in `window` sized as the real one: its centre, or
    // `inside` from its top left corner.
    static QPoint at(QWidget* window, const QSize& real, const QString& component, QPoint inside = QPoint(-1, -1)) {
        if (window->size() != real) {
            window->setWindowState(Qt::WindowNoState);
            window->resize(real);
            QResizeEvent resized(window->size(), QSize());
            QCoreApplication::sendEvent(window, &resized);
        }
        QWidget* c = child<QWidget>(window, component);
        return c->mapTo(window, inside.x() < 0 ? c->rect().center() : inside);
    }
};

// The user's steps; each returns false with the session's error set.
class User {
public:
    User(XSession& x, Twins& twins) : m_x(x), m_twins(twins) {}

    bool click(const QString& window, QWidget* twin, const QString& component, int count = 1,
               QPoint inside = QPoint(-1, -1)) {
        const QSize real = m_x.size(window);
        if (real.isEmpty()) return m_x.fail(QStringLiteral("window %1 has no size").arg(window));
        m_x.click(window, Twins::at(twin, real, component, inside), count);
        return true;
    }
    bool typeInto(const QString& window, QWidget* twin, const QString& component, const QString& text) {
        return click(window, twin, component) && m_x.type(window, text);
    }
    // Answers the next message box with this caption by a key.
    bool answer(const QString& caption, const QString& key, const QString& except = QString()) {
        const QString box = m_x.waitWindow(caption, except);
        if (box.isEmpty() || !m_x.key(box, key)) return false;
        m_last = box;
        return m_x.waitGone(box, caption);
    }
    const QString& lastBox() const { return m_last; }

    // The search window: "Cerca" with no criterion lists every record, a double
    // click on the first line loads it back and closes the window. The
    // program takes the click on "Cerca" before the double click: no wait.
    bool searchAndLoadBack(const QString& recordWindow, QWidget* twin, const QString& caption) {
        if (!click(recordWindow, twinOf(recordWindow), QStringLiteral("cmdTrova"))) return false;
        const QString search = m_x.waitWindow(caption);
        if (search.isEmpty() || !click(search, twin, QStringLiteral("btnCerca"))) return false;
        return click(search, twin, QStringLiteral("lstRecords"), 2, QPoint(30, 12)) &&
               m_x.waitGone(search, caption + QStringLiteral(" (load-back)"));
    }
    // The date picker opened from a picker-bound field, today imported.
    bool pickToday(const QString& window, QWidget* twin, const QString& field) {
        if (!click(window, twin, field) || !m_x.key(window, QStringLiteral("Return"))) return false;
        const QString picker = m_x.waitWindow(QStringLiteral(" Importazione data"));
        return !picker.isEmpty() && click(picker, m_twins.picker.get(), QStringLiteral("btnImportaData")) &&
               m_x.waitGone(picker, QStringLiteral("date picker"));
    }
    bool save(const QString& window, QWidget* twin) {
        return click(window, twin, QStringLiteral("cmdSalva")) &&
               answer(QStringLiteral(" Informazione"), QStringLiteral("Return"));
    }
    // Opens a register with its picture on the launcher: the id of the
    // window with the caption that comes, or nothing.
    QString openRegister(const QString& launcher, const QString& picture, const QString& caption) {
        if (!click(launcher, m_twins.launcher.get(), picture)) return QString();
        return m_x.waitWindow(caption);
    }
    // Leaves a register window with its exit picture; the launcher comes back.
    QString leave(const QString& window, QWidget* twin, const QString& caption) {
        if (!click(window, twin, QStringLiteral("cmdEsci")) || !m_x.waitGone(window, caption)) return QString();
        return m_x.waitWindow(QStringLiteral(" Tessarin"));
    }
    void setTwin(const QString& window, QWidget* twin) { m_twinOf.insert(window, twin); }
    QWidget* twinOf(const QString& window) const { return m_twinOf.value(window); }

private:
    XSession& m_x;
    Twins& m_twins;
    QString m_last;
    QHash<QString, QWidget*> m_twinOf;
};

// A fresh program folder holding the built program and its password file.
struct Installation {
    QTemporaryDir folder;
    QString exe;
    QByteArray passwordBytes;

    // Empty when installed, else what is missing.
    QString install() {
        const QString buildDir = qEnvironmentVariable("TESSARIN_BUILD_DIR");
        const QString executable = QDir(buildDir).filePath(QStringLiteral("Corvamo"));
        const QString passwordFile = QDir(buildDir).filePath(QStringLiteral("unins000.dll"));
        if (!QFileInfo(executable).isExecutable()) return executable;
        if (!QFileInfo(passwordFile).isFile()) return passwordFile;
        if (!folder.isValid()) return QStringLiteral("a temporary folder");
        exe = folder.filePath(QStringLiteral("Corvamo"));
        if (!QFile::copy(executable, exe) ||
            !QFile::copy(passwordFile, folder.filePath(QStringLiteral("unins000.dll"))))
            return QStringLiteral("copies in ") + folder.path();
        passwordBytes = fileBytes(passwordFile);
        return QString();
    }
};

}  // namespace

// A step of a test session (an XSession named x): on failure, what went
// wrong, with the windows shown and what the program, the display and the
// window manager said.
#define STEP(what, ok)                                                                                        \
    do {                                                                                                      \
        if (!(ok))                                                                                            \
            QFAIL(qPrintable(QStringLiteral("%1: %2; windows shown: %3; program said: %4; display said: %5; " \
                                            "window manager said: %6")                                        \
                                 .arg(QString::fromLatin1(what), x.error(), x.shownWindows(),                 \
                                      x.programOutput().right(4000), x.displayOutput().right(1000),           \
                                      x.managerOutput().right(4000))));                                       \
    } while (false)

// Skips the test when a tool it drives the display with is not installed.
#define SKIP_WITHOUT_TOOLS(...)                                                                                   \
    do {                                                                                                          \
        for (const char* tool : {__VA_ARGS__})                                                                    \
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())                              \
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/deps.sh installs it)").arg(tool))); \
    } while (false)
