#pragma once
// A scripted object inspector: records the rows it is shown (kind, caption, value), sets the
// values given for some captions and answers OK or Cancel.
#include <map>
#include <string>
#include <vector>

#include "zones/ParamValeurInspecteur.h"
#include "zones/ServiceInspecteur.h"

// One row as the grid shows it.
struct LigneVue {
    std::string genre;     // "section", "-", "texte", "utf8", "combo:<choices>" ("+" when editable), "...<kind>"
    std::string libelle;   // the caption, or the title of a section
    std::string valeur;
    bool operator==(const LigneVue&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const LigneVue& l)
{
    return o << "{" << l.genre << " | " << l.libelle << " | " << l.valeur << "}";
}

class FauxInspecteur : public TServiceInspecteur {
public:
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool) override
    {
        ++appels;
        titreVu = titre;
        vues.clear();
        for (const auto& l : lignes) {
            vues.push_back(Vue(*l));
            if (auto s = saisies.find(l->Libelle); s != saisies.end())
                (l->EstUTF8 ? l->ValeurUTF8 : l->Valeur) = s->second;
        }
        return reponse;
    }

    static LigneVue Vue(const TParamValeurInspecteur& l)
    {
        if (l.EstSection())
            return {"section", l.TitreSection, ""};
        if (l.EstSeparateur())
            return {"-", "", ""};
        std::string genre = l.AvecEditeur ? "..." + l.TypeEditeur + (l.FormuleStyle ? "/style" : "")
                            : l.EstCombo ? "combo:" + l.ListeValeurs + (l.ComboModifiable ? "+" : "")
                            : l.EstUTF8  ? "utf8"
                                         : "texte";
        return {genre, l.Libelle, l.DonneValeur()};
    }

    std::map<std::string, std::string> saisies;   // caption -> value typed in
    bool reponse = true;
    int appels = 0;
    std::string titreVu;
    std::vector<LigneVue> vues;
};
