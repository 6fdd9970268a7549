#pragma once
// Shared part of the style-sheet targets: the sheet is parsed three times (fresh, after its
// rules were dropped behind the indexes' back, after Vide) and must give the same rules each
// time; the look-ups of the design surface then run on the rules.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "fuzz/OutilsFuzz.h"

namespace fuzz {

inline void DecritRegle(std::string& s, const TClasseCSS& r, int niveau)
{
    s.append(static_cast<size_t>(niveau) * 2, ' ');
    s += "Nom=" + r.Nom + " Categorie=" + std::to_string(r.Categorie) + " Section=" + r.Section +
         " Classe=" + r.Classe + (r.ParDefaut ? " ParDefaut" : "");
    if (r.Parties)
        for (int i = 0; i < r.Parties->DonneNombre(); ++i)
            s += " [" + *r.Parties->DonneChaine(i) + "]";
    s += '\n';
    for (const auto& p : r.Proprietes) {
        s.append(static_cast<size_t>(niveau) * 2 + 1, ' ');
        s += p->Nom + ": " + p->Valeur + "\n";
    }
    for (const auto& sous : r.SousRegles)
        DecritRegle(s, *sous, niveau + 1);
}

inline std::string Decrit(const TGestionnaireClasseCSS& css)
{
    std::string s;
    for (const auto& r : css.Regles)
        DecritRegle(s, *r, 0);
    return s;
}

// The look-ups, with names taken from the rules, must not fail.
inline void Interroge(const TGestionnaireClasseCSS& css)
{
    TListeStrings liste;
    css.RemplitListeClasses(liste, 2, 3);
    css.RemplitListeClasses(liste, 7, 8, std::string_view("input"));
    size_t n = 0;
    for (const auto& r : css.Regles) {
        if (++n > 8)
            break;
        const std::string& nom = r->Nom.empty() ? r->Classe : r->Nom;
        css.RemplitListeClassesObjet(liste, nom, r->Categorie, "input");
        for (const auto& p : r->Proprietes) {
            css.ChercheValeurPropriete(p->Nom, "input", r->Section, r->Classe, "div", nom, nom);
            break;
        }
        std::string g, h, d, b;
        css.ChercheValeursQuatreCotes("input", r->Section, r->Classe, "div", nom, nom, "padding", "padding-left", g,
                                      "padding-top", h, "padding-right", d, "padding-bottom", b);
    }
}

inline void VerifieFeuille(const uint8_t* data, size_t size, bool nouveauFormat)
{
    if (size == 0)
        return;
    // First byte: bit 0 sets the dossier's newer theme (categories of the older format).
    static TDossierOuvert dossier(Dossier(), Dossier(), "fuzz");
    DossierOuvert = &dossier;
    dossier.NouveauTheme = data[0] & 1;
    dossier.VersionTheme = nouveauFormat ? "2020-01-01" : "";
    Ecrit(Chemin("feuille.css"), std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    TListeStrings fichiers;
    fichiers.Ajoute("feuille.css");
    TGestionnaireClasseCSS css;
    css.RepertoireCSS = Dossier();
    auto analyse = [&] {
        if (nouveauFormat)
            css.AnalyseNouveauFormat(fichiers);
        else
            css.AnalyseAncienFormat(fichiers);
    };
    analyse();
    const std::string premiere = Decrit(css);
    css.Regles.clear();
    analyse();
    if (Decrit(css) != premiere)
        Echec("parsed again after the rules were dropped, the sheet gives other rules", premiere, Decrit(css));
    css.Vide();
    analyse();
    if (Decrit(css) != premiere)
        Echec("parsed again, the sheet gives other rules", premiere, Decrit(css));
    Interroge(css);
    DossierOuvert = nullptr;
}

} // namespace fuzz
