// The attachments dialog: opened from a record window with its slots,
// written back into the register window that the tag names.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "shell/dialogs/Attachments.h"
#include "shell/dialogs/Dialogs.h"
#include "support/AttachmentSlots.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "support/Pixels.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

namespace {

// Stand-ins for the three record windows: just their six hidden labels.
struct Registers {
    // A fresh temporary folder per Registers becomes the program folder, and QTemporaryDir removes
    // it when Registers is destroyed, so no case sees files left by another.
    QTemporaryDir dir;
    // Every prompt goes through this object: cases queue file-picker outcomes in fake.files before
    // clicking "Sfoglia...", read the paths handed to "Apri" from fake.opened, and use count() to
    // show that no prompt came up.
    FakePrompter fake;
    AppContext ctx;
    // Owns the three windows; ctx.windows is given only their raw pointers, so Registers must
    // outlive every dialog that looks a window up by name.
    std::vector<std::unique_ptr<QWidget>> windows;

    // Builds frmProtocollo, frmAtti and frmAltri, each with six labels in the order path 1,
    // description 1, path 2, description 2, path 3, description 3, and registers each window under
    // its own name.
    Registers() {
        ctx.programFolder = dir.path();
        ctx.prompter = &fake;
        ctx.dialogs = &shellDialogs();
        for (const char* name : {"frmProtocollo", "frmAtti", "frmAltri"}) {
            auto w = std::make_unique<QWidget>();
            w->setObjectName(QLatin1String(name));
            for (const char* label : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"}) {
                // Each label starts as "window-label", for example "frmAtti-lblDesc02", so a write
                // into the wrong window or the wrong slot shows up as a changed string.
                auto* l = new QLabel(QLatin1String(name) + QLatin1Char('-') + QLatin1String(label), w.get());
                l->setObjectName(QLatin1String(label));
                l->hide();
            }
            // w.get() is taken here, before the move on the next line leaves w empty.
            ctx.windows.add(QLatin1String(name), w.get());
            windows.push_back(std::move(w));
        }
    }
    // Resolves through ctx.windows by registered name rather than through the owned vector.
    QWidget* window(const char* name) { return ctx.windows.window(QLatin1String(name)); }
    // Reads the six texts in the fixed slot order, the same order that dialogSlots returns, so the
    // two lists compare directly.
    QStringList labels(const char* name) {
        QStringList out;
        for (const char* l : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
            out << child<QLabel>(window(name), QLatin1String(l))->text();
        return out;
    }
    // values must hold at least six entries in slot order, since at() has no fallback; entries
    // past the sixth are ignored.
    void setLabels(const char* name, const QStringList& values) {
        int i = 0;
        for (const char* l : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
            child<QLabel>(window(name), QLatin1String(l))->setText(values.at(i++));
    }
};

}  // namespace

// Each case builds its own Registers, so windows, labels and the prompter start fresh every time.
class AttachmentsTest : public QObject {
    Q_OBJECT
private slots:
    void design();
    void opensWithTrimmedSlots();
    void applyWritesTheTaggedWindow_data();
    void applyWritesTheTaggedWindow();
    void unknownTagStaysOpen();
    void annullaWritesNothing();
    void clearKeepsDescription_data();
    void clearKeepsDescription();
    void browseAndOpen_data();
    void browseAndOpen();
};

void AttachmentsTest::design() {
    Registers r;
    TfrmAllegaCartella d(r.ctx);
    QCOMPARE(d.windowTitle(), QStringLiteral(" Allega file"));
    // The size is exact in pixels, so any layout change that resizes the dialog fails here.
    QCOMPARE(d.size(), QSize(634, 534));
    QCOMPARE(child<QLabel>(&d, QStringLiteral("lblRigo01"))->text(),
             QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."));
    QCOMPARE(child<QLabel>(&d, QStringLiteral("lblRigo02"))->text(),
             QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));
    QCOMPARE(child<QLabel>(&d, QStringLiteral("lblRigo03"))->text(),
             QStringLiteral("Per aprire un file \u00e8 sufficiente premere il pulsante Apri."));
    for (const char* line : {"lblRigo01", "lblRigo02", "lblRigo03"})
        QCOMPARE(child<QLabel>(&d, QLatin1String(line))->font().family(), QStringLiteral("Verdana"));
    // Each ordinal is the digit plus the degree sign, as in "Percorso 1° file allegato:".
    const QString ordinals[] = {QStringLiteral("1\u00b0"), QStringLiteral("2\u00b0"), QStringLiteral("3\u00b0")};
    // Each path and each description has its own caption nearest to it.
    QList<QLabel*> captions;
    for (int i = 1; i <= 6; ++i) captions << child<QLabel>(&d, QStringLiteral("lblCampo0%1").arg(i));
    // Gap between a caption and a field, summed over both axes, zero where they overlap. Example:
    // a caption spanning x 10..100 and a field spanning x 120..300 on the same rows give dx =
    // max(0, max(10-300, 120-100)) = 20 and dy = 0, so 20. The strict < keeps the earlier caption
    // on a tie.
    auto nearestCaption = [&](QWidget* field) {
        QLabel* nearest = nullptr;
        int best = INT_MAX;
        for (QLabel* c : captions) {
            const QRect a = c->geometry(), b = field->geometry();
            const int dx = qMax(0, qMax(a.left() - b.right(), b.left() - a.right()));
            const int dy = qMax(0, qMax(a.top() - b.bottom(), b.top() - a.bottom()));
            if (dx + dy < best) best = dx + dy, nearest = c;
        }
        return nearest;
    };
    // Rendered once; the frame and background pixels below are read from this image at the
    // children's geometry() coordinates.
    const QImage shown = d.grab().toImage();
    QList<QWidget*> expectedTabs;
    for (int n = 1; n <= 3; ++n) {
        // Slot n owns captions 2n-1 for the path and 2n for the description: slot 3 uses
        // lblCampo05 and lblCampo06.
        QCOMPARE(child<QLabel>(&d, QStringLiteral("lblCampo0%1").arg(2 * n - 1))->text(),
                 QStringLiteral("Percorso ") + ordinals[n - 1] + QStringLiteral(" file allegato:"));
        QCOMPARE(child<QLabel>(&d, QStringLiteral("lblCampo0%1").arg(2 * n))->text(),
                 QStringLiteral("Descrizione ") + ordinals[n - 1] + QStringLiteral(" file allegato:"));
        auto* file = child<QLineEdit>(&d, QStringLiteral("txtFile0%1").arg(n));
        // The path is read-only; it is filled by the picker and emptied by the clear picture, as
        // browseAndOpen checks.
        QVERIFY(file->isReadOnly());
        // Both fields must accept more than 250 characters.
        QVERIFY(file->maxLength() > 250);
        auto* desc = child<QLineEdit>(&d, QStringLiteral("txtDesc0%1").arg(n));
        QVERIFY(desc->maxLength() > 250);
        // The clear picture stands beside the path, before "Sfoglia...".
        const QRect clear = child<PictureButton>(&d, QStringLiteral("imgCancella0%1").arg(n))->geometry();
        const QRect sfoglia = child<QPushButton>(&d, QStringLiteral("btnSfoglia0%1").arg(n))->geometry();
        QVERIFY(clear.left() > file->geometry().right() && clear.right() < sfoglia.left());
        // The clear picture's centre must also lie vertically within the path field.
        QVERIFY(clear.center().y() > file->geometry().top() && clear.center().y() < file->geometry().bottom());
        QCOMPARE(child<QPushButton>(&d, QStringLiteral("btnSfoglia0%1").arg(n))->text(), QStringLiteral("Sfoglia..."));
        QCOMPARE(child<QPushButton>(&d, QStringLiteral("btnApri0%1").arg(n))->text(), QStringLiteral("Apri"));
        // Nothing has been set yet, so every "Apri" starts disabled.
        QVERIFY(!child<QPushButton>(&d, QStringLiteral("btnApri0%1").arg(n))->isEnabled());
        // captions is zero-based: index 2n-2 is lblCampo0(2n-1), so a path whose nearest caption
        // is its description's, or another slot's, fails.
        QCOMPARE(nearestCaption(file), captions.at(2 * n - 2));
        QCOMPARE(nearestCaption(desc), captions.at(2 * n - 1));
        // The slot's frame holds its captions, fields and buttons; it runs
        // from light blue at one end to white at the other.
        QWidget* frame = child<QWidget>(&d, QStringLiteral("shpFile0%1").arg(n));
        // Compared by geometry(), so each part is taken to sit in the same coordinates as its
        // frame.
        for (const QString& part : {QStringLiteral("lblCampo0%1").arg(2 * n - 1), QStringLiteral("lblCampo0%1").arg(2 * n),
                                    QStringLiteral("txtFile0%1").arg(n), QStringLiteral("imgCancella0%1").arg(n),
                                    QStringLiteral("btnSfoglia0%1").arg(n), QStringLiteral("btnApri0%1").arg(n),
                                    QStringLiteral("txtDesc0%1").arg(n)})
            QVERIFY2(frame->geometry().contains(child<QWidget>(&d, part)->geometry()), qPrintable(part));
        // Sampled two pixels in from the frame's corners so an outline does not count as the
        // gradient's colour.
        const QColor top = shown.pixelColor(frame->geometry().left() + 2, frame->geometry().top() + 2);
        const QColor bottom = shown.pixelColor(frame->geometry().left() + 2, frame->geometry().bottom() - 2);
        // Light blue means blue above 230, red above 180 and blue at least 20 above red; either
        // direction of the gradient passes.
        auto lightBlue = [](const QColor& c) { return c.blue() > 230 && c.blue() - c.red() >= 20 && c.red() > 180; };
        auto white = [](const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; };
        QVERIFY2((lightBlue(top) && white(bottom)) || (white(top) && lightBlue(bottom)),
                 qPrintable(top.name() + QLatin1Char(' ') + bottom.name()));
        QCOMPARE(child<PictureButton>(&d, QStringLiteral("imgCancella0%1").arg(n))->cursor().shape(),
                 Qt::PointingHandCursor);
        // Per slot the tab order runs path, "Sfoglia...", "Apri", description; the two buttons at
        // the foot follow the last slot.
        for (const char* prefix : {"txtFile0", "btnSfoglia0", "btnApri0", "txtDesc0"})
            expectedTabs << child<QWidget>(&d, QLatin1String(prefix) + QString::number(n));
    }
    expectedTabs << child<QPushButton>(&d, QStringLiteral("btnApplica"))
                 << child<QPushButton>(&d, QStringLiteral("btnAnnulla"));
    QCOMPARE(child<QPushButton>(&d, QStringLiteral("btnApplica"))->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(child<QPushButton>(&d, QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Annulla"));
    // The content stands on white: between the slots' frames, and behind the
    // two buttons at the foot.
    const QRect first = child<QWidget>(&d, QStringLiteral("shpFile01"))->geometry();
    const QRect second = child<QWidget>(&d, QStringLiteral("shpFile02"))->geometry();
    // At least one pixel separates the frames, so the midpoint row sampled next lies outside both.
    QVERIFY(second.top() > first.bottom() + 1);
    QCOMPARE(shown.pixelColor(first.center().x(), (first.bottom() + second.top()) / 2), QColor(Qt::white));
    const QRect applica = child<QWidget>(&d, QStringLiteral("btnApplica"))->geometry();
    // Four pixels to the left of "Applica", clear of the button's own border.
    QCOMPARE(shown.pixelColor(applica.left() - 4, applica.center().y()), QColor(Qt::white));
    // Walks the focus chain from each expected widget, skipping NoFocus widgets such as labels,
    // and requires the next focusable one to be the next in the list; the disabled "Apri" buttons
    // still count as stops.
    for (int i = 0; i + 1 < expectedTabs.size(); ++i) {
        QWidget* next = expectedTabs[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        QCOMPARE(next, expectedTabs[i + 1]);
    }

    // A path is drawn in grey: its darkest pixels are #808080.
    d.setSlot(2, QStringLiteral("/documenti/verbale.pdf"), QString());
    auto* path = child<QLineEdit>(&d, QStringLiteral("txtFile02"));
    // Cropped four pixels on each side so the field's frame is left out and only the text's pixels
    // decide the darkest colour.
    const QImage drawn = path->grab(path->rect().adjusted(4, 4, -4, -4)).toImage();
    QCOMPARE(pixels::darkest(drawn).name(), QStringLiteral("#808080"));
}

void AttachmentsTest::opensWithTrimmedSlots() {
    Registers r;
    // Labels with blanks around them: slot 2's path is only blanks, and slot 3 has a path but no
    // description.
    r.setLabels("frmAtti", {QStringLiteral("  /doc/a b.pdf "), QStringLiteral(" contratto  "), QStringLiteral("   "),
                            QStringLiteral(" solo descrizione"), QStringLiteral("/c.odt"), QString()});
    ModalDriver driver;
    QStringList seen;
    QList<bool> apriEnabled;
    QString tag;
    // The dialog's state is captured in this callback while the dialog opened by openAttachments
    // is up; "Annulla" then closes it so openAttachments can return.
    driver.onNext([&](QDialog* d) {
        seen = dialogSlots(d);
        for (int n = 1; n <= 3; ++n) apriEnabled << child<QPushButton>(d, QStringLiteral("btnApri0%1").arg(n))->isEnabled();
        tag = child<QLabel>(d, QStringLiteral("lblMemory"))->text();
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    openAttachments(r.ctx, r.window("frmAtti"), QStringLiteral("atti"));
    // ran() shows a dialog came up; leftOpen() false shows "Annulla" closed it.
    QVERIFY(driver.ran() && !driver.leftOpen());
    // Every value is trimmed, and a path of blanks becomes empty.
    QCOMPARE(seen, (QStringList{QStringLiteral("/doc/a b.pdf"), QStringLiteral("contratto"), QString(),
                                QStringLiteral("solo descrizione"), QStringLiteral("/c.odt"), QString()}));
    // "Apri" follows the path alone: slot 2's blank path disables it, while slot 3 with no
    // description still enables it.
    QCOMPARE(apriEnabled, (QList<bool>{true, false, true}));
    // The tag passed to openAttachments is kept in lblMemory.
    QCOMPARE(tag, QStringLiteral("atti"));
}

void AttachmentsTest::applyWritesTheTaggedWindow_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("target");
    QTest::newRow("protocollo") << "protocollo" << "frmProtocollo";
    QTest::newRow("atti") << "atti" << "frmAtti";
    QTest::newRow("altri") << "altri" << "frmAltri";
    // Blanks around a tag are ignored when the window is chosen.
    QTest::newRow("blanks around the tag") << "  altri " << "frmAltri";
}

void AttachmentsTest::applyWritesTheTaggedWindow() {
    QFETCH(QString, tag);
    QFETCH(QString, target);
    Registers r;
    // Each window's labels before the write; the windows not targeted must still match these.
    const QStringList untouched[] = {r.labels("frmProtocollo"), r.labels("frmAtti"), r.labels("frmAltri")};
    TfrmAllegaCartella d(r.ctx);
    d.setTag(tag);
    d.setSlot(1, QStringLiteral("/a.pdf"), QStringLiteral("prima"));
    // Slot 2 starts empty; its description is typed below while its path stays empty.
    d.setSlot(2, QString(), QString());
    d.setSlot(3, QStringLiteral("/c.pdf"), QString());
    d.show();
    // The dialog has to be active for the typed keys to reach the focused field.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* desc2 = child<QLineEdit>(&d, QStringLiteral("txtDesc02"));
    desc2->setFocus();
    // The blanks typed around the description are trimmed when written.
    QTest::keyClicks(desc2, QStringLiteral("  seconda, con spazi  "));
    QTest::mouseClick(child<QPushButton>(&d, QStringLiteral("btnApplica")), Qt::LeftButton);
    // "Applica e chiudi" writes, then hides the dialog as accepted.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const char* names[] = {"frmProtocollo", "frmAtti", "frmAltri"};
    for (int i = 0; i < 3; ++i) {
        if (target == QLatin1String(names[i]))
            QCOMPARE(r.labels(names[i]), (QStringList{QStringLiteral("/a.pdf"), QStringLiteral("prima"), QString(),
                                                      QStringLiteral("seconda, con spazi"), QStringLiteral("/c.pdf"),
                                                      QString()}));
        else
            QCOMPARE(r.labels(names[i]), untouched[i]);
    }
    // The write goes through without any prompt.
    QCOMPARE(r.fake.count(), 0);
}

void AttachmentsTest::unknownTagStaysOpen() {
    Registers r;
    const QStringList before = r.labels("frmProtocollo") + r.labels("frmAtti") + r.labels("frmAltri");
    TfrmAllegaCartella d(r.ctx);
    // The capital P makes the tag unknown: matching is case sensitive, unlike blanks, which are
    // trimmed.
    d.setTag(QStringLiteral("Protocollo"));
    d.setSlot(1, QStringLiteral("/x.pdf"), QStringLiteral("x"));
    d.show();
    QTest::mouseClick(child<QPushButton>(&d, QStringLiteral("btnApplica")), Qt::LeftButton);
    // With no window for the tag, "Applica" leaves the dialog open and every window's labels
    // unchanged.
    QVERIFY(d.isVisible());
    QCOMPARE(r.labels("frmProtocollo") + r.labels("frmAtti") + r.labels("frmAltri"), before);
    // "Annulla" still closes it.
    QTest::mouseClick(child<QPushButton>(&d, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    QVERIFY(!d.isVisible());
}

void AttachmentsTest::annullaWritesNothing() {
    Registers r;
    const QStringList before = r.labels("frmProtocollo");
    ModalDriver driver;
    driver.onNext([&](QDialog* d) {
        // Queued before the click, since "Sfoglia..." takes its outcome from the queue when it
        // runs.
        r.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/scelto.pdf")});
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("btnSfoglia03")), Qt::LeftButton);
        child<QLineEdit>(d, QStringLiteral("txtDesc03"))->setText(QStringLiteral("nuova"));
        // Slot 3 now holds a new path and description, yet "Annulla" must discard both.
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    openAttachments(r.ctx, r.window("frmProtocollo"), QStringLiteral("protocollo"));
    QVERIFY(driver.ran() && !driver.leftOpen());
    QCOMPARE(r.labels("frmProtocollo"), before);
}

void AttachmentsTest::clearKeepsDescription_data() {
    QTest::addColumn<int>("slot");
    // One row per slot.
    for (int n = 1; n <= 3; ++n) QTest::addRow("slot %d", n) << n;
}

// A slot's clear picture empties that slot's path only.
void AttachmentsTest::clearKeepsDescription() {
    QFETCH(int, slot);
    Registers r;
    // All six labels start filled, so a cleared description would show.
    QStringList labels = {QStringLiteral("/1.pdf"), QStringLiteral("uno"), QStringLiteral("/2.pdf"),
                          QStringLiteral("due"), QStringLiteral("/3.pdf"), QStringLiteral("tre")};
    r.setLabels("frmAltri", labels);
    ModalDriver driver;
    QList<bool> apriAfterClear;
    driver.onNext([&](QDialog* d) {
        // Only the slot under test has its clear picture clicked.
        QTest::mouseClick(child<PictureButton>(d, QStringLiteral("imgCancella0%1").arg(slot)), Qt::LeftButton);
        for (int n = 1; n <= 3; ++n)
            apriAfterClear << child<QPushButton>(d, QStringLiteral("btnApri0%1").arg(n))->isEnabled();
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    openAttachments(r.ctx, r.window("frmAltri"), QStringLiteral("altri"));
    QVERIFY(driver.ran() && !driver.leftOpen());
    // Only the cleared slot loses "Apri": slot 2 gives {true, false, true}.
    QCOMPARE(apriAfterClear, (QList<bool>{slot != 1, slot != 2, slot != 3}));
    // The path sits at index 2*slot-2: slot 2 clears "/2.pdf" at index 2 while "due" stays.
    labels[2 * slot - 2].clear();
    QCOMPARE(r.labels("frmAltri"), labels);
}

void AttachmentsTest::browseAndOpen_data() {
    QTest::addColumn<int>("slot");
    for (int n = 1; n <= 3; ++n) QTest::addRow("slot %d", n) << n;
}

// A slot's "Sfoglia..." and "Apri" work on that slot's path; the other
// slots keep theirs.
void AttachmentsTest::browseAndOpen() {
    QFETCH(int, slot);
    Registers r;
    TfrmAllegaCartella d(r.ctx);
    d.setTag(QStringLiteral("atti"));
    // All three slots get distinct paths and descriptions first, then the slot under test is
    // overwritten with "/vecchio.pdf" and no description.
    for (int n = 1; n <= 3; ++n) d.setSlot(n, QStringLiteral("/altro%1.pdf").arg(n), QStringLiteral("d%1").arg(n));
    d.setSlot(slot, QStringLiteral("/vecchio.pdf"), QString());
    // Snapshot of all six values; only the tested slot's path may change by the end.
    QStringList others = dialogSlots(&d);
    d.show();
    // file2 and apri2 belong to the slot under test, whatever its number.
    auto* file2 = child<QLineEdit>(&d, QStringLiteral("txtFile0%1").arg(slot));
    auto* apri2 = child<QPushButton>(&d, QStringLiteral("btnApri0%1").arg(slot));
    const QString sfoglia = QStringLiteral("btnSfoglia0%1").arg(slot);
    // Each "Sfoglia..." click takes the next queued outcome; a cancelled one leaves the old path.
    r.fake.files.enqueue({FileChoice::Cancelled, QString()});
    QTest::mouseClick(child<QPushButton>(&d, sfoglia), Qt::LeftButton);
    QCOMPARE(file2->text(), QStringLiteral("/vecchio.pdf"));
    // Quotes, blanks and "$(x)" must reach the field and then "Apri" exactly as chosen.
    r.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/dati/verbale \"finale\" $(x).pdf")});
    QTest::mouseClick(child<QPushButton>(&d, sfoglia), Qt::LeftButton);
    QCOMPARE(file2->text(), QStringLiteral("/dati/verbale \"finale\" $(x).pdf"));
    QTest::mouseClick(apri2, Qt::LeftButton);
    QCOMPARE(r.fake.opened, QStringList{QStringLiteral("/dati/verbale \"finale\" $(x).pdf")});
    // "Apri" hands over the path trimmed.
    r.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/dati/nota.pdf ")});
    QTest::mouseClick(child<QPushButton>(&d, sfoglia), Qt::LeftButton);
    QTest::mouseClick(apri2, Qt::LeftButton);
    QCOMPARE(r.fake.opened.last(), QStringLiteral("/dati/nota.pdf"));
    // A failed picker empties the path, which disables "Apri".
    r.fake.files.enqueue({FileChoice::Failed, QString()});
    QTest::mouseClick(child<QPushButton>(&d, sfoglia), Qt::LeftButton);
    QCOMPARE(file2->text(), QString());
    QVERIFY(!apri2->isEnabled());
    // Typing into a path does nothing: the paths come from the picker only.
    file2->setFocus();
    QTest::keyClicks(file2, QStringLiteral("abc"));
    QCOMPARE(file2->text(), QString());
    // Slot 3, for example, clears index 4 only; the other paths and all descriptions must still
    // match.
    others[2 * slot - 2].clear();
    QCOMPARE(dialogSlots(&d), others);
}

TESSARIN_TEST_MAIN(AttachmentsTest)
#include "tst_attachments.moc"
