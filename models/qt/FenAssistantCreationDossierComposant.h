#pragma once
// "Localisation du composant": the folder of the dossier that receives a component, chosen in a
// folder list that opens on system\config, with "Nouveau dossier". "Suivant" creates the folder
// when needed (one level), copies every QRB file of the component folder (sub-folders included)
// into it under its own name, asking before it replaces a file already there, and writes the
// folder's path into the caller's text; a folder or a copy that fails keeps the wizard open.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class TFenAssistantCreationDossierComposant : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantCreationDossierComposant(QWidget* proprietaire, std::string& resultat, std::string repComposant);

    // Shows `repertoire` and its sub-folders in the folder list ("..": the parent).
    void OuvreRepertoire(const std::string& repertoire);
    void btnNouveauDossierClick();

    std::string RepComposant;        // the component's folder
    std::string RepertoireCourant;   // the folder shown by the folder list

protected:
    bool ValideOk() override;

private:
    void AfficheDossierEnCours();
    std::string& resultat_;

    // The controls, each named after its field.
    QListWidget* DirectoryLIST = nullptr;
    QLineEdit* edtNomDossierEnCours = nullptr;
    QPushButton* btnNouveauDossier = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
