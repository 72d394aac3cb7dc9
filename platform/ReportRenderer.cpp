/*
 * Turns a report design into painted pages in three steps. renderReport first lays out each memo's
 * text once into a MemoText, keyed by the object's address. paginate then walks the bands in order
 * and cuts them into page slices, using snapCut to keep cuts between text lines. SlicePainter
 * paints each slice's objects, shifted from band to page positions and clipped to the slice. The
 * same MemoText map serves pagination and painting, so both agree on where every line stands.
 */
#include "platform/ReportRenderer.h"

#include <QFont>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QVector>

#include "platform/Report.h"

namespace {

// Tolerance for comparing millimetre positions, so rounding does not push a line or band past an
// edge.
constexpr double kEps = 1e-6;

// A memo's text as it prints: its lines (wrapped when asked) and where the
// first of them stands inside the band.
struct MemoText {
    QStringList lines;
    double firstTop = 0;  // band-relative, millimetres
    double pitch = 0;
};

// The part [top, bottom) of a band painted at height y of a page.
struct Slice {
    int page;
    const ReportBand* band;
    double top;
    double bottom;
    double y;
};

QFont fontOf(const ReportObject& o) {
    QFont f(o.fontFamily);
    f.setPointSizeF(o.fontSize);
    f.setBold(o.bold);
    return f;
}

QStringList wrap(const QString& paragraph, const QFont& font, QPaintDevice* device, double widthPx) {
    // An empty paragraph still takes one blank line, keeping the vertical spacing of the text.
    if (paragraph.isEmpty()) return {QString()};
    QStringList out;
    QTextLayout layout(paragraph, font, device);
    QTextOption option;
    // A word wider than the memo is broken anywhere instead of overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        // Each line's text is the span of the paragraph Qt placed on it; widthPx is the memo width
        // in device pixels.
        out.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return out;
}

MemoText layoutMemo(const ReportObject& o, QPaintDevice* device, double pxPerMm) {
    MemoText m;
    m.pitch = o.effectiveLineHeight();
    for (const QString& paragraph : o.lines) {
        const QString shown = o.expandsDate ? report::expand(paragraph) : paragraph;
        if (o.wordWrap)
            m.lines += wrap(shown, fontOf(o), device, o.geometry.width() * pxPerMm);
        else
            m.lines.append(shown);
    }
    double offset = 0;
    const double block = m.lines.size() * m.pitch;
    // Vertical alignment applies only when the text is shorter than the memo; taller text starts
    // at the top. Example: 3 lines at 4 mm in a centred 20 mm memo begin 4 mm down.
    if (block < o.geometry.height()) {
        if (o.alignment & Qt::AlignVCenter)
            offset = (o.geometry.height() - block) / 2;
        else if (o.alignment & Qt::AlignBottom)
            offset = o.geometry.height() - block;
    }
    m.firstTop = o.geometry.top() + offset;
    return m;
}

// Moves a cut up until it falls between two lines of every memo it crosses.
double snapCut(const ReportBand& band, const QHash<const ReportObject*, MemoText>& memos, double cut) {
    // One pass can move the cut into a line of another memo, so passes repeat until the cut stays
    // put, at most 100 times.
    for (int round = 0; round < 100; ++round) {
        double snapped = cut;
        for (const ReportObject& o : band.objects()) {
            if (o.kind != ReportObject::Kind::Memo) continue;
            const MemoText& m = memos[&o];
            if (m.pitch <= 0 || m.lines.isEmpty()) continue;
            const double k = (snapped - m.firstTop) / m.pitch;
            // A cut above the first line or below the last cuts no text of this memo.
            if (k <= kEps || k >= m.lines.size() - kEps) continue;
            const double whole = std::floor(k + kEps);
            // Example: firstTop 5, pitch 4 and cut 15 give k = 2.5, so the cut moves up to 13, the
            // top of the third line.
            if (k - whole > kEps) snapped = m.firstTop + whole * m.pitch;
        }
        if (std::abs(snapped - cut) < kEps) return cut;
        cut = snapped;
    }
    return cut;
}

QVector<Slice> paginate(const Report& report, const QHash<const ReportObject*, MemoText>& memos) {
    const double pageHeight = report.page.printableSize().height();
    QVector<Slice> slices;
    int page = 0;
    double y = 0;
    for (const ReportBand& band : report.bands()) {
        if (y + band.height <= pageHeight + kEps) {
            slices.append({page, &band, 0, band.height, y});
            y += band.height;
            continue;
        }
        if (!band.allowSplit) {
            // An unsplittable band starts a new page unless it already stands at the top of one.
            if (y > kEps) ++page, y = 0;
            slices.append({page, &band, 0, band.height, y});
            y += band.height;
            continue;
        }
        double top = 0;
        while (band.height - top > pageHeight - y + kEps) {
            // The cut aims at the page bottom and is then moved up to the nearest gap between
            // lines.
            double cut = snapCut(band, memos, top + pageHeight - y);
            if (cut <= top + kEps) {
                if (y > kEps) {  // not even one line fits here: start on a fresh page
                    ++page, y = 0;
                    continue;
                }
                // At the top of a page nothing smaller fits, so the band is cut at the page
                // height, through the line.
                cut = top + pageHeight;  // a line taller than a page: cut it
            }
            slices.append({page, &band, top, cut, y});
            top = cut;
            ++page, y = 0;
        }
        slices.append({page, &band, top, band.height, y});
        y += band.height - top;
    }
    return slices;
}

class SlicePainter {
public:
    SlicePainter(QPainter& painter, double pxPerMmX, double pxPerMmY, const QHash<const ReportObject*, MemoText>& memos)
        : m_p(painter), m_sx(pxPerMmX), m_sy(pxPerMmY), m_memos(memos) {}

    void paint(const Slice& s) {
        // The clip reaches far to the left and right, so only the slice's top and bottom edges cut
        // objects.
        const double width = 10000;  // objects are clipped vertically only by the slice
        for (const ReportObject& o : s.band->objects()) {
            m_p.save();
            m_p.setClipRect(px(QRectF(-width, s.y, 2 * width, s.bottom - s.top)));
            // Example: a slice from 100 to 180 mm of a band, painted at y 20, moves band position
            // 100 to page position 20.
            const double shift = s.y - s.top;  // band-relative to page millimetres
            switch (o.kind) {
                case ReportObject::Kind::Rectangle:
                    shape(o, shift);
                    break;
                case ReportObject::Kind::Line:
                    line(o, shift);
                    break;
                case ReportObject::Kind::Memo:
                    shape(o, shift);
                    memo(o, s, shift);
                    break;
            }
            m_p.restore();
        }
    }

private:
    QRectF px(const QRectF& mm) const {
        return QRectF(mm.x() * m_sx, mm.y() * m_sy, mm.width() * m_sx, mm.height() * m_sy);
    }

    void shape(const ReportObject& o, double shift) {
        const QRectF r = px(o.geometry.translated(0, shift));
        if (o.fill.isValid()) m_p.fillRect(r, o.fill);
        if (o.frameColor.isValid() && o.frameWidth > 0) {
            m_p.setPen(QPen(o.frameColor, o.frameWidth * m_sx));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(r);
        }
    }

    void line(const ReportObject& o, double shift) {
        if (!o.frameColor.isValid()) return;
        const QRectF r = px(o.geometry.translated(0, shift));
        m_p.setPen(QPen(o.frameColor, o.frameWidth * m_sx));
        m_p.drawLine(r.topLeft(), r.bottomRight());
    }

    void memo(const ReportObject& o, const Slice& s, double shift) {
        const MemoText& m = m_memos[&o];
        // Text never runs outside its memo, as on screen.
        m_p.setClipRect(px(o.geometry.translated(0, shift)), Qt::IntersectClip);
        m_p.setFont(fontOf(o));
        m_p.setPen(o.textColor);
        const Qt::Alignment h = o.alignment & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < m.lines.size(); ++i) {
            const double top = m.firstTop + i * m.pitch;
            // A line prints in the slice that holds its top.
            if (top < s.top - kEps || top >= s.bottom - kEps) continue;
            const QRectF box(o.geometry.left(), top + shift, o.geometry.width(), m.pitch);
            // TextDontClip lets glyphs pass the line box; only the clip rectangles bound them.
            m_p.drawText(px(box), int(h | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip), m.lines[i]);
        }
    }

    QPainter& m_p;
    double m_sx, m_sy;
    const QHash<const ReportObject*, MemoText>& m_memos;
};

}  // namespace

int renderReport(const Report& report, QPagedPaintDevice& device, int fromPage, int toPage) {
    device.setPageLayout(report.page.layout());
    const double sx = device.logicalDpiX() / 25.4;
    const double sy = device.logicalDpiY() / 25.4;

    QHash<const ReportObject*, MemoText> memos;
    for (const ReportBand& band : report.bands())
        for (const ReportObject& o : band.objects())
            if (o.kind == ReportObject::Kind::Memo) memos.insert(&o, layoutMemo(o, &device, sx));

    const QVector<Slice> slices = paginate(report, memos);
    // A report with no bands still counts as one page.
    const int pages = slices.isEmpty() ? 1 : slices.last().page + 1;
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    // Example: pages 2 to 9 of a 3-page report paint zero-based pages 1 to 2; a fromPage past the
    // end paints nothing.
    const int last = toPage > 0 ? qMin(toPage - 1, pages - 1) : pages - 1;

    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    SlicePainter slicePainter(painter, sx, sy, memos);
    for (int page = first; page <= last; ++page) {
        // A new page starts before each painted page but the first, since the device opens with
        // one.
        if (page > first) device.newPage();
        for (const Slice& s : slices)
            if (s.page == page) slicePainter.paint(s);
    }
    painter.end();
    return pages;
}
