#pragma once
// The main window's state and decisions about the open dossier and its QRB files, without
// widgets: the program settings it keeps (base folder, associated editor, PDF reader), the
// dossier list and the current dossier, the dossier manager, the save-changes prompt before a
// QRB is replaced or closed, opening, saving, copying, deleting and reloading a QRB, the recent
// files and the window's caption. Questions and messages go through plat::Messages(); the
// window shows the results (caption, combo, file tree, recent list, status line).
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/ParamProgramme.h"

class TGestionnaireFenetrePerso;

namespace shell {

class TControleurDossier {
public:
    TControleurDossier();
    ~TControleurDossier();
    TControleurDossier(const TControleurDossier&) = delete;
    TControleurDossier& operator=(const TControleurDossier&) = delete;

    // Program settings kept between the preferences and the commands that use them.
    std::string EditeurExterne;
    std::string LecteurPdf;

    // The dossier manager; null while no dossier is open.
    TGestionnaireFenetrePerso* Gestionnaire() const { return gestionnaire_.get(); }
    // Base folder of the local web application (holds dossiers.conf), never ending with a
    // separator.
    const std::string& RepBase() const { return repBase_; }
    // "name;folder" entries of dossiers.conf.
    const std::vector<std::string>& ListeDossiers() const { return listeDossiers_; }
    // The names of ListeDossiers, in order.
    std::vector<std::string> NomsDossiers() const;
    int NumeroDossierCourant() const { return numeroDossierCourant_; }   // 1-based; -1 when none
    const std::string& NomDossierCourant() const { return nomDossierCourant_; }
    // Folder of the open dossier; empty when none.
    std::string RepDossier() const;
    // What the main window's caption shows.
    const std::string& Titre() const { return titre_; }

    // ---- Start-up ----
    // Completes the saves of several files as one that a kill or a failure cut short (their
    // records in the program folder) and says what became of their files; then removes the
    // temporary files that killed saves left in the program folder. Run before any file of the
    // program or of a dossier is read.
    void AcheveEnregistrementsInterrompus();

    // ---- Settings and dossiers ----
    enum class EtatConfiguration { RepBaseAbsent, DossiersConfAbsent, DossierOuvert };
    // Settings, dossier list and current dossier; that dossier opened (a new manager). Without
    // dossiers.conf the open dossier is closed and the caption has no dossier; without base
    // folder nothing but the base folder and PDF reader changes.
    EtatConfiguration ChargeConfiguration(const std::string& fichierParametres);
    TPreferences Preferences() const { return {repBase_, EditeurExterne, LecteurPdf}; }
    // The preferences confirmed: kept, and the open QRB closed after a Yes/No save prompt when
    // modified. True when a dossier was open (its QRB closed).
    bool AppliquePreferences(const TPreferences& preferences);
    // Opens the dossier `nom` of the list (with `ajout`, "nom;repertoire" is appended first); a
    // failure to write dossiers.conf is reported. An entry with an empty folder opens the base
    // folder itself. True when another dossier was opened; the current one again, or a name not
    // in the list, changes nothing.
    bool ChangeDossier(const std::string& nom, bool ajout = false, const std::string& repertoire = {});
    // Closes the open dossier (its manager destroyed).
    void FermeDossier();
    // Takes a dossier manager made elsewhere as the open dossier's (the current one destroyed
    // first).
    void FixeGestionnaire(std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire);

    // Panel layout saved for the current dossier: none (filter "all") without a dossier.
    TDispositionPanneaux DispositionPanneaux(const std::string& fichierParametres) const;
    // Saves a panel width for the current dossier; nothing without a dossier.
    void EcritLargeurPanneau(const std::string& fichierParametres, bool gauche, int largeur) const;

    // ---- The open QRB ----
    // Save-changes prompt ("Enregistrer les modifications", Yes/No/Cancel) before the open QRB
    // is replaced, reloaded or closed: true when the action may go on (not modified, saved, or
    // the changes dropped); false on Cancel or a failed save.
    bool ConfirmeEnregistrement();
    enum class Ouverture { Abandon, Introuvable, Ouvert };
    // Opens a QRB after the prompt and records it as the most recent file. Introuvable (after a
    // message) when it cannot be read; Abandon on cancel or without dossier.
    Ouverture OuvreQRB(const std::string& chemin);
    // Opens a QRB just made from a model, without prompt; in the form view the document is
    // written once as read. Recorded as the most recent file.
    Ouverture OuvreNouveauQRB(const std::string& chemin);
    // Whether the open QRB shows as design windows (kind 100, not the source view).
    bool FicheOuverte() const;
    // Path of the open QRB; empty when none.
    std::string CheminQRB() const;
    // Saves the open QRB; false when none or the save failed.
    bool Enregistre();
    // Source memo edited by the user: the open QRB is modified (not while the manager fills it).
    void SourceModifiee();

    // "Save as": first the open QRB's folder (without final separator) and file name, none
    // after a message when no QRB is open.
    struct TEmplacement {
        std::string dossier;
        std::string nom;
    };
    std::optional<TEmplacement> EmplacementEnregistrerSous();
    struct TEnregistrementSous {
        enum Etat { Abandon, EnregistreSurPlace, EchecCopie, Copie } etat = Abandon;
        std::string nom;   // file name of the copy (EchecCopie and Copie)
    };
    // Then the chosen file: the same file (regardless of case) is saved; another existing one is
    // replaced only when the user agrees. Processing-step pages lose their steps' keys. The copy
    // becomes the open QRB; when it cannot be written it stays modified.
    TEnregistrementSous EnregistreSous(const std::string& choisi);
    // Deletes the file after confirmation, closing it first when it is the open QRB; a failed
    // deletion is reported. False when the user declined.
    bool SupprimeQRB(const std::string& chemin);
    // The complete-QRB models of the kind (file extension), sorted; empty after a message when
    // there is none.
    std::vector<std::string> ModelesQRB(const std::string& genre) const;
    // Runs the model's script for a new QRB (`option` goes to the engine as it stands); the
    // written file in `chemin`. False, `chemin` untouched, when no file was made.
    bool CreeQRBDepuisModele(const std::string& modele, const std::string& option, std::string& chemin) const;
    // Reopens the open QRB after the prompt. False without dossier or on cancel.
    bool RechargeQRB(bool rechargeStyles);
    // Reopens the open QRB as source text or design windows after the prompt.
    void ChangeVue(bool source);
    // Hands the open QRB (else `selectionne`) to the associated editor, with a message when no
    // editor or file is there.
    void LanceEditeurExterne(const std::string& selectionne);

    // ---- Recent files ----
    // The current dossier's list, most recent first; empty without dossier.
    std::vector<std::string> FichiersRecents() const;
    struct TFichierRecent {
        std::string chemin;
        std::string nomAffiche;
    };
    // A line of the list as a full path and the name the status line shows.
    TFichierRecent FichierRecent(const std::string& ligne) const;
    // The dossier's most recent QRB when it still exists.
    std::optional<TFichierRecent> DernierFichier() const;

private:
    // The settling of AcheveEnregistrementsInterrompus, said; files still pending are said once
    // (`attente` false: not again). A file is said completed once a session: a record that still
    // waits for another of its files names it again at each settling.
    void RegleEnregistrements(bool attente);
    // The dossier manager for the folder (the previous one destroyed first).
    void OuvreDossier(const std::string& repDossier);
    // Loads `chemin` into the manager; Introuvable after a message.
    Ouverture Charge(const std::string& chemin);
    void AjouteFichierRecent(const std::string& chemin) const;

    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire_;
    std::string repBase_;
    std::vector<std::string> listeDossiers_;
    int numeroDossierCourant_ = -1;
    std::string nomDossierCourant_;
    std::string titre_;
    std::set<std::string> achevesDits_;   // files said completed by RegleEnregistrements
};

} // namespace shell
