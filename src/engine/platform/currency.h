// Amounts of money as text, rounded to whole units.
#pragma once

#include <string>

namespace boleia {

// "R$ 1.235", "-R$ 80".
std::string FormatReais(double amount);
// In the format of the user's locale; as reais where the locale has no currency.
std::string FormatCurrency(double amount);

}  // namespace boleia
