/*
 * Implements the dialog that edits three attachment slots. openAttachments builds the dialog on
 * the stack, stores the caller tag in the hidden lblMemory label, sets any path capacities, copies
 * the owner's trimmed lblFile0n and lblDesc0n labels into the slots, and runs it modally. Inside
 * the dialog, Sfoglia fills a read-only path field through pickFileInto, Apri opens the trimmed
 * path and the clear picture empties the field. Applica e chiudi resolves the tag to a register
 * window, writes the trimmed texts into that window's labels of the same names, and accepts;
 * Annulla rejects without writing anything.
 */
#include "shell/dialogs/Attachments.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/Guard.h"
#include "common/ui/PictureButton.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowLook.h"
#include "shell/core/CallerTags.h"
#include "shell/dialogs/Dialogs.h"

namespace {

// Builds names such as shpFile01 or btnApri03. The fixed 0 gives two digits only for n from 1 to
// 9, which covers the three slots. The labels read from the owner and written back are found by
// these exact names.
QString slotName(const char* prefix, int n) { return QLatin1String(prefix) + QStringLiteral("0%1").arg(n); }

// The frame of one slot: light blue fading to white.
class SlotFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills a top-to-bottom gradient, then draws a one-pixel outline. The rectangle is shrunk by
    // one pixel on the right and bottom so the border stays inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xD6, 0xE8, 0xF8));
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
        p.setPen(QColor(0xA8, 0xC4, 0xE0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(AppContext& ctx, QWidget* parent)
    : FixedDialog(parent, 634, 534, Placement::OnScreen), m_ctx(ctx) {
    setWindowTitle(QStringLiteral(" Allega file"));
    look::paintVerticalGradient(this, QColor::fromRgba(0xFFEBE9E9), Qt::white);
    look::rectangle(this, QStringLiteral("shpSfondo"), Qt::white, QColor(0xD0, 0xD0, 0xD0), 10, 10, 614, 514);

    const QFont text = look::font(QStringLiteral("Verdana"), 10);
    look::label(this, QStringLiteral("lblRigo01"),
                QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
                text, 22, 20);
    look::label(this, QStringLiteral("lblRigo02"),
                QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
                text, 22, 40);
    look::label(this, QStringLiteral("lblRigo03"),
                QStringLiteral("Per aprire un file \u00e8 sufficiente premere il pulsante Apri."), text, 22, 60);

    const QFont pathFont = look::font(QStringLiteral("Verdana"), 10, true);
    const QFont descFont = look::font(QStringLiteral("Verdana"), 12, true);
    const QString ordinal[] = {QStringLiteral("1\u00b0"), QStringLiteral("2\u00b0"), QStringLiteral("3\u00b0")};
    QWidget* previous = nullptr;
    // Each slot is 128 pixels below the previous one in a 118-pixel frame. Slot 1 starts at y 90,
    // slot 2 at 218 and slot 3 at 346, which ends at 464, just above the buttons at 480.
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        const int y = 90 + i * 128;
        auto* frame = new SlotFrame(this);
        frame->setObjectName(slotName("shpFile", n));
        // The frame is created before the slot's controls, so it is stacked beneath them; letting
        // mouse events through means it never takes their clicks.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setGeometry(20, y, 594, 118);

        // The label numbers run across slots: slot 1 uses lblCampo01 and lblCampo02, and slot 3
        // uses lblCampo05 and lblCampo06.
        look::label(this, QStringLiteral("lblCampo0%1").arg(2 * i + 1),
                    QStringLiteral("Percorso ") + ordinal[i] + QStringLiteral(" file allegato:"), text, 30, y + 8);
        txtFile[i] = new QLineEdit(this);
        txtFile[i]->setObjectName(slotName("txtFile", n));
        txtFile[i]->setReadOnly(true);
        txtFile[i]->setFont(pathFont);
        QPalette grey = txtFile[i]->palette();
        grey.setColor(QPalette::Text, look::kGrey);
        txtFile[i]->setPalette(grey);
        txtFile[i]->setGeometry(30, y + 28, 394, 28);

        auto* clear = look::pictureButton(this, slotName("imgCancella", n), pictures::clearIcon(20), 430, y + 32);
        auto* sfoglia = look::button(this, slotName("btnSfoglia", n), QStringLiteral("Sfoglia..."), 458, y + 27, 74, 30);
        btnApri[i] = look::button(this, slotName("btnApri", n), QStringLiteral("Apri"), 538, y + 27, 66, 30);
        // Starts disabled. The textChanged connection below enables it once the path holds
        // non-blank text. setSlot with a non-empty path emits that signal, so a prefilled slot
        // opens with Apri enabled.
        btnApri[i]->setEnabled(false);

        look::label(this, QStringLiteral("lblCampo0%1").arg(2 * i + 2),
                    QStringLiteral("Descrizione ") + ordinal[i] + QStringLiteral(" file allegato:"), text, 30, y + 62);
        txtDesc[i] = new QLineEdit(this);
        txtDesc[i]->setObjectName(slotName("txtDesc", n));
        txtDesc[i]->setFont(descFont);
        txtDesc[i]->setGeometry(30, y + 82, 574, 28);

        // No edit here has a maximum length: a longer path stays whole on
        // screen and is cut by the register's save.
        txtFile[i]->setMaxLength(std::numeric_limits<int>::max());
        txtDesc[i]->setMaxLength(std::numeric_limits<int>::max());

        // Local copies let the lambdas capture the two widgets by value instead of indexing the
        // member arrays through this.
        QLineEdit* path = txtFile[i];
        QPushButton* apri = btnApri[i];
        connect(path, &QLineEdit::textChanged, apri,
                [path, apri] { apri->setEnabled(!text::trim(path->text()).isEmpty()); });
        // No limit by default. The Sfoglia lambda reads m_pathCapacity[i] at click time, so a
        // capacity set later through setPathCapacity still applies.
        m_pathCapacity[i] = std::numeric_limits<int>::max();
        connect(sfoglia, &QPushButton::clicked, this,
                [this, path, i] { guarded(*m_ctx.prompter, [&] { pickFileInto(m_ctx, path, m_pathCapacity[i]); }); });
        connect(apri, &QPushButton::clicked, this,
                [this, path] { guarded(*m_ctx.prompter, [&] { m_ctx.prompter->open(text::trim(path->text())); }); });
        connect(clear, &PictureButton::clicked, path, [path] { path->clear(); });

        // Tab moves through each slot's path, Sfoglia, Apri and description in turn, then into the
        // next slot; the clear picture is not part of the chain.
        for (QWidget* w : {static_cast<QWidget*>(txtFile[i]), static_cast<QWidget*>(sfoglia),
                           static_cast<QWidget*>(btnApri[i]), static_cast<QWidget*>(txtDesc[i])}) {
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    }

    auto* btnApplica = look::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 344, 480, 150, 32);
    auto* btnAnnulla = look::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 504, 480, 100, 32);
    // After the loop, previous is the third slot's description field, because the loop always runs
    // three times.
    setTabOrder(previous, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);

    // Hidden holder of the caller tag; setTag fills it before exec, and btnApplicaClick reads it
    // back.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
    pressButtonsOnReturn(this);

    connect(btnApplica, &QPushButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { btnApplicaClick(); }); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAllegaCartella::setTag(const QString& tag) { lblMemory->setText(tag); }

void TfrmAllegaCartella::setSlot(int n, const QString& path, const QString& description) {
    txtFile[n - 1]->setText(path);
    txtDesc[n - 1]->setText(description);
}

void TfrmAllegaCartella::setPathCapacity(int n, int capacity) {
    m_pathCapacity[n - 1] = capacity;
}

void TfrmAllegaCartella::btnApplicaClick() {
    const QString instance = callertags::attachmentsWindow(lblMemory->text());
    if (instance.isEmpty()) return;  // unknown tag: nothing written, the dialog stays open
    // When the tag is known but no such window is open, nothing is written, yet the dialog still
    // accepts below.
    if (QWidget* window = m_ctx.windows.window(instance)) {
        auto set = [window](const QString& name, const QString& value) {
            if (auto* label = window->findChild<QLabel*>(name)) label->setText(value);
        };
        // set skips any label the target window lacks, so a missing name is passed over silently.
        for (int n = 1; n <= 3; ++n) {
            set(slotName("lblFile", n), text::trim(txtFile[n - 1]->text()));
            set(slotName("lblDesc", n), text::trim(txtDesc[n - 1]->text()));
        }
    }
    accept();
}

// The dialog lives on the stack, and exec blocks until it closes. The owner's labels are read
// before the dialog opens; on apply, the write-back goes to the window the tag names, which may
// not be owner.
void openAttachments(AppContext& ctx, QWidget* owner, const QString& tag, const QVector<int>& pathCapacities) {
    TfrmAllegaCartella dialog(ctx, owner);
    dialog.setTag(tag);
    // Only the first three capacities are used. When fewer are given, the remaining slots keep no
    // limit.
    for (int n = 1; n <= qMin(3, int(pathCapacities.size())); ++n) dialog.setPathCapacity(n, pathCapacities.at(n - 1));
    auto slotText = [owner](const QString& name) {
        // With a null owner or a missing label, the slot starts empty.
        const QLabel* label = owner ? owner->findChild<QLabel*>(name) : nullptr;
        return label ? text::trim(label->text()) : QString();
    };
    for (int n = 1; n <= 3; ++n)
        dialog.setSlot(n, slotText(slotName("lblFile", n)), slotText(slotName("lblDesc", n)));
    dialog.exec();
}
