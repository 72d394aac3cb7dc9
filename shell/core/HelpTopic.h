#pragma once
#include <QString>
#include <QStringList>

// Help topics as the help viewer shows them: a title and paragraphs, which
// the viewer's text joins with CR LF CR LF (no separator at either end).
namespace help {

QString joinParagraphs(const QStringList& paragraphs);

// The launcher's topic, "Uno sguardo a Tessarin.".
QString launcherTitle();
QStringList launcherParagraphs();

}  // namespace help
