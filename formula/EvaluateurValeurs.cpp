/*
 * Reads and writes dates kept as eight-digit texts, and converts between calendar dates and day
 * counts from 1 January 1970. A text passes through Lit, which cuts it by position and rejects
 * dates that DateValide refuses; NomJour then takes the date to a day count and the count to a
 * weekday. No state is kept between calls.
 */
#include "formula/EvaluateurValeurs.h"

#include <cstdio>

#include "formula/TextesEvaluateur.h"

namespace {

// Digits of texte[debut, debut + n) as a number; none when the part is missing or not all digits.
std::optional<int> LitChiffres(const std::string& texte, size_t debut, size_t n)
{
    // Tested before the loop indexes the text, so a short text gives none instead of a read past
    // its end.
    if (texte.size() < debut + n)
        return std::nullopt;
    int v = 0;
    for (size_t i = debut; i < debut + n; ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool Bissextile(int annee)
{
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

} // namespace

int JoursDuMois(int annee, int mois)
{
    static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois < 1 || mois > 12)
        return 0;
    // The year 2000 is divisible by 400, so its February has 29 days; 1900 is divisible by 100
    // only and gives 28.
    return mois == 2 && Bissextile(annee) ? 29 : jours[mois - 1];
}

bool DateValide(DateCivile d)
{
    return d.annee >= 1 && d.annee <= 9999 && d.mois >= 1 && d.mois <= 12 && d.jour >= 1 &&
           d.jour <= JoursDuMois(d.annee, d.mois);
}

// Civil-calendar day counts (proleptic Gregorian), by 400-year eras.
long long JoursDepuisEpoque(DateCivile d)
{
    // The computed year starts in March, which puts the leap day at its end; January and February
    // therefore belong to the year before.
    const long long a = d.mois <= 2 ? d.annee - 1 : d.annee;
    // Integer division rounds towards zero, so negative years are shifted first to round down: -1
    // gives -400 / 400 = -1.
    const long long ere = (a >= 0 ? a : a - 399) / 400;
    const long long annee = a - ere * 400;
    const long long jourAnnee = (153 * (d.mois + (d.mois > 2 ? -3 : 9)) + 2) / 5 + d.jour - 1;
    const long long jourEre = annee * 365 + annee / 4 - annee / 100 + jourAnnee;
    // For 1 January 1970, the era is 4 and the day in it 135080, so 584388 + 135080 - 719468 = 0.
    return ere * 146097 + jourEre - 719468;
}

DateCivile DateDepuisJours(long long jours)
{
    jours += 719468;
    const long long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const long long jourEre = jours - ere * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 of an era, a 29 February, gives
    // 1459 / 365 = 3, where a plain division would give 4.
    const long long anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const long long jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
    const long long mp = (5 * jourAnnee + 2) / 153;
    DateCivile d;
    d.jour = static_cast<int>(jourAnnee - (153 * mp + 2) / 5 + 1);
    d.mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.annee = static_cast<int>(anneeEre + ere * 400 + (d.mois <= 2 ? 1 : 0));
    return d;
}

std::optional<DateCivile> TMyValeurDate::Lit() const
{
    auto a = LitChiffres(Texte, 0, 4);
    auto m = LitChiffres(Texte, 4, 2);
    auto j = LitChiffres(Texte, 6, 2);
    if (!a || !m || !j)
        return std::nullopt;
    DateCivile d{*a, *m, *j};
    if (!DateValide(d))
        return std::nullopt;
    return d;
}

std::string TMyValeurDate::Ecrit(DateCivile d)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%04d%02d%02d", d.annee, d.mois, d.jour);
    return texte;
}

std::string TMyValeurDate::NomJour() const
{
    auto d = Lit();
    if (!d)
        return {};
    // 1 January 1970 was a Thursday; the table starts on Monday.
    const long long n = JoursDepuisEpoque(*d);
    // The second modulo brings dates before 1970 back into 0 to 6: n = -4 gives -1, then 6, a
    // Sunday.
    const long long lundi = ((n + 3) % 7 + 7) % 7;
    return std::string(textes::evaluateur::NomsJours[lundi]);
}

const std::string* TexteValeur(const TMyValeur* v)
{
    // The pointer returned leads into the value itself, so it must not outlive that value. A null
    // value matches no kind and gives nullptr.
    if (auto a = CommeValeur<TMyValeurAlpha>(v))
        return &a->Texte;
    if (auto d = CommeValeur<TMyValeurDate>(v))
        return &d->Texte;
    if (auto h = CommeValeur<TMyValeurHeure>(v))
        return &h->Texte;
    return nullptr;
}
