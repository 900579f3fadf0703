// The board window's controls at their places, its main menu, the connections
// of both to the handlers, and the tab order.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "gui/board/BoardWindow.h"
#include "gui/board/ResultLineDelegate.h"
#include "gui/shared/CapitalsValidator.h"
#include "gui/shared/SquareGrid.h"

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

QFont WithPixelHeight(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

QLabel* MakeLabel(QWidget* client, const char* name, const QString& text, QRect geometry) {
    return Place(new QLabel(text, client), name, geometry);
}

QAction* MakeAction(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

// The menu caption of a word list: its name.
QString ListCaption(zelor::WordListIndex list) {
    const std::string_view name = zelor::WordListNames[static_cast<std::size_t>(list)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QMenu* MakeMenu(QWidget* parent, const char* name, const QString& text) {
    auto* menu = new QMenu(text, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

}  // namespace

void TForm3::CreateBoardAndRulers(QWidget* client) {
    StringGrid1 = Place(new zelor::SquareGrid(zelor::BoardSize, zelor::BoardSize, {15, 15}, client),
                        "StringGrid1", {23, 21, 240, 240});
    StringGrid1->setFocusPolicy(Qt::StrongFocus);
    StringGrid1->setFont(WithPixelHeight(Bold(font()), 9));
    StringGrid1->installEventFilter(this);

    // The column ruler's row is 20 pixels high: the control shows its top 15.
    StringGrid2 = Place(new zelor::SquareGrid(zelor::BoardSize, 1, {15, 20}, client), "StringGrid2",
                        {23, 5, 242, 15});
    StringGrid3 = Place(new zelor::SquareGrid(1, zelor::BoardSize, {15, 15}, client), "StringGrid3",
                        {7, 21, 16, 239});
    for (zelor::SquareGrid* ruler : {StringGrid2, StringGrid3}) {
        ruler->setEnabled(false);
        ruler->setFont(WithPixelHeight(font(), 8));
    }
    StringGrid1->SetDrawCell([this](QPainter& painter, const QRect& rect, int c, int r) {
        DrawSquare(painter, rect, c, r);
    });
    StringGrid2->SetDrawCell([this](QPainter& painter, const QRect& rect, int c, int r) {
        StringGrid2DrawCell(painter, rect, c, r);
    });
    StringGrid3->SetDrawCell([this](QPainter& painter, const QRect& rect, int c, int r) {
        StringGrid3DrawCell(painter, rect, c, r);
    });
}

void TForm3::CreateControls(QWidget* client) {
    CreateBoardAndRulers(client);

    ProgressBar1 = Place(new QProgressBar(client), "ProgressBar1", {9, 267, 74, 20});
    ProgressBar1->setRange(0, 30);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setToolTip("Indique la progression de la recherche");

    Label1 = MakeLabel(client, "Label1", "RESULTATS :", {90, 267, 98, 20});
    Label1->setFont(Bold(font()));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    QPalette cream = Label1->palette();
    cream.setColor(QPalette::Window, QColor(255, 251, 240));
    Label1->setPalette(cream);

    CheckBox1 = Place(new QCheckBox(client), "CheckBox1", {195, 270, 12, 13});
    CheckBox1->setToolTip("Cochez pour activer le 7/8");
    Label7 = MakeLabel(client, "Label7", QString::fromUtf8("7/8 activé"), {212, 270, 49, 13});
    Label7->setToolTip("Meilleur mot de 7 lettres parmi 8");
    Label2 = MakeLabel(client, "Label2", "", {233, 275, 5, 13});
    Label2->hide();

    ListBox1 = Place(new QListWidget(client), "ListBox1", {7, 293, 193, 48});
    ListBox1->setFont(Bold(font()));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setItemDelegate(new zelor::ResultLineDelegate(resultsScrollWidth_, ListBox1));

    Label3 = MakeLabel(client, "Label3", "MAXIMUM", {203, 295, 65, 15});
    Label3->setFont(Bold(font()));
    Label3->setToolTip("Maximum atteint");
    Label6 = MakeLabel(client, "Label6", "", {214, 317, 41, 18});
    QFont scoreFont = Bold(font());
    scoreFont.setPointSize(10);
    Label6->setFont(scoreFont);
    Label6->setToolTip("Maximum atteint");

    Edit2 = Place(new QLineEdit(client), "Edit2", {7, 349, 123, 21});
    Edit2->setValidator(new zelor::CapitalsValidator(Edit2));
    Edit2->setToolTip("Entrez vos lettres ici");
    Label5 = MakeLabel(client, "Label5", "RECH", {133, 354, 35, 13});
    Label5->setFont(Bold(font()));
    for (QLabel* sized : {Label7, Label3, Label5})
        sized->setMinimumWidth(sized->width());
    AutoSize(Label3);

    Button2 =
        Place(new QPushButton(QString::fromUtf8("VÉRIF"), client), "Button2", {185, 349, 41, 21});
    QPalette red = Button2->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    Button2->setPalette(red);
    Button2->setToolTip(QString::fromUtf8("Vérification"));
    Button1 = Place(new QPushButton(client), "Button1", {230, 349, 39, 21});
    Button1->setToolTip(QString::fromUtf8("Arrêt de la recherche"));

    Edit1 = Place(new QLineEdit(client), "Edit1", {68, 306, 124, 24});
    Edit1->setValidator(new zelor::CapitalsValidator(Edit1));
    Label4 = MakeLabel(client, "Label4", "VERIFICATION", {85, 311, 87, 13});
    ListBox2 = Place(new QListWidget(client), "ListBox2", {216, 316, 36, 22});
    ListBox2->setSortingEnabled(true);
    for (QWidget* hidden : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label4),
                            static_cast<QWidget*>(ListBox2)}) {
        hidden->hide();
    }
    Edit1->setEnabled(false);
    Label4->setEnabled(false);

    for (QWidget* control :
         std::initializer_list<QWidget*>{ProgressBar1, CheckBox1, Label7, ListBox1, Label3, Label6,
                                         Edit2, Label5, Button2, Button1}) {
        control->installEventFilter(this);
    }
    ListBox1->viewport()->installEventFilter(this);
}

// A label that sizes itself to its text grows to the right of its place when the
// text is wider than the label was designed (never below that width).
void TForm3::AutoSize(QLabel* label) {
    label->resize(std::max(label->minimumWidth(), label->sizeHint().width()), label->height());
}

void TForm3::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    Options1 = MakeMenu(this, "Options1", "&Options");
    Nouvellepartie1 = MakeAction(Options1, "Nouvellepartie1", "&Nouvelle partie");
    Tests1 = MakeAction(Options1, "Tests1", "Tests");
    Dictionnaire1 = MakeMenu(this, "Dictionnaire1", "&Dictionnaires");
    ODS1 = MakeAction(Dictionnaire1, "ODS1", ListCaption(zelor::WordListIndex::Ods));
    SOWPODS1 = MakeAction(Dictionnaire1, "SOWPODS1", ListCaption(zelor::WordListIndex::Sowpods));
    TWL981 = MakeAction(Dictionnaire1, "TWL981", ListCaption(zelor::WordListIndex::Twl98));
    ZINGARELLI1 =
        MakeAction(Dictionnaire1, "ZINGARELLI1", ListCaption(zelor::WordListIndex::Zingarelli));
    Options1->addMenu(Dictionnaire1);
    Language1 = MakeMenu(this, "Language1", "Langue");
    English1 = MakeAction(Language1, "English1", "English");
    French1 = MakeAction(Language1, "French1", "French");
    Options1->addMenu(Language1);
    Manuel1 = MakeAction(Options1, "Manuel1", "&Manuel");
    Jeu1 = MakeAction(Options1, "Jeu1", "Jeu");

    Couleurs1 = MakeMenu(this, "Couleurs1", "&Couleurs");
    Lettres1 = MakeAction(Couleurs1, "Lettres1", "&Vertical");
    Chiffres1 = MakeAction(Couleurs1, "Chiffres1", "&Horizontal");
    Grilleprincipale1 = MakeMenu(this, "Grilleprincipale1", "&Grille principale");
    Lettres2 = MakeAction(Grilleprincipale1, "Lettres2", "&Lettres doubles");
    Lettrestriples1 = MakeAction(Grilleprincipale1, "Lettrestriples1", "L&ettres triples");
    Motsdoubles1 = MakeAction(Grilleprincipale1, "Motsdoubles1", "&Mots doubles");
    Motstriples1 = MakeAction(Grilleprincipale1, "Motstriples1", "M&ots triples");
    Pastilles1 = MakeAction(Grilleprincipale1, "Pastilles1", "&Lettres du jeu");
    WildCards1 = MakeAction(Grilleprincipale1, "WildCards1", "&WildCards");
    Couleurs1->addMenu(Grilleprincipale1);
    Dfaut1 = MakeAction(Couleurs1, "Dfaut1", QString::fromUtf8("&Défaut"));
    Options1->addMenu(Couleurs1);
    Prfrences1 = MakeAction(Options1, "Prfrences1", QString::fromUtf8("&Préférences"));

    Aide1 = MakeMenu(this, "Aide1", "&Aide");
    aide2 = MakeAction(Aide1, "aide2", "Aide sur LE ZELOR");
    propos1 = MakeAction(Aide1, "propos1", "A propos de LE ZELOR");
    bar->addMenu(Options1);
    bar->addMenu(Aide1);

    for (QAction* checked : {ODS1, SOWPODS1, TWL981, ZINGARELLI1, English1, French1}) {
        checked->setCheckable(true);
    }
    // Built with their commands, hidden (the first four also disabled): nothing shows them.
    for (QAction* hidden :
         {Tests1, Manuel1, Jeu1, Couleurs1->menuAction(), Pastilles1, WildCards1}) {
        hidden->setVisible(false);
    }
    for (QAction* disabled : {Tests1, Manuel1, Jeu1, Couleurs1->menuAction()}) {
        disabled->setEnabled(false);
    }
}

void TForm3::ConnectControls() {
    using zelor::SquareGrid;
    connect(StringGrid1, &SquareGrid::KeyPress, this, &TForm3::StringGrid1KeyPress);
    connect(StringGrid1, &SquareGrid::KeyDown, this, &TForm3::StringGrid1KeyDown);
    connect(StringGrid1, &SquareGrid::MousePress, this, &TForm3::StringGrid1MouseDown);
    connect(StringGrid1, &SquareGrid::DoubleClick, this, &TForm3::StringGrid1DblClick);
    connect(StringGrid1, &SquareGrid::MouseMove, this, &TForm3::StringGrid1MouseMove);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(qApp, &QApplication::focusChanged, this, &TForm3::OnFocusChanged);

    const std::initializer_list<std::pair<QAction*, void (TForm3::*)()>> commands{
        {Nouvellepartie1, &TForm3::Nouvellepartie1Click},
        {Tests1, &TForm3::Tests1Click},
        {English1, &TForm3::English1Click},
        {French1, &TForm3::French1Click},
        {Manuel1, &TForm3::Manuel1Click},
        {Lettres1, &TForm3::Lettres1Click},
        {Chiffres1, &TForm3::Chiffres1Click},
        {Lettres2, &TForm3::Lettres2Click},
        {Lettrestriples1, &TForm3::Lettrestriples1Click},
        {Motsdoubles1, &TForm3::Motsdoubles1Click},
        {Motstriples1, &TForm3::Motstriples1Click},
        {Pastilles1, &TForm3::Pastilles1Click},
        {WildCards1, &TForm3::WildCards1Click},
        {Dfaut1, &TForm3::Dfaut1Click},
        {Prfrences1, &TForm3::Prfrences1Click},
        {aide2, &TForm3::aide2Click},
        {propos1, &TForm3::propos1Click},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);

    // ODS1Click, SOWPODS1Click, TWL981Click, ZINGARELLI1Click.
    const std::initializer_list<std::pair<QAction*, zelor::WordListIndex>> lists{
        {ODS1, zelor::WordListIndex::Ods},
        {SOWPODS1, zelor::WordListIndex::Sowpods},
        {TWL981, zelor::WordListIndex::Twl98},
        {ZINGARELLI1, zelor::WordListIndex::Zingarelli},
    };
    for (const auto& [action, index] : lists) {
        connect(action, &QAction::triggered, this, [this, list = index] { SwitchWordList(list); });
    }
}

void TForm3::SetTabOrder() {
    const std::initializer_list<QWidget*> order{StringGrid1, StringGrid2, StringGrid3, ListBox1,
                                                Edit2,       Edit1,       ListBox2,    ProgressBar1,
                                                Button1,     Button2,     CheckBox1};
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
}
