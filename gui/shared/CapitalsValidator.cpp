#include "gui/shared/CapitalsValidator.h"

namespace zelor {

QValidator::State CapitalsValidator::validate(QString& input, int& position) const {
    // A few capitals are longer than their small letter (German sharp s): keep
    // the cursor after the same characters.
    position = static_cast<int>(input.left(position).toUpper().size());
    input = input.toUpper();
    return Acceptable;
}

}  // namespace zelor
