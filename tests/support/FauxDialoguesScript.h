/*
 * The step overrides pass their in/out texts through Repond, which records the call, takes one
 * answer from a queue shared by all those steps and writes the answer's texts back. A test
 * therefore fills `reponses` in the order in which the script will reach its steps. Notices,
 * buttons, queries, key initialisation and the object chooser stay outside that queue: they have
 * their own recording lists and, where a reply is due, a fixed one that serves again at each call.
 */
#pragma once
// Scripted answerer of the model-script steps: each step takes the next answer of the script
// (`parDefaut`, cancel, when the script is empty) and is recorded with its presentation.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "models/DialoguesScript.h"

namespace vttest {

class FauxDialoguesScript : public TDialoguesScript {
public:
    // An answer's texts are optional: one left unset keeps what the step passed in, whereas an
    // empty string replaces it with nothing.
    struct Reponse {
        // Written {result}, {result, text} or {result, text, second text}.
        Reponse(ResultatEtape r = ResultatEtape::Suivant, std::optional<std::string> v = {},
                std::optional<std::string> v2 = {})
            : resultat(r), valeur(std::move(v)), valeur2(std::move(v2))
        {
        }
        ResultatEtape resultat;
        std::optional<std::string> valeur;    // the step's main in/out text, when set
        std::optional<std::string> valeur2;   // its second text (join, table, picture, …)
    };
    // Holds copies taken before the answer is applied, so a test sees what the script passed in,
    // not what the step gave back.
    struct Appel {
        std::string etape;
        TPresentationEtape presentation;
        std::string entree;    // the main text as the step received it
        std::string entree2;
    };

    // Taken from the front, one for each step that goes through Repond, whatever the step's name.
    std::deque<Reponse> reponses;
    // The answer of a step when the script is empty.
    ResultatEtape parDefaut = ResultatEtape::Annule;
    std::vector<Appel> appels;
    // Options pass and objects.
    std::vector<std::string> notices, boutons;
    bool reponseRequete = true;
    std::vector<std::string> requetes;   // tables of each query step
    std::vector<std::string> resultatInitCles;
    bool reponseInitCles = true;
    std::vector<std::string> clesProposees;
    std::vector<std::string> nomsObjets;
    // Not consumed by use. Its text is set, though empty, so by default the chosen name is
    // emptied; std::nullopt would leave the caller's name as it was.
    Reponse choixObjet{ResultatEtape::Suivant, std::string(), std::nullopt};

    ResultatEtape NouveauFichierQRB(const std::string& repBase, std::string& chemin) override
    {
        // This step has no presentation, so a default-made one is recorded; `repBase` is found in
        // `entree2`.
        return Repond("NouveauFichierQRB", {}, chemin, nullptr, repBase);
    }
    ResultatEtape ChoixUneTable(const TPresentationEtape& p, std::string& table, const TListeStrings* offertes,
                                bool& nouvelle, TListeStrings&) override
    {
        // The flag travels as the step's second text: an answer {Suivant, "clients", "1"} chooses
        // the table clients and sets `nouvelle`. A second text other than "1" clears it; without
        // one, or on cancel, the flag comes back unchanged.
        std::string drapeau = nouvelle ? "1" : "0";
        const ResultatEtape r = Repond("ChoixUneTable", p, table, &drapeau, offertes ? offertes->Joint(";") : "*");
        nouvelle = drapeau == "1";
        return r;
    }
    ResultatEtape ChoixTables(const TPresentationEtape& p, std::string& tables, std::string& jointure,
                              bool genere) override
    {
        return Repond(genere ? "ChoixTables+jointure" : "ChoixTables", p, tables, &jointure);
    }
    ResultatEtape ParamVariable(const TPresentationEtape& p, std::string& valeur, std::string& image,
                                const std::string& idValide, const std::string& typeImage) override
    {
        // The identifier and image type become part of the recorded step name: "A" and "B" give
        // "ParamVariableAB", which is what Etapes then lists.
        return Repond("ParamVariable" + idValide + typeImage, p, valeur, &image);
    }
    ResultatEtape Message(const TPresentationEtape& p, const std::string& texte) override
    {
        // Repond needs a text it can write to; whatever an answer puts in this copy is dropped.
        std::string t = texte;
        return Repond("Message", p, t, nullptr);
    }
    ResultatEtape ChoixCondition(const TPresentationEtape& p, std::string& reponse, const std::string* b1,
                                 const std::string* b2) override
    {
        // Null captions are recorded as the defaults, so two nulls give "Oui/Non" in `entree2`.
        return Repond("ChoixCondition", p, reponse, nullptr, (b1 ? *b1 : "Oui") + "/" + (b2 ? *b2 : "Non"));
    }
    ResultatEtape SelectionFichierQRB(const TPresentationEtape& p, std::string& fichier, std::string& table) override
    {
        return Repond("SelectionFichierQRB", p, fichier, &table);
    }
    ResultatEtape CreationChamps(const TPresentationEtape& p, TEtapeCreationChamps& e) override
    {
        std::string lignes = e.LignesZones;
        const ResultatEtape r = Repond("CreationChamps", p, lignes, &e.LignesLibelles, e.Tables);
        e.LignesZones = lignes;
        return r;
    }
    ResultatEtape AssocieChamps(const TPresentationEtape& p, const std::vector<std::string>& intitules,
                                std::vector<std::string>& valeurs, const std::string& tables) override
    {
        // Only the first value is shown to the script and can be changed by it; the others stay as
        // received. With no values, an empty text is recorded and the answer's text goes nowhere.
        std::string v = valeurs.empty() ? std::string() : valeurs.front();
        const ResultatEtape r = Repond("AssocieChamps", p, v, nullptr, tables + "|" + intitules.front());
        if (!valeurs.empty())
            valeurs.front() = v;
        return r;
    }
    ResultatEtape CreeAide(const TPresentationEtape& p, TtplBlocQRB*, const std::string* tables, const std::string*,
                           std::string& nom) override
    {
        return Repond("CreeAide", p, nom, nullptr, tables ? *tables : "");
    }
    ResultatEtape CreeCombo(const TPresentationEtape& p, TtplBlocQRB*, const std::string* table,
                            std::string& nom) override
    {
        return Repond("CreeCombo", p, nom, nullptr, table ? *table : "");
    }
    ResultatEtape CreeLien(const TPresentationEtape& p, TtplBlocQRB*, std::string& tache) override
    {
        return Repond("CreeLien", p, tache, nullptr);
    }
    ResultatEtape ChoixIdentifiant(const TPresentationEtape& p, TtplBlocQRB*, TTableauZoneType*, int type,
                                   bool pasMultiLignes, std::string& id) override
    {
        // Type 3 is recorded as "3+" when `pasMultiLignes` is true, "3-" otherwise.
        return Repond("ChoixIdentifiant", p, id, nullptr, std::to_string(type) + (pasMultiLignes ? "+" : "-"));
    }

    void CreationBoutonAppelant(const std::string& nomQRB, const std::string& code, const std::string& infos,
                                const std::string& titre) override
    {
        boutons.push_back(nomQRB + "|" + code + "|" + infos + "|" + titre);
    }
    bool Requete(TtplBlocQRB*, const std::string& tables, const std::string&, const std::string&) override
    {
        requetes.push_back(tables);
        return reponseRequete;
    }
    // The title is put first, the reverse of the parameter order.
    void Notice(const std::string& texte, const std::string& titre) override { notices.push_back(titre + "|" + texte); }
    bool InitCles(bool, const TListeTabStrings&, TListeStrings& resultat, const TListeStrings& cles,
                  const std::string&, const std::string&) override
    {
        clesProposees.push_back(cles.Joint(";"));
        // Appended to what `resultat` already holds, and done even when `reponseInitCles` is
        // false.
        for (const std::string& r : resultatInitCles)
            resultat.Ajoute(r);
        return reponseInitCles;
    }
    ResultatEtape ChoixAssistantObjet(std::string& nom, const std::vector<std::string>& noms) override
    {
        nomsObjets = noms;
        // Unlike the steps answered by Repond, the name is written even when the result is a
        // cancel, and nothing is added to `appels`.
        if (choixObjet.valeur)
            nom = *choixObjet.valeur;
        return choixObjet.resultat;
    }

    // Names of the steps shown, in order.
    std::vector<std::string> Etapes() const
    {
        std::vector<std::string> e;
        for (const Appel& a : appels)
            e.push_back(a.etape);
        return e;
    }

private:
    // `valeur2` is the second in/out text, null for a step that has none. `entree2` is recorded
    // only in that null case; otherwise the incoming `*valeur2` is.
    ResultatEtape Repond(const std::string& etape, const TPresentationEtape& p, std::string& valeur,
                         std::string* valeur2, const std::string& entree2 = std::string())
    {
        // Recorded before the script is looked at, so a step answered by `parDefaut` is listed
        // too, with its texts left untouched.
        appels.push_back({etape, p, valeur, valeur2 ? *valeur2 : entree2});
        if (reponses.empty())
            return parDefaut;
        Reponse r = reponses.front();
        reponses.pop_front();
        // A cancel leaves the caller's texts alone, even if the scripted answer carries some.
        if (r.resultat != ResultatEtape::Annule) {
            if (r.valeur)
                valeur = *r.valeur;
            if (r.valeur2 && valeur2)
                *valeur2 = *r.valeur2;
        }
        return r.resultat;
    }
};

} // namespace vttest
