#pragma once
// "Initialisation parenté dans un formulaire multi-lignes": ties the lines of a multi-line form
// to the record of the QRB's first single-line form. The two fields come from the database
// model; choosing "Parenté" creates the parent-link field in the multi-line table when it lacks
// it (the database description is written to config.conf at once) and adds the hidden input
// zone that carries it to the open design windows of the multi-line screen. The parenting text
// is "<parent key>;<link field>", or empty for none; the caller takes it on OK.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TGroupeRadio;
class TTableBDD;
class TtplBlocQRB;

class TFenParentTableau : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `bloc`: the multi-line screen; `texte`: the parenting text, in and out (out on OK only);
    // `tableMulti`: the multi-line screen's table.
    TFenParentTableau(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* texte, std::string tableMulti);

    void FormShow();
    void grpTypeParenteClick();

protected:
    bool ValideOk() override;
    void showEvent(QShowEvent* evenement) override;

private:
    void AppliqueVisibilite();
    void CreeChampLien(const std::string& nomComplet);
    void AjouteZonesLien(const std::string& id);

    TtplBlocQRB* bloc_;
    std::string* texte_;
    std::string tableMulti_;
    TTableBDD* table_ = nullptr;      // the multi-line table in the model
    std::string champLien_;           // short name of the link field
    bool monoLigne_ = false;          // a single-line form with a table of the model exists
    bool lienExiste_ = false;
    bool chargement_ = true;
    TGroupeRadio* grpTypeParente = nullptr;
    QLabel* lblChampParent = nullptr;
    QLabel* lblChampInitialise = nullptr;
    QLineEdit* edtChampParent = nullptr;
    QLineEdit* edtChampInitialise = nullptr;
};
