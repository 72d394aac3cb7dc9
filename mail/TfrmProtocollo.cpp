#include "mail/TfrmProtocollo.h"

#include <memory>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/Messages.h"
#include "common/Record.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "mail/ProtocolloWindowPlan.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmNumerazione.h"
#include "mail/TfrmRiepProtocollo.h"
#include "mail/TfrmStampaProtocollo.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "mail/core/MailSettings.h"
#include "mail/core/Numbering.h"

namespace {
const QString kInizio = QStringLiteral("lblInizio");
const QString kSolare = QStringLiteral("lblSolare");
}  // namespace

TfrmProtocollo::TfrmProtocollo(AppContext& ctx) : RecordWindow(ctx, mailRegister(), protocolloWindowPlan()) {
    formats::apply();
    setText(kInizio, QStringLiteral("1"));
    setText(kSolare, QStringLiteral("ANNO"));

    onTool(QStringLiteral("cmdNuovo"), [this] { cmdNuovoClick(); });
    onTool(QStringLiteral("cmdTrova"), [this] { TfrmTrovaProtocollo::open(m_ctx, this); });
    onTool(QStringLiteral("cmdRiepilogo"), [this] { TfrmRiepProtocollo::open(m_ctx, this); });
    onTool(QStringLiteral("cmdStampa"), [this] { TfrmStampaProtocollo::open(m_ctx, this); });
    onTool(QStringLiteral("cmdEsporta"), [this] { TfrmExpProtocollo::open(m_ctx, this); });
    onTool(QStringLiteral("cmdNumerazione"), [this] { cmdNumerazioneClick(); });
}

QString TfrmProtocollo::archivePath() const {
    return text::trim(text(QStringLiteral("lblFile")));
}

// Office and operator come back from the settings file at every showing; a
// file that cannot be written back stops the showing before the new record.
void TfrmProtocollo::formShow() {
    Settings settings(m_ctx.path(mailsettings::kFile));
    setText(QStringLiteral("txtUfficio"), settings.value(mailsettings::kOfficeSection, mailsettings::kOfficeKey));
    setText(QStringLiteral("txtOperatore"), settings.value(mailsettings::kOfficeSection, mailsettings::kOperatorKey));
    settings.release();
    subNuovoRecord();
}

void TfrmProtocollo::formClose() {
    Settings settings(m_ctx.path(mailsettings::kFile));
    settings.setValue(mailsettings::kOfficeSection, mailsettings::kOfficeKey,
                      text::trim(text(QStringLiteral("txtUfficio"))));
    settings.setValue(mailsettings::kOfficeSection, mailsettings::kOperatorKey,
                      text::trim(text(QStringLiteral("txtOperatore"))));
    settings.release();
    RecordWindow::formClose();
}

// Reads the numbering settings into lblInizio and lblSolare; reading writes
// the file back. A file that cannot be read or written back is reported as
// the archive access failure it is to the user, and nothing is proposed.
bool TfrmProtocollo::readNumberingSettings() {
    try {
        Settings settings(m_ctx.path(mailsettings::kFile));
        setText(kInizio, settings.value(mailsettings::kNumberingSection, mailsettings::kStartKey));
        setText(kSolare, settings.value(mailsettings::kNumberingSection, mailsettings::kYearSuffixKey));
        settings.release();
    } catch (const SettingsError&) {
        m_ctx.prompter->message(MessageKind::Error, msg::kArchiveAccess);
        return false;
    }
    return true;
}

// The proposed number is the start number plus the records already in the
// year archive, followed by today's year when the settings ask for it. The
// same rule proposes the next number again when another workstation has
// added records before this one is saved.
void TfrmProtocollo::cmdNuovoClick() {
    if (!readNumberingSettings()) return;
    if (text::trim(text(kInizio)).isEmpty()) setText(kInizio, QStringLiteral("1"));
    try {
        qint64 count = 0;
        {
            Archive archive(archivePath(), m_reg.recordSize);
            count = archive.count();
            archive.close();
        }
        subNuovoRecord();
        qint64 start = 0;
        if (!numbering::parseWholeNumber(text::trim(text(kInizio)), &start))
            throw ArchiveError(QStringLiteral("start number ") + text(kInizio));
        const bool yearSuffix = text::trim(text(kSolare)) == field::kYes;
        cycle().propose(count, [start, yearSuffix](qint64 records) {
            return numbering::proposedNumber(start + records, yearSuffix, clock_::today());
        });
        setText(QStringLiteral("txtDataReg"), formats::shortDate(clock_::today()));
        focus(QStringLiteral("txtCategoria"));
    } catch (const std::exception&) {
        m_ctx.prompter->message(MessageKind::Error, msg::kArchiveAccess);
    }
}

void TfrmProtocollo::cmdNumerazioneClick() {
    auto dialog = std::make_unique<TfrmNumerazione>(m_ctx, this);
    dialog->setCallerTag(m_reg.tag);
    dialog->exec();
}
