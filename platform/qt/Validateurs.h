#pragma once
// Validators of the boxes where numbers are typed, as the program reads them.
#include <climits>

class QObject;
class QValidator;

namespace plat {

// The validator of a box of whole numbers from `min` to `max`: digits and a leading sign alone,
// whatever the default locale (no group separator: "1 000" or "1,000" is refused, not read as 1
// or 0).
QValidator* ValidateurEntier(QObject* parent, int min = INT_MIN, int max = INT_MAX);

} // namespace plat
