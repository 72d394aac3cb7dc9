/*
 * Builders that set only the plan fields named by their arguments and leave every other field at
 * the struct's defaults. centredEdit builds on edit, and dateField builds on centredEdit, so all
 * three share kEditHeight.
 */
#include "common/ui/RecordWindowPlan.h"

namespace recordplan {

namespace {
constexpr int kEditHeight = 22;
}

RecordWindowPlan::Edit edit(const QString& name, const QString& caption, int left, int top, int width) {
    RecordWindowPlan::Edit e;
    e.name = name;
    e.caption = caption;
    e.geometry = QRect(left, top, width, kEditHeight);
    return e;
}

RecordWindowPlan::Edit centredEdit(const QString& name, const QString& caption, int left, int top, int width) {
    RecordWindowPlan::Edit e = edit(name, caption, left, top, width);
    e.centred = true;
    return e;
}

RecordWindowPlan::Edit dateField(const QString& name, const QString& caption, int left, int top, int width,
                                 const QString& tag) {
    RecordWindowPlan::Edit e = centredEdit(name, caption, left, top, width);
    e.pickerTag = tag;
    return e;
}

RecordWindowPlan::Shape box(const QString& name, const QRect& geometry, const QColor& fill, const QColor& outline) {
    RecordWindowPlan::Shape s;
    s.name = name;
    s.geometry = geometry;
    s.fill = fill;
    s.outline = outline;
    return s;
}

// The fill and outline stay invalid colours, and ShapeWidget draws a set picture in place of any
// rectangle.
RecordWindowPlan::Shape picture(const QString& name, const QRect& geometry, const QString& icon, bool background) {
    RecordWindowPlan::Shape s;
    s.name = name;
    s.geometry = geometry;
    s.icon = icon;
    s.background = background;
    return s;
}

// Runs ["a","b","c"] and ["d","e"] give a→b, b→c and d→e, with no link from c to d. A run of one
// name, or an empty run, adds no link.
QVector<QPair<QString, QString>> chain(const QVector<QStringList>& runs) {
    QVector<QPair<QString, QString>> links;
    for (const QStringList& run : runs)
        for (int i = 0; i + 1 < run.size(); ++i) links.append({run.at(i), run.at(i + 1)});
    return links;
}

}  // namespace recordplan
