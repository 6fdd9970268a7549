#include "zones/OutilsLigneZone.h"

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

void AjouteItem(std::string& texte, std::string_view cle, std::string_view valeur)
{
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
    return r.ec == std::errc() ? std::string(tampon, r.ptr) : std::string("0");
}

void AjouteCoefZoom(std::string& texte, float coef, float defaut)
{
    if ((coef != 0.0f && coef != 1.0f) || coef != defaut)
        AjouteItem(texte, "CoefZoomSmartphone", FormateCoefZoom(coef));
}

} // namespace detail
