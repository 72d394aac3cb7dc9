/*
 * Holds the table of the program's windows and creates them all at start. Each entry pairs a class
 * name and an instance name with a factory taking the shared AppContext. createWindows builds each
 * window in table order, names it after its instance name and registers it; windows later find
 * each other by that name through the registry. createWindows shows only the first window it
 * builds.
 */
#include "shell/Startup.h"

#include <QWidget>

#include "common/ui/AppContext.h"
#include "deeds/TfrmAtti.h"
#include "deeds/TfrmCodFisc.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmExpAtti.h"
#include "deeds/TfrmPartitaIva.h"
#include "deeds/TfrmStampaAtto.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmMenuProtocollo.h"
#include "mail/TfrmNumerazione.h"
#include "mail/TfrmProtocollo.h"
#include "mail/TfrmRiepProtocollo.h"
#include "mail/TfrmStampaProtocollo.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmExpAltri.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "shell/AboutWindows.h"
#include "shell/Launcher.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "shell/dialogs/Attachments.h"
#include "shell/dialogs/DatePicker.h"
#include "shell/dialogs/HelpViewer.h"

const QVector<WindowEntry>& windowTable() {
    // Built once on first call and kept for the program's life; order is significant, since the
    // first entry becomes the main form.
    static const QVector<WindowEntry> table = {
        {"TfrmPassword", "frmPassword", [](AppContext& c) -> QWidget* { return new TfrmPassword(c); }},
        {"TfrmAvvio", "frmAvvio", [](AppContext& c) -> QWidget* { return new TfrmAvvio(c); }},
        {"TfrmAllegaCartella", "frmAllegaCartella",
         [](AppContext& c) -> QWidget* { return new TfrmAllegaCartella(c); }},
        {"TfrmAltri", "frmAltri", [](AppContext& c) -> QWidget* { return new TfrmAltri(c); }},
        {"TfrmAtti", "frmAtti", [](AppContext& c) -> QWidget* { return new TfrmAtti(c); }},
        {"TfrmCalendario", "frmCalendario", [](AppContext& c) -> QWidget* { return new TfrmCalendario(c); }},
        {"TfrmCambiaPassword", "frmCambiaPassword",
         [](AppContext& c) -> QWidget* { return new TfrmCambiaPassword(c); }},
        {"TfrmCodFisc", "frmCodFisc", [](AppContext& c) -> QWidget* { return new TfrmCodFisc(c); }},
        {"TfrmDaCompletare", "frmDaCompletare",
         [](AppContext& c) -> QWidget* {
             // The two list windows receive an explicit creation mode, which forces the parent
             // argument to be written out as nullptr.
             return new TfrmDaCompletare(c, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
         }},
        {"TfrmDaRegistrare", "frmDaRegistrare",
         [](AppContext& c) -> QWidget* {
             return new TfrmDaRegistrare(c, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
         }},
        {"TfrmExpAltri", "frmExpAltri", [](AppContext& c) -> QWidget* { return new TfrmExpAltri(c); }},
        {"TfrmExpAtti", "frmExpAtti", [](AppContext& c) -> QWidget* { return new TfrmExpAtti(c); }},
        {"TfrmExpProtocollo", "frmExpProtocollo",
         [](AppContext& c) -> QWidget* { return new TfrmExpProtocollo(c); }},
        {"TfrmGuida", "frmGuida", [](AppContext& c) -> QWidget* { return new TfrmGuida(c); }},
        {"TfrmInfo", "frmInfo", [](AppContext& c) -> QWidget* { return new TfrmInfo(c); }},
        {"TfrmMenuProtocollo", "frmMenuProtocollo",
         [](AppContext& c) -> QWidget* { return new TfrmMenuProtocollo(c); }},
        {"TfrmNumerazione", "frmNumerazione", [](AppContext& c) -> QWidget* { return new TfrmNumerazione(c); }},
        {"TfrmPartitaIva", "frmPartitaIva", [](AppContext& c) -> QWidget* { return new TfrmPartitaIva(c); }},
        {"TfrmProtocollo", "frmProtocollo", [](AppContext& c) -> QWidget* { return new TfrmProtocollo(c); }},
        {"TfrmRiepProtocollo", "frmRiepProtocollo",
         [](AppContext& c) -> QWidget* { return new TfrmRiepProtocollo(c); }},
        {"TfrmSplash", "frmSplash", [](AppContext& c) -> QWidget* { return new TfrmSplash(c); }},
        {"TfrmStampaAltri", "frmStampaAltri", [](AppContext& c) -> QWidget* { return new TfrmStampaAltri(c); }},
        {"TfrmStampaAtto", "frmStampaAtto", [](AppContext& c) -> QWidget* { return new TfrmStampaAtto(c); }},
        {"TfrmStampaProtocollo", "frmStampaProtocollo",
         [](AppContext& c) -> QWidget* { return new TfrmStampaProtocollo(c); }},
        {"TfrmTrovaAltri", "frmTrovaAltri", [](AppContext& c) -> QWidget* { return new TfrmTrovaAltri(c); }},
        {"TfrmTrovaAtti", "frmTrovaAtti", [](AppContext& c) -> QWidget* { return new TfrmTrovaAtti(c); }},
        {"TfrmTrovaProtocollo", "frmTrovaProtocollo",
         [](AppContext& c) -> QWidget* { return new TfrmTrovaProtocollo(c); }},
    };
    return table;
}

void createWindows(AppContext& ctx) {
    QWidget* mainForm = nullptr;
    for (const WindowEntry& entry : windowTable()) {
        // Each window is registered right after it is built, so a constructor that looks up
        // another window finds only those earlier in the table.
        QWidget* w = entry.create(ctx);
        // Object name and registry key are the same instance name, for example "frmAvvio" for the
        // launcher.
        w->setObjectName(entry.instanceName);
        ctx.windows.add(entry.instanceName, w);
        // Keeps the first window built, the login window in this table, as the one to show.
        if (!mainForm) mainForm = w;
    }
    // Nothing is shown for an empty table.
    if (mainForm) mainForm->show();
}
