#pragma once
// "Liste des fichiers exclus de l'affichage": the QRB files that a QRB-access-buttons zone does
// not show, toggled by a double click. "Liste des traitements associés pour la sauvegarde": the
// screens of the document saved with a standard form. Both edit their caller's value on OK
// only.
#include <string>
#include <vector>

#include "inspector/ListesTraitements.h"
#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TListeStrings;
class TtplBlocQRB;

class TFenListeFichiersExclusAccesQrb : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `exclus` is borrowed (in/out); `repertoire` the folder listed, `racine` the folder it must
    // stay under ("" for none).
    TFenListeFichiersExclusAccesQrb(QWidget* proprietaire, TListeStrings* exclus, const std::string& repertoire,
                                    const std::string& racine);

    void Bascule(QTreeWidgetItem* ligne);

protected:
    bool ValideOk() override;

private:
    void AfficheLigne(QTreeWidgetItem* ligne, const TFichierExclusible& f);

    TListeStrings* exclus_;
    std::vector<TFichierExclusible> lignes_;

    // The controls, each named after its field.
    QTreeWidget* lstFichiersExclus;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

class TFenTraitementsLiesSauvegarde : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `valeur` is borrowed (in/out); `bloc` is the screen's own block.
    TFenTraitementsLiesSauvegarde(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* valeur);

    void btnAjouterClick();
    void btnSupprimerClick();

protected:
    bool ValideOk() override;

private:
    std::string* valeur_;

    // The controls, each named after its field.
    QListWidget* lstTraitementsDisponibles;
    QListWidget* lstTraitementsSelectionnes;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Registers both as the editors of their inspector rows.
void EnregistreEditeursListesTraitements();
