#pragma once
// Texts to numbers and numbers to texts, rounding, pixels and millimetres. Independent of the
// process locale: the decimal separator is always ".".
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Peripherique.h"

// Tolerant reading: "," counts as ".", every byte other than "-", "." and the digits is dropped,
// then the longest leading number is read (0 when none): "1 234,50 €" gives 1234.5, "12-34" 12.
// A text holding ".e-" is read whole as a number with exponent ("1.e-5"); when it is not one, the
// result is 0 and *valide (when given) false. *valide is true otherwise.
double ConvertitEnReel(const char* texte, bool* valide = nullptr);
double ConvertitChaineCEnReel(const char* texte, bool* valide = nullptr);
double ConvertitAnsiEnReel(const std::string& texte, bool* valide = nullptr);
// Through the 8-bit form of the text.
double ConvertitUnicodeEnReel(std::u16string_view texte, bool* valide = nullptr);

// Leading blanks and a sign, then the digits up to the first other byte; 0 when none.
// Values beyond the 32-bit range are clipped to it.
std::int32_t ConvertitEnEntier(const char* texte);
std::int32_t ConvertitAnsiEnEntier(const std::string& texte);

// 1 to 8 decimals: the value with that many decimals ("%.3f": 2 gives "2.000"). Any other
// count: six decimals without their trailing zeros (2.5 gives "2.5", 3 gives "3").
std::string FormateReel(float valeur, int decimales);
std::string FormateEntier(std::int32_t valeur);

// Display formats of numbers (the value times 100 followed by " %" with `pourcent`):
// 1 up to 12 decimals without trailing zeros, 2 up to 20 significant digits, 3 to 7 with
// thousands separated by spaces and 0 to 4 decimals, 8 currency with 2 decimals and " €" (0x80)
// after it. Any other format leaves `sortie` as it was.
void FormateNombre(std::string& sortie, double valeur, std::int16_t format, bool pourcent);

// Rounds to `decimales` decimals as the value prints with six significant digits; half away
// from zero. A value that prints with `decimales` decimals or fewer is returned unchanged.
double ArrondiDecimales(double valeur, int decimales);

// Pixels and millimetres at the device's horizontal or vertical resolution (one decimal of mm;
// halves of a pixel round up). A resolution of 0 or below gives 0.
float ConvertitPixelsEnMm(const plat::ContextePeripherique& dc, int pixels, bool horizontal);
int ConvertitMmEnPixels(const plat::ContextePeripherique& dc, float mm, bool horizontal);
