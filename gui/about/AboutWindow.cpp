#include "gui/about/AboutWindow.h"

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "gui/shared/PlatformServices.h"
#include "settings/LanguageTables.h"
#include "settings/ProgramState.h"

TForm4::TForm4(zelor::ProgramState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName("Form4");
    setWindowTitle(QString::fromUtf8("LE ZELOR ... ! - \u00c0 propos de ..."));
    setFont(zelor::platform::DesignFont());
    zelor::platform::PlaceFixedWindow(this, {190, 182}, {412, 200});

    // The frame is opaque, like the design's: the backdrop shows around it.
    GroupBox1 = new QGroupBox("LE ZELOR ... :", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(zelor::platform::DesignFont(8, true));
    GroupBox1->setGeometry(9, 8, 395, 167);
    GroupBox1->setAutoFillBackground(true);

    Label1 = new QLabel("Version : 1.2 ,", GroupBox1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 25, 81, 13);
    Label1->adjustSize();

    Label2 = new QLabel(GroupBox1);
    Label2->setObjectName("Label2");
    SetDate("Novembre 2005 .");

    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(353, 179, 51, 20);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);

    FormCreate();
}

void TForm4::FormCreate() {
    if (!zelor::platform::LoadImageOrReport(this, state_.installedFile("fond.bmp"), backdrop_)) {
        return;
    }
    AboutTexts();
}

void TForm4::AboutTexts() {
    using zelor::AboutText;
    using zelor::AboutTextId;
    const std::uint8_t flag = state_.LanguageFlag;
    setWindowTitle(zelor::platform::Utf8Text(AboutText(AboutTextId::Caption, flag)));
    SetDate(zelor::platform::Utf8Text(AboutText(AboutTextId::Label2, flag)));
}

// The labels take the width of their text, as the design's did; the platform's
// font may be wider than the design's, so the date keeps its distance from the
// version text.
void TForm4::SetDate(const QString& date) {
    Label2->setText(date);
    Label2->setGeometry(std::max(96, Label1->geometry().right() + 8), 25, 98, 13);
    Label2->adjustSize();
}

void TForm4::Button1Click() {
    close();
}

void TForm4::paintEvent(QPaintEvent* event) {
    if (backdrop_.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(backdrop_));
}
