// Turns every character typed into a text field into its capital, so that the
// field holds capitals only whatever the keyboard's case.
#pragma once

#include <QValidator>

namespace zelor {

class CapitalsValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace zelor
