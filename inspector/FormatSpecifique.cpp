/*
 * Converts a ";"-separated format text into the state of a dialog and back. ChargeFormat cuts the
 * text, has PanneauDuType turn the type letter into a panel index and fills that panel's fields;
 * ComposeFormat goes the other way, taking the panel from the caller's type or, without one, from
 * typeZone. Both switches number their cases by position in LettresTypesFormat, so the order of
 * that constant, the case numbers and typeZone must stay in step. TEtatFormat carries the data
 * between the two calls.
 */
#include "inspector/FormatSpecifique.h"

#include <algorithm>
#include <cctype>

#include "base/Explode.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/TextesEditeurs.h"
#include "platform/Ini.h"

namespace {

bool QueDesChiffres(const std::string& s)
{
    // The unsigned char parameter matters: isdigit is undefined for the negative values that bytes
    // above 127 give where char is signed. An empty text fails, so an absent part keeps the
    // default.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

const char* PartieCasse(CasseFormat casse)
{
    switch (casse) {
    case CasseFormat::Minuscule: return "a*";
    // "Aa*" is read but not written, so a value loaded with it comes back as "A;Ax*".
    case CasseFormat::PremiereMajuscule: return "Ax*";
    case CasseFormat::Majuscule: break;
    }
    return "A*";
}

void ChargeAlpha(const TExplodeToArray& parties, TEtatFormat& etat)
{
    const std::string p = parties.DonneElement(1);
    if (p == "A*")
        etat.casse = CasseFormat::Majuscule;
    else if (p == "a*")
        etat.casse = CasseFormat::Minuscule;
    else if (p == "Aa*" || p == "Ax*")
        etat.casse = CasseFormat::PremiereMajuscule;
}

// "N;2;EUR;0;,;1;.;1" gives 2 decimals, Monetaire with symbol "EUR", position 0, "," as decimal
// separator, thousands on with ".", and videSiZero set.
void ChargeNumerique(const TExplodeToArray& parties, TEtatFormat& etat)
{
    auto partie = [&](int i) { return parties.DonneElement(i); };
    if (QueDesChiffres(partie(1)))
        etat.decimales = partie(1);
    if (!partie(2).empty()) {
        // A percentage stores "%" in symbole too, but ComposeNumerique writes its own "%;1" and
        // does not read symbole for that kind.
        etat.genre = partie(2) == "%" ? GenreNumerique::Pourcentage : GenreNumerique::Monetaire;
        etat.symbole = partie(2);
    }
    // The test on exact one-digit texts keeps the subtraction within 0 and 1.
    if (partie(3) == "0" || partie(3) == "1")
        etat.position = partie(3)[0] - '0';
    if (!partie(4).empty())
        etat.separateurDecimal = partie(4);
    if (!partie(5).empty())
        etat.milliers = partie(5) == "1";
    if (!partie(6).empty())
        etat.separateurMilliers = partie(6);
    if (!partie(7).empty())
        etat.videSiZero = partie(7) == "1";
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
std::string ComposeNumerique(TEtatFormat& etat)
{
    std::string v = "N;" + (etat.decimales.empty() ? std::string("0") : etat.decimales) + ";";
    // Symbol and position take two parts in the three cases, so the decimal separator stays part
    // 4. A state left at its defaults gives "N;0;;;.;0;".
    switch (etat.genre) {
    case GenreNumerique::Monetaire: v += etat.symbole + ";" + std::to_string(etat.position); break;
    case GenreNumerique::Pourcentage: v += "%;1"; break;
    case GenreNumerique::Defaut: v += ";"; break;
    }
    if (etat.separateurDecimal.empty())
        etat.separateurDecimal = ".";
    v += ";" + etat.separateurDecimal + ";" + (etat.milliers ? "1" : "0") + ";" + etat.separateurMilliers;
    // The last part is left out when off; reading the value into a new state then keeps videSiZero
    // at false.
    if (etat.videSiZero)
        v += ";1";
    return v;
}
#pragma GCC diagnostic pop

} // namespace

int PanneauDuType(std::string_view lettre)
{
    // Looking up lettre[0] alone would take "AB" for "A", and an empty text has no first
    // character.
    if (lettre.size() != 1)
        return -1;
    size_t i = LettresTypesFormat.find(lettre[0]);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

TTypeFormat TypeFormatDonne(std::string_view lettre, const TChampBDD* champ)
{
    TTypeFormat t;
    // A field wins over the letter passed beside it.
    if (champ) {
        t.donne = true;
        t.lettre = champ->Type;
        // Kinds count from 1 and the letters from 0: kind 3 reads index 2, "D". The range test
        // keeps the index inside the constant.
        if (champ->Type == "V" && champ->TypeVirtuel >= 1 && champ->TypeVirtuel <= 5)
            t.lettre = std::string(1, LettresTypesFormat[champ->TypeVirtuel - 1u]);
    } else if (!lettre.empty()) {
        t.donne = true;
        t.lettre = std::string(lettre);
    }
    return t;
}

TAffichageNumerique AffichageNumeriqueDossier()
{
    TAffichageNumerique a;
    const std::string config = CheminConfigDossier();
    if (config.empty())
        return a;
    const plat::FichierIni ini(config);
    a.separateurDecimal = ini.Lit("BDD", "NumeriqueSeparateurDecimal");
    a.milliersActif = ini.Lit("BDD", "NumeriqueSeparateurMilliersActif");
    a.separateurMilliers = ini.Lit("BDD", "NumeriqueSeparateurMilliersType");
    return a;
}

void ChargeFormat(std::string_view valeur, const TAffichageNumerique& dossier, TEtatFormat& etat)
{
    if (valeur.empty()) {
        // These settings are loaded although defini stays false, so they are in place if the box
        // is ticked later.
        etat.separateurDecimal = dossier.separateurDecimal;
        etat.milliers = dossier.milliersActif == "1";
        etat.separateurMilliers = dossier.separateurMilliers;
        return;
    }
    etat.defini = true;
    TExplodeToArray parties(valeur, ";");
    const std::string lettre = parties.DonneElement(0);
    const int panneau = PanneauDuType(lettre);
    // A letter without a panel still sets defini but leaves typeZone alone, which keeps typeZone
    // usable as an index in ComposeFormat.
    if (panneau >= 0)
        etat.typeZone = panneau;
    const std::string motif = parties.DonneElement(1);
    switch (panneau) {
    case 0: ChargeAlpha(parties, etat); break;
    case 1: ChargeNumerique(parties, etat); break;
    case 2: if (!motif.empty()) etat.formatDate = motif; break;
    case 3: if (!motif.empty()) etat.formatHeure = motif; break;
    case 4: if (!motif.empty()) etat.formatDateHeure = motif; break;
    default: break;
    }
}

int PanneauAffiche(const TEtatFormat& etat, const TTypeFormat& type)
{
    if (!etat.defini)
        return -1;
    // A ticked box can still give -1, when the given type has no panel.
    return type.donne ? PanneauDuType(type.lettre) : etat.typeZone;
}

ErreurFormat ComposeFormat(TEtatFormat& etat, const TTypeFormat& type, std::string& valeur)
{
    if (!etat.defini) {
        valeur.clear();
        return ErreurFormat::Aucune;
    }
    // Without a given type, typeZone must lie between 0 and 4, since it indexes the letters
    // directly.
    const std::string lettre =
        type.donne ? type.lettre : std::string(1, LettresTypesFormat[static_cast<size_t>(etat.typeZone)]);
    // Built apart from valeur and moved there at the end, so the early error returns cannot leave
    // a half-written value.
    std::string v;
    switch (PanneauDuType(lettre)) {
    case 0: v = std::string("A;") + PartieCasse(etat.casse); break;
    case 1:
        // Tested before ComposeNumerique, which may change the state.
        if (etat.genre == GenreNumerique::Monetaire && etat.symbole.empty())
            return ErreurFormat::SymboleMonetaire;
        v = ComposeNumerique(etat);
        break;
    case 2:
        if (etat.formatDate.empty())
            return ErreurFormat::Date;
        v = "D;" + etat.formatDate;
        break;
    case 3:
        if (etat.formatHeure.empty())
            return ErreurFormat::Heure;
        v = "H;" + etat.formatHeure;
        break;
    case 4:
        if (etat.formatDateHeure.empty())
            return ErreurFormat::DateHeure;
        v = "T;" + etat.formatDateHeure;
        break;
    default: v = lettre; break;
    }
    valeur = std::move(v);
    return ErreurFormat::Aucune;
}

std::string_view MessageErreurFormat(ErreurFormat erreur)
{
    namespace Tx = textes::editeurs;
    switch (erreur) {
    case ErreurFormat::SymboleMonetaire: return Tx::SymboleNonRenseigne;
    case ErreurFormat::Date: return Tx::DateNonRenseignee;
    case ErreurFormat::Heure: return Tx::HeureNonRenseignee;
    case ErreurFormat::DateHeure: return Tx::DateHeureNonRenseignee;
    case ErreurFormat::Aucune: break;
    }
    return {};
}

int HauteurFormat(int hauteurPleine, bool defini)
{
    // Multiplying first matters in integer arithmetic, as 273 / 500 alone would be 0. A full
    // height of 600 gives 327 ticked and 88 unticked, both rounded down.
    return hauteurPleine * (defini ? 273 : 74) / 500;
}
