// The application object the program runs on: a failure that escapes an
// event handler becomes the default error report, and the program runs on.
#include <QtTest>
#include <QtWidgets>
#include <functional>
#include <stdexcept>

#include "shell/Application.h"
#include "support/FakePrompter.h"
#include "support/WindowGuard.h"

namespace {

// An object whose handler of an event of the user's kind runs what the test
// gives it, outside any guard of the program's own. (A failure thrown
// through Qt's own mouse handling would leave Qt's bookkeeping of that
// press unfreed, which the leak check reports.)
class Handler : public QObject {
public:
    std::function<void()> onEvent;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        onEvent();
        return true;
    }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
public:
    explicit ApplicationTest(FakePrompter& fake) : m_fake(fake) {}

private slots:
    void escapingFailureIsReported_data();
    void escapingFailureIsReported();

private:
    FakePrompter& m_fake;
};

void ApplicationTest::escapingFailureIsReported_data() {
    QTest::addColumn<bool>("standard");  // a standard exception, or anything else thrown
    QTest::addColumn<QString>("report");
    QTest::newRow("standard exception: its own text") << true << "Impossibile scrivere il file.";
    QTest::newRow("anything else thrown") << false << "Errore imprevisto.";
}

void ApplicationTest::escapingFailureIsReported() {
    QFETCH(bool, standard);
    QFETCH(QString, report);
    m_fake.clear();
    Handler h;
    int handled = 0;
    h.onEvent = [&] {
        if (++handled > 1) return;
        if (standard) throw std::runtime_error("Impossibile scrivere il file.");
        throw 42;
    };

    // Delivered from the event loop, as a user's action is.
    QCoreApplication::postEvent(&h, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&h, QEvent::User);
    QCOMPARE(m_fake.shown.size(), 1);
    QCOMPARE(m_fake.shown.first().kind, FakePrompter::Kind::ErrorReport);
    QCOMPARE(m_fake.shown.first().text, report);

    // Only that action ended: the next one runs as usual, with no report.
    QCoreApplication::postEvent(&h, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&h, QEvent::User);
    QCOMPARE(handled, 2);
    QCOMPARE(m_fake.shown.size(), 1);
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    FakePrompter fake;
    app.setPrompter(&fake);
    ApplicationTest test(fake);
    QTEST_SET_MAIN_SOURCE_PATH
    return support::runGuarded(&test, argc, argv);
}

#include "tst_application.moc"
