/*
 * Builds and reads back the pieces of text zones are stored in, and answers small questions about
 * the dossier around them. On the way out, Echappe protects a value, AjouteItem adds it to the
 * line, and AjouteCoefZoom does both the choice and the formatting for a zoom. The language and
 * document helpers depend on the globals ParamLangues and StructureQRBCourante, both of which are
 * tested for null before use.
 */
#include "zones/OutilsLigneZone.h"

#include <algorithm>
#include <charconv>

#include "base/AnalyseFichier.h"
#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"
#include "base/Rognage.h"
#include "dossier/DossierOuvert.h"
#include "dossier/ParamLangues.h"
#include "zones/FeuilleCustomCSS.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/Fichiers.h"
#include "zones/TextesInspecteur.h"
#include "qrb/StructQRB.h"

namespace detail {

std::string_view OuiNon(bool valeur)
{
    return valeur ? textes::inspecteur::Oui : textes::inspecteur::Non;
}

bool EstOui(const TParamValeurInspecteur& ligne)
{
    return ligne.DonneValeur() == textes::inspecteur::Oui;
}

std::string Echappe(std::string_view texte)
{
    std::string r;
    r.reserve(texte.size() + 8);
    for (char c : texte) {
        // A backslash in the text is copied as it stands. "a,b[1]" becomes "a\,b\[1\]".
        if (c == ',' || c == '[' || c == ']')
            r += '\\';
        r += c;
    }
    return r;
}

std::string NomFichierLigne(const std::string& chemin)
{
    return std::string(Rogne(TAnalyseFichier(chemin).NomFichier));
}

std::string RemplaceJetonsVirgule(std::string_view piece, std::string_view par)
{
    constexpr std::string_view jeton = "%virgule%";
    std::string r;
    for (size_t d = 0;;) {
        const size_t v = piece.find(jeton, d);
        // In "a%virgule%b" the token is found at 1, so "a" and `par` are appended and the search
        // resumes at 10, after the nine token characters. Inserted text is not searched again,
        // even if it contains the token.
        r.append(piece.substr(d, v == std::string_view::npos ? std::string_view::npos : v - d));
        if (v == std::string_view::npos)
            return r;
        r += par;
        d = v + jeton.size();
    }
}

void AjouteItem(std::string& texte, std::string_view cle, std::string_view valeur)
{
    // The value goes in unescaped, so text that may hold commas or brackets must pass through
    // Echappe first.
    AjouteVirguleItem(texte);
    texte += cle;
    texte += '=';
    texte += valeur;
}

std::string CodeLangue(int indice)
{
    return ParamLangues ? ParamLangues->DonneCode(indice) : std::string();
}

TStructureQRB* DocumentDe(const TtplBlocQRB* bloc)
{
    // The current document wins even when the block belongs to another one. The result is null
    // when there is neither a current document nor a block.
    if (StructureQRBCourante)
        return StructureQRBCourante;
    return bloc ? bloc->Document : nullptr;
}

bool ExisteStyleIdentifiant(const std::string& id)
{
    return feuille_custom::ExisteStyleIdentifiant(id);
}

void AjouteTextesVides(TListeStrings& standard, TListeStringsUTF8& autres)
{
    if (!ParamLangues)
        return;
    // Texts are added after whatever the lists already hold, and null language entries get none.
    for (const auto& l : ParamLangues->Langues) {
        if (!l)
            continue;
        if (TParamLangues::EstLangueStandard(l->Code))
            standard.Ajoute("");
        else
            autres.Ajoute("");
    }
}

std::string FormateCoefZoom(float coef)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(coef), std::chars_format::general,
                                 15);
    if (r.ec != std::errc())
        return "0";
    const std::string_view general(tampon, static_cast<size_t>(r.ptr - tampon));
    const size_t e = general.find('e');
    if (e == std::string_view::npos)
        return std::string(general);
    // "-d.ddde+XX": the digits placed around the decimal point by the exponent.
    std::string_view mantisse = general.substr(0, e);
    std::string sortie;
    if (!mantisse.empty() && mantisse.front() == '-') {
        sortie += '-';
        mantisse.remove_prefix(1);
    }
    std::string chiffres;
    for (const char c : mantisse)
        if (c != '.')
            chiffres += c;
    int exposant = 0;
    // from_chars accepts a minus sign but not a plus, hence the extra step over '+'.
    std::from_chars(general.data() + e + 1 + (general[e + 1] == '+'), general.data() + general.size(), exposant);
    if (exposant >= 0) {
        // Zeros fill the places up to the units digit: 1.00000002004088e+20 has 15 digits and
        // needs 21, so six zeros are added.
        chiffres.resize(std::max(chiffres.size(), static_cast<size_t>(exposant) + 1), '0');
        sortie += chiffres.substr(0, static_cast<size_t>(exposant) + 1);
        if (chiffres.size() > static_cast<size_t>(exposant) + 1)
            sortie += '.' + chiffres.substr(static_cast<size_t>(exposant) + 1);
    } else {
        sortie += "0.";
        // For 9.99999974737875e-06 the exponent is -6, so five zeros follow "0." before the
        // digits.
        sortie.append(static_cast<size_t>(-exposant - 1), '0');
        sortie += chiffres;
    }
    return sortie;
}

void AjouteCoefZoom(std::string& texte, float coef, float defaut)
{
    // With a default of 1, a coefficient of 1 is left out and 0 is written. 1.5 is written even
    // when the default is also 1.5.
    if ((coef != 0.0f && coef != 1.0f) || coef != defaut)
        AjouteItem(texte, "CoefZoomSmartphone", FormateCoefZoom(coef));
}

} // namespace detail
