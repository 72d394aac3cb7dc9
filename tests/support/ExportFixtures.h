#pragma once
#include <QByteArrayList>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "common/RegisterDescription.h"
#include "support/ArchiveRecords.h"
#include "support/Child.h"
#include "support/Pixels.h"

// Archives and a stand-in record window for the export, summary and
// record-sheet tests.
namespace fixtures {

// A window with one QLineEdit per edit of the register's record window,
// named like it, and the hidden label lblFile of the mail record window.
inline QWidget* recordForm(const RegisterDescription& reg) {
    auto* form = new QWidget;
    form->setObjectName(reg.recordWindow);
    for (const FieldDef& f : reg.fields) {
        if (f.role != FieldRole::Edit) continue;
        auto* edit = new QLineEdit(form);
        edit->setObjectName(f.component);
    }
    auto* lblFile = new QLabel(form);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    return form;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The cells of every table row after the header row of an exported file, as
// written there (escaped, in the file's encoding).
inline QList<QByteArrayList> exportedRows(const QByteArray& file) {
    QList<QByteArrayList> rows;
    qsizetype at = file.indexOf("</tr>");  // the header row's end
    while (at >= 0 && (at = file.indexOf("<tr>", at)) >= 0) {
        const qsizetype end = file.indexOf("</tr>", at);
        QByteArrayList cells;
        for (qsizetype c = file.indexOf("<td", at); c >= 0 && (end < 0 || c < end); c = file.indexOf("<td", c + 3)) {
            const qsizetype from = file.indexOf('>', c) + 1;
            cells << file.mid(from, file.indexOf("</td>", from) - from);
        }
        rows << cells;
        at = end;
    }
    return rows;
}

// The share of the rectangle `r` of `image` drawn in something other than
// white: a picture standing on the white strip of an export window.
inline double drawnShare(const QImage& image, const QRect& r) {
    const int drawn = pixels::count(image, r, [](const QColor& c) { return qGray(c.rgb()) < 235; });
    return double(drawn) / (r.width() * r.height());
}

// What every export window shows inside its frame once shown (the frame's
// sizes and colours stand in the hint-line test's frame table): the grid's
// rows 21 high on alternating backgrounds, the status line's first text, and
// on the white strip at the top the register's logo, the pointing hand and the
// three pictures, each drawn over a good part of its square.
inline void checkExportFrame(QWidget* w) {
    auto* grid = child<QTableView>(w, QStringLiteral("grdRecords"));
    QVERIFY(grid);
    QCOMPARE(grid->rowHeight(0), 21);
    QCOMPARE(grid->rowViewportPosition(1), 21);
    // Beside the running number: the second row on the alternate background,
    // the third (or the grid's empty space below two rows) on the plain one.
    // The first row holds the current cell, drawn in a colour of its own.
    const QImage rows = grid->viewport()->grab().toImage();
    const int x = grid->columnViewportPosition(0) + 50;
    QVERIFY(rows.pixel(x, 21 + 10) != rows.pixel(x, 42 + 10));
    auto* panInfo = child<QLabel>(w, QStringLiteral("panInfo"));
    QVERIFY(panInfo);
    QCOMPARE(panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    auto* strip = child<QWidget>(w, QStringLiteral("shpSfondo"));
    QVERIFY(strip);
    const QImage top = strip->grab().toImage();
    for (const char* name : {"imgLogo", "icoHand", "cmdEsporta", "cmdGuida", "cmdEsci"}) {
        auto* picture = child<QWidget>(strip, QLatin1String(name));
        QVERIFY2(picture, name);
        QVERIFY2(drawnShare(top, picture->geometry()) > 0.1, name);
    }
}

}  // namespace fixtures
