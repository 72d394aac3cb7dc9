#pragma once
// The window guard every test program runs under: a test never waits for a
// window nobody answers.
//
// - A modal window that stays up while nothing happens (no key or mouse
//   button, no other window on top, the same test function and row) for
//   kPatienceMs fails the running test, naming the window, and is closed, so
//   that its exec() returns and the test goes on to its own checks. After
//   that first one (or once the test has failed) a moment is enough, until
//   the next test function starts: it has the whole patience again.
// - A test that means to wait inside a modal window with nothing happening
//   (a folder listed in the background, say) says so with a QuietModal for
//   the time it waits: meanwhile the guard leaves the window alone.
// - A modal window still up when the next test function or row runs, or when
//   the program ends, was left open by the test before: it fails the same way.
//
// Dialogs a test shows itself with show() are not modal and are left alone:
// many tests keep the window they drive on screen through their functions.
//
// Use TESSARIN_TEST_MAIN(TestClass) in place of QTEST_MAIN(TestClass); a test
// with a main() of its own calls support::runGuarded() in place of qExec().
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTest>

class QWidget;

namespace support {

// How long a modal window may stay up with nothing happening: well under a
// minute, and far above what any answer takes on a loaded machine.
constexpr int kPatienceMs = 15000;
// The same once the running test has failed, or the guard has closed a
// window before in the same test function: that function has failed, and
// only has to end soon. The next function has the whole patience again.
constexpr int kPatienceAfterFailureMs = 300;

// While it lives, the test waits inside the modal window that is up, with
// nothing happening, for `waitingFor` at most `waitMs`: the guard leaves the
// window alone for that long, and gives it its whole patience again after
// (the test's own wait fails first, with its own message).
class QuietModal {
public:
    QuietModal(const QString& waitingFor, int waitMs);
    ~QuietModal();
    QuietModal(const QuietModal&) = delete;
    QuietModal& operator=(const QuietModal&) = delete;
};

// A window as a failure message names it: class, object name, title, and a
// message box's text.
QString describeWindow(const QWidget* window);

// Ends a window's modal run whatever its own buttons say: done(Rejected) for
// a dialog (some close only through their own button), close() otherwise.
void closeWindow(QWidget* window);

// The running test function and data row ("/" when none runs).
QByteArray currentTest();

// Records a failure of the running test (outside any test function, a
// warning, and the program ends failed).
void failTest(const QString& message, const char* file, int line);

// Runs the test object's functions under the guard; qExec's result, or 1
// when the guard met a window outside any test function.
int runGuarded(QObject* test, int argc, char** argv);

}  // namespace support

// QTEST_MAIN with the window guard.
#define TESSARIN_TEST_MAIN(TestObject)               \
    int main(int argc, char* argv[]) {               \
        QApplication app(argc, argv);                \
        app.setAttribute(Qt::AA_Use96Dpi, true);     \
        TestObject tc;                               \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return support::runGuarded(&tc, argc, argv); \
    }
