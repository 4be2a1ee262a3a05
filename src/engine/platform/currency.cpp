/*
 * Rounds an amount with Whole, then formats it by the user's locale or, failing that, by hand as
 * reais.
 */
#include "engine/platform/currency.h"

#include <fmt/core.h>
#include <langinfo.h>
#include <monetary.h>

#include <clocale>
#include <cmath>

namespace boleia {
namespace {

// Halves go away from zero, and there is no "-0".
double Whole(double amount) { return std::round(amount) + 0.0; }

}  // namespace

std::string FormatReais(double amount) {
  std::string digits = fmt::format("{:.0f}", std::abs(Whole(amount)));
  // Works from the right, so earlier positions stay valid: 1234567 becomes 1234.567, then
  // 1.234.567.
  for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ".");
  // The sign is that of the rounded amount, so -0.4 gives "R$ 0".
  return (Whole(amount) < 0 ? "-R$ " : "R$ ") + digits;
}

std::string FormatCurrency(double amount) {
  // Looked up once, at the first call.
  static const locale_t user = newlocale(LC_MONETARY_MASK, "", nullptr);
  char text[96];
  if (!user || !*nl_langinfo_l(CURRENCY_SYMBOL, user) ||
      strfmon_l(text, sizeof text, user, "%.0n", Whole(amount)) < 0) {
    return FormatReais(amount);
  }
  return text;
}

}  // namespace boleia
