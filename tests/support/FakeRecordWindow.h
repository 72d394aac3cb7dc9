#pragma once
#include <QHash>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "common/RecordForm.h"

// A stand-in for a register's record window in tests of the dialogs that
// write into it: it keeps component texts and check states by name. The
// mail register's hidden label lblFile is a real QLabel child.
class FakeRecordWindow : public QWidget, public RecordForm {
public:
    explicit FakeRecordWindow(const QString& lblFile = QString()) {
        m_lblFile = new QLabel(lblFile, this);
        m_lblFile->setObjectName(QStringLiteral("lblFile"));
        m_lblFile->hide();
    }

    QString text(const QString& component) const override {
        return component == QLatin1String("lblFile") ? m_lblFile->text() : texts.value(component);
    }
    void setText(const QString& component, const QString& value) override {
        if (component == QLatin1String("lblFile"))
            m_lblFile->setText(value);
        else
            texts.insert(component, value);
        ++writes;
    }
    bool isChecked(const QString& component) const override { return checks.value(component); }
    void setChecked(const QString& component, bool checked) override {
        checks.insert(component, checked);
        ++writes;
    }
    void focus(const QString& component) override { focused = component; }

    QLabel* lblFile() const { return m_lblFile; }

    QHash<QString, QString> texts;
    QHash<QString, bool> checks;
    QString focused;
    int writes = 0;

private:
    QLabel* m_lblFile;
};
