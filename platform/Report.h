#pragma once
#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <deque>

// A report design: a page, bands printed one after the other, and named
// objects (memos, rectangles, lines) placed inside the bands. Lengths are in
// millimetres, type sizes in points. The program fills a design by finding
// its objects by name, then a renderer lays it out on pages.
namespace report {

// Report units of 1/96 inch, the unit in which list heights are computed.
constexpr double kMmPerUnit = 25.4 / 96.0;
inline double unitsToMm(double units) {
    return units * kMmPerUnit;
}
inline double mmToUnits(double mm) {
    return mm / kMmPerUnit;
}

// "[DATE]" in the text of a memo that expands dates prints as today's date
// in the short date format.
QString expand(const QString& text);

}  // namespace report

class ReportObject {
public:
    enum class Kind { Memo, Rectangle, Line };

    ReportObject(Kind kind, const QString& name, const QRectF& geometryMm)
        : kind(kind), name(name), geometry(geometryMm) {}

    Kind kind;
    QString name;
    // Position inside its band and size. A line runs from the top-left to
    // the bottom-right corner (a zero width or height gives a straight rule).
    QRectF geometry;

    // Memo text: one entry per paragraph.
    QStringList lines;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;
    bool bold = false;
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
    double lineHeight = 0;  // millimetres from one line to the next; 0: from the type size
    // Only design texts expand "[DATE]": a value typed by a user never does.
    bool expandsDate = false;

    // Shape, also behind a memo: an invalid colour draws nothing.
    QColor fill;
    QColor frameColor;
    double frameWidth = report::unitsToMm(1);

    void setText(const QString& text) { lines = text.split(QLatin1Char('\n')); }
    QString text() const { return lines.join(QLatin1Char('\n')); }
    void setHeight(double mm) { geometry.setHeight(mm); }
    void setHeightUnits(double units) { geometry.setHeight(report::unitsToMm(units)); }
    double effectiveLineHeight() const;  // millimetres
};

class ReportBand {
public:
    // Bands print once each, in the order of the design: a title at the top,
    // the data band (which may split across pages), a footer after it.
    enum class Type { Title, Data, Footer };

    ReportBand(Type type, const QString& name, double heightMm) : type(type), name(name), height(heightMm) {}

    Type type;
    QString name;
    double height;
    bool allowSplit = false;

    ReportObject& add(ReportObject::Kind kind, const QString& name, const QRectF& geometryMm);
    ReportObject& addMemo(const QString& name, const QRectF& geometryMm) {
        return add(ReportObject::Kind::Memo, name, geometryMm);
    }
    void setHeightUnits(double units) { height = report::unitsToMm(units); }

    const std::deque<ReportObject>& objects() const { return m_objects; }
    std::deque<ReportObject>& objects() { return m_objects; }

private:
    std::deque<ReportObject> m_objects;  // stable addresses for find()
};

struct ReportPage {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};  // millimetres

    QPageLayout layout() const { return QPageLayout(QPageSize(size), orientation, margins, QPageLayout::Millimeter); }
    QSizeF printableSize() const;  // millimetres inside the margins
};

class Report {
public:
    explicit Report(const QString& name = QString()) : name(name) {}

    QString name;
    ReportPage page;

    ReportBand& addBand(ReportBand::Type type, const QString& name, double heightMm);
    const std::deque<ReportBand>& bands() const { return m_bands; }

    // Objects and bands by name; nullptr when the design has none.
    ReportObject* find(const QString& name);
    const ReportObject* find(const QString& name) const;
    ReportBand* findBand(const QString& name);
    const ReportBand* findBand(const QString& name) const;

private:
    std::deque<ReportBand> m_bands;
};
