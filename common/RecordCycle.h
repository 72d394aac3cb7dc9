#pragma once
#include <QString>
#include <functional>

#include "common/Prompter.h"
#include "common/Record.h"
#include "common/RecordForm.h"
#include "common/RegisterDescription.h"

class Archive;

// The record window cycle shared by the three registers: new blank record,
// save, first, previous, next, last, fill from a record and duplicate.
class RecordCycle {
public:
    // The archive path is asked for at every operation (the mail register's
    // changes with the year opened).
    RecordCycle(const RegisterDescription& reg, RecordForm& form, Prompter& prompter,
                std::function<QString()> archivePath);

    static const QString kPosition;  // "lblPosizione"

    void newBlankRecord();  // empties the window for a new record
    // Proposes `rule(count)`, made from the archive's record count, in the
    // register's numbered edit of the new record on screen. Saved with that
    // number still there after another workstation has added records, the
    // record is not stored: `rule` proposes the number now next instead and
    // the user is told to save again. Only an append checks the proposal; a
    // new blank record forgets it.
    void propose(qint64 count, std::function<QString(qint64 count)> rule);
    void save();
    void first();
    void previous();
    void next();
    void last();
    void duplicate();

    Record buildRecord() const;
    // Fills the window from a stored record and sets its 1-based position.
    void fill(const Record& record, qint64 position);
    static void fill(const RegisterDescription& reg, RecordForm& form, const Record& record, qint64 position);

    // Returns the first missing required field, or nullptr.
    const RequiredField* firstMissing() const;

private:
    // Reads record `position` (1-based), closes the archive and fills the window.
    void load(Archive& archive, qint64 position);
    QString position() const;
    // True when the numbered edit still holds a proposal made before the
    // archive grew to `countNow` records.
    bool proposalTaken(qint64 countNow) const;

    const RegisterDescription& m_reg;
    RecordForm& m_form;
    Prompter& m_prompter;
    std::function<QString()> m_path;

    struct Proposal {
        QString number;  // as proposed; empty when there is none
        qint64 count = 0;
        std::function<QString(qint64)> rule;
    } m_proposal;
};
