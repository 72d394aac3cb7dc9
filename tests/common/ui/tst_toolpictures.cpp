// The pictures the help tells the user to look for, read off the windows as
// the user sees them: the numbering button marked by the letter N, the
// summary's grid, the stamp of the deeds still to register, the sheet and
// pencil of the documents still to complete, the Excel mark of the export,
// the envelopes; and the words of the pictures that carry words.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/InkWords.h"
#include "support/LetterShapes.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

using Mask = QVector<QVector<bool>>;  // [y][x]

// Light strokes on a coloured tile, and dark words on a light ground, with
// the soft rims of small strokes.
bool light(const QColor& c) {
    return c.alpha() == 255 && qGray(c.rgb()) > 175;
}
bool whiteLetters(const QColor& c) {
    return c.alpha() == 255 && qGray(c.rgb()) > 215;
}
bool darkInk(const QColor& c) {
    return c.alpha() > 200 && qGray(c.rgb()) < 150;
}

// The ink of the picture less the ink that touches its edge: the ground
// around a tile's rounded corners is not part of the drawing.
Mask mask(const QImage& image, const inkwords::Ink& ink) {
    const int w = image.width(), h = image.height();
    Mask m(h, QVector<bool>(w, false));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[y][x] = ink(image.pixelColor(x, y));
    QList<QPoint> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && m[y][x]) stack << QPoint(x, y);
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        if (!m[p.y()][p.x()]) continue;
        m[p.y()][p.x()] = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = p.x() + dx, ny = p.y() + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && m[ny][nx]) stack << QPoint(nx, ny);
            }
    }
    return m;
}

QRect box(const Mask& m) {
    QRect b;
    for (int y = 0; y < m.size(); ++y)
        for (int x = 0; x < m[y].size(); ++x)
            if (m[y][x]) b |= QRect(x, y, 1, 1);
    return b;
}

// The centres of the runs of consecutive indices in `lines`.
QList<double> centres(const QList<int>& lines) {
    QList<double> out;
    for (int i = 0; i < lines.size();) {
        int j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) ++j;
        out << (lines[i] + lines[j]) / 2.0;
        i = j + 1;
    }
    return out;
}

// Empty when the lines are at least three and evenly spaced.
QString evenLines(const QList<double>& lines, const char* what) {
    if (lines.size() < 3) return QStringLiteral("%1 %2 lines").arg(lines.size()).arg(QLatin1String(what));
    double least = 1e9, most = 0;
    for (int i = 1; i < lines.size(); ++i) {
        least = qMin(least, lines[i] - lines[i - 1]);
        most = qMax(most, lines[i] - lines[i - 1]);
    }
    if (most - least > 2)
        return QStringLiteral("%1 lines spaced %2 to %3").arg(QLatin1String(what)).arg(least).arg(most);
    return QString();
}

// A grid: at least three horizontal and three vertical lines of white, each
// across most of the grid, evenly spaced.
QString grid(const QImage& image) {
    const Mask m = mask(image, light);
    const QRect b = box(m);
    QList<int> rows, columns;
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int n = 0;
        for (int x = b.left(); x <= b.right(); ++x) n += m[y][x];
        if (n * 10 >= b.width() * 7) rows << y;
    }
    for (int x = b.left(); x <= b.right(); ++x) {
        int n = 0;
        for (int y = b.top(); y <= b.bottom(); ++y) n += m[y][x];
        if (n * 10 >= b.height() * 7) columns << x;
    }
    const QString across = evenLines(centres(rows), "horizontal");
    return across.isEmpty() ? evenLines(centres(columns), "vertical") : across;
}

// A rubber stamp: a knob on a narrow handle above a broad base, in white.
QString stamp(const QImage& image) {
    const Mask m = mask(image, inkwords::white);
    const QRect b = box(m);
    QList<int> widths;  // of each row of the white shape that holds white
    QList<int> ys;
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int first = -1, last = -1;
        for (int x = b.left(); x <= b.right(); ++x)
            if (m[y][x]) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) {
            widths << last - first + 1;
            ys << y;
        }
    }
    const int third = b.height() / 3;
    int widest = 0, widestY = 0, topMost = 0, middleLeast = 1000;
    for (int i = 0; i < widths.size(); ++i) {
        if (widths[i] > widest) widest = widths[i], widestY = ys[i];
        if (ys[i] < b.top() + third)
            topMost = qMax(topMost, widths[i]);
        else if (ys[i] < b.top() + 2 * third)
            middleLeast = qMin(middleLeast, widths[i]);
    }
    if (widestY < b.top() + 2 * third)
        return QStringLiteral("broadest at %1 of %2").arg(widestY - b.top()).arg(b.height());
    if (middleLeast * 3 > widest)
        return QStringLiteral("handle %1 wide on a base %2 wide").arg(middleLeast).arg(widest);
    if (topMost * 10 < middleLeast * 13)
        return QStringLiteral("knob %1 wide on a handle %2 wide").arg(topMost).arg(middleLeast);
    return QString();
}

// A sheet with a pencil: a white upright rectangle crossed by a straight
// slanting stroke.
QString sheetAndPencil(const QImage& image) {
    const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(image, inkwords::white), image.size());
    QRect sheet;
    for (const QRect& g : glyphs)
        if (g.width() * g.height() > sheet.width() * sheet.height()) sheet = g;
    if (sheet.height() <= sheet.width()) return QStringLiteral("sheet %1 x %2").arg(sheet.width()).arg(sheet.height());
    const Mask m = mask(image, inkwords::white);
    int white = 0;
    // The stroke's middle, row by row, where it crosses the sheet.
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int y = sheet.top() + 2; y < sheet.bottom() - 1; ++y) {
        int first = -1, last = -1;
        for (int x = sheet.left() + 2; x < sheet.right() - 1; ++x) {
            if (m[y][x]) ++white;
            if (qGray(image.pixel(x, y)) > 170) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        const double c = (first + last) / 2.0;
        n += 1, sx += c, sy += y, sxx += c * c, syy += double(y) * y, sxy += c * y;
    }
    const int inside = (sheet.width() - 4) * (sheet.height() - 4);
    if (white * 10 < inside * 7) return QStringLiteral("sheet %1 of %2 white").arg(white).arg(inside);
    if (n * 3 < sheet.height())
        return QStringLiteral("a pencil across %1 rows of a sheet %2 high").arg(n).arg(sheet.height());
    const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    if (std::abs(r) < 0.95) return QStringLiteral("pencil stroke not straight, r %1").arg(r);
    return QString();
}

// The outline of an envelope: opaque and darker than its paper.
bool outline(const QColor& c) {
    return c.alpha() > 200 && qGray(c.rgb()) < 150;
}

// How many envelopes show their flap: a long straight top edge of outline
// with, under it, two lines that leave its ends and close in on its middle,
// evenly from both sides, for a sixth of its length or to their meeting.
int envelopes(const QImage& image) {
    const int w = image.width(), h = image.height();
    auto ink = [&](int x, int y) { return outline(image.pixelColor(x, y)); };
    int found = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x < w;) {
            int end = x;  // over a gap of a pixel or two where an outline behind crosses
            while (end < w && (ink(end, y) || (end > x && end + 2 < w && (ink(end + 1, y) || ink(end + 2, y))))) ++end;
            const int length = end - x;
            const double middle = (x + end - 1) / 2.0;
            if (length * 3 >= w && (y == 0 || !ink(int(middle), y - 1))) {
                int r = y;
                while (r < h && ink(int(middle), r)) ++r;  // the edge's own thickness
                int firstLeft = -1, lastLeft = -1, lastRight = w;
                bool met = false;
                for (; r < h && !met; ++r) {
                    // The inner ends of the outline nearest the middle, on each side.
                    int left = -1, right = -1;
                    for (int i = x; i < end;) {
                        int stop = i;
                        while (stop < end && ink(stop, r)) ++stop;
                        if (stop > i) {
                            if (i <= middle + 1 && stop - 1 >= middle - 1) {
                                met = (stop - i) * 4 <= length;  // the flap's narrow tip
                                left = right = -2;
                                break;
                            }
                            if (stop - 1 < middle)
                                left = stop - 1;
                            else if (right < 0)
                                right = i;
                        }
                        i = qMax(stop, i + 1);
                    }
                    if (met || left == -2) break;
                    if (left < 0 || right < 0 || std::abs(left + right - 2 * middle) > 3 || left < lastLeft ||
                        right > lastRight)
                        break;
                    if (firstLeft < 0) firstLeft = left;
                    lastLeft = left, lastRight = right;
                }
                if (met || (firstLeft >= 0 && (lastLeft - firstLeft) * 6 >= length)) ++found;
            }
            x = qMax(end, x + 1);
        }
    return found;
}

// Empty when the picture shows what `shape` names.
QString read(const QImage& image, const QString& shape) {
    if (shape.startsWith(QLatin1String("letter "))) {
        const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(image, inkwords::white), image.size());
        if (glyphs.size() != 1) return QStringLiteral("%1 glyphs").arg(glyphs.size());
        const auto [letter, share] = lettershapes::read(image, glyphs.first(), inkwords::white);
        return letter == shape.back() ? QString() : QStringLiteral("the letter %1").arg(letter);
    }
    if (shape == QLatin1String("grid")) return grid(image);
    if (shape == QLatin1String("stamp")) return stamp(image);
    if (shape == QLatin1String("sheet and pencil")) return sheetAndPencil(image);
    if (shape.endsWith(QLatin1String("envelopes")) || shape == QLatin1String("an envelope")) {
        const int wanted = shape == QLatin1String("an envelope") ? 1 : 2;
        const int shown = envelopes(image);
        return shown >= wanted ? QString() : QStringLiteral("%1 envelopes with their flap").arg(shown);
    }
    return QStringLiteral("no reading for ") + shape;
}

struct Program {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    Program() { createProgramWindows(ctx, dir.path(), &prompter); }
    ~Program() { deleteProgramWindows(ctx); }
    QImage shown(const QString& window, const QString& picture) const {
        QWidget* w = ctx.windows.window(window);
        return w ? child<QWidget>(w, qPrintable(picture))->grab().toImage().convertToFormat(QImage::Format_ARGB32)
                 : QImage();
    }
};

}  // namespace

class ToolPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void showWhatTheHelpNames_data();
    void showWhatTheHelpNames();
    void carryTheirWords_data();
    void carryTheirWords();
};

void ToolPicturesTest::showWhatTheHelpNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("shape");
    // "il pulsante contrassegnato dalla lettera N"
    QTest::newRow("numbering") << "frmProtocollo"
                               << "cmdNumerazione"
                               << "letter N";
    // "Il pulsante del riepilogo, con l'icona della tabella"
    QTest::newRow("summary") << "frmProtocollo"
                             << "cmdRiepilogo"
                             << "grid";
    // "il pulsante con l'icona del timbro"
    QTest::newRow("to register") << "frmAtti"
                                 << "cmdDaRegistrare"
                                 << "stamp";
    // "il pulsante con l'icona del foglio e della matita"
    QTest::newRow("to complete") << "frmAltri"
                                 << "cmdDaCompletare"
                                 << "sheet and pencil";
    // "un clic sull'icona di Excel": the spreadsheet program's mark, its X.
    for (const char* w : {"frmExpProtocollo", "frmExpAtti", "frmExpAltri", "frmRiepProtocollo"})
        QTest::addRow("%s export", w) << w << "cmdEsporta"
                                      << "letter X";
    QTest::newRow("summary's envelopes") << "frmRiepProtocollo"
                                         << "icoBuste"
                                         << "two envelopes";
    QTest::newRow("about's envelope") << "frmInfo"
                                      << "imgEmail"
                                      << "an envelope";
}

void ToolPicturesTest::showWhatTheHelpNames() {
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QString, shape);
    Program p;
    const QImage image = p.shown(window, picture);
    QVERIFY2(!image.isNull(), qPrintable(window));
    const QString misread = read(image, shape);
    QVERIFY2(misread.isEmpty(), qPrintable(misread));
}

void ToolPicturesTest::carryTheirWords_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("whiteInk");
    QTest::addColumn<QString>("words");
    // The register's name on the badge of its export and record-print windows.
    const QList<QPair<QString, QString>> registers = {
        {"Protocollo", "Corvamo"}, {"Atti", "Rere z Adiriridu"}, {"Altri", "Diror Ozizizeve"}};
    for (const auto& [window, name] : registers) {
        QTest::addRow("export, %s", qPrintable(name)) << "frmExp" + window << "imgLogo" << true << name;
        QTest::addRow("record print, %s", qPrintable(name))
            << (window == "Atti" ? "frmStampaAtto" : "frmStampa" + window) << "imgLogo01" << true << name;
    }
    QTest::newRow("password change logotype") << "frmCambiaPassword"
                                              << "imgTitolo" << false << "Tessarin";
}

// Read glyph by glyph and word by word; a word in capitals letter by letter.
void ToolPicturesTest::carryTheirWords() {
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(bool, whiteInk);
    QFETCH(QString, words);
    Program p;
    const QImage image = p.shown(window, picture);
    QVERIFY2(!image.isNull(), qPrintable(window));
    const inkwords::Ink ink = whiteInk ? inkwords::Ink(whiteLetters) : inkwords::Ink(darkInk);
    const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(image, ink), image.size());
    // Slanted letters stand close: a blank is a third of the tallest glyph.
    QCOMPARE(inkwords::glyphsPerWord(inkwords::words(glyphs, 0.35)), inkwords::expectedGlyphs(words));
    if (words == words.toUpper())
        for (int i = 0; i < glyphs.size(); ++i)
            if (glyphs[i].height() >= 12) QCOMPARE(lettershapes::read(image, glyphs[i], ink).first, words.at(i));
}

TESSARIN_TEST_MAIN(ToolPicturesTest)
#include "tst_toolpictures.moc"
