#pragma once
// Values of the expression evaluator: one class per kind, no implicit conversion between kinds.
// Dates are texts of eight digits YYYYMMDD, read by position.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "formula/ReserveFml.h"

enum class TypeValeur : std::uint8_t { Alpha = 1, Numerique = 2, Date = 3, Heure = 4, Booleen = 5 };

class TMyValeur {
public:
    explicit TMyValeur(TypeValeur type) : type_(type) {}
    virtual ~TMyValeur() = default;
    VT_RESERVE_FML
    TMyValeur& operator=(const TMyValeur&) = delete;

    TypeValeur DonneType() const { return type_; }
    // A deep copy of the same kind.
    virtual std::unique_ptr<TMyValeur> Copie() const = 0;

protected:
    TMyValeur(const TMyValeur&) = default;

private:
    TypeValeur type_;
};

class TMyValeurAlpha : public TMyValeur {
public:
    static constexpr TypeValeur Type = TypeValeur::Alpha;
    TMyValeurAlpha() : TMyValeur(Type) {}
    explicit TMyValeurAlpha(std::string texte) : TMyValeur(Type), Texte(std::move(texte)) {}
    TMyValeurAlpha(const TMyValeurAlpha&) = default;
    std::unique_ptr<TMyValeur> Copie() const override { return std::make_unique<TMyValeurAlpha>(*this); }

    std::string Texte;
};

class TMyValeurNumerique : public TMyValeur {
public:
    static constexpr TypeValeur Type = TypeValeur::Numerique;
    TMyValeurNumerique() : TMyValeur(Type) {}
    explicit TMyValeurNumerique(double valeur) : TMyValeur(Type), Valeur(valeur) {}
    TMyValeurNumerique(const TMyValeurNumerique&) = default;
    std::unique_ptr<TMyValeur> Copie() const override { return std::make_unique<TMyValeurNumerique>(*this); }

    double Valeur = 0;
};

// A calendar date, Gregorian, years 1 to 9999.
struct DateCivile {
    int annee = 1, mois = 1, jour = 1;
};

class TMyValeurDate : public TMyValeur {
public:
    static constexpr TypeValeur Type = TypeValeur::Date;
    TMyValeurDate() : TMyValeur(Type) {}
    explicit TMyValeurDate(std::string texte) : TMyValeur(Type), Texte(std::move(texte)) {}
    explicit TMyValeurDate(DateCivile d) : TMyValeur(Type), Texte(Ecrit(d)) {}
    TMyValeurDate(const TMyValeurDate&) = default;
    std::unique_ptr<TMyValeur> Copie() const override { return std::make_unique<TMyValeurDate>(*this); }

    // Year, month and day from characters 1-4, 5-6 and 7-8; none when a part is not all digits
    // or the date does not exist.
    std::optional<DateCivile> Lit() const;
    // "%04d%02d%02d".
    static std::string Ecrit(DateCivile d);
    // Long French name of the weekday, first letter upper-cased ("Lundi"); empty for a date
    // that cannot be read.
    std::string NomJour() const;

    std::string Texte;
};

class TMyValeurHeure : public TMyValeur {
public:
    static constexpr TypeValeur Type = TypeValeur::Heure;
    TMyValeurHeure() : TMyValeur(Type) {}
    explicit TMyValeurHeure(std::string texte) : TMyValeur(Type), Texte(std::move(texte)) {}
    TMyValeurHeure(const TMyValeurHeure&) = default;
    std::unique_ptr<TMyValeur> Copie() const override { return std::make_unique<TMyValeurHeure>(*this); }

    std::string Texte;
};

class TMyValeurBooleen : public TMyValeur {
public:
    static constexpr TypeValeur Type = TypeValeur::Booleen;
    TMyValeurBooleen() : TMyValeur(Type) {}
    explicit TMyValeurBooleen(bool valeur) : TMyValeur(Type), Valeur(valeur) {}
    TMyValeurBooleen(const TMyValeurBooleen&) = default;
    std::unique_ptr<TMyValeur> Copie() const override { return std::make_unique<TMyValeurBooleen>(*this); }

    bool Valeur = true;
};

// The value as its kind T (TMyValeurAlpha, …), or nullptr when it is none or of another kind.
template <class T>
const T* CommeValeur(const TMyValeur* v)
{
    return v && v->DonneType() == T::Type ? static_cast<const T*>(v) : nullptr;
}
template <class T>
const T* CommeValeur(const std::unique_ptr<TMyValeur>& v)
{
    return CommeValeur<T>(v.get());
}

// The text that a value holds: alphanumeric, date and time values; none for the other kinds.
const std::string* TexteValeur(const TMyValeur* v);

// Days from 1 January 1970 of a calendar date, and back.
long long JoursDepuisEpoque(DateCivile d);
DateCivile DateDepuisJours(long long jours);
// Whether a date lies in the years 1 to 9999 and its day exists in its month.
bool DateValide(DateCivile d);
// 28 to 31.
int JoursDuMois(int annee, int mois);
