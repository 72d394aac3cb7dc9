#pragma once
#include <QDialog>
#include <QString>
#include <QVector>
#include <functional>

#include "common/LineStore.h"
#include "common/RegisterDescription.h"
#include "platform/Report.h"

class EnterChain;
class LineListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;
struct AppContext;

// The search windows and to-do lists of the registers: a criteria panel (search
// windows), a sorted list of list lines with find, load-back into the
// register's record window on a double click, and the printed list.
class RecordListWindow : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Search, Todo };
    // A to-do list created with the other windows at start-up is never shown:
    // it only makes sure its archive exists, so start-up time does not grow
    // with the archive. Every list a record window opens is built.
    enum class Creation { BuildList, EnsureArchiveOnly };

    // The archive path is asked for at each operation.
    RecordListWindow(AppContext& ctx, const RegisterDescription& reg, Mode mode, std::function<QString()> archivePath,
                     QWidget* parent = nullptr, Creation creation = Creation::BuildList);
    ~RecordListWindow() override;

    Mode mode() const { return m_mode; }
    // The caller tag of a search window (its hidden lblMemory).
    void setTag(const QString& tag);
    QStringList lines() const;
    const QString& rememberedFind() const { return m_remembered; }
    QString printTitle() const;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void buildFrame();
    QWidget* buildCriteriaPanel();
    QWidget* buildListPanel();
    void buildTodoList();
    void ensureArchive();
    void showLines(LineStore lines);
    int selectedRow() const;
    void selectRow(int row);
    void formShow();

    AppContext& m_ctx;
    const RegisterDescription& m_reg;
    Mode m_mode;
    std::function<QString()> m_archivePath;
    QString m_remembered;  // lower-cased text of the last find in list
    Report m_frxReport;

    QWidget* m_panAvvio = nullptr;
    QWidget* m_panContainer = nullptr;
    QVector<QLineEdit*> m_criteria;
    QPushButton* m_btnCerca = nullptr;
    QLabel* m_lblAttendere = nullptr;
    QLabel* m_lblConta = nullptr;
    QLabel* m_lblMemory = nullptr;
    QLabel* m_lblTrovate = nullptr;
    QLineEdit* m_txtTrova = nullptr;
    QPushButton* m_btnTrova = nullptr;
    QListView* m_lstRecords = nullptr;
    LineListModel* m_model = nullptr;
    EnterChain* m_chain = nullptr;
};
