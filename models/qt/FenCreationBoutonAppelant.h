#pragma once
// "Création d'une tâche d'appel du nouveau traitement": the option of model scripts that makes
// an existing screen call the step the script has just created. The user picks the calling QRB
// and the kind of call (a button or an image on one of its forms, an entry in one of its menus,
// a button in one of its palettes); "Ok - création d'un appel" writes the call
// (models/AppelNouveauTraitement.h), "Continuer SANS création d'un appel" or Escape writes
// nothing.
#include <string>
#include <vector>

#include "models/AppelNouveauTraitement.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPushButton;
class TGroupeRadio;

class TFenCreationBoutonAppelant : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `nouveauQRB`: the new step, relative to system\config; `code`: its code name.
    TFenCreationBoutonAppelant(QWidget* proprietaire, const std::string& nouveauQRB, const std::string& code,
                               const std::string& infos, TrouveOuCreeLienFn trouveOuCreeLien);

    void grpTypeLienClick();
    void cboFichierQrbSaisieChange();
    void btnOKClick();

private:
    GenreAppel Genre() const;
    void RemplitAppelants();

    std::string nouveauQRB_, code_;
    TrouveOuCreeLienFn trouveOuCreeLien_;

    // The controls, each named after its field.
    QLabel* blocInfos = nullptr;
    TGroupeRadio* grpTypeLien = nullptr;
    QComboBox* cboFichierQrbSaisie = nullptr;
    QLabel* lblListeFormulaires = nullptr;
    QComboBox* cboListeFormulaires = nullptr;
    QLabel* lblListeIdMenus = nullptr;
    QLabel* lblListeIdPalettes = nullptr;
    QComboBox* cboListeIdMenusPalettes = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
