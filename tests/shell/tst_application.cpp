// The application object the program runs on: a failure that escapes an
// event handler becomes the default error report, and the program runs on.
#include <QtTest>
#include <QtWidgets>
#include <functional>
#include <stdexcept>

#include "shell/Application.h"
#include "support/FakePrompter.h"

namespace {

// A widget whose mouse press runs what the test gives it, outside any guard
// of the program's own.
class Pressable : public QWidget {
public:
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent*) override { onPress(); }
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
    Pressable w;
    w.resize(200, 100);
    int presses = 0;
    w.onPress = [&] {
        if (++presses > 1) return;
        if (standard) throw std::runtime_error("Impossibile scrivere il file.");
        throw 42;
    };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(m_fake.shown.size(), 1);
    QCOMPARE(m_fake.shown.first().kind, FakePrompter::Kind::ErrorReport);
    QCOMPARE(m_fake.shown.first().text, report);

    // Only that action ended: the window is still there and takes the next click.
    QVERIFY(w.isVisible());
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(presses, 2);
    QCOMPARE(m_fake.shown.size(), 1);
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    FakePrompter fake;
    app.setPrompter(&fake);
    ApplicationTest test(fake);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
