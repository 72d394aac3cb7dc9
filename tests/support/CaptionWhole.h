#pragma once
// Whether a caption shows whole on screen: a label as large as its text
// needs, a button or check box whose text area (as the style lays it out
// inside the widget) is as wide and as high as its text.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace captions {

// Empty when the caption of `w` shows whole; otherwise what is short.
inline QString cut(QWidget* w) {
    const QString name = w->objectName();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (label->width() >= needed.width() && label->height() >= needed.height()) return {};
        return QStringLiteral("%1 is %2 x %3, its text needs %4 x %5")
            .arg(name)
            .arg(label->width())
            .arg(label->height())
            .arg(needed.width())
            .arg(needed.height());
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button) return name + QStringLiteral(" has no caption");
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    const QStyle::SubElement element = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                       : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
    const QRect area = button->style()->subElementRect(element, &option, button);
    const QFontMetrics metrics(button->font());
    const QSize needed(metrics.horizontalAdvance(button->text()), metrics.height());
    if (!button->text().isEmpty() && area.width() >= needed.width() && area.height() >= needed.height()) return {};
    return QStringLiteral("%1 \"%2\": text area %3 x %4, its text needs %5 x %6")
        .arg(name, button->text())
        .arg(area.width())
        .arg(area.height())
        .arg(needed.width())
        .arg(needed.height());
}

}  // namespace captions
