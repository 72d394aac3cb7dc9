#include "common/ui/RecordListWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/Messages.h"
#include "common/RecordCycle.h"
#include "common/RecordForm.h"
#include "common/RecordSearch.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/FixedWindow.h"
#include "common/ui/FocusLook.h"
#include "common/ui/Guard.h"
#include "common/ui/LineListModel.h"
#include "common/ui/ListReport.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/WindowLook.h"

namespace {

// Panels are centred in the client area: (862 − 833) / 2 = 14 across and (560 − 529) / 2 = 15
// down, by integer division.
constexpr int kClientWidth = 862, kClientHeight = 560;
constexpr int kPanelWidth = 833, kPanelHeight = 529;
// List items are 1600 wide against a list 801 wide, so long lines are reached with the per-pixel
// horizontal scrolling rather than being cut.
constexpr int kItemWidth = 1600;
const QColor kDarkCyan(0xFF008B8B);
const QColor kCrimson(0xFFDC143C);

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
              const QColor& colour = Qt::black) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(look::font(QStringLiteral("Verdana"), 12));
    l->setGeometry(geometry);
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

// Hidden labels hold state rather than show it: lblConta the count of active criteria, lblMemory
// the caller tag compared on a double click.
QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->hide();
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(look::font(QStringLiteral("Verdana"), 12));
    b->setGeometry(geometry);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(look::font(QStringLiteral("Verdana"), 12, true));
    e->setGeometry(geometry);
    return e;
}

QWidget* panel(QWidget* parent, const QString& name) {
    auto* p = new ShapeWidget(QColor(0xFFF4F4F4), QColor(0xFFB4B4B4), parent);
    p->setObjectName(name);
    p->setGeometry((kClientWidth - kPanelWidth) / 2, (kClientHeight - kPanelHeight) / 2, kPanelWidth, kPanelHeight);
    return p;
}

}  // namespace

RecordListWindow::RecordListWindow(AppContext& ctx, const RegisterDescription& reg, Mode mode,
                                   std::function<QString()> archivePath, QWidget* parent, Creation creation)
    : QDialog(parent),
      m_ctx(ctx),
      m_reg(reg),
      m_mode(mode),
      m_archivePath(std::move(archivePath)),
      m_frxReport(listreport::design()) {
    formats::apply();
    buildFrame();
    if (m_mode == Mode::Todo) {
        if (creation == Creation::BuildList)
            guarded(*m_ctx.prompter, [this] { buildTodoList(); });
        else
            ensureArchive();
    }
}

RecordListWindow::~RecordListWindow() = default;

void RecordListWindow::buildFrame() {
    setWindowTitle(m_mode == Mode::Search ? m_reg.searchCaption : m_reg.todoCaption);
    makeFixedWindow(this, kClientWidth, kClientHeight, Placement::OnScreen);
    m_chain = new EnterChain(this);

    m_lblConta = hiddenLabel(this, QStringLiteral("lblConta"), QStringLiteral("0"));
    if (m_mode == Mode::Search) {
        m_lblMemory = hiddenLabel(this, QStringLiteral("lblMemory"), QString());
        m_panAvvio = buildCriteriaPanel();
    }
    m_panContainer = buildListPanel();
    if (m_mode == Mode::Search) m_panContainer->hide();

    pressButtonsOnReturn(this);
}

QWidget* RecordListWindow::buildCriteriaPanel() {
    QWidget* p = panel(this, QStringLiteral("panAvvio"));
    label(p, QStringLiteral("lblRigo04"),
          QStringLiteral("Immettere nei campi prescelti una o pi\u00f9 parole consecutive presenti nelle schede da "
                         "trovare e premere il pulsante Cerca."),
          QRect(16, 8, 801, 38));
    label(p, QStringLiteral("lblRigo05"), QStringLiteral("Lasciare in bianco tutti gli altri campi."),
          QRect(16, 48, 801, 20));
    label(p, QStringLiteral("lblRigo06"),
          QStringLiteral("Per ogni ricerca \u00e8 possibile utilizzare uno o pi\u00f9 campi contemporaneamente."),
          QRect(16, 68, 801, 20));

    // Two columns: odd criteria on the left, even on the right, captions above.
    for (int i = 0; i < m_reg.criteria.size(); ++i) {
        const Criterion& c = m_reg.criteria[i];
        // Criterion i goes to column i % 2 and row i / 2: i = 0 lands at (16, 100), i = 1 at (424,
        // 100), i = 2 at (16, 170).
        const int x = 16 + (i % 2) * 408;
        const int y = 100 + (i / 2) * 70;
        label(p, QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')), c.caption, QRect(x, y, 393, 20));
        QLineEdit* e = edit(p, c.edit, QRect(x, y + 24, 393, 22));
        focuslook::attachGlow(e);
        m_criteria.append(e);
    }
    // Each criterion edit is linked to the next one, and the last is linked back to the first; a
    // single criterion is linked to itself.
    for (int i = 0; i < m_criteria.size(); ++i) m_chain->link(m_criteria[i], m_criteria[(i + 1) % m_criteria.size()]);

    m_lblAttendere = label(p, QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."),
                           QRect(16, 480, 500, 20), kDarkCyan);
    m_lblAttendere->hide();
    m_btnCerca = button(p, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), QRect(570, 474, 120, 34));
    QPushButton* btnAnnulla =
        button(p, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), QRect(697, 474, 120, 34));
    // The filter catches the press before the click, so the wait label is already shown when the
    // search starts.
    m_btnCerca->installEventFilter(this);
    connect(m_btnCerca, &QPushButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { btnCercaClick(); }); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
    return p;
}

QWidget* RecordListWindow::buildListPanel() {
    QWidget* p = panel(this, QStringLiteral("panContainer"));
    label(p, QStringLiteral("lblRigo01"),
          QStringLiteral("Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da cercare e "
                         "premere il pulsante Trova."),
          QRect(16, 8, 801, 38));
    label(p, QStringLiteral("lblRigo02"),
          QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                         "clic su Trova."),
          QRect(16, 46, 801, 38));
    m_txtTrova = edit(p, QStringLiteral("txtTrova"), QRect(16, 90, 674, 26));
    m_btnTrova = button(p, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(697, 86, 120, 34));
    m_chain->link(m_txtTrova, m_btnTrova);

    m_model = new LineListModel(this);
    m_lstRecords = new QListView(p);
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setGeometry(16, 130, 801, 273);
    m_lstRecords->setModel(m_model);
    // Uniform item sizes, together with the fixed item size set in showLines, mean the view does
    // not measure each line, which keeps long lists quick.
    m_lstRecords->setUniformItemSizes(true);
    m_lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstRecords->setTextElideMode(Qt::ElideNone);
    m_lstRecords->setWordWrap(false);
    m_lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstRecords->setFont(look::font(QStringLiteral("Courier New"), 12));
    QPalette pal = m_lstRecords->palette();
    pal.setColor(QPalette::Text, QColor(0xFF000000));
    m_lstRecords->setPalette(pal);
    // The filter sits on the viewport because the view's mouse events, double clicks among them,
    // arrive there.
    m_lstRecords->viewport()->installEventFilter(this);

    label(p, QStringLiteral("lblRigo03"),
          QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
          QRect(16, 410, 801, 20), kCrimson);
    // lblTrovate exists only in Search mode; btnCercaClick, the only code that writes it, is
    // reachable only through the criteria panel.
    if (m_mode == Mode::Search)
        m_lblTrovate = label(p, QStringLiteral("lblTrovate"), QString(), QRect(16, 436, 801, 20), kDarkCyan);
    QPushButton* btnStampa = button(p, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(570, 474, 120, 34));
    QPushButton* btnChiudi = button(p, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(697, 474, 120, 34));

    connect(m_btnTrova, &QPushButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { btnTrovaClick(); }); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { btnStampaClick(); }); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { reject(); });
    return p;
}

void RecordListWindow::setTag(const QString& tag) {
    if (m_lblMemory) m_lblMemory->setText(tag);
}

QStringList RecordListWindow::lines() const {
    return m_model->lines();
}

QString RecordListWindow::printTitle() const {
    return m_mode == Mode::Search ? m_reg.searchPrintTitle : m_reg.todoPrintTitle;
}

int RecordListWindow::selectedRow() const {
    const QModelIndexList rows = m_lstRecords->selectionModel()->selectedIndexes();
    // With single selection the first selected index is the only one; no selection gives -1.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void RecordListWindow::selectRow(int row) {
    // Any row out of range, including -1 and any row of an empty list, clears the selection
    // instead.
    if (row < 0 || row >= m_model->rowCount()) {
        m_lstRecords->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row);
    m_lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_lstRecords->scrollTo(index);
}

void RecordListWindow::showLines(LineStore lines) {
    // Both search results and to-do lists pass through here, so every list shown is sorted.
    lines.sort();
    m_model->setLines(std::move(lines));
    // The row height is the font's line height plus 2 pixels; the width is fixed regardless of
    // line length.
    const int rowHeight = QFontMetrics(m_lstRecords->font()).height() + 2;
    m_model->setItemSize(QSize(kItemWidth, rowHeight));
    m_lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void RecordListWindow::formShow() {
    // Clearing m_remembered makes the next Trova start as a new find.
    m_remembered.clear();
    selectRow(0);
    m_txtTrova->clear();
    if (!m_criteria.isEmpty()) m_criteria.first()->setFocus(Qt::OtherFocusReason);
}

void RecordListWindow::btnCercaMouseDown() {
    m_lblAttendere->show();
    // repaint() paints the label at once, because the search that follows runs without returning
    // to the event loop until it ends.
    m_lblAttendere->repaint();
}

void RecordListWindow::btnCercaClick() {
    QStringList texts;
    for (QLineEdit* e : m_criteria) texts << e->text();
    // The count of criteria the matcher treats as active is stored in lblConta before the archive
    // is read.
    const search::Matcher matcher(m_reg, texts);
    m_lblConta->setText(QString::number(matcher.activeCount()));
    LineStore found;
    try {
        // The model is cleared only once the path is known. An ArchiveError during the search
        // returns here with the list panel still hidden and only the access notice shown.
        const QString path = m_archivePath();
        m_model->clear();
        search::searchArchive(m_reg, path, matcher, found);
    } catch (const ArchiveError&) {
        m_ctx.prompter->notice(msg::kArchiveAccess);
        return;
    }
    showLines(std::move(found));
    // With 12 lines found, the label reads "Il presente riepilogo contiene 12 schede."
    m_lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene ") + QString::number(m_model->rowCount()) +
                          QStringLiteral(" schede."));
    // The list panel takes the place of the criteria panel, and focus moves to the find box.
    m_panContainer->show();
    m_panAvvio->hide();
    m_txtTrova->clear();
    m_txtTrova->setFocus(Qt::OtherFocusReason);
}

void RecordListWindow::buildTodoList() {
    // Resets the same find state as formShow, but then focuses the find box, since a to-do list
    // has no criteria.
    m_remembered.clear();
    selectRow(0);
    m_txtTrova->clear();
    LineStore found;
    try {
        const QString path = m_archivePath();
        m_model->clear();
        search::todoArchive(m_reg, path, m_reg.todoFlagField, found);
    } catch (const ArchiveError&) {
        // The list shows what was read before the failure, without a message.
    }
    showLines(std::move(found));
    m_txtTrova->setFocus(Qt::OtherFocusReason);
}

void RecordListWindow::ensureArchive() {
    try {
        // Opening and closing the archive is done only for that side effect; no record is read
        // here.
        Archive archive(m_archivePath(), m_reg.recordSize);
        archive.close();
    } catch (const std::exception&) {
        // Start-up goes on; the archive is reported when the user works on it.
    }
}

void RecordListWindow::btnTrovaClick() {
    // An empty list gives a notice and never reaches findInList.
    if (m_model->rowCount() == 0) {
        m_ctx.prompter->notice(msg::kListEmpty);
        return;
    }
    try {
        // The find starts from the current selection, -1 when there is none. A result outside the
        // list clears the selection through selectRow.
        const search::FindResult r =
            search::findInList(m_model->store(), selectedRow(), m_txtTrova->text(), m_remembered);
        selectRow(r.selection);
    } catch (const std::exception&) {
        // The selection stays as it was.
    }
}

void RecordListWindow::lstRecordsDblClick() {
    // Whatever happens, the window closes; a failure loads nothing more and
    // says nothing.
    try {
        const int row = selectedRow();
        const bool served = m_mode == Mode::Todo || text::trim(m_lblMemory->text()) == m_reg.tag;
        // If the record window is missing or is not a RecordForm, form is null, and findLoadBack
        // still runs but fills nothing.
        auto* form = dynamic_cast<RecordForm*>(m_ctx.windows.window(m_reg.recordWindow));
        if (row >= 0) {
            // Every record giving the chosen line fills the window in turn,
            // so the last one leaves what it does not set as an earlier one
            // set it (a kind or flag it does not know, for one).
            search::findLoadBack(m_reg, m_archivePath(), m_model->line(row), [&](const search::Found& found) {
                if (served && form) RecordCycle::fill(m_reg, *form, found.record, found.position);
            });
        }
    } catch (const std::exception&) {
    }
    reject();
}

void RecordListWindow::btnStampaClick() {
    // Thrown to the guarded call around the Stampa click.
    if (!m_ctx.printer) throw std::logic_error("no report printer");
    listreport::fill(m_frxReport, printTitle(), m_model->lines());
    m_ctx.printer->print(m_frxReport, this);
}

void RecordListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show requested by the program resets the search window; a show the window system
    // sends on its own leaves the last list, selection and find text in place.
    if (m_mode == Mode::Search && !event->spontaneous()) formShow();
}

void RecordListWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Vertical gradient from black at the top edge to white at the bottom edge.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}

bool RecordListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_btnCerca && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) btnCercaMouseDown();
    } else if (m_lstRecords && watched == m_lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        guarded(*m_ctx.prompter, [this] { lstRecordsDblClick(); });
        // Returning true consumes the double click, so the list view itself never handles it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RecordListWindow::done(int result) {
    // Every close, including the one after a double click, drops the list lines, and any shown
    // wait label is hidden for the next opening.
    m_model->clear();
    if (m_lblAttendere) m_lblAttendere->hide();
    QDialog::done(result);
}
