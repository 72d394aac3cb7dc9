#pragma once
// Whether a caption shows whole on screen, whatever the widget: a label as
// large as its text needs, a button's, check box's or radio button's text
// inside the text area the style gives it, a group box's title inside the box.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace captions {

// The text a button shows: its mnemonic marks are not drawn.
inline QString shownText(const QAbstractButton* button) {
    QString text = button->text();
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QLatin1String("&"));
    return text;
}

// What a caption needs and what it has, as the style lays it out: a push
// button's text inside the button's contents, a check box's or radio
// button's text beside its indicator, a group box's title inside the box.
// Empty when the caption fits.
inline QString cut(QWidget* c) {
    auto report = [c](const QString& text, const QSize& needed, const QSize& has) {
        if (needed.width() <= has.width() && needed.height() <= has.height()) return QString();
        return QStringLiteral("%1 %2 \"%3\" needs %4 x %5, has %6 x %7")
            .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName(), text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(has.width())
            .arg(has.height());
    };
    const QFontMetrics metrics(c->font());
    if (auto* label = qobject_cast<QLabel*>(c)) {
        const QSize needed =
            label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        return report(label->text(), needed, label->size());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        const QString text = shownText(button);
        QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (!button->icon().isNull()) {
            needed.rwidth() += button->iconSize().width() + 4;
            needed.setHeight(qMax(needed.height(), button->iconSize().height()));
        }
        QRect has;
        if (auto* check = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(check);
            opt.text = check->text();
            has = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
        } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(radio);
            opt.text = radio->text();
            has = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        } else if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.text = push->text();
            has = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        } else {
            // A tool button draws its text inside its frame.
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            has = button->rect().adjusted(frame, frame, -frame, -frame);
        }
        return report(text, needed, has.size());
    }
    if (auto* group = qobject_cast<QGroupBox*>(c)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        const QSize needed(metrics.horizontalAdvance(group->title().trimmed()), metrics.height());
        const QRect has = label.intersected(group->rect());
        return report(group->title(), needed, has.size());
    }
    return QString();
}

// The text a user reads on a component, empty when it carries none.
inline QString textOf(QWidget* c) {
    if (auto* label = qobject_cast<QLabel*>(c))
        return label->textFormat() == Qt::RichText ? QString() : label->text().trimmed();
    if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        if (auto* tool = qobject_cast<QToolButton*>(c); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return QString();
        return button->text().trimmed();
    }
    if (auto* group = qobject_cast<QGroupBox*>(c)) return group->title().trimmed();
    return QString();
}

}  // namespace captions
