#include "gui/manual/ManualWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "gui/shared/CapitalsValidator.h"
#include "gui/shared/PlatformServices.h"
#include "gui/shared/TextBytes.h"
#include "wordlist/Compiler.h"
#include "wordlist/LetterCodes.h"

namespace {

constexpr QSize ClientSize{291, 247};
constexpr QPoint WindowPosition{499, 3};
constexpr int WindowPointSize = 8;
constexpr int ResultsPixelSize = 13;
constexpr int ResultsRowHeight = 16;
constexpr int StripPixelSize = 15;
constexpr int StripCells = 15;
// Cells of 18 x 23 pixels plus the one-pixel grid line that the table view draws
// inside each cell.
constexpr QSize StripCellSize{18 + 1, 23 + 1};

const QColor Cream{255, 251, 240};
const QColor Silver{192, 192, 192};

// The compiler always writes this file in the installation folder.
constexpr const char* CompilerOutputName = "zelor.bin";

const QString VerificationCaption = QStringLiteral("VÉRIFICATION");
const QString GoodWordVerdict = QStringLiteral("Le mot est bon");
const QString BadWordVerdict = QStringLiteral("Contestez ... !");

constexpr char KeyEnter = 13;
constexpr char KeyEscape = 27;

QFont WindowFont(bool bold) {
    QFont font = QApplication::font();
    font.setPointSize(WindowPointSize);
    font.setBold(bold);
    return font;
}

QFont BoldPixelFont(int pixelSize) {
    QFont font = WindowFont(true);
    font.setPixelSize(pixelSize);
    return font;
}

template <typename Widget>
Widget* Place(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* MakeLabel(QWidget* client, const char* name, const QString& caption, QRect geometry) {
    auto* label = Place(new QLabel(caption, client), name, geometry);
    label->setFont(WindowFont(true));
    return label;
}

void FillBackground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

QLineEdit* MakeCapitalsField(QWidget* client, const char* name, QRect geometry) {
    auto* field = Place(new QLineEdit(client), name, geometry);
    field->setFont(WindowFont(true));
    field->setValidator(new zelor::CapitalsValidator(field));
    return field;
}

// Shows a text that was not typed (a file name) as it is, past the field's
// capitals rule: file names differ by case on most systems.
void ShowAsIs(QLineEdit* field, const QString& text) {
    const QValidator* rule = field->validator();
    field->setValidator(nullptr);
    field->setText(text);
    field->setValidator(rule);
}

// The letter strip draws its cells through the window's StringGrid1DrawCell.
class StripCellDelegate : public QStyledItemDelegate {
  public:
    explicit StripCellDelegate(const TForm1& form)
        : QStyledItemDelegate(form.StringGrid1), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        form_.StringGrid1DrawCell(*painter, index.column(), index.row(), option.rect);
    }

  private:
    const TForm1& form_;
};

}  // namespace

TForm1::TForm1(zelor::ProgramState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Motabule Manuel"));
    setFont(WindowFont(false));
    // Closing this window only hides it: it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize);
    setCentralWidget(client);
    CreateControls(client);
    CreateMenu();
    setFixedSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    move(WindowPosition);

    FormCreate();
}

void TForm1::CreateControls(QWidget* client) {
    Label1 = MakeLabel(client, "Label1", QStringLiteral("RÉSULTATS :"), {22, 5, 120, 20});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FillBackground(Label1, Cream);
    // Qt has no role for the active window border: the palette's frame shade stands in.
    Label2 = MakeLabel(client, "Label2", QString(), {155, 5, 63, 20});
    FillBackground(Label2, palette().color(QPalette::Mid));
    Label3 = MakeLabel(client, "Label3", QStringLiteral("MOT(S)"), {230, 6, 54, 20});
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FillBackground(Label3, Silver);

    ListBox1 = Place(new QListWidget(client), "ListBox1", {2, 29, 286, 115});
    ListBox1->setFont(BoldPixelFont(ResultsPixelSize));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setStyleSheet(
        QStringLiteral("QListWidget::item { height: %1px; }").arg(ResultsRowHeight));
    ListBox1->setToolTip(QStringLiteral("Fenêtre des résultats"));

    Label5 = MakeLabel(client, "Label5", QStringLiteral("RECHERCHE"), {25, 153, 95, 16});
    Edit2 = MakeCapitalsField(client, "Edit2", {7, 178, 130, 24});
    Label4 = MakeLabel(client, "Label4", QStringLiteral("VERIFICATION"), {166, 153, 105, 16});
    Edit1 = MakeCapitalsField(client, "Edit1", {153, 178, 130, 24});
    Edit1->installEventFilter(this);

    StringGrid1 = Place(new QTableWidget(1, StripCells, client), "StringGrid1", {1, 209, 289, 27});
    StringGrid1->setFont(BoldPixelFont(StripPixelSize));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    for (QHeaderView* header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        header->setMinimumSectionSize(1);  // the style's minimum is wider than a cell
    }
    StringGrid1->horizontalHeader()->setDefaultSectionSize(StripCellSize.width());
    StringGrid1->verticalHeader()->setDefaultSectionSize(StripCellSize.height());
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setItemDelegate(new StripCellDelegate(*this));

    ListBox2 = Place(new QListWidget(client), "ListBox2", {136, 113, 240, 15});
    ListBox2->setSortingEnabled(true);
    ListBox2->hide();

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
}

void TForm1::CreateMenu() {
    auto addMenu = [](QMenuBar* bar, const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                          void (TForm1::*handler)()) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    Fichier1 = addMenu(bar, "Fichier1", QStringLiteral("Fichier"));
    Transfert = Fichier1->addMenu(QStringLiteral("Dictionnaire ..."));
    Transfert->setObjectName(QStringLiteral("Transfert"));
    OdsMotabule =
        addItem(Transfert, "OdsMotabule", QStringLiteral("Mise à jour"), &TForm1::OdsMotabuleClick);
    Quitter1 = addItem(Fichier1, "Quitter1", QStringLiteral("Quitter"), &TForm1::Quitter1Click);

    Options1 = addMenu(bar, "Options1", QStringLiteral("Options"));
    Manuel1 = addItem(Options1, "Manuel1", QStringLiteral("Manuel"), &TForm1::Manuel1Click);
    Zelor1 = addItem(Options1, "Zelor1", QStringLiteral("Zelor"), &TForm1::Zelor1Click);
    Fentredetests1 = addItem(Options1, "Fentredetests1", QStringLiteral("Fenêtre de tests"),
                             &TForm1::Fentredetests1Click);
    Fentredetests1->setVisible(false);

    Aide1 = addMenu(bar, "Aide1", QStringLiteral("Aide"));
    Apropos1 = addItem(Aide1, "Apropos1", QStringLiteral("À propos"), &TForm1::Apropos1Click);
    Apropos1->setToolTip(QStringLiteral("Version et auteur"));
    Apropos1->setStatusTip(Apropos1->toolTip());
    Aide1->setToolTipsVisible(true);
}

void TForm1::FormCreate() {
    zelor::platform::KeepOnTop(this);
    // An unreadable image is reported; the window then keeps its plain background.
    zelor::platform::LoadImageOrReport(this, state_.installedFile("fond1.bmp"), backdrop_);
}

void TForm1::FormPaint() {
    zelor::platform::KeepOnTop(this);
    if (backdrop_.isNull()) return;
    QPainter painter(this);
    painter.setBrushOrigin(centralWidget()->pos());
    painter.fillRect(rect(), QBrush(backdrop_));
}

void TForm1::paintEvent(QPaintEvent* /*event*/) {
    FormPaint();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit1) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return Edit1KeyPress(KeyEnter);
        if (key == Qt::Key_Escape) return Edit1KeyPress(KeyEscape);
    } else if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a menu leaves the field focused
        // within this window: only a move to another control is leaving it.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                Edit1Exit();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::Edit1KeyPress(char key) {
    if (key == KeyEnter) {
        Button2Click();
        return true;
    }
    if (key == KeyEscape) {
        Edit1->clear();
        Label4->setText(VerificationCaption);
        return true;
    }
    return false;
}

void TForm1::Edit1Exit() {
    Label4->setText(VerificationCaption);
}

void TForm1::Button2Click() {
    zelor::platform::Beep();
    zelor::platform::KeepOnTop(this);
    const std::string word = zelor::TextBytes(Edit1->text());
    const auto length = static_cast<int>(word.size());
    if (length < zelor::MinWordLength || length > zelor::MaxWordLength) return;
    zelor::WordList& words = state_.words;
    if (!words.IsLoaded()) {
        zelor::platform::ShowMessageNumber(this, 2, state_.LanguageFlag);
        return;
    }
    for (int i = 0; i < length; ++i) {
        words.RackCodes[static_cast<std::size_t>(i)] =
            zelor::EncodeLetter(word[static_cast<std::size_t>(i)]);
    }
    const bool found =
        words.IsWordInSection(words.SectionStart(length), words.SectionEnd(length) - 1,
                              static_cast<std::uint8_t>(length));
    Label4->setText(found ? GoodWordVerdict : BadWordVerdict);
}

void TForm1::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) const {
    // The strip has no fixed cells: every cell is white.
    painter.fillRect(rect, Qt::white);
    const QTableWidgetItem* cell = StringGrid1->item(row, col);
    if (cell == nullptr) return;
    painter.setPen(Qt::black);
    painter.setFont(StringGrid1->font());
    // Plain text: '&' is drawn as itself.
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, cell->text());
}

void TForm1::Manuel1Click() {
    // Brings a list back after a compile or "Quitter"; a failed load leaves
    // things as they are and says nothing. The file may have been replaced by a
    // newly compiled list: cross-word verdicts kept from the old words would be
    // wrong, so they are dropped (they are rebuilt as the searches need them).
    if (state_.words.LoadWordList()) state_.board.ClearCache();
}

void TForm1::Quitter1Click() {
    state_.words.Clear();
    close();
}

void TForm1::Zelor1Click() {
    hide();
    emit BoardWindowRequested();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The board window is hidden while this one is shown: bring it back, so that
    // the program is never left running with no window on the screen.
    if (isVisible()) emit BoardWindowRequested();
    event->accept();
}

void TForm1::Fentredetests1Click() {
    emit TestWindowRequested();
}

void TForm1::Apropos1Click() {
    emit AboutRequested();
}

std::optional<std::filesystem::path> TForm1::ChooseCompilerInput() {
    OpenDialog1->setWindowTitle(QStringLiteral("Recherche d'un fichier dictionnaire ..."));
    OpenDialog1->setNameFilter(QStringLiteral("Fichiers texte (*.txt)"));
    OpenDialog1->setDirectory(zelor::platform::PathText(state_.installFolder()));
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    std::filesystem::path input(OpenDialog1->selectedFiles().front().toStdU16String());
    std::error_code error;
    if (!std::filesystem::exists(input, error)) return std::nullopt;
    return input;
}

void TForm1::OdsMotabuleClick() {
    const std::optional<std::filesystem::path> input = ChooseCompilerInput();
    if (!input) return;
    // The user's folder takes the output; a new user may not have it yet.
    const std::filesystem::path output = state_.installFolder() / CompilerOutputName;
    std::error_code ignored;  // a folder that cannot be made fails the write, which reports it
    std::filesystem::create_directories(state_.installFolder(), ignored);
    zelor::CompileProgress progress;
    progress.lengthStarted = [this, &input](int length) {
        if (length == zelor::MinWordLength) ShowAsIs(Edit2, zelor::platform::PathText(*input));
        Edit1->setText(QString::number(length));
        Edit1->repaint();
    };
    progress.lineProduced = [this](const zelor::CompileLine& line) {
        ListBox1->addItem(QString::fromStdString(zelor::FormatCompileLine(line)));
        ListBox1->doItemsLayout();
        ListBox1->scrollToBottom();
        ListBox1->repaint();
    };
    // The compiler empties the word list in every case: no list is loaded afterwards.
    const zelor::CompileResult result =
        zelor::CompileWordListFile(*input, output, state_.words, progress);
    Edit1->setText(QStringLiteral("FIN"));
    if (result.outcome == zelor::CompileOutcome::Written) return;
    const std::filesystem::path& failed =
        result.outcome == zelor::CompileOutcome::InputUnreadable ? *input : output;
    zelor::platform::ReportFileError(this, failed, QString::fromStdString(result.error));
}
