/*
 * Implements the report design's lookups and geometry: bands and objects are appended to deques
 * and found again by name with linear searches, and sizes are worked out in millimetres.
 */
#include "platform/Report.h"

#include "common/Clock.h"

namespace report {
QString expand(const QString& text) {
    // Without the marker the text returns unchanged.
    if (!text.contains(QLatin1String("[DATE]"))) return text;
    QString out = text;
    return out.replace(QLatin1String("[DATE]"), formats::shortDate(clock_::today()));
}
}  // namespace report

double ReportObject::effectiveLineHeight() const {
    if (lineHeight > 0) return lineHeight;
    // One point is 25.4 / 72 mm; lines stand 1.2 type sizes apart.
    return fontSize * 1.2 * 25.4 / 72.0;
}

ReportObject& ReportBand::add(ReportObject::Kind kind, const QString& objectName, const QRectF& geometryMm) {
    // Appending at the end of a deque keeps the earlier objects' addresses, so references returned
    // before stay valid.
    m_objects.emplace_back(kind, objectName, geometryMm);
    return m_objects.back();
}

QSizeF ReportPage::printableSize() const {
    const QSizeF full = QPageSize(size).size(QPageSize::Millimeter);
    // Example: A4 in landscape is 297 × 210 mm; with 10 mm margins the printable size is 277 × 190
    // mm.
    const QSizeF oriented = orientation == QPageLayout::Landscape ? full.transposed() : full;
    return QSizeF(oriented.width() - margins.left() - margins.right(),
                  oriented.height() - margins.top() - margins.bottom());
}

ReportBand& Report::addBand(ReportBand::Type type, const QString& bandName, double heightMm) {
    m_bands.emplace_back(type, bandName, heightMm);
    return m_bands.back();
}

// The first match in band order, then object order, wins; a later object with the same name is
// never found.
const ReportObject* Report::find(const QString& objectName) const {
    for (const ReportBand& band : m_bands)
        for (const ReportObject& o : band.objects())
            if (o.name == objectName) return &o;
    return nullptr;
}

ReportObject* Report::find(const QString& objectName) {
    return const_cast<ReportObject*>(static_cast<const Report*>(this)->find(objectName));
}

const ReportBand* Report::findBand(const QString& bandName) const {
    for (const ReportBand& band : m_bands)
        if (band.name == bandName) return &band;
    return nullptr;
}

ReportBand* Report::findBand(const QString& bandName) {
    return const_cast<ReportBand*>(static_cast<const Report*>(this)->findBand(bandName));
}
