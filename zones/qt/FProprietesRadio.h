#pragma once
// The buttons of a radio group: TFenProprietesRadio lists them (stored code, first displayed
// text) and adds, modifies, deletes and moves them; TFenValeurRadio edits one button's code and
// its text in each language of the dossier. Every action changes the group at once ("Annuler"
// of the list does not undo them); the value dialog changes its button only on OK.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "zones/StrBoutonRadio.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFenValeurRadio : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The button is borrowed.
    TFenValeurRadio(QWidget* proprietaire, TStrItemBoutonRadio* bouton);

    // One box per line, in the order of LanguesBoutonRadio().
    std::vector<QLineEdit*> edtTextes;

protected:
    bool ValideOk() override;

private:
    TStrItemBoutonRadio* bouton_;
    std::vector<TLangueBoutonRadio> langues_;

    // The controls, each named after its field.
    QLineEdit* edtCode;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

class TFenProprietesRadio : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The group's buttons are edited in place.
    TFenProprietesRadio(QWidget* proprietaire, TStrBoutonRadio* groupe);

    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();
    void Deplace(DeplacementBouton sens);

private:
    // The rows again from the group; `selection` selected (none for -1).
    void Affiche(int selection);
    void AfficheLigne(QTreeWidgetItem* ligne, const TStrItemBoutonRadio& bouton);
    int LigneCourante() const;
    // Runs the value dialog on the button; true on OK.
    bool EditeBouton(TStrItemBoutonRadio& bouton);

    TStrBoutonRadio* groupe_;

    // The controls, each named after its field.
    QTreeWidget* lstListeBoutonsRadios;
    QPushButton* btnAjouter;
    QPushButton* btnModifier;
    QPushButton* btnSupprimer;
    QPushButton* btnHaut;
    QPushButton* btnMonte;
    QPushButton* btnDescend;
    QPushButton* btnBas;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Registers the editor of "ProprietesRadio" rows with the inspector's dispatch.
void EnregistreEditeurProprietesRadio();
