/*
 * Drives a register's record window: it reads and writes the on-screen form through RecordForm,
 * the archive through Archive, and speaks to the user through Prompter. The position label is the
 * shared state. When empty, it marks a record not yet stored; otherwise it holds the 1-based slot
 * of the record on screen. Save, navigation and duplicate all branch on it. Each operation opens
 * the archive from the path callback and closes it before showing any message. A proposed number
 * is checked only when save appends, and is forgotten after a successful append or a new blank
 * record.
 */
#include "common/RecordCycle.h"

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/Messages.h"
#include "common/Text.h"

const QString RecordCycle::kPosition = QStringLiteral("lblPosizione");

RecordCycle::RecordCycle(const RegisterDescription& reg, RecordForm& form, Prompter& prompter,
                         std::function<QString()> archivePath)
    : m_reg(reg), m_form(form), m_prompter(prompter), m_path(std::move(archivePath)) {}

QString RecordCycle::position() const { return text::trim(m_form.text(kPosition)); }

void RecordCycle::newBlankRecord() {
    for (const FieldDef& f : m_reg.fields)
        if (f.role == FieldRole::Edit && !m_reg.keptOnNew.contains(f.component)) {
            if (f.component == m_reg.dateOnNew)
                m_form.setText(f.component, formats::shortDate(clock_::today()));
            else
                m_form.setText(f.component, QString());
        }
    for (const KindOption& o : m_reg.kindOptions) m_form.setChecked(o.component, false);
    if (!m_reg.flagComponent.isEmpty()) m_form.setChecked(m_reg.flagComponent, false);
    for (const FieldDef& f : m_reg.fields)
        if (f.role == FieldRole::HiddenLabel) m_form.setText(f.component, QString());
    m_form.setText(kPosition, QString());
    m_form.focus(m_reg.firstField);
    // Forgets any pending proposal, so a later save appends without checking the number.
    m_proposal = Proposal();
}

void RecordCycle::propose(qint64 count, std::function<QString(qint64)> rule) {
    // The rule is kept so that save can compute a fresh number from a newer count when this one
    // has been taken.
    m_proposal = Proposal{rule(count), count, std::move(rule)};
    m_form.setText(m_reg.numberedField, m_proposal.number);
}

bool RecordCycle::proposalTaken(qint64 countNow) const {
    // All three conditions must hold: a proposal exists, the archive has grown since it was made,
    // and the edit still shows the proposed text. Proposed at count 41, untouched, with the count
    // now 42: taken. Edited by hand: not taken, and the typed number is saved as typed.
    return !m_proposal.number.isEmpty() && countNow > m_proposal.count &&
           text::trim(m_form.text(m_reg.numberedField)) == m_proposal.number;
}

const RequiredField* RecordCycle::firstMissing() const {
    for (const RequiredField& r : m_reg.required) {
        const FieldDef* f = m_reg.fieldForComponent(r.component);
        bool missing;
        // A required component that has no field of its own and names the flag field stands for
        // the kind radio buttons. It counts as missing only when no kind button is checked.
        if (!f && !m_reg.kindOptions.isEmpty() && m_reg.flagField() && r.component == m_reg.flagField()->name) {
            missing = true;
            for (const KindOption& o : m_reg.kindOptions)
                if (m_form.isChecked(o.component)) missing = false;
        } else {
            missing = text::trim(m_form.text(r.component)).isEmpty();
        }
        if (missing) return &r;
    }
    return nullptr;
}

Record RecordCycle::buildRecord() const {
    Record rec(m_reg);
    for (const FieldDef& f : m_reg.fields) {
        switch (f.role) {
        case FieldRole::Edit:
        case FieldRole::HiddenLabel:
            rec.setText(f, m_form.text(f.component));
            break;
        case FieldRole::MailKind: {
            QString kind;
            for (const KindOption& o : m_reg.kindOptions)
                if (m_form.isChecked(o.component)) kind = o.text;
            rec.setText(f, kind);
            break;
        }
        case FieldRole::YesNoFlag:
            rec.setText(f, m_form.isChecked(f.component) ? field::kYes : field::kNo);
            break;
        }
    }
    return rec;
}

void RecordCycle::save() {
    if (const RequiredField* missing = firstMissing()) {
        // Only the first missing field is reported and focused, and the archive is never opened.
        m_prompter.message(MessageKind::Warning, msg::kRequiredPrefix + missing->tail);
        m_form.focus(missing->focus);
        return;
    }
    bool appended = false;
    try {
        Archive archive(m_path(), m_reg.recordSize);
        const QString p = position();
        if (!p.isEmpty()) {
            bool ok = false;
            const qint64 pos = p.toLongLong(&ok);
            // A position label that is not a positive integer takes the same path as an archive
            // failure and shows the access message.
            if (!ok || pos < 1) throw ArchiveError(QStringLiteral("position ") + p);
            archive.seek(pos - 1);
            archive.write(buildRecord().bytes());
            m_form.setText(kPosition, QString::number(archive.position()));
        } else {
            // The proposal is checked against the count under the lock of the
            // append itself, so no other save can take the number in between.
            qint64 countNow = 0;
            // The callback receives the record count seen by the append and returns false when the
            // proposal was taken; the branch below treats a negative slot as that refusal.
            const qint64 slot = archive.append(buildRecord().bytes(), [&](qint64 count) {
                countNow = count;
                return !proposalTaken(count);
            });
            if (slot < 0) {
                archive.close();
                // A new proposal is made from the count the append saw, so the next save offers
                // the number that is now next.
                propose(countNow, m_proposal.rule);
                m_prompter.message(MessageKind::Warning, m_reg.numberTakenWarning);
                m_form.focus(m_reg.numberedField);
                return;
            }
            m_form.setText(kPosition, QString::number(archive.position()));
            m_proposal = Proposal();
            appended = true;
        }
        archive.close();
    } catch (const ArchiveError&) {
        m_prompter.message(MessageKind::Error, msg::kArchiveAccess);
        return;
    }
    // appended distinguishes an insert from an overwrite at an existing position, and that choice
    // selects the message.
    m_prompter.message(MessageKind::Information, appended ? msg::kInserted : msg::kUpdated);
}

void RecordCycle::fill(const RegisterDescription& reg, RecordForm& form, const Record& record, qint64 position) {
    for (const FieldDef& f : reg.fields)
        if (f.role == FieldRole::Edit) form.setText(f.component, record.text(f));
    for (const FieldDef& f : reg.fields) {
        if (f.role == FieldRole::MailKind) {
            const QString kind = record.text(f);
            for (const KindOption& o : reg.kindOptions)
                if (o.text == kind) {
                    // A stored kind that matches no option leaves every button as it was. A match
                    // clears the other buttons first, so only that one stays checked.
                    for (const KindOption& other : reg.kindOptions) form.setChecked(other.component, false);
                    form.setChecked(o.component, true);
                }
        } else if (f.role == FieldRole::YesNoFlag) {
            const QString flag = record.text(f);
            // A flag text that is neither yes nor no leaves the check box unchanged.
            if (flag == field::kYes) form.setChecked(f.component, true);
            else if (flag == field::kNo) form.setChecked(f.component, false);
        }
    }
    for (const FieldDef& f : reg.fields)
        if (f.role == FieldRole::HiddenLabel) form.setText(f.component, record.text(f));
    form.setText(kPosition, QString::number(position));
}

void RecordCycle::fill(const Record& record, qint64 position) { fill(m_reg, m_form, record, position); }

void RecordCycle::load(Archive& archive, qint64 position) {
    // The form counts positions from 1, so position 1 seeks slot 0.
    archive.seek(position - 1);
    const Record rec(m_reg, archive.read());
    const qint64 shown = archive.position();
    archive.close();
    fill(rec, shown);
}

namespace {
// Runs one navigation rule; archive failures become the access message,
// shown once the archive has been released.
template <typename Fn>
void navigate(Prompter& prompter, Fn&& fn) {
    try {
        fn();
    } catch (const ArchiveError&) {
        prompter.message(MessageKind::Error, msg::kArchiveAccess);
    }
}
}  // namespace

// Each button opens the archive once, applies its rule and closes the archive
// before any message.
void RecordCycle::first() {
    navigate(m_prompter, [&] {
        Archive archive(m_path(), m_reg.recordSize);
        if (archive.count() == 0) {
            archive.close();
            return m_prompter.message(MessageKind::Information, msg::kEmptyArchive);
        }
        load(archive, 1);
    });
}

void RecordCycle::previous() {
    navigate(m_prompter, [&] {
        const QString p = position();
        Archive archive(m_path(), m_reg.recordSize);
        const qint64 count = archive.count();
        // On the first record, previous does nothing, and this check runs before the empty-archive
        // test.
        if (p == QLatin1String("1")) return archive.close();
        if (count == 0) {
            archive.close();
            return m_prompter.message(MessageKind::Information, msg::kEmptyArchive);
        }
        if (p.isEmpty()) return load(archive, 1);
        bool ok = false;
        const qint64 pos = p.toLongLong(&ok);
        if (!ok || pos < 2) throw ArchiveError(QStringLiteral("position ") + p);
        load(archive, pos - 1);
    });
}

void RecordCycle::next() {
    navigate(m_prompter, [&] {
        const QString p = position();
        bool ok = true;
        const qint64 pos = p.isEmpty() ? 0 : p.toLongLong(&ok);
        Archive archive(m_path(), m_reg.recordSize);
        const qint64 count = archive.count();
        if (count == 0) {
            archive.close();
            // An empty archive also clears the position, so the label cannot point past the end.
            m_form.setText(kPosition, QString());
            return m_prompter.message(MessageKind::Information, msg::kEmptyArchive);
        }
        if (!ok || pos < 0) throw ArchiveError(QStringLiteral("position ") + p);
        // At or past the last record, next leaves the window as it is. From a new record (empty
        // label, pos 0), it loads record 1.
        if (pos >= count) return archive.close();
        load(archive, pos + 1);
    });
}

void RecordCycle::last() {
    navigate(m_prompter, [&] {
        Archive archive(m_path(), m_reg.recordSize);
        const qint64 count = archive.count();
        if (count == 0) {
            archive.close();
            return m_prompter.message(MessageKind::Information, msg::kEmptyArchive);
        }
        load(archive, count);
    });
}

void RecordCycle::duplicate() {
    if (position().isEmpty()) {
        m_prompter.message(MessageKind::Warning, msg::kDuplicateNeedsStored);
        return;
    }
    // The copy keeps the visible fields but clears txtCopia, the flag, the hidden labels and the
    // position, so the next save appends it as a new record.
    m_form.setText(QStringLiteral("txtCopia"), QString());
    if (!m_reg.flagComponent.isEmpty()) m_form.setChecked(m_reg.flagComponent, false);
    for (const FieldDef& f : m_reg.fields)
        if (f.role == FieldRole::HiddenLabel) m_form.setText(f.component, QString());
    m_form.setText(kPosition, QString());
    try {
        // Opening and closing the archive tests access before the copy is confirmed; if this
        // fails, the form has already been cleared.
        Archive archive(m_path(), m_reg.recordSize);
        m_form.focus(m_reg.firstField);
        archive.close();
    } catch (const ArchiveError&) {
        m_prompter.message(MessageKind::Warning, msg::kArchiveAccess);
        return;
    }
    m_prompter.message(MessageKind::Information, msg::kDuplicated);
}
