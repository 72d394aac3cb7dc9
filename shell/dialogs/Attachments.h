#pragma once
#include "shell/dialogs/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// The attachments dialog: edits the three attachment slots (path and
// description) of a record window; "Applica e chiudi" writes them into the
// register window that the caller tag names.
class TfrmAllegaCartella : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(AppContext& ctx, QWidget* parent = nullptr);

    void setTag(const QString& tag);  // lblMemory
    void setSlot(int n, const QString& path, const QString& description);  // n = 1, 2, 3
    // The capacity of the record field that keeps the path of slot n; a
    // longer chosen path is told to the user. Until it is set: no limit.
    void setPathCapacity(int n, int capacity);

private:
    void btnApplicaClick();

    AppContext& m_ctx;
    QLineEdit* txtFile[3];
    QLineEdit* txtDesc[3];
    QPushButton* btnApri[3];
    int m_pathCapacity[3];
    QLabel* lblMemory;
};
