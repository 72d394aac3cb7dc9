#pragma once
#include <QString>
#include <QVector>

// The tables the benchmark prints: on the terminal and, for the README, in
// Markdown.
struct Table {
    QString title;
    QStringList header;
    QVector<QStringList> rows;
    QStringList notes;

    QString plain() const;
    QString markdown() const;
};

QString sizeLabel(qint64 records);  // 10k, 100k, 1M
