// Answers the modal windows that the code under test opens. While an instance
// lives, a timer looks for the application's active modal widget, records what
// it shows, and closes it: a message box by clicking the chosen button (the
// first button when it has not that one), any other dialog by rejecting it.
//
//   zelor::test::ModalAnswer answer;            // clicks OK
//   platform::ShowMessageNumber(nullptr, 6, 1);
//   ASSERT_EQ(answer.seen().size(), 1u);
//   EXPECT_EQ(answer.seen()[0].title, "Avertissement");
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace zelor::test {

struct SeenModal {
    QString className;
    QString title;
    QString text;  // message boxes only
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // message boxes only, texts in order
};

class ModalAnswer {
  public:
    explicit ModalAnswer(QMessageBox::StandardButton button = QMessageBox::Ok) : button_(button) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    const std::vector<SeenModal>& seen() const { return seen_; }

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // A window that refused to close is recorded once, not at every tick.
        if (modal == nullptr || modal == refused_) return;
        SeenModal record{QString::fromLatin1(modal->metaObject()->className()),
                         modal->windowTitle(),
                         {},
                         QMessageBox::NoIcon,
                         {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.text = box->text();
            record.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                record.buttons << b->text();
            seen_.push_back(record);
            QAbstractButton* chosen = box->button(button_);
            if (chosen == nullptr && !box->buttons().isEmpty()) chosen = box->buttons().first();
            if (chosen != nullptr) chosen->click();
        } else {
            seen_.push_back(record);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
        refused_ = modal->isVisible() ? modal : nullptr;
    }

    QMessageBox::StandardButton button_;
    QTimer timer_;
    QPointer<QWidget> refused_;
    std::vector<SeenModal> seen_;
};

}  // namespace zelor::test
