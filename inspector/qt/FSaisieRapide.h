#pragma once
// "Saisie rapide": the input objects of a quick-entry form and its record tasks. The dialog
// edits the caller's copies in place (objects, task values); the caller adopts them on OK and
// drops them on Cancel. Used by the telephony settings (telephony mode: the saving task only)
// and by the quick-entry task.
#include <string>

#include "inspector/ObjetSaisie.h"
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;
class QWidget;

// What the external-PHP task dialog receives in its embedded mode: the form's objects, the
// plug-in file (full path, in/out) and the transmitted zones (in/out; unused in telephony mode).
struct TAppelPHPExterne {
    const TListeObjetsSaisie& Objets;
    std::string Fichier;
    std::string ZonesTransmises;
    bool ModeCTI = false;
    bool TacheEnregistrement = false;
};

// The external-PHP task dialog in its embedded mode, installed by the plug-in editors. Until one
// is installed, a plain dialog edits the file path and the transmitted zones as text.
class TServicePHPExterne {
public:
    virtual ~TServicePHPExterne() = default;
    // True on OK (the call's file and zones then hold the result).
    virtual bool Execute(QWidget* proprietaire, TAppelPHPExterne& appel);
};

class TFenSaisieRapide : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `tacheChargement` is null in telephony mode. `phpExterne` edits the record tasks.
    // `repDossier`: the dossier folder of the plug-ins (the open dossier's when empty).
    TFenSaisieRapide(QWidget* proprietaire, TListeObjetsSaisie* objets, std::string* tacheEnregistrement,
                     std::string* tacheChargement, bool modeCTI, TServicePHPExterne& phpExterne,
                     std::string repDossier = std::string());

private:
    void AfficheLigne(int ligne);
    bool EditeObjet(TObjetSaisie& objet);
    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();
    void EditeTacheFiche(std::string& tache, bool enregistrement);

    TListeObjetsSaisie* objets_;
    std::string* tacheEnregistrement_;
    std::string* tacheChargement_;
    bool modeCTI_;
    std::string repDossier_;
    TServicePHPExterne& phpExterne_;

    // The controls, each named after its field.
    QTreeWidget* lstZones;
    QPushButton* btnAjouter;
    QPushButton* btnModifier;
    QPushButton* btnSupprimer;
    QPushButton* btnEnHaut;
    QPushButton* btnMonte;
    QPushButton* btnDescend;
    QPushButton* btnEnBas;
    QPushButton* btnEnregistrementFiche;
    QPushButton* btnChargementFiche;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
