// The program's real dialogs: the message boxes of each kind, the question,
// the plain message box, the error report and the open-file dialog, as the
// user sees them (title, icon, text, buttons and their captions, the files
// listed) and what they hand back to the program. Every other test answers
// these dialogs through a fake; here the real ones are driven.
#include <QtTest>
#include <QtWidgets>

#include "platform/QtPrompter.h"
#include "support/Child.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

namespace {

enum class Shows { Warning, Information, Error, Notice, ErrorReport };

void show(QtPrompter& prompter, Shows what, const QString& text) {
    switch (what) {
        case Shows::Warning:
            prompter.message(MessageKind::Warning, text);
            break;
        case Shows::Information:
            prompter.message(MessageKind::Information, text);
            break;
        case Shows::Error:
            prompter.message(MessageKind::Error, text);
            break;
        case Shows::Notice:
            prompter.notice(text);
            break;
        case Shows::ErrorReport:
            prompter.errorReport(text);
            break;
    }
}

// The captions of a box's buttons, in alphabetical order.
QStringList captions(QMessageBox* box) {
    QStringList out;
    for (QAbstractButton* b : box->buttons()) out << b->text();
    out.sort();
    return out;
}

// What a message box showed: its title, text, icon and button captions.
struct BoxSeen {
    QString title, text;
    int icon = -1;
    QStringList buttons;
    static BoxSeen of(QMessageBox* box) { return {box->windowTitle(), box->text(), int(box->icon()), captions(box)}; }
};

// The names the open-file dialog lists in the folder it shows.
QStringList listed(QFileDialog* dialog) {
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!view || !view->model()) return {QStringLiteral("<no list>")};
    QStringList out;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r) out << view->model()->index(r, 0, root).data().toString();
    out.sort();
    return out;
}

}  // namespace

class QtPrompterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void messageBoxes_data();
    void messageBoxes();
    void questionAnswers_data();
    void questionAnswers();
    void boxStandsOverTheWindowAtWork_data();
    void boxStandsOverTheWindowAtWork();
    void filePickerListsEveryFile();
    void filePickerChoosesAFile();
    void filePickerCancelled();

private:
    QTemporaryDir m_folder;
    QString m_previousDir;
    std::unique_ptr<QWidget> m_owner;  // the window the user works in
};

void QtPrompterTest::initTestCase() {
    QVERIFY(m_folder.isValid());
    // A folder with files with and without an extension, and a subfolder.
    for (const char* name : {"lettera.pdf", "LEGGIMI", "scansione 1.odt", "verbale"}) {
        QFile f(m_folder.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("cartella")));
    // The open-file dialog starts in the current folder.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder.path()));

    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral(" Finestra"));
    m_owner->setGeometry(40, 50, 420, 320);
    m_owner->show();
}

// Each test starts with the user at work in the owner window.
void QtPrompterTest::init() {
    m_owner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_owner.get()));
}

void QtPrompterTest::cleanupTestCase() {
    m_owner.reset();
    QDir::setCurrent(m_previousDir);
}

void QtPrompterTest::messageBoxes_data() {
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    const QStringList okCancel{QStringLiteral("Annulla"), QStringLiteral("OK")};
    QTest::newRow("warning") << int(Shows::Warning) << " Attenzione" << int(QMessageBox::Warning) << okCancel;
    QTest::newRow("information") << int(Shows::Information) << " Informazione" << int(QMessageBox::Information)
                                 << okCancel;
    QTest::newRow("error") << int(Shows::Error) << " Errore" << int(QMessageBox::Critical) << okCancel;
    QTest::newRow("plain message box") << int(Shows::Notice) << " Tessarin" << int(QMessageBox::NoIcon)
                                       << QStringList{QStringLiteral("OK")};
    QTest::newRow("default error report")
        << int(Shows::ErrorReport) << " Errore" << int(QMessageBox::Critical) << QStringList{QStringLiteral("OK")};
}

// Each kind of message: its title, icon and text, and the buttons it offers
// with their Italian captions; any of them closes it.
void QtPrompterTest::messageBoxes() {
    QFETCH(int, what);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    const QString text = QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura.");
    for (int pressed = 0; pressed < buttons.size(); ++pressed) {
        QtPrompter prompter;
        ModalDriver driver;
        BoxSeen seen;
        driver.onNext([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            QVERIFY(box);
            seen = BoxSeen::of(box);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == buttons.at(pressed)) QTest::mouseClick(b, Qt::LeftButton);
        });
        show(prompter, Shows(what), text);
        QVERIFY(driver.ran());
        QVERIFY2(!driver.leftOpen(), qPrintable(buttons.at(pressed)));
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
    }
}

void QtPrompterTest::questionAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("S\u00ec") << QStringLiteral("S\u00ec") << int(Answer::Yes);
    QTest::newRow("No") << QStringLiteral("No") << int(Answer::No);
    // Leaving the question without choosing is No: the program goes no further.
    QTest::newRow("Escape") << QStringLiteral("Escape") << int(Answer::No);
    QTest::newRow("closed") << QStringLiteral("close") << int(Answer::No);
}

// A question: its title, icon and Yes/No buttons in Italian, and the answer
// each way of leaving it gives.
void QtPrompterTest::questionAnswers() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QtPrompter prompter;
    ModalDriver driver;
    BoxSeen seen;
    driver.onNext([&](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        QVERIFY(box);
        seen = BoxSeen::of(box);
        if (how == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            box->close();
        } else {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == how) QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    const QString text = QStringLiteral("Il file esiste gi\u00e0. Sostituirlo?");
    const Answer given = prompter.question(text);
    QVERIFY(driver.ran());
    QVERIFY(!driver.leftOpen());
    QCOMPARE(seen.title, QStringLiteral(" Conferma"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, int(QMessageBox::Question));
    QCOMPARE(seen.buttons, (QStringList{QStringLiteral("No"), QStringLiteral("S\u00ec")}));
    QCOMPARE(int(given), answer);
}

void QtPrompterTest::boxStandsOverTheWindowAtWork_data() {
    QTest::addColumn<bool>("overADialog");
    QTest::newRow("over the active window") << false;
    QTest::newRow("over a modal dialog") << true;
}

// A message belongs to the window the user is working in, the modal dialog
// when one is open: it stands centred over that window.
void QtPrompterTest::boxStandsOverTheWindowAtWork() {
    QFETCH(bool, overADialog);
    std::unique_ptr<QDialog> dialog;
    QWidget* atWork = m_owner.get();
    if (overADialog) {
        dialog = std::make_unique<QDialog>(m_owner.get());
        dialog->setModal(true);
        dialog->setGeometry(420, 300, 340, 260);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        atWork = dialog.get();
    }
    QtPrompter prompter;
    ModalDriver driver;
    QWidget* parentSeen = nullptr;
    QPoint centreSeen;
    driver.onNext([&](QDialog* d) {
        parentSeen = d->parentWidget();
        centreSeen = d->frameGeometry().center();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    prompter.message(MessageKind::Information, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QVERIFY(driver.ran() && !driver.leftOpen());
    QCOMPARE(parentSeen, atWork);
    const QPoint off = centreSeen - atWork->frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
}

// "Tutti i file" lists every file of the folder, those without an extension
// too, and the subfolders; the dialog has the picker's title and belongs to
// the window at work.
void QtPrompterTest::filePickerListsEveryFile() {
    QtPrompter prompter;
    ModalDriver driver;
    QString titleSeen;
    QStringList filtersSeen, listedSeen;
    QWidget* parentSeen = nullptr;
    const QStringList every{QStringLiteral("LEGGIMI"), QStringLiteral("cartella"), QStringLiteral("lettera.pdf"),
                            QStringLiteral("scansione 1.odt"), QStringLiteral("verbale")};
    driver.onNext([&](QDialog* d) {
        auto* picker = qobject_cast<QFileDialog*>(d);
        QVERIFY(picker);
        titleSeen = picker->windowTitle();
        parentSeen = picker->parentWidget();
        auto* types = child<QComboBox>(picker, QStringLiteral("fileTypeCombo"));
        QVERIFY2(types, "Qt's file dialog has no file type combo box \"fileTypeCombo\"");
        for (int i = 0; i < types->count(); ++i) filtersSeen << types->itemText(i);
        // The folder is read in the background: wait until it is all listed.
        // Compared below: a folder never fully listed shows as the missing names.
        const support::QuietModal quiet(QStringLiteral("the folder to be listed"), 20000);
        (void)QTest::qWaitFor([&] { return listed(picker) == every; }, 20000);
        listedSeen = listed(picker);
        picker->reject();
    });
    const FileChoice choice =
        prompter.chooseFile(QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*.*)"));
    QVERIFY(driver.ran() && !driver.leftOpen());
    QCOMPARE(titleSeen, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(parentSeen, m_owner.get());
    QCOMPARE(filtersSeen.size(), 1);
    QVERIFY2(filtersSeen.first().startsWith(QLatin1String("Tutti i file (")), qPrintable(filtersSeen.first()));
    QCOMPARE(listedSeen, every);
    QCOMPARE(choice.outcome, FileChoice::Cancelled);
}

// A file chosen, one without an extension too, comes back with its full path.
void QtPrompterTest::filePickerChoosesAFile() {
    for (const char* name : {"LEGGIMI", "scansione 1.odt"}) {
        QtPrompter prompter;
        ModalDriver driver;
        driver.onNext([&](QDialog* d) {
            auto* edit = child<QLineEdit>(d, QStringLiteral("fileNameEdit"));
            QVERIFY2(edit, "Qt's file dialog has no file name field \"fileNameEdit\"");
            edit->setFocus();
            QTest::keyClicks(edit, QLatin1String(name));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const FileChoice choice = prompter.chooseFile(QStringLiteral("Selezionare il file da allegare:"),
                                                      QStringLiteral("Tutti i file (*.*)"));
        QVERIFY(driver.ran());
        QVERIFY2(!driver.leftOpen(), name);
        QCOMPARE(choice.outcome, FileChoice::Chosen);
        QCOMPARE(choice.path, QDir(m_folder.path()).filePath(QLatin1String(name)));
    }
}

// Cancelled, by its button or Escape, the picker hands back nothing and says
// so: the field it serves stays as it was.
void QtPrompterTest::filePickerCancelled() {
    for (bool byEscape : {false, true}) {
        QtPrompter prompter;
        ModalDriver driver;
        driver.onNext([&](QDialog* d) {
            auto* buttons = child<QDialogButtonBox>(d, QStringLiteral("buttonBox"));
            QVERIFY2(buttons && buttons->button(QDialogButtonBox::Cancel),
                     "Qt's file dialog has no button box \"buttonBox\" with Cancel");
            if (byEscape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        const FileChoice choice = prompter.chooseFile(QStringLiteral("Selezionare il file da allegare:"),
                                                      QStringLiteral("Tutti i file (*.*)"));
        QVERIFY(driver.ran());
        QVERIFY2(!driver.leftOpen(), byEscape ? "Escape" : "Cancel");
        QCOMPARE(choice.outcome, FileChoice::Cancelled);
        QCOMPARE(choice.path, QString());
    }
}

TESSARIN_TEST_MAIN(QtPrompterTest)
#include "tst_qtprompter.moc"
