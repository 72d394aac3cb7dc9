// The program's own pictures as the user sees them: the texts they carry are
// drawn and fit the picture, headings show their icon, the credits picture
// names the three apps, the PDF icon says PDF; each tool-bar icon has a
// drawing of its own and the navigation arrows point the way they lead.
#include <QtTest>

#include <QPainter>
#include <QPixmap>

#include "common/ui/Pictures.h"
#include "common/ui/ToolIcons.h"
#include "platform/Fonts.h"
#include "support/InkWords.h"
#include "support/Pixels.h"
#include "support/WindowGuard.h"

namespace {

// The box around the pixels where two pictures of one size differ.
QRect differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QImage image(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture drawn with `text`, or with no text at all.
QImage textPicture(const QString& kind, const QString& text) {
    if (kind == QLatin1String("heading, about"))
        return image(pictures::heading(pictures::infoIcon(80), text, QSize(410, 100)));
    if (kind == QLatin1String("heading, help"))
        return image(pictures::heading(pictures::helpIcon(56), text, QSize(520, 60)));
    if (kind == QLatin1String("name button"))
        return image(pictures::nameButton(text, QColor(0xB0, 0x3A, 0x2E), QSize(270, 46)));
    if (kind == QLatin1String("description")) return image(pictures::description(text, QSize(290, 150)));
    if (kind == QLatin1String("subtitle")) return image(pictures::subtitle(text, QSize(920, 40)));
    if (kind == QLatin1String("web strip")) return image(pictures::webStrip(text, QSize(959, 44)));
    qFatal("no picture %s", qPrintable(kind));
}

// The text alone, to be read glyph by glyph: black where two pictures of one
// size differ by more than `rim` (above 0 the soft rim of each stroke is left
// out, so that close letters stay apart), white elsewhere.
QImage textAlone(const QImage& a, const QImage& b, int rim) {
    QImage out(a.size(), QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const bool clear = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > rim;
            out.setPixel(x, y, clear ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return out;
}

// The columns of a tool icon that hold white pixels (the arrows are white on blue).
QPair<int, int> whiteColumns(const QImage& icon) {
    int first = icon.width(), last = -1;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 230 && c.green() > 230 && c.blue() > 230) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    return {first, last};
}

// The white pixels in the left half less those in the right half.
int whiteLeftOverRight(const QImage& icon) {
    int balance = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 230 && c.green() > 230 && c.blue() > 230)
                balance += x < icon.width() / 2 ? 1 : (x >= (icon.width() + 1) / 2 ? -1 : 0);
        }
    return balance;
}

// How much of a pixel is covered by the white letters on the red ground:
// 0 on the ground, 1 on white.
double whiteShare(const QImage& image, int x, int y, int ground) {
    return qBound(0.0, (inkwords::greyAt(image, x, y) - ground) / double(255 - ground), 1.0);
}

// A pixel is ink where the white covers most of it: the letters' strokes are
// a pixel or two wide; below half they run together, above three quarters
// they break (the share in the middle holds 21 grey steps either way).
constexpr double kCovered = 0.63;

// The capital that looks most like the glyph: each drawn white on black by
// this test, in a bold sans-serif face, at the sizes and sub-pixel places
// where its box comes out as large as the glyph's, and compared pixel by pixel.
QChar likeliestCapital(const QImage& image, const QRect& box, int ground) {
    QChar best;
    double bestDistance = 1e9;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int px = box.height(); px <= 2 * box.height(); ++px)
            for (int place = 0; place < 16; ++place) {
                QImage drawn(4 * px, 2 * px, QImage::Format_ARGB32);
                drawn.fill(Qt::black);
                QPainter p(&drawn);
                QFont f(QStringLiteral("DejaVu Sans"));
                f.setBold(true);
                f.setPixelSize(px);
                p.setFont(f);
                p.setPen(Qt::white);
                p.drawText(QPointF(px + place % 4 / 4.0, 1.5 * px + place / 4 / 4.0), QString(QLatin1Char(letter)));
                p.end();
                QRect ink;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        if (whiteShare(drawn, x, y, 0) >= kCovered) ink |= QRect(x, y, 1, 1);
                if (ink.size() != box.size()) continue;
                double distance = 0;
                for (int y = 0; y < box.height(); ++y)
                    for (int x = 0; x < box.width(); ++x) {
                        const double d = whiteShare(image, box.left() + x, box.top() + y, ground) -
                                         whiteShare(drawn, ink.left() + x, ink.top() + y, 0);
                        distance += d * d;
                    }
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = QLatin1Char(letter);
                }
            }
    return best;
}

const QStringList kToolIcons = {
    "nuovo",   "duplica", "salva",     "trova",       "file",         "stampa",       "primo",  "indietro", "avanti",
    "ultimo",  "esporta", "riepilogo", "numerazione", "daregistrare", "dacompletare", "guida",  "esci",     "cancella",
    "codfisc", "mano",    "copia",     "diploma",     "busta",        "documento",    "persona"};

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void textIsDrawnAndFits_data();
    void textIsDrawnAndFits();
    void headingShowsItsIcon();
    void creditsNameTheThreeApps();
    void pdfIconSaysPdf();
    void toolIconsHaveTheirOwnDrawing_data();
    void toolIconsHaveTheirOwnDrawing();
    void navigationArrowsPointTheirWay();
};

void PicturesTest::textIsDrawnAndFits_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");    // 0: a text in several lines or in small type, where words touch
    QTest::addColumn<int>("letters");  // 0: letters that may touch
    QTest::newRow("heading, about") << "heading, about"
                                    << "Informazioni su Tessarin" << 3 << 0;
    QTest::newRow("heading, help") << "heading, help"
                                   << "Guida all'utilizzo del software" << 4 << 0;
    QTest::newRow("name button, mail") << "name button"
                                       << "CORVAMO" << 1 << 7;
    QTest::newRow("name button, deeds") << "name button"
                                        << "RERE Z ADIRIRIDU" << 3 << 14;
    QTest::newRow("name button, other documents") << "name button"
                                                  << "DIROR OZIZIZEVE" << 2 << 14;
    QTest::newRow("description")
        << "description"
        << "Cataloga qualsiasi tipo di documento, singolo o parte di un fascicolo, registrando chi lo ha prodotto "
           "e quando, di che cosa tratta e dove \u00e8 conservato il documento cartaceo."
        << 0 << 0;
    QTest::newRow("subtitle") << "subtitle"
                              << "Software per protocollare la posta in arrivo, in partenza e interna, archiviare atti "
                                 "e scritture private e registrare qualsiasi altro documento"
                              << 0 << 0;
    QTest::newRow("web strip") << "web strip"
                               << "https://www.tessarin.example/" << 1 << 0;
}

// The text shows (the picture differs from the same picture without it) and
// stands whole inside the picture, clear of its edges: a long text shrinks.
// A text on one line shows all its words, a name in capitals all its letters.
void PicturesTest::textIsDrawnAndFits() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const QImage with = textPicture(kind, text);
    const QImage without = textPicture(kind, QString());
    const QRect drawn = differing(with, without);
    QVERIFY2(!drawn.isEmpty(), "no text drawn");
    // On one line, its words; a name in capitals shows each of its letters.
    QFETCH(int, words);
    QFETCH(int, letters);
    if (words > 0)
        QCOMPARE(inkwords::words(inkwords::glyphs(textAlone(with, without, 0), inkwords::dark, 1)).size(), words);
    if (letters > 0) QCOMPARE(inkwords::glyphs(textAlone(with, without, 240), inkwords::dark, 1).size(), letters);
    const QRect inside = with.rect().adjusted(1, 1, -1, -1);
    QVERIFY2(inside.contains(drawn), qPrintable(QStringLiteral("text at %1,%2 %3x%4 in a picture of %5x%6")
                                                    .arg(drawn.x())
                                                    .arg(drawn.y())
                                                    .arg(drawn.width())
                                                    .arg(drawn.height())
                                                    .arg(with.width())
                                                    .arg(with.height())));
}

// A heading's icon stands at its left, before the text.
void PicturesTest::headingShowsItsIcon() {
    const QImage heading =
        image(pictures::heading(pictures::infoIcon(80), QStringLiteral("Informazioni su Tessarin"), QSize(410, 100)));
    const int opaque =
        pixels::count(heading, QRect(0, 0, 80, heading.height()), [](const QColor& c) { return c.alpha() > 0; });
    QVERIFY2(opaque > 80 * 80 / 2, qPrintable(QString::number(opaque)));
}

// Under each of the three app pictures, its name, read letter by letter.
void PicturesTest::creditsNameTheThreeApps() {
    const QImage credits = image(pictures::credits(QSize(625, 380)));
    // Below the app pictures, in the lower third of the picture: each third
    // read on its own, glyph by glyph.
    const QList<QPair<QString, QList<int>>> names = {
        {QStringLiteral("CORVAMO"), {7}},
        {QStringLiteral("RERE Z ADIRIRIDU"), {4, 1, 9}},
        {QStringLiteral("DIROR OZIZIZEVE"), {5, 9}},
    };
    for (int third = 0; third < 3; ++third) {
        const QRect foot(QPoint(third * 625 / 3 + 2, 380 * 2 / 3 - 8), QPoint((third + 1) * 625 / 3 - 3, 380 - 4));
        const QImage shown = credits.copy(foot);
        const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(shown, inkwords::dark), shown.size());
        QCOMPARE(inkwords::glyphsPerWord(inkwords::words(glyphs)), names.at(third).second);
    }
}

// The red band of the PDF icon carries the word in white, read letter by
// letter: one word of three capitals, shaped as P, D and F.
void PicturesTest::pdfIconSaysPdf() {
    const QImage pdf = image(pictures::pdfIcon(40));
    QRect red;
    for (int y = 0; y < pdf.height(); ++y)
        for (int x = 0; x < pdf.width(); ++x) {
            const QColor c = pdf.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 180 && c.green() < 80 && c.blue() < 80) red |= QRect(x, y, 1, 1);
        }
    QVERIFY2(red.width() > pdf.width() / 2, "no red band");
    const QImage band = pdf.copy(red);
    const int ground = inkwords::greyAt(band, band.width() / 2, 0);
    const auto covered = [&](const QImage& im, int x, int y) { return whiteShare(im, x, y, ground) >= kCovered; };
    const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(band, covered), band.size());
    QCOMPARE(inkwords::glyphsPerWord(inkwords::words(glyphs)), inkwords::expectedGlyphs(QStringLiteral("PDF")));
    QString read;
    for (const QRect& g : glyphs) read += likeliestCapital(band, g, ground);
    QCOMPARE(read, QStringLiteral("PDF"));
}

void PicturesTest::toolIconsHaveTheirOwnDrawing_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kToolIcons) QTest::newRow(qPrintable(name)) << name;
}

// Each named icon has a drawing of its own: not the stand-in an unknown name
// gets (a letter on a blue tile), and none like another's.
void PicturesTest::toolIconsHaveTheirOwnDrawing() {
    QFETCH(QString, name);
    const QImage icon = image(toolicons::icon(name, 40));
    const QImage standIn = image(toolicons::icon(name.left(1) + QStringLiteral("#sconosciuto"), 40));
    QVERIFY2(icon != standIn, "the stand-in of an unknown name");
    for (const QString& other : kToolIcons)
        if (other != name) QVERIFY2(icon != image(toolicons::icon(other, 40)), qPrintable(other));
}

// "primo" and "indietro" point left, "avanti" and "ultimo" right; the first
// and last arrows have a bar beyond their tip, at the far side.
void PicturesTest::navigationArrowsPointTheirWay() {
    const QImage primo = image(toolicons::icon(QStringLiteral("primo"), 40));
    const QImage indietro = image(toolicons::icon(QStringLiteral("indietro"), 40));
    const QImage avanti = image(toolicons::icon(QStringLiteral("avanti"), 40));
    const QImage ultimo = image(toolicons::icon(QStringLiteral("ultimo"), 40));
    // A triangle pointing left has its broad side, most of its area, on the right.
    QVERIFY(whiteLeftOverRight(indietro) < 0);
    QVERIFY(whiteLeftOverRight(avanti) > 0);
    QVERIFY(whiteColumns(primo).first < whiteColumns(indietro).first);
    QCOMPARE(whiteColumns(primo).second, whiteColumns(indietro).second);
    QVERIFY(whiteColumns(ultimo).second > whiteColumns(avanti).second);
    QCOMPARE(whiteColumns(ultimo).first, whiteColumns(avanti).first);
    // Each pair mirrors the other.
    QCOMPARE(whiteColumns(primo).first, 39 - whiteColumns(ultimo).second);
    QCOMPARE(whiteColumns(indietro).first, 39 - whiteColumns(avanti).second);
}

TESSARIN_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
