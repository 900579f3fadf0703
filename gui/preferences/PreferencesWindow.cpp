#include "gui/preferences/PreferencesWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/shared/PlatformServices.h"
#include "settings/LanguageTables.h"
#include "settings/ProgramState.h"
#include "settings/Settings.h"

namespace {

using zelor::platform::Utf8Text;

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

// A drop-down list whose text can also be typed; typing adds no item.
QComboBox* MakeBox(QWidget* parent, const char* name, QRect place, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

QStringList WordListItems() {
    QStringList items;
    for (const std::string_view name : zelor::WordListNames)
        items << Utf8Text(name);
    items << Utf8Text(zelor::NoWordListNames[0]);
    return items;
}

QStringList KeepCountItems() {
    QStringList items;
    for (const int count : zelor::KeepCountChoices)
        items << QString::number(count);
    return items;
}

}  // namespace

TForm5::TForm5(zelor::ProgramState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName("Form5");
    setWindowTitle(QString::fromUtf8("LE ZELOR ... ! - Pr\u00e9f\u00e9rences"));
    setFont(zelor::platform::DesignFont());
    zelor::platform::PlaceFixedWindow(this, {241, 224}, {244, 124});

    Label1 = MakeLabel(this, "Label1", {7, 15, 116, 18});
    Label2 = MakeLabel(this, "Label2", {8, 47, 105, 18});
    Label3 = MakeLabel(this, "Label3", {8, 77, 184, 18});
    ComboBox1 = MakeBox(this, "ComboBox1", {138, 13, 98, 21}, WordListItems());
    ComboBox2 = MakeBox(this, "ComboBox2", {159, 44, 77, 21},
                        {QStringLiteral("Anglais"), QString::fromUtf8("Fran\u00e7ais")});
    ComboBox3 = MakeBox(this, "ComboBox3", {193, 74, 43, 21}, KeepCountItems());
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(186, 102, 50, 20);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);

    setTabOrder(Button1, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    Button1->setFocus();
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TForm5::OnFocusChanged);

    FormCreate();
}

// The focus moves while the base classes take the controls down; by then this
// window must no longer hear of it.
TForm5::~TForm5() {
    disconnect(focusWatch_);
}

void TForm5::FormCreate() {
    ComboBox1->setEditText(Utf8Text(zelor::WordListName(state_.words.index)));
    ComboBox3->setEditText(QString::number(state_.request.KeepCount));
    PreferencesTexts();
}

void TForm5::PreferencesTexts() {
    using Id = zelor::PreferencesTextId;
    const std::uint8_t flag = state_.LanguageFlag;
    const auto text = [flag](Id id) { return Utf8Text(zelor::PreferencesText(id, flag)); };
    setWindowTitle(text(Id::Caption));
    Label1->setText(text(Id::Label1));
    Label2->setText(text(Id::Label2));
    Label3->setText(text(Id::Label3));
    // Renaming an item must not change what the box shows.
    const QString shownList = ComboBox1->currentText();
    ComboBox1->setItemText(4, text(Id::ComboBox1FifthItem));
    ComboBox1->setEditText(shownList);
    ComboBox2->setItemText(0, text(Id::ComboBox2FirstItem));
    ComboBox2->setItemText(1, text(Id::ComboBox2SecondItem));
    if (state_.words.index == zelor::WordListIndex::None) {
        ComboBox1->setEditText(text(Id::ComboBox1ShownNone));
    }
    ComboBox2->setEditText(text(Id::ComboBox2Shown));
    ComboBox2->update();
}

void TForm5::ComboBox2Exit() {
    using Id = zelor::PreferencesTextId;
    std::uint8_t& flag = state_.LanguageFlag;
    // The other language as the box lists it: "French" in English, "Anglais" in French.
    const Id otherLanguage = flag == 0 ? Id::ComboBox2FirstItem : Id::ComboBox2SecondItem;
    if (ComboBox2->currentText() == Utf8Text(zelor::PreferencesText(otherLanguage, flag))) {
        flag = flag == 0 ? 1 : 0;
        emit LanguageChosen();
        return;
    }
    ComboBox2->setEditText(Utf8Text(zelor::PreferencesText(Id::ComboBox2Shown, flag)));
}

void TForm5::ComboBox3Exit() {
    if (const auto count = zelor::KeepCountFromText(ComboBox3->currentText().toStdString())) {
        state_.request.KeepCount = *count;
        return;
    }
    ComboBox3->setEditText(QString::number(state_.request.KeepCount));
}

void TForm5::Button1Click() {
    close();
}

QString TForm5::DefaultListText() const {
    return ComboBox1->currentText();
}

void TForm5::done(int result) {
    ExitBox(focusWidget());
    QDialog::done(result);
}

// Only a move to another control of this window leaves a box: opening the
// box's own list or turning to another window does not.
void TForm5::OnFocusChanged(QWidget* old, QWidget* now) {
    if (old == nullptr || now == nullptr || now->window() != this) return;
    ExitBox(old);
}

void TForm5::ExitBox(const QWidget* control) {
    const auto within = [control](const QWidget* box) {
        return control == box || box->isAncestorOf(control);
    };
    if (within(ComboBox2)) ComboBox2Exit();
    if (within(ComboBox3)) ComboBox3Exit();
}
