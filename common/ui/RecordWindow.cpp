/*
 * Builds a register's record window from its plan and sends its tool bar to the shared record
 * cycle. The constructor creates the RecordCycle, with this window as the form it reads and
 * writes, and then build creates every component by object name inside a fixed-size panel. Focus
 * looks, the Enter chain, date pickers, the digital-copy strip, hints and buttons are then wired
 * by those same names, which the form accessors also use through a name cache. Showing the window
 * starts a blank record, closing it shows the launcher, and resizing keeps the panel centred.
 */
#include "common/ui/RecordWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "common/Messages.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/FocusLook.h"
#include "common/ui/Guard.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureButton.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"
#include "common/ui/WindowLook.h"

namespace {
constexpr int kPanelWidth = 995;
constexpr int kPanelHeight = 692;

// The capacity of the record field that keeps a component's text; what no
// field keeps has no limit.
int capacityOf(const RegisterDescription& reg, const QString& component) {
    const FieldDef* field = reg.fieldForComponent(component);
    return field ? field->capacity : std::numeric_limits<int>::max();
}
}  // namespace

RecordWindow::RecordWindow(AppContext& ctx, const RegisterDescription& reg, const RecordWindowPlan& plan)
    : QWidget(nullptr), m_ctx(ctx), m_reg(reg) {
    // archivePath is virtual. Wrapping it in a lambda means it is called when the cycle asks for
    // the path. A call made while this constructor runs would reach only this class's version.
    m_cycle = std::make_unique<RecordCycle>(reg, *this, *ctx.prompter, [this] { return archivePath(); });
    m_helpTitle = plan.helpTitle;
    m_helpParagraphs = plan.helpParagraphs;
    setWindowTitle(plan.caption);
    // A size of its own, as the window is designed: without one, every
    // showing after the first shrinks the maximised window to its contents.
    resize(kPanelWidth, kPanelHeight);
    setWindowState(Qt::WindowMaximized);
    // The minimum size equals the panel, so the maximised window never clips the panel.
    setMinimumSize(kPanelWidth, kPanelHeight);
    look::paintVerticalGradient(this, QColor(0xDC, 0xE6, 0xF2), Qt::white);
    // build runs after m_cycle exists, because the tool actions it connects call into the cycle.
    build(plan);
}

RecordWindow::~RecordWindow() = default;

template <typename T>
T* RecordWindow::find(const QString& name) const {
    // operator[] adds an empty entry on the first lookup. QPointer turns null when its widget is
    // destroyed, so a missing or destroyed name is searched for again on each call.
    QPointer<QWidget>& cached = m_cache[name];
    if (!cached) cached = findChild<QWidget*>(name);
    // A cached widget of another type gives null without leaving the cache, so text and setText
    // can try QLineEdit and then QLabel on the same name.
    return qobject_cast<T*>(cached.data());
}

QLineEdit* RecordWindow::edit(const QString& name) const { return find<QLineEdit>(name); }

QWidget* RecordWindow::tool(const QString& name) const { return find<QWidget>(name); }

void RecordWindow::build(const RecordWindowPlan& plan) {
    m_panContainer = new QWidget(this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    m_panContainer->resize(kPanelWidth, kPanelHeight);

    QStringList backgrounds;
    // Shapes are created first, so the siblings made later stack above them.
    for (const RecordWindowPlan::Shape& s : plan.shapes) {
        auto* shape = new ShapeWidget(s.fill, s.outline, m_panContainer);
        if (!s.icon.isEmpty()) shape->setPicture(toolicons::icon(s.icon, qMin(s.geometry.width(), s.geometry.height())));
        shape->setObjectName(s.name);
        shape->setGeometry(s.geometry);
        if (s.background) backgrounds << s.name;
    }

    auto* shpInfo = new ShapeWidget(QColor(0x30, 0x30, 0xDD), Qt::white, m_panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(16, 642, 962, 32);
    // The status bar counts as background unless the plan lists it in neither.
    if (!plan.neither.contains(QStringLiteral("shpInfo"))) backgrounds << QStringLiteral("shpInfo");
    m_panInfo = new QLabel(msg::kRecordStatusDesign, m_panContainer);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_panInfo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_panInfo->setWordWrap(false);
    m_panInfo->move(22, 650);
    m_panInfo->adjustSize();

    QFont editFont(QStringLiteral("Verdana"), 12);
    editFont.setBold(true);
    QFont captionFont(QStringLiteral("Verdana"), 9);
    for (const RecordWindowPlan::Edit& e : plan.edits) {
        auto* ed = new QLineEdit(m_panContainer);
        ed->setObjectName(e.name);
        ed->setGeometry(e.geometry);
        // txtCopia gets no maxLength. Its field capacity goes instead to bindDigitalCopyField
        // below.
        if (e.name == QLatin1String("txtCopia")) {
            // Read-only, filled by the file picker: a longer path stays whole
            // on screen (and opens whole), the user is told, and the save
            // cuts it to the field.
            QFont f(QStringLiteral("Verdana"));
            f.setBold(true);
            ed->setFont(f);
            ed->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(look::kGrey.name()));
            ed->setReadOnly(true);
        } else {
            ed->setFont(editFont);
            // Every other edit is limited to its field's capacity. An edit with no field stays
            // unlimited.
            if (const FieldDef* field = m_reg.fieldForComponent(e.name)) ed->setMaxLength(field->capacity);
        }
        if (e.centred) ed->setAlignment(Qt::AlignCenter);
        if (!e.caption.isEmpty()) {
            auto* cap = new QLabel(e.caption, m_panContainer);
            // The caption name swaps the first three characters for "tit": txtNumero gives
            // titNumero.
            cap->setObjectName(QStringLiteral("tit") + e.name.mid(3));
            cap->setFont(captionFont);
            cap->adjustSize();
            // A left caption sits 40 to the left and 3 lower. Otherwise the caption sits 18 above
            // the edit.
            if (e.captionLeft)
                cap->move(e.geometry.left() - 40, e.geometry.top() + 3);
            else
                cap->move(e.geometry.left(), e.geometry.top() - 18);
        }
    }

    for (const RecordWindowPlan::Tool& t : plan.tools) {
        auto* b = new PictureButton(toolicons::icon(t.icon, qMin(t.geometry.width(), t.geometry.height())), m_panContainer);
        b->setObjectName(t.name);
        b->setGeometry(t.geometry);
    }

    auto* position = new QLabel(m_panContainer);
    position->setObjectName(QStringLiteral("lblPosizione"));
    QFont bold(QStringLiteral("Verdana"), 12);
    bold.setBold(true);
    position->setFont(bold);
    position->setAlignment(Qt::AlignCenter);
    position->setGeometry(plan.positionLabel);

    // These labels are never shown but can hold text by name, because text and setText fall back
    // to QLabel. The three lblFile slots are also the ones whose capacities cmdFileClick reads.
    QStringList hidden = {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
                          QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
    hidden << plan.hiddenLabels;
    for (const QString& name : hidden) {
        auto* l = new QLabel(m_panContainer);
        l->setObjectName(name);
        l->hide();
    }

    // Kind control: the mail kind radio group or the yes/no check box.
    if (!plan.kindPanel.isEmpty()) {
        auto* panel = new QWidget(m_panContainer);
        panel->setObjectName(plan.kindPanel);
        panel->setGeometry(plan.kindPanelGeometry);
        backgrounds << plan.kindPanel;
        for (const auto& kg : plan.kindGeometry) {
            QString label;
            // The label comes from the register's kind option with the same component. If none
            // matches, the label stays empty; if several match, the last one wins.
            for (const KindOption& o : m_reg.kindOptions)
                if (o.component == kg.first) label = o.text;
            auto* r = new QRadioButton(label, panel);
            r->setObjectName(kg.first);
            r->setFont(bold);
            r->setGeometry(kg.second);
        }
    }
    // The check box is created whenever the register names a flag component, whatever the kind
    // panel holds.
    if (!m_reg.flagComponent.isEmpty()) {
        auto* chk = new QCheckBox(plan.flagText, m_panContainer);
        chk->setObjectName(m_reg.flagComponent);
        // Bold Verdana at the default size, so the text fits its box.
        QFont flagFont(QStringLiteral("Verdana"));
        flagFont.setBold(true);
        chk->setFont(flagFont);
        chk->setGeometry(plan.flagGeometry);
    }

    // Digital-copy strip.
    auto* clear = new PictureButton(toolicons::icon(QStringLiteral("cancella"), plan.clearGeometry.height()), m_panContainer);
    clear->setObjectName(plan.clearButton);
    clear->setGeometry(plan.clearGeometry);
    auto* browse = new QPushButton(QStringLiteral("Sfoglia..."), m_panContainer);
    browse->setObjectName(QStringLiteral("btnSfoglia"));
    browse->setGeometry(plan.browseGeometry);
    auto* open = new QPushButton(QStringLiteral("Apri"), m_panContainer);
    open->setObjectName(QStringLiteral("btnApri"));
    open->setGeometry(plan.openGeometry);
    open->setEnabled(false);
    for (QPushButton* b : {browse, open}) b->setCursor(Qt::PointingHandCursor);
    pressButtonsOnReturn(this);

    // Focus looks, Enter chain, date fields, digital copy.
    QList<QWidget*> glows;
    // This second pass runs once every edit exists, so each lookup by name finds its edit.
    for (const RecordWindowPlan::Edit& e : plan.edits) {
        QLineEdit* ed = edit(e.name);
        if (e.focusLook) {
            // Glow widgets are collected so the hint line can be told about them below.
            if (plan.focusLook == RecordWindowPlan::FocusLook::Glow) glows << focuslook::attachGlow(ed);
            else focuslook::applyStyleBackground(ed);
        }
        if (!e.pickerTag.isEmpty()) m_ctx.dialogs->bindDateField(m_ctx, ed, e.pickerTag, this);
    }
    m_chain = new EnterChain(this);
    // Both ends of each link are looked up by name. A name with no component gives a null end.
    for (const auto& link : plan.enterChain) m_chain->link(find<QWidget>(link.first), find<QWidget>(link.second));
    m_ctx.dialogs->bindDigitalCopyField(m_ctx, edit(QStringLiteral("txtCopia")),
                                        capacityOf(m_reg, QStringLiteral("txtCopia")), browse, open, clear);

    // Hint line.
    m_hints = new HintLine(this, m_panInfo);
    // The panel itself is registered as background before the shapes and panels on it.
    m_hints->setBackground(m_panContainer);
    for (const QString& b : backgrounds) m_hints->setBackground(find<QWidget>(b));
    for (const RecordWindowPlan::Tool& t : plan.tools) m_hints->setHint(find<QWidget>(t.name), t.hint);
    for (auto it = plan.hints.constBegin(); it != plan.hints.constEnd(); ++it)
        if (QWidget* w = find<QWidget>(it.key())) m_hints->setHint(w, it.value());
    for (const QString& n : plan.neither)
        if (QWidget* w = find<QWidget>(n)) m_hints->setNeither(w);
    // The band of a visible glow takes the mouse and leaves the hint line
    // as it is, instead of counting as the background beneath it.
    for (QWidget* glow : glows) {
        glow->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_hints->setNeither(glow);
    }
    // install runs after every background, hint and neither setting has been registered.
    m_hints->install();

    // The shared buttons.
    onTool(QStringLiteral("cmdNuovo"), [this] {
        try {
            subNuovoRecord();
        } catch (...) {  // a failure while clearing is ignored
        }
    });
    onTool(QStringLiteral("cmdSalva"), [this] { cmdSalvaClick(); });
    onTool(QStringLiteral("cmdPrimo"), [this] { cmdPrimoClick(); });
    onTool(QStringLiteral("cmdIndietro"), [this] { cmdIndietroClick(); });
    onTool(QStringLiteral("cmdAvanti"), [this] { cmdAvantiClick(); });
    onTool(QStringLiteral("cmdUltimo"), [this] { cmdUltimoClick(); });
    // cmdDuplica is connected only for registers that allow duplicates. onTool does nothing when
    // the button does not exist.
    if (m_reg.duplicates) onTool(QStringLiteral("cmdDuplica"), [this] { cmdDuplicaClick(); });
    onTool(QStringLiteral("cmdFile"), [this] { cmdFileClick(); });
    onTool(QStringLiteral("cmdGuida"), [this] { cmdGuidaClick(); });
    onTool(QStringLiteral("cmdEsci"), [this] { cmdEsciClick(); });

    if (plan.tabInRecordOrder) setRecordTabOrder();
}

void RecordWindow::setRecordTabOrder() {
    QStringList order;
    for (const FieldDef& f : m_reg.fields) {
        if (f.role != FieldRole::Edit) continue;
        // The flag check box enters the order just before txtNote, and only when the register has
        // one.
        if (f.component == QLatin1String("txtNote") && !m_reg.flagComponent.isEmpty()) order << m_reg.flagComponent;
        order << f.component;
    }
    order << QStringLiteral("btnSfoglia") << QStringLiteral("btnApri");
    // Consecutive pairs chain the tab order: for a, b, c it sets a to b, then b to c.
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(find<QWidget>(order.at(i)), find<QWidget>(order.at(i + 1)));
}

QString RecordWindow::archivePath() const { return m_ctx.path(m_reg.archiveFile); }

void RecordWindow::onTool(const QString& name, std::function<void()> action) {
    auto* b = qobject_cast<PictureButton*>(tool(name));
    if (!b) return;
    // Earlier connections from this button to this window are dropped. A second onTool call for
    // the same name, such as a subclass's, therefore replaces the action instead of adding to it.
    disconnect(b, &PictureButton::clicked, this, nullptr);
    connect(b, &PictureButton::clicked, this, [this, action] { guarded(*m_ctx.prompter, action); });
}

QString RecordWindow::text(const QString& component) const {
    // An edit is tried before a label. A name matching neither gives an empty string.
    if (QLineEdit* e = find<QLineEdit>(component)) return e->text();
    if (QLabel* l = find<QLabel>(component)) return l->text();
    return QString();
}

void RecordWindow::setText(const QString& component, const QString& value) {
    if (QLineEdit* e = find<QLineEdit>(component)) {
        e->setText(value);
        // The cursor goes back to position 0, so a long value shows its beginning.
        e->setCursorPosition(0);
    } else if (QLabel* l = find<QLabel>(component)) {
        l->setText(value);
    }
}

bool RecordWindow::isChecked(const QString& component) const {
    if (auto* b = find<QAbstractButton>(component)) return b->isChecked();
    return false;
}

void RecordWindow::setChecked(const QString& component, bool checked) {
    auto* b = find<QAbstractButton>(component);
    if (!b) return;
    // An exclusive radio button cannot be unchecked by itself.
    const bool exclusive = b->autoExclusive();
    // Auto-exclusivity is switched off only to uncheck, then restored. Checking keeps it, so the
    // group's other buttons clear.
    if (!checked) b->setAutoExclusive(false);
    b->setChecked(checked);
    b->setAutoExclusive(exclusive);
}

void RecordWindow::focus(const QString& component) {
    if (QWidget* w = find<QWidget>(component)) w->setFocus(Qt::OtherFocusReason);
}

void RecordWindow::subNuovoRecord() { m_cycle->newBlankRecord(); }
void RecordWindow::cmdSalvaClick() { m_cycle->save(); }
void RecordWindow::cmdPrimoClick() { m_cycle->first(); }
void RecordWindow::cmdIndietroClick() { m_cycle->previous(); }
void RecordWindow::cmdAvantiClick() { m_cycle->next(); }
void RecordWindow::cmdUltimoClick() { m_cycle->last(); }
void RecordWindow::cmdDuplicaClick() { m_cycle->duplicate(); }
void RecordWindow::cmdFileClick() {
    QVector<int> pathCapacities;
    // The capacities follow the slot order. A slot with no field gives the int maximum, which
    // means no limit.
    for (const char* slot : {"lblFile01", "lblFile02", "lblFile03"})
        pathCapacities << capacityOf(m_reg, QLatin1String(slot));
    m_ctx.dialogs->showAttachments(m_ctx, this, m_reg.tag, pathCapacities);
}
void RecordWindow::cmdGuidaClick() { m_ctx.dialogs->showHelp(m_ctx, this, m_helpTitle, m_helpParagraphs); }
void RecordWindow::cmdEsciClick() { close(); }

void RecordWindow::formShow() { subNuovoRecord(); }

void RecordWindow::formClose() {
    if (QWidget* launcher = m_ctx.windows.window(QStringLiteral("frmAvvio"))) launcher->show();
}

void RecordWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only non-spontaneous show events, those the application causes, start a blank record.
    // Spontaneous ones from the window system leave the record as it is.
    if (!e->spontaneous()) guarded(*m_ctx.prompter, [this] { formShow(); });
}

// Any exception from formClose ignores the event and reports the error, so the window stays open.
void RecordWindow::closeEvent(QCloseEvent* e) {
    try {
        formClose();
        e->accept();
    } catch (const std::exception& ex) {
        // The rest of the closing is skipped, as for any unforeseen failure.
        m_ctx.prompter->errorReport(QString::fromLocal8Bit(ex.what()));
        e->ignore();
    } catch (...) {
        m_ctx.prompter->errorReport(QStringLiteral("Errore imprevisto."));
        e->ignore();
    }
}

void RecordWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The panel is centred in the window and pinned at 0 when the window is smaller. A 1195 × 892
    // window puts it at (100, 100).
    m_panContainer->move(qMax(0, (width() - kPanelWidth) / 2), qMax(0, (height() - kPanelHeight) / 2));
}
