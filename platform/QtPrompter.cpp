/*
 * Implements the prompter with modal Qt message boxes carrying Italian titles and captions, the Qt
 * open-file dialog and the desktop opener. Each box is parented to the window in front, built,
 * relabelled by italianButtons, then run with exec, which blocks until it closes.
 */
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QAbstractButton>
#include <QMessageBox>

#include "platform/Opener.h"

#include <QDir>

namespace {
// A modal dialog, when one is up, comes first so the box stacks above it; with no active window
// the result is null and the box has no parent.
QWidget* parentWindow() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Error: return QMessageBox::Critical;
    }
    // Reached only for a value outside the three kinds, giving a box without an icon; titleFor
    // likewise gives an empty title.
    return QMessageBox::NoIcon;
}

QString titleFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral(" Attenzione");
    case MessageKind::Information: return QStringLiteral(" Informazione");
    case MessageKind::Error: return QStringLiteral(" Errore");
    }
    return QString();
}
}  // namespace

// Button captions in Italian, whatever translations are installed.
static void italianButtons(QMessageBox& box) {
    // A button is renamed only if the box has it, so one helper serves every button set used here.
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (QAbstractButton* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Annulla"));
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("S\u00ec"));
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("No"));
}

void QtPrompter::message(MessageKind kind, const QString& text) {
    // The result of exec is not read, so OK and Annulla both just close the box.
    QMessageBox box(iconFor(kind), titleFor(kind), text, QMessageBox::Ok | QMessageBox::Cancel, parentWindow());
    italianButtons(box);
    box.exec();
}

Answer QtPrompter::question(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral(" Conferma"), text, QMessageBox::Yes | QMessageBox::No,
                    parentWindow());
    italianButtons(box);
    const int r = box.exec();
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::No) return Answer::No;
    // Any result other than the Yes or No button maps to Other.
    return Answer::Other;
}

void QtPrompter::notice(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral(" Tessarin"), text, QMessageBox::Ok, parentWindow());
    italianButtons(box);
    box.exec();
}

void QtPrompter::errorReport(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral(" Errore"), text, QMessageBox::Ok, parentWindow());
    italianButtons(box);
    box.exec();
}

FileChoice QtPrompter::chooseFile(const QString& title, const QString& filter) {
    // "Tutti i file (*.*)" must admit files without a dot too.
    QString qtFilter = filter;
    // Example: "Tutti i file (*.*)" becomes "Tutti i file (*)".
    qtFilter.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    const QString path = QFileDialog::getOpenFileName(parentWindow(), title, QString(), qtFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return {FileChoice::Cancelled, QString()};
    // Separators become backslashes on Windows and stay slashes elsewhere.
    return {FileChoice::Chosen, QDir::toNativeSeparators(path)};
}

void QtPrompter::open(const QString& target) { opener::open(target); }
