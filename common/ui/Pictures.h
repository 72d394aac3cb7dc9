#pragma once
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's own pictures, drawn at run time: the logotype, the launcher's
// app pictures, name buttons, descriptions and icons, and the pictures of the
// login, password-change, help, about and credits windows.
namespace pictures {

inline const QColor kBrandBlue = QColor(0x38, 0x79, 0xBB);

QPixmap productLogo(int side);                   // the mark: stacked sheets with a "T"
QPixmap wordmark(const QSize& size);             // the word "Tessarin"
QPixmap logotype(const QSize& size);             // the word beside the mark
QPixmap subtitle(const QString& text, const QSize& size);

QPixmap mailApp(const QSize& size);              // an envelope with its stamp
QPixmap deedsApp(const QSize& size);             // a scroll with a wax seal
QPixmap otherDocsApp(const QSize& size);         // a folder holding papers
QPixmap nameButton(const QString& name, const QColor& color, const QSize& size);
QPixmap description(const QString& text, const QSize& size);

QPixmap infoIcon(int side);
QPixmap helpIcon(int side);
QPixmap creditsIcon(int side);
QPixmap exitIcon(int side);
QPixmap webStrip(const QString& address, const QSize& size);

QPixmap padlock(const QSize& size);
QPixmap key(const QSize& size);
// An icon beside a heading text, on a transparent ground.
QPixmap heading(const QPixmap& icon, const QString& text, const QSize& size);
QPixmap pdfIcon(int side);
QPixmap envelopeIcon(const QSize& size);
QPixmap globeIcon(int side);
QPixmap clearIcon(int side);
QPixmap credits(const QSize& size);

}  // namespace pictures
