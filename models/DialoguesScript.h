#pragma once
// The wizard steps and dialogs that model scripts open, as the engine sees them: each takes
// its inputs, changes its in/out texts only when it closes forward or back, and gives the step
// protocol's result. The Qt side (models/qt/DialoguesScriptQt.h) shows the real dialogs; tests
// answer from a script. Every default cancels (or declines) without showing anything.
#include <string>
#include <vector>

class TListeStrings;
class TListeTabStrings;
class TObjetADeplacer;
class TTableauZoneType;
class TtplBlocQRB;

// Results of a step: forward ("Suivant"/"Fin"/"Oui"/"Non"), cancel, back ("Précédent").
enum class ResultatEtape { Suivant = 1, Annule = 2, Precedent = 3 };

// How the engine presents a step.
struct TPresentationEtape {
    std::string Titre;          // caption ("dlg-titre" substituted), empty: the dialog's own
    bool Fin = false;           // the forward button reads "Fin"
    bool SansPrecedent = false; // "Précédent" hidden
    std::string Infos;          // information text ("dlg-infos" substituted)
};

// Inputs and answers of the field-zone creation wizard.
struct TEtapeCreationChamps {
    std::string Tables;
    std::string TypeTraitement = "0";
    std::string FichierQRB;
    std::string NomCleLien;
    std::string NomZones, NomLibelles;   // the variables' names
    std::string ChampsChoisis;           // in/out
    std::string LignesZones, LignesLibelles;   // out
    int PosChampsX = -1, PosChampsY = -1, PosLibellesX = -1, PosLibellesY = -1;   // -1: not given
    TListeStrings* ChampsCrees = nullptr;
    bool* BaseModifiee = nullptr;
};

class TDialoguesScript {
public:
    virtual ~TDialoguesScript() = default;

    // Part of the steps of macros.
    // The new-file step on `repBase` (mask "*.qrb", QRB mode); `chemin` in/out, a full path.
    virtual ResultatEtape NouveauFichierQRB(const std::string& /*repBase*/, std::string& /*chemin*/)
    {
        return ResultatEtape::Annule;
    }
    // One table among `offertes` (every table of the description when null, with "Nouvelle
    // table"); a created table joins `creees`; `nouvelle` tells whether the chosen one was created.
    virtual ResultatEtape ChoixUneTable(const TPresentationEtape&, std::string& /*table*/,
                                        const TListeStrings* /*offertes*/, bool& /*nouvelle*/,
                                        TListeStrings& /*creees*/)
    {
        return ResultatEtape::Annule;
    }
    // The tables of a query (";"-separated) and their join; `genereJointure`: build the
    // automatic join when the step opens.
    virtual ResultatEtape ChoixTables(const TPresentationEtape&, std::string& /*tables*/, std::string& /*jointure*/,
                                      bool /*genereJointure*/)
    {
        return ResultatEtape::Annule;
    }
    // One value; `typeImage` "1": a picture of the dossier (its full path in `image`);
    // `idValide` "1": the value made an identifier.
    virtual ResultatEtape ParamVariable(const TPresentationEtape&, std::string& /*valeur*/, std::string& /*image*/,
                                        const std::string& /*idValide*/, const std::string& /*typeImage*/)
    {
        return ResultatEtape::Annule;
    }
    virtual ResultatEtape Message(const TPresentationEtape&, const std::string& /*texte*/)
    {
        return ResultatEtape::Annule;
    }
    // Yes/no; `reponse` gets "1" or "0" on a forward answer, is untouched on back.
    virtual ResultatEtape ChoixCondition(const TPresentationEtape&, std::string& /*reponse*/,
                                         const std::string* /*bouton1*/, const std::string* /*bouton2*/)
    {
        return ResultatEtape::Annule;
    }
    // A screen QRB of the dossier ("/"-separated, relative to system\config) and its table.
    virtual ResultatEtape SelectionFichierQRB(const TPresentationEtape&, std::string& /*fichier*/,
                                              std::string& /*table*/)
    {
        return ResultatEtape::Annule;
    }
    virtual ResultatEtape CreationChamps(const TPresentationEtape&, TEtapeCreationChamps&)
    {
        return ResultatEtape::Annule;
    }
    // Ten captions and values; the tables offered.
    virtual ResultatEtape AssocieChamps(const TPresentationEtape&, const std::vector<std::string>& /*intitules*/,
                                        std::vector<std::string>& /*valeurs*/, const std::string& /*tables*/)
    {
        return ResultatEtape::Annule;
    }
    // Object-model steps on the screen block: a new help block (its name), combo block (its
    // name), task (its text); the identifier of the new zone.
    virtual ResultatEtape CreeAide(const TPresentationEtape&, TtplBlocQRB* /*ecran*/, const std::string* /*tables*/,
                                   const std::string* /*jointure*/, std::string& /*nom*/)
    {
        return ResultatEtape::Annule;
    }
    virtual ResultatEtape CreeCombo(const TPresentationEtape&, TtplBlocQRB* /*ecran*/, const std::string* /*table*/,
                                    std::string& /*nom*/)
    {
        return ResultatEtape::Annule;
    }
    virtual ResultatEtape CreeLien(const TPresentationEtape&, TtplBlocQRB* /*ecran*/, std::string& /*tache*/)
    {
        return ResultatEtape::Annule;
    }
    virtual ResultatEtape ChoixIdentifiant(const TPresentationEtape&, TtplBlocQRB* /*ecran*/, TTableauZoneType* /*zone*/,
                                           int /*typeIdentifiant*/, bool /*pasMultiLignes*/, std::string& /*id*/)
    {
        return ResultatEtape::Annule;
    }

    // Dialogs of the options pass; the texts are substituted, empty titles keep the dialog's own.
    virtual void CreationBoutonAppelant(const std::string& /*nomQRB*/, const std::string& /*code*/,
                                        const std::string& /*infos*/, const std::string& /*titre*/)
    {
    }
    // The query wizard over the processing step; true on OK.
    virtual bool Requete(TtplBlocQRB* /*traitement*/, const std::string& /*tables*/, const std::string& /*titre*/,
                         const std::string& /*infos*/)
    {
        return false;
    }
    // A plain notice.
    virtual void Notice(const std::string& /*texte*/, const std::string& /*titre*/) {}
    // The key fields initialised by a record-creation task; true on OK with `resultat` filled.
    virtual bool InitCles(bool /*memeFichier*/, const TListeTabStrings& /*zones*/, TListeStrings& /*resultat*/,
                          const TListeStrings& /*cles*/, const std::string& /*titre*/, const std::string& /*infos*/)
    {
        return false;
    }

    // The link key of a new screen with the standard form (table, form name) among the
    // candidates; `resultat` comes in with the first one and keeps it on cancel.
    virtual void LienAutoTable(const std::string& /*table*/, const std::string& /*formulaire*/, bool /*aCreer*/,
                               std::string& /*resultat*/, const TListeStrings& /*candidats*/)
    {
    }

    // The object-model chooser: Suivant with `nom`, Annule, or Precedent for "Accès direct aux
    // propriétés".
    virtual ResultatEtape ChoixAssistantObjet(std::string& /*nom*/, const std::vector<std::string>& /*noms*/)
    {
        return ResultatEtape::Precedent;
    }
};
