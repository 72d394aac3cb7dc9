#pragma once
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/RecordCycle.h"
#include "common/RecordForm.h"
#include "common/RegisterDescription.h"
#include "common/ui/RecordWindowPlan.h"

class EnterChain;
class HintLine;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct AppContext;

// The record window shared by the three registers: the cycle of new, save,
// browse, fill and duplicate on the register's archive, the focus look, the
// Enter chain, the hint line, the date fields, the digital-copy strip and the
// attachments. A register window subclasses it with its plan and its own
// buttons' actions.
class RecordWindow : public QWidget, public RecordForm {
    Q_OBJECT
public:
    RecordWindow(AppContext& ctx, const RegisterDescription& reg, const RecordWindowPlan& plan);
    ~RecordWindow() override;

    // RecordForm
    QString text(const QString& component) const override;
    void setText(const QString& component, const QString& value) override;
    bool isChecked(const QString& component) const override;
    void setChecked(const QString& component, bool checked) override;
    void focus(const QString& component) override;

    RecordCycle& cycle() { return *m_cycle; }
    const RegisterDescription& description() const { return m_reg; }
    QLineEdit* edit(const QString& name) const;
    QLabel* panInfo() const { return m_panInfo; }

    // The register's archive path: its fixed archive file in the program
    // folder; a register without one overrides it.
    virtual QString archivePath() const;

    void subNuovoRecord();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    // Connects a tool bar button to an action run under the error guard.
    void onTool(const QString& name, std::function<void()> action);
    QWidget* tool(const QString& name) const;

    // Showing starts a new blank record; closing shows the launcher again.
    virtual void formShow();
    virtual void formClose();
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    AppContext& m_ctx;
    const RegisterDescription& m_reg;
    QWidget* m_panContainer = nullptr;

private:
    void build(const RecordWindowPlan& plan);
    void setRecordTabOrder();
    template <typename T>
    T* find(const QString& name) const;

    std::unique_ptr<RecordCycle> m_cycle;
    QLabel* m_panInfo = nullptr;
    HintLine* m_hints = nullptr;
    EnterChain* m_chain = nullptr;
    QString m_helpTitle;
    QStringList m_helpParagraphs;
    mutable QHash<QString, QPointer<QWidget>> m_cache;
};
