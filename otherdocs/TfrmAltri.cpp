#include "otherdocs/TfrmAltri.h"

#include <QStringList>

#include "common/Clock.h"
#include "otherdocs/AltriWindowSpec.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmExpAltri.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "shell/AppContext.h"

TfrmAltri::TfrmAltri(AppContext& ctx) : RecordWindow(ctx, otherDocsRegister(), altriWindowSpec()) {
    formats::apply();

    // Tab order of the panel: the edits in record order, the check box
    // between the subjects and the notes, the strip's buttons after the copy.
    QStringList order;
    for (const FieldDef& f : description().fields) {
        if (f.role != FieldRole::Edit) continue;
        if (f.component == QLatin1String("txtNote")) order << description().flagComponent;
        order << f.component;
    }
    order << QStringLiteral("btnSfoglia") << QStringLiteral("btnApri");
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(findChild<QWidget*>(order.at(i)), findChild<QWidget*>(order.at(i + 1)));

    onTool(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onTool(QStringLiteral("cmdDaCompletare"), [this] { cmdDaCompletareClick(); });
    onTool(QStringLiteral("cmdStampa"), [this] { cmdStampaClick(); });
    onTool(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
}

QString TfrmAltri::archivePath() const {
    return m_ctx.path(m_reg.archiveFile);
}

void TfrmAltri::cmdTrovaClick() {
    TfrmTrovaAltri::open(m_ctx, this);
}

void TfrmAltri::cmdDaCompletareClick() {
    TfrmDaCompletare::open(m_ctx, this);
}

void TfrmAltri::cmdStampaClick() {
    TfrmStampaAltri::open(m_ctx, this);
}

void TfrmAltri::cmdEsportaClick() {
    TfrmExpAltri::open(m_ctx, this);
}
