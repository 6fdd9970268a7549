#pragma once
// Dialog "Liste des formules/styles": the entries of one of the four formula and style blocks
// of a context, listed, added, edited, deleted, moved and stored back into the document
// (formula/OrdreFormules.h); and its destination-zone chooser "Choix type Formule".
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "formula/OrdreFormules.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TtplBlocQRB;

class TFenChoixZoneDestination : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `zones`: the identifiers offered (sorted by the list); the first is selected. `retour` is
    // borrowed and receives the selected identifier on "Suivant"; with no zone "Suivant" closes
    // with Cancel.
    TFenChoixZoneDestination(QWidget* proprietaire, const std::vector<std::string>& zones, std::string* retour);

protected:
    bool ValideOk() override;

private:
    std::string* retour_;

    // The controls, each named after its field.
    QComboBox* cboZonesDestination;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

class TFenOrdonnerFormules : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `selection`: the block selected in the structure view (a context, a tpl_bloc… block or a
    // processing step); type 0 is shown.
    TFenOrdonnerFormules(QWidget* proprietaire, TtplBlocQRB* selection);
    ~TFenOrdonnerFormules() override;

    void cboTypeFormulesChange(int indice);
    void btnAjouterFormuleClick();
    void btnModifierClick();
    void lstListeFormulesDblClick();
    void btnSupprimerClick();
    void btnPositionDebutClick();
    void btnMonteUnClick();
    void btnDescendUnClick();
    void btnPositionFinClick();
    void btnOKClick();

    const TListeFormules& Liste() const { return liste_; }
    // The selected row, -1 when none.
    int LigneSelectionnee() const;

protected:
    bool ValideOk() override;

private:
    void Affiche(int selection);
    // Opens the formula editor on `formule` with the zone census; true on OK.
    bool EditeFormule(std::string& formule);
    void Deplace(TListeFormules::Deplacement deplacement);

    TListeFormules liste_;
    TListeTabStrings zones_;
    std::vector<std::string> zonesDestination_;

    // The controls, each named after its field.
    QComboBox* cboTypeFormules;
    QTreeWidget* lstListeFormules;
    QToolButton* btnAjouterFormule;
    QToolButton* btnModifier;
    QToolButton* btnSupprimer;
    QToolButton* btnPositionDebut;
    QToolButton* btnMonteUn;
    QToolButton* btnDescendUn;
    QToolButton* btnPositionFin;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Global form pointers (null while the dialogs do not exist).
extern TFenOrdonnerFormules* FenOrdonnerFormules;
extern TFenChoixZoneDestination* FenChoixZoneDestination;
