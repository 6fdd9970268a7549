#pragma once
// The object inspector window: the property grid over a caller's rows, run modally (OK reads the
// values back into the rows) or embedded in a host's panel.
#include <string>
#include <string_view>

#include "inspector/ModeleInspecteur.h"
#include "platform/qt/DialogueBase.h"

class QPushButton;
class TModeleGrilleInspecteur;
class TServiceQRBModifie;
class TVueGrilleInspecteur;

class TInspecteurObjets : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Sized to three quarters of the screen, never below 300 by 200 pixels. `qrbModifie`: the
    // open QRB's modified mark that OK sets when asked (null: none).
    explicit TInspecteurObjets(QWidget* proprietaire = nullptr, TServiceQRBModifie* qrbModifie = nullptr);
    ~TInspecteurObjets() override;

    // Shows the rows (null entries are removed from the list) and sets MarqueModifieSurOk.
    void Remplit(TListeLignesInspecteur* liste);
    void AffecteMarqueModifieSurOk(bool marque) { modele_.AffecteMarqueModifieSurOk(marque); }
    bool MarqueModifieSurOk() const { return modele_.MarqueModifieSurOk; }
    // The caller's rows given to Remplit (null before).
    TListeLignesInspecteur* ListeLignes() const { return modele_.ListeLignes; }
    // Commits the cell being edited, reads the cells back into the rows and checks them.
    bool Valide();
    std::string ValeurParLibelle(std::string_view libelle) const { return modele_.ValeurParLibelle(libelle); }
    bool ExisteLibelle(std::string_view libelle) const { return modele_.ExisteLibelle(libelle); }

    // Embeds the inspector in `hote` (no border, no OK and Cancel buttons); the host calls
    // Valide before it reads the rows.
    void Incorpore(QWidget* hote);

    // The "..." button of grid row `ligneGrille` (row 1 is the first row of the list).
    void AdvStringGridButtonClick(int colonne, int ligneGrille);

    TVueGrilleInspecteur* AdvStringGrid = nullptr;

protected:
    // OK: refused while Valide fails; marks the open QRB modified when asked, either way.
    bool btnOkClick();
    bool ValideOk() override { return btnOkClick(); }

private:
    // The controls, each named after its field.
    QWidget* PanneauFond = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;

    TModeleInspecteur modele_;
    TModeleGrilleInspecteur* grille_ = nullptr;
    TServiceQRBModifie* qrbModifie_;
};
