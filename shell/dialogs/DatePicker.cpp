/*
 * Implements the date picker and the fields that open it. installDatePickerField makes a field
 * read-only and, through fieldkeys, opens a modal TfrmCalendario on that field's keystrokes,
 * handing it the tag that names the target. The calendar starts on today's date. Importa resolves
 * the tag to a window and field, writes the selected date in the short date format and accepts;
 * Annulla rejects.
 */
#include "shell/dialogs/DatePicker.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/Guard.h"
#include "common/ui/WindowLook.h"
#include "shell/core/CallerTags.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/FieldKeys.h"

TfrmCalendario::TfrmCalendario(AppContext& ctx, QWidget* parent)
    : FixedDialog(parent, 253, 294, Placement::OnOwner), m_ctx(ctx) {
    formats::apply();
    setWindowTitle(QStringLiteral(" Importazione data"));
    look::paintVerticalGradient(this, Qt::white, QColor::fromRgba(0xFF352525));

    look::label(this, QStringLiteral("lblCampo001"), QStringLiteral("Importare una data:"),
                look::font(QStringLiteral("Verdana"), 11), 10, 8);
    look::rectangle(this, QStringLiteral("bkgCalendario"), QColor::fromRgba(0xFFD6DCE1), Qt::white, 8, 34, 237, 208);

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The user interface is Italian whatever the system's language.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setGeometry(11, 37, 231, 202);
    // Preselected, so pressing Importa straight away imports today's date.
    calAppuntamenti->setSelectedDate(clock_::today());

    auto* btnImportaData = look::button(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"), 10, 254, 113, 30);
    auto* btnAnnulla = look::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 130, 254, 113, 30);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    setTabOrder(calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);
    pressButtonsOnReturn(this);
    // The calendar gets the first focus, so its keyboard navigation works as soon as the picker
    // opens.
    calAppuntamenti->setFocus();

    connect(btnImportaData, &QPushButton::clicked, this,
            [this] { guarded(*m_ctx.prompter, [this] { btnImportaDataClick(); }); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCalendario::setTag(const QString& tag) { lblMemory->setText(tag); }

void TfrmCalendario::btnImportaDataClick() {
    // The tag is compared exactly as the caller wrote it.
    const auto target = callertags::datePickerTarget(lblMemory->text());
    if (!target) return;  // unknown tag: nothing written, the picker stays open
    // If the window or the field is missing, nothing is written, yet the picker still accepts
    // below.
    if (QWidget* window = m_ctx.windows.window(target->window))
        if (auto* field = window->findChild<QLineEdit*>(target->field))
            field->setText(formats::shortDate(calAppuntamenti->selectedDate()));
    accept();
}

void installDatePickerField(AppContext& ctx, QLineEdit* field, const QString& tag, QWidget* owner) {
    // The lambda outlives this call, so it captures a pointer to the context and copies of the tag
    // and owner rather than references to the arguments.
    AppContext* c = &ctx;
    fieldkeys::install(field, [c, tag, owner] {
        guarded(*c->prompter, [&] {
            // A new picker is made for each triggering key and destroyed when exec returns, so no
            // state carries over from one opening to the next.
            TfrmCalendario picker(*c, owner);
            picker.setTag(tag);
            picker.exec();
        });
    });
}
