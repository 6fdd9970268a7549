#pragma once
// "Création nouveau dossier": the names of a new dossier, the kind of creation (blank, or from
// an existing dossier), "Exécuter" that runs the creation (shell/CreationDossier.h) and the
// journal of its steps. The window stays open after a creation; "Fermer" and Escape close it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "shell/CreationDossier.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// The parts of the creation's context that the open dossier gives: its base folder and name,
// its local site, the save of its database description. The transfer of data has no window
// yet and does nothing.
class TContexteCreationDossierOuvert : public shell::TContexteCreationDossier {
public:
    std::string RepBase() const override;
    std::string NomDossierCourant() const override;
    std::optional<std::string> UrlSiteLocal() const override;
    void SauveStructure() override;
    bool StructureSauveeALOuverture() const override;
    void TransfereDonnees(const std::string& repBase, const std::string& cheminDossier,
                          const std::string& nomDossier) override;
};

class TFenCreationDossier : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Selects the current dossier among the existing ones and shows the local site's URL
    // (the default one when the open dossier has none). `contexte` outlives the window.
    TFenCreationDossier(QWidget* proprietaire, shell::TContexteCreationDossier& contexte);
    ~TFenCreationDossier() override;

    // A line at the end of the journal, brought into view; pending events then run so that the
    // window repaints during the long steps.
    void AjouteJournal(const std::string& texte);
    // The names of the dossier list, sorted, the first one selected.
    void RemplitListeDossiers();
    // The journal's lines (8-bit).
    std::vector<std::string> LignesJournal() const;

    // Item of "Type de création": 0 blank, 1 from an existing dossier.
    int TypeCreation() const;
    void grpTypeClick();
    // Leaving the name: proposes the folder and database names that are still empty.
    void edtNomNouveauDossierExit();
    // Runs the creation with the four texts as they stand.
    void btnOKClick();

    // The dossier to select in the list: the current one, then the last one created.
    std::string NomDossierSelectionne;

private:
    void SelectionneDossier(const std::string& nom);
    std::string DossierModeleSelectionne() const;

    shell::TContexteCreationDossier& contexte_;
    QObject* sortieNom_ = nullptr;   // runs edtNomNouveauDossierExit when the name loses the focus
    bool enCours_ = false;

    // The controls, each named after its field.
    QLineEdit* edtNomNouveauDossier = nullptr;
    QLineEdit* edtRepNouveauDossier = nullptr;
    QLineEdit* edtNomBDD = nullptr;
    QLineEdit* edtUrlLocale = nullptr;
    QRadioButton* rbVierge = nullptr;   // item 0 of grpType
    QRadioButton* rbCopie = nullptr;    // item 1 of grpType
    QLabel* lblDossiersModeles = nullptr;
    QListWidget* lstDossiersModeles = nullptr;
    QListWidget* lstListeEvts = nullptr;
    QPushButton* btnOK = nullptr;       // "Exécuter"
    QPushButton* btnAnnuler = nullptr;  // "Fermer"
};
