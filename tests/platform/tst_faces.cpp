// Every face the program draws with is on the machine as that face: the
// family the windows, pictures and reports name (after the program's
// substitutions), in the weight and slant they ask for. Where a face is
// missing the toolkit quietly draws another family, thickens the regular
// face or slants the upright one, and the pictures read differently.
//
// What is drawn is read from the font file itself: its family and its style
// name, and the bold and italic bits of its header. The toolkit's own weight()
// and italic() report what was asked for, not what was found.
#include <QtTest>

#include <QFontInfo>
#include <QRawFont>
#include <QtEndian>

#include "platform/Fonts.h"
#include "support/WindowGuard.h"

namespace {

// The bold and italic bits of the font file's header ('head' table, macStyle).
struct FileStyle {
    bool bold = false;
    bool italic = false;
};

FileStyle fileStyle(const QRawFont& raw) {
    const QByteArray head = raw.fontTable("head");
    if (head.size() < 46) return {};
    const quint16 macStyle = qFromBigEndian<quint16>(head.constData() + 44);
    return {(macStyle & 1) != 0, (macStyle & 2) != 0};
}

}  // namespace

class FacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void facesAreInstalled_data();
    void facesAreInstalled();
};

void FacesTest::facesAreInstalled_data() {
    QTest::addColumn<QString>("asked");  // the family the program names; empty: the toolkit's default font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family");  // the family drawn
    QTest::addColumn<QString>("face");    // the face's name, for the message
    // The windows' texts, captions, edits and buttons; the pictures' words;
    // the list reports' bars.
    QTest::newRow("Verdana") << "Verdana" << false << false << "DejaVu Sans"
                             << "DejaVu Sans Book";
    QTest::newRow("Verdana bold") << "Verdana" << true << false << "DejaVu Sans"
                                  << "DejaVu Sans Bold";
    // The launcher's subtitle, the credits' motto.
    QTest::newRow("Verdana italic") << "Verdana" << false << true << "DejaVu Sans"
                                    << "DejaVu Sans Oblique";
    // The export window's logos.
    QTest::newRow("Verdana bold italic") << "Verdana" << true << true << "DejaVu Sans"
                                         << "DejaVu Sans Bold Oblique";
    // Information panels, links.
    QTest::newRow("Tahoma") << "Tahoma" << false << false << "DejaVu Sans"
                            << "DejaVu Sans Book";
    // The record sheets; the help topic's title.
    QTest::newRow("Arial") << "Arial" << false << false << "Liberation Sans"
                           << "Liberation Sans Regular";
    QTest::newRow("Arial bold") << "Arial" << true << false << "Liberation Sans"
                                << "Liberation Sans Bold";
    // The lists and their reports; the checker's field.
    QTest::newRow("Courier New") << "Courier New" << false << false << "Liberation Mono"
                                 << "Liberation Mono Regular";
    QTest::newRow("Courier New bold") << "Courier New" << true << false << "Liberation Mono"
                                      << "Liberation Mono Bold";
    // The product logo's initial and the information icon; the wordmark.
    QTest::newRow("DejaVu Serif bold") << "DejaVu Serif" << true << false << "DejaVu Serif"
                                       << "DejaVu Serif Bold";
    QTest::newRow("DejaVu Serif bold italic") << "DejaVu Serif" << true << true << "DejaVu Serif"
                                              << "DejaVu Serif Bold Italic";
    // The tool-bar icons' letters.
    QTest::newRow("DejaVu Sans bold") << "DejaVu Sans" << true << false << "DejaVu Sans"
                                      << "DejaVu Sans Bold";
    // Message boxes, file pickers and every widget that names no font.
    QTest::newRow("default") << QString() << false << false << "DejaVu Sans"
                             << "DejaVu Sans Book";
}

// The face drawn is the one asked for: its family, a file of its own for the
// bold (not the regular one thickened), for the italic (not the upright one
// slanted), and no bold or italic where none was asked.
void FacesTest::facesAreInstalled() {
    QFETCH(QString, asked);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    QFETCH(QString, face);
    QFont font = asked.isEmpty() ? QGuiApplication::font() : QFont(asked);
    if (!asked.isEmpty()) {
        font.setBold(bold);
        font.setItalic(italic);
    }
    font.setPixelSize(24);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY2(raw.isValid(), qPrintable(face + QStringLiteral(": no font at all")));
    const FileStyle drawn = fileStyle(raw);
    QString shown = QFontInfo(font).family() + QLatin1Char(' ') + raw.styleName();
    if (bold && !drawn.bold) shown += QStringLiteral(", thickened");
    if (italic && !drawn.italic) shown += QStringLiteral(", slanted");
    const bool asThatFace =
        raw.familyName().compare(family, Qt::CaseInsensitive) == 0 && drawn.bold == bold && drawn.italic == italic;
    QVERIFY2(asThatFace, qPrintable(face + QStringLiteral(" is not installed: shown as ") + shown));
}

TESSARIN_TEST_MAIN(FacesTest)
#include "tst_faces.moc"
